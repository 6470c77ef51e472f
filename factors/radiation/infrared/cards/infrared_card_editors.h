#pragma once
// The infrared measurement cards (50004), captioned "Promieniowanie podczerwone":
// - TEdRadIForm_02 (card version 3): the card row PPRMPODC and its points PPRPODCP_01, each with
//   its place, thermal hazard, time, measured value, angular size and light stimulus. After every
//   change the per-point values, the best point of each quantity, the deciding quantity and the
//   report are computed (rules/uv_ir_cards.h) and written into the card row.
// - TEdRadIForm_01 (card version 2): the same editor with the differences of its version (no
//   stimulus, the retina in W*cm^-2*sr^-1, the angle printed as a number in the report).
// - TEdRadIForm (card version 1): points PPRPODCP with three irradiances of the eye, the skin or
//   both; the best eye and skin points go into the card row and the exposure time of the one with
//   the greater multiple to the session factor.

#include "framework/card_editor.h"

#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QTableView;

namespace kelm::db {
class DatasetModel;
}

namespace kelm::radiation {

class TEdRadIForm_02 : public framework::TBaseForm {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 33030601;
    explicit TEdRadIForm_02(QWidget* parent = nullptr);
    ~TEdRadIForm_02() override;

    void ObliczKarte() override;
    void FormShow() override;
    // The hazard's pick list of DBGrid1 and the stimulus's of DBGrid2 for the current point (with
    // the angle and stimulus columns editable only on a retina point).
    void OdswiezListy();

    // ---- components
    QTableView *DBGrid1 = nullptr, *DBGrid2 = nullptr;
    QLabel *lParam = nullptr, *lPkt = nullptr, *lWartosc = nullptr, *lJednWartosci = nullptr;
    QComboBox *cbMiejsce = nullptr, *cbZagrozenie = nullptr;

protected:
    // The card version: 3 here, 2 in TEdRadIForm_01.
    explicit TEdRadIForm_02(int Wersja, QWidget* parent);

private:
    void polaTabel();
    void zbuduj();
    void zmienPole(const QString& Kolumna, const QString& Wartosc);
    const int m_wersja;
    // Off while a calculation or a dependent change runs.
    bool m_przeliczac = false;
    // On while the window is being shown: the calculation writes nothing into the card row.
    bool m_otwieranie = false;
    db::DatasetModel *m_model1 = nullptr, *m_model2 = nullptr;
    std::vector<std::unique_ptr<db::DatasetModel>> m_modele;
};

class TEdRadIForm_01 : public TEdRadIForm_02 {
    Q_OBJECT
public:
    explicit TEdRadIForm_01(QWidget* parent = nullptr);
};

class TEdRadIForm : public framework::TBaseForm {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 33000000;
    explicit TEdRadIForm(QWidget* parent = nullptr);
    ~TEdRadIForm() override;

    void ObliczKarte() override;
    void FormShow() override;

    QTableView* DBGrid1 = nullptr;
    QComboBox* cbTyp = nullptr;

private:
    void polaTabel();
    void zbuduj();
    std::vector<std::unique_ptr<db::DatasetModel>> m_modele;
};

} // namespace kelm::radiation
