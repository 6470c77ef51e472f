#pragma once
// TfrmGlowny, "Dane wejściowe dla prądu wysokiego napięcia": one high-voltage source of the
// high-voltage card - a group of workstations of a kind (DStanPradWys, identified by its ID) under
// an own name, a room kind, the devices there (each of a device group with a C/P table for the
// kind, under an own name and code), the criteria marks of the devices and persons, the remarks
// and the protocols. "Dane dla Pc" rates a device from its C/P table, "Dane dla Or" opens the
// criteria window; Pw = (Pc + Or) / 2. "Zapisz" stores the source in the caller's transaction.
//
// The window is made once (owned by the family registry) and reused; every showing starts from
// the state WykonajForm sets.

#include "factors/electrical/highvoltage/sources.h"
#include "framework/session_window_rules.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLineEdit;
class QListWidget;

namespace kelm::core {
class TBitBtnWithColor;
}
namespace kelm::db {
class Transaction;
}

namespace kelm::electrical {

// The input window, the criteria window, the C/P view and the C/P table editor.
void registerHighVoltageWindows(framework::FamilyRegistry& R);

class TfrmGlowny : public QDialog {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 33031501;
    static inline const QString kBrakTablicCP =
        QStringLiteral(" Nie określone wartości tablic CP dla wszystkich wybranych urządzeń !!! ");
    static inline const QString kBrakPomieszczenia = QStringLiteral("Nie wybrano rodzaju pomieszczenia !");

    explicit TfrmGlowny(QWidget* parent = nullptr);
    ~TfrmGlowny() override;
    static TfrmGlowny& Forma();

    // Shows the window for source IdZrodl (0: a new one) of workstation kind NrStan (its ID) with
    // the own name and room kind; reads and writes in the caller's transaction Tr. Afterwards
    // IdZrodl holds the stored source, NrStan the chosen kind (0: none), IdPomiesz the chosen room
    // kind (unchanged when none); true when the source was stored during this showing.
    bool WykonajForm(db::Transaction& Tr, int& IdZrodl, int& NrStan, const QString& NazwaStan,
                     int& IdPomiesz);

    static void UsunZrodlo(db::Transaction& Tr, int IdZrodl) { UsunZrodloPradWys(Tr, IdZrodl); }
    static void UsunZrodlaSesji(db::Transaction& Tr, int IdSesjaPom) {
        UsunZrodlaSesjiPradWys(Tr, IdSesjaPom);
    }

    // Pc of the whole working C/P table, -1 without a value.
    float WyliczTab() const;
    // The available groups of kind NrStan (-1: every group).
    void WyswDostGrUrz(int NrStan);
    // The chosen kind's ID, 0 without one.
    int NrStan() const;

    void cbStanZawChange(int Indeks);
    void lbDosGrUrzClick();
    void lbWybGrUrzClick();
    void bDodajClick();
    void bUsunClick();
    void bDanePcClick();
    void bDaneOrClick();
    void bZapiszClick();
    void bProtClick();

    // The employees of the session window (its employee list while it exists).
    std::function<QList<framework::TZatrOsob>()> Pracownicy;

    int IdZrodl = 0;
    bool Zapisano = false;
    float Pw = 0;
    QString Uwagi;
    QList<TGrupUrz> Dostepne; // in the order of lbDosGrUrz
    QList<TGrupUrz> Wybrane;  // in the order of lbWybGrUrz
    QList<OsobaPradWys> Osoby;

    QComboBox *cbRodzPom = nullptr, *cbStanZaw = nullptr;
    QLineEdit *eNazwStan = nullptr, *eNazwUrz = nullptr, *eKodUrz = nullptr, *eGrupUrz = nullptr,
              *ePCUrz = nullptr;
    QLineEdit *eOr = nullptr, *ePc = nullptr, *ePw = nullptr;
    QListWidget *lbDosGrUrz = nullptr, *lbWybGrUrz = nullptr;
    core::TBitBtnWithColor *bDodaj = nullptr, *bUsun = nullptr, *bProt = nullptr, *bDaneOr = nullptr,
                           *bDanePc = nullptr, *bZapisz = nullptr, *bAnul = nullptr;

private:
    void PokazWybrane();
    void ObliczPw();
    void UstawPc();
    QList<OsobaPradWys> OsobyZPracownikow() const;
    db::Transaction& Tr();
    db::Transaction* m_tr = nullptr;
    bool m_ostatnioDostepne = false;
    int m_indeksStanu = -1;
};

} // namespace kelm::electrical
