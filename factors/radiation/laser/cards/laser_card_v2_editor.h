#pragma once
// TEdRadLForm_01: the laser card (50006) of card version 2. The card row PPRMLAS, the lasers with
// their measurement planes PPRMLASP_01 (PTbl) and the measuring points of each plane
// PPRMLASPP_01 (PPTbl). Every point posted gets its three assessed hazards (rules/laser_cards.h);
// after every change the report over all lasers is written and the point with the largest
// multiple goes into the card row.

#include "factors/radiation/rules/laser_cards.h"
#include "framework/card_editor.h"

#include <array>
#include <memory>

class QComboBox;
class QLabel;
class QTableView;

namespace kelm::db {
class DatasetModel;
}

namespace kelm::radiation {

class TEdRadLForm_01 : public framework::TBaseForm {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 33030801;
    explicit TEdRadLForm_01(QWidget* parent = nullptr);
    ~TEdRadLForm_01() override;

    // Every point of the current laser recomputed and posted, then the card summed up (nothing
    // when the laser has no points).
    void ObliczKarte() override;
    // The card summed up, the current laser and point kept.
    void ObliczDaneSzcz() override;
    void FormShow() override;
    void PTblAfterDelete() override;

    // The current point's slots (PPTbl in edit).
    void ObliczPunkt();
    // The report over every laser and point, the errors and the governing point; with Kopiuj the
    // card row takes that point.
    void PodsumujKarte(bool Kopiuj);
    // The hazard labels of the current point and the measured quantity's labels.
    void UstawOpisyZagrozen();
    // The labels, and the pulse columns of DBGrid1 editable for pulsed work only.
    void UstawKolumnyImpulsu();
    void DopiszDoRaportu(const QString& Linia);

    // ---- components
    QTableView *DBGrid1 = nullptr, *DBGrid2 = nullptr, *DBGrid3 = nullptr;
    std::array<QLabel*, 3> lParam{};
    QLabel *lParametr = nullptr, *lParametr2 = nullptr, *lbNrLaser = nullptr, *lbNrPom = nullptr;
    QComboBox* cbOKOSKORA = nullptr;

private:
    void polaTabel();
    void zbuduj();
    void nowyLaser(db::Dataset& P);
    void nowyPunkt(db::Dataset& P);
    void zmianaRezimu();
    void opuszczonaKolumnaNarazenia();
    void odswiezNarazenie();
    int rezim() const;
    QList<LaserV2> lasery();

    db::DatasetModel *m_model1 = nullptr, *m_model2 = nullptr;
    std::vector<std::unique_ptr<db::DatasetModel>> m_modele;
    bool m_blokadaRezimu = false;
    bool m_usunieto = false;
    int m_nastepnyLaser = 1, m_nastepnyPunkt = 1;
    // The point a new one copies (the last point of the laser), read before it is added.
    struct Wzor {
        bool Jest = false;
        int OkoSkora = 0;
        double KatAlfa = 0, TCalk = 0, TJedn = 0;
        QVariant WartZm;
    } m_wzor;
};

} // namespace kelm::radiation
