#pragma once
// The dust card editors "Pyły": the air samples of one dust measurement (PPYLYP) under its card
// row (PPYLY). A dust has at most two fractions, named by the measurement date, the dust kind
// and its attribute or, from card version 4, by the units of its limit record
// (rules/dust_card.h). After every posted or deleted sample each fraction's scheme, index and
// calculation report are computed and the indices written into POMCALK / POMRESP.
//
// TEdDustForm01: card versions 2 to 4 (limits of quantification, uncertainties, the newer
// fraction names from 2014-09-24). TEdDustForm: card versions 0 and 1.

#include "framework/card_editor.h"

#include <QDate>
#include <memory>

class QComboBox;
class QLabel;
class QTableView;

namespace kelm::db {
class DatasetModel;
}

namespace kelm::chemical {

class SzczegolyProbki;
struct FrakcjePylu;

class TEdDustForm : public framework::TBaseForm {
public:
    static constexpr int KontekstPomocy = 33000000;

    explicit TEdDustForm(QWidget* parent = nullptr);
    ~TEdDustForm() override;

    int Wersja() const { return m_wersja; }
    // The measurement date the dust entry form showed last; it names the fractions of version 2.
    // Without one the session factor's date is taken.
    void UstawDatePomiaru(const QDate& Data) { m_dataPom = Data; }
    // The two fraction names (empty: the dust has no such fraction), set when the window shows.
    const FrakcjePylu& Frakcje() const { return *m_frakcje; }

    void ObliczKarte() override;
    void FormShow() override;
    // A grid button of the sample column CEL, WARIANT or STEZENIE (only with full right on dusts).
    void DBGridPEditButtonClick(const QString& Kolumna);
    // A typed limit of quantification of the fraction 1 or 2 (version 2); false (with the message,
    // nothing stored) when the text is not a number.
    bool ePom_pomExit(int Frakcja);

    // ---- components
    QTableView* DBGridP = nullptr;
    QLabel *Aim1Label = nullptr, *Aim2Label = nullptr, *Aim1UnitLabel = nullptr, *Aim2UnitLabel = nullptr;
    QLabel *Aim1Calk = nullptr, *Aim2Resp = nullptr;
    QFrame* Bevel2 = nullptr;
    QLineEdit *ePomCalk_pom = nullptr, *ePomResp_pom = nullptr; // version 2
    QWidget* pCNP = nullptr;                                    // version 2
    QLineEdit *eCalkNP = nullptr, *eRespNP = nullptr;
    QComboBox *CelCombo = nullptr, *MetCombo = nullptr;

protected:
    TEdDustForm(int Wersja, QWidget* parent);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void polaTabel();
    void zbuduj();
    void stronaSzczegolow();
    void ustalFrakcje();
    void pokazEtykiety();
    void poszerzFormatStezenia(double Wartosc);
    void poszerzFormatNiepewnosci(double Wartosc);
    void pokazNiepewnosci();
    double wartosc(const QString& Kolumna, double Brak) const;

    int m_wersja = 1;
    QDate m_dataPom;
    std::unique_ptr<FrakcjePylu> m_frakcje;
    std::unique_ptr<db::DatasetModel> m_modelProbek;
    SzczegolyProbki* m_szczegoly = nullptr;
    int m_nastepnyNumer = 1;
    int m_nastepnyOkres = 1;
    int m_miejscaStezenia = 0;
    int m_miejscaNiepewnosci = 0;
};

class TEdDustForm01 : public TEdDustForm {
public:
    static constexpr int KontekstPomocy = 33020100;
    explicit TEdDustForm01(QWidget* parent = nullptr);
};

} // namespace kelm::chemical
