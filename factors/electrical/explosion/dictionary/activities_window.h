#pragma once
// The dictionary of explosion and fire activities: TfrmWybZwWyb "Wybór czynności dla zagrożenia
// wybuchem lub pożarem" lists them (name, zone, p) with adding, changing, deleting and printing;
// TfrmCzynnosc "Zagrożenie wybuchem i pożarem" edits one activity - its criteria (picked from
// KWWYBUCH by TPickWybuchPPForm or typed), times and zone on "Czynność", the zone extents of its
// gas installations on "Strefy zagrożenia" (rules/explosion.h). The right ACZYNNOSCI decides: 0 no
// access, 1 read-only; the window is used under the administrative-function lock (bit 16).

#include "platform/db/dataset.h"

#include <QDialog>
#include <QHash>
#include <memory>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QTabWidget;
class QTableView;
class QWidget;

namespace kelm::core {
class TBitBtnWithColor;
}
namespace kelm::db {
class DatasetModel;
}
namespace kelm::framework {
class FamilyRegistry;
}

namespace kelm::electrical {

class TPickKryteriaForm;

// The list window from elsewhere than the administration menu (the card's activity picker): with
// the right and under the function lock, which it releases; false when it did not open.
bool OtworzSlownikCzynnosci(QWidget* Rodzic);

// A new activity identifier, taken and moved on in one statement (committed at once).
int NowyIdCzynnosci(db::Database& Db);

class TfrmCzynnosc : public QDialog {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 61050100;
    explicit TfrmCzynnosc(QWidget* parent = nullptr);
    ~TfrmCzynnosc() override;
    static TfrmCzynnosc& Forma();

    // The activity of that identifier, or a new one for -1, shown modally; true when saved.
    bool WykonajForm(int IdCzynnosci);
    // W, Z, N, the working-time rule and p by the zone (after every change of a criteria row).
    void ObliczCzynnosc();
    // p by the zone from the stored N (a zone click, leaving a time field).
    void ObliczPrawdStrefy();
    void ObliczStrefyOtwarte();
    // The closed-room calculation; Komunikat: say when data are missing.
    void ObliczStrefyZamkniete(bool Komunikat = true);
    void WybierzKryterium();
    void bOkClick();

    db::Dataset Czynnosc, Kryteria;
    QTabWidget* PageControl1 = nullptr;
    QLineEdit *eNazwa = nullptr, *eCzasEksp = nullptr, *eCzasPracy = nullptr;
    QTableView *DBGridKryt = nullptr, *DBGridDane = nullptr;
    QButtonGroup* rgStrefa = nullptr;
    QPlainTextEdit* mOpis = nullptr;
    QLineEdit *eN = nullptr, *eW = nullptr, *eZ = nullptr, *eP = nullptr;
    // zones
    QButtonGroup* rgPrzestrzen = nullptr;
    QTabWidget* pcStrefy = nullptr;
    QLineEdit *eD = nullptr, *eF = nullptr, *ePR = nullptr, *ePR2 = nullptr, *eRk = nullptr, *eRp = nullptr,
              *eR = nullptr;
    QComboBox *cbPolRozl = nullptr, *cbWentMech = nullptr;
    QLineEdit *ePRMAX = nullptr, *eSzer = nullptr, *eDlug = nullptr, *eWys = nullptr, *eQWent = nullptr,
              *eIlSc = nullptr, *eHW = nullptr, *eFWent = nullptr, *eRl = nullptr, *eRz = nullptr;
    QLabel* lWynik = nullptr;
    core::TBitBtnWithColor *bPrzelicz = nullptr, *bOk = nullptr, *bRezygnuj = nullptr;

protected:
    void reject() override;
    // The double click anywhere in the criteria grid picks a criterion.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* pole(const QString& Nazwa, const QString& Kolumna, const QString& Format = {});
    void zapiszPole(QLineEdit* e);
    void pokaz();
    void ustawPomieszczenie(bool Zablokuj);
    void polRozlZmiana();
    void wentMechZmiana();
    void ilScZmiana();
    void prMaxZmiana();
    QHash<QLineEdit*, QString> m_kolumny;
    std::unique_ptr<db::DatasetModel> m_modelKryt, m_modelDane;
    QHash<int, QString> m_opisy; // KWWYBUCH.OPIS by IDKRYTERIUM
    bool m_pelne = true;
    bool m_zapisana = false;
    bool m_pokazywanie = false;
};

class TfrmWybZwWyb : public QDialog {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 61050000;
    explicit TfrmWybZwWyb(QWidget* parent = nullptr);
    ~TfrmWybZwWyb() override;
    static TfrmWybZwWyb& Forma();

    void WykonajForm();
    void WczytajCzynnosci();
    void PokazSzczegoly();
    void bDodajClick();
    void bModyfikujClick();
    void bUsunClick();
    void bDrukujClick();
    int WybranaCzynnosc() const; // 0 without a selection

    QListWidget* lbCzynnosci = nullptr;
    QLineEdit *ePelnaNazwa = nullptr, *eStrefa = nullptr, *ePrawd = nullptr;
    core::TBitBtnWithColor *bDodaj = nullptr, *bModyfikuj = nullptr, *bUsun = nullptr, *bDrukuj = nullptr,
                           *bZamknij = nullptr;
};

void registerActivities(framework::FamilyRegistry& R);

} // namespace kelm::electrical
