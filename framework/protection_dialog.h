#pragma once
// TfrmStosOchr: "Stosowane środki ochrony" - the personal protective equipment, the collective
// protection means and the own risk-reduction methods of one measurement, chosen from the
// dictionaries of the factor's group; entries not in a dictionary can be typed in and are added
// to the dictionaries on "Ok".

#include "framework/measurement.h"
#include "framework/session_dialog.h"

#include <QList>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QTabWidget;

namespace kelm::framework {

class TfrmStosOchr : public TfrmDialogSesji {
    Q_OBJECT
public:
    static constexpr int KontekstOsob = 32010000;
    static constexpr int KontekstZbior = 32020000;
    static constexpr int KontekstMetod = 32070000;

    explicit TfrmStosOchr(QWidget* parent = nullptr);
    ~TfrmStosOchr() override;

    // Shows the dialog for the measurement (the session id is not used); on "Ok" the
    // measurement's three lists are replaced and the typed entries added to the dictionaries.
    void WykonajForm(int IdSesji, TGenPomCzynnika* Pom);
    // The halves of WykonajForm around the modal run: Przygotuj fills the dialog, Zakoncz takes
    // the chosen lists over when Wynik is mrOk.
    void Przygotuj(TGenPomCzynnika* Pom);
    void Zakoncz(int Wynik);

    void bPokazClick();
    void bUstawClick();
    void lbDostUnivOchrOsobClick();
    void lbWybUnivOchrOsobClick();
    void lbDostOchrZbClick();
    void lbWybOchrZbClick();
    void lbDostMetZmRyzClick();
    void lbWybMetZmRyzClick();
    void bDodajUnivOsobClick();
    void bUsunUnivOsobClick();
    void bDodajWpisaneUnivOsobClick();
    void bDodajZbClick();
    void bUsunZbClick();
    void bDodajWpisaneZbClick();
    void bDodajMetZmRyzClick();
    void bUsunMetZmRyzClick();
    void bDodajWpisaneMetClick();
    // The validity-date check on leaving eDatWazn: false (refused, focus back) for a text that is
    // not a date; an empty field is accepted.
    bool eDatWaznExit();

    QTabWidget* pcOchrony = nullptr;
    QWidget *tsUnivOchrOsob = nullptr, *tsOchrZbior = nullptr, *tsMetZmRyz = nullptr;
    QListWidget *lbDostUnivOchrOsob = nullptr, *lbWybUnivOchrOsob = nullptr;
    QCheckBox *cbAkt = nullptr, *cbNAkt = nullptr, *cbWysOchr = nullptr, *cbStatus = nullptr;
    core::TBitBtnWithColor *bPokaz = nullptr, *bDodajUnivOsob = nullptr, *bUsunUnivOsob = nullptr,
                           *bDodajWpisaneUnivOsob = nullptr;
    QTabWidget* pcRodzOchrOsob = nullptr;
    QWidget *tsNewOchrOsob = nullptr, *tsOchrOsob = nullptr;
    QLineEdit* eNrCertyf = nullptr;
    QPlainTextEdit *mmNazwaNewOchrOsob = nullptr, *mmParamOchr = nullptr, *mmZnak = nullptr,
                   *mmWymNorm = nullptr;
    QLineEdit *eNrOchr = nullptr, *eDatWazn = nullptr;
    QPlainTextEdit *mmNazwaOchrOsob = nullptr, *mmPrzeznOchrOsob = nullptr, *mmPrzecOchrOsob = nullptr;
    QListWidget *lbDostOchrZb = nullptr, *lbWybOchrZb = nullptr;
    QPlainTextEdit *mmNazwaDost = nullptr, *mmNazwaWyb = nullptr;
    core::TBitBtnWithColor *bDodajZb = nullptr, *bUsunZb = nullptr, *bDodajWpisaneZb = nullptr;
    QCheckBox *cbInd = nullptr, *cbZb = nullptr;
    core::TBitBtnWithColor* bUstaw = nullptr;
    QListWidget *lbDostMetZmRyz = nullptr, *lbWybMetZmRyz = nullptr;
    QPlainTextEdit *mmNazwaDostMetZmRyz = nullptr, *mmNazwaWybMetZmRyz = nullptr;
    core::TBitBtnWithColor *bDodajMetZmRyz = nullptr, *bUsunMetZmRyz = nullptr, *bDodajWpisaneMet = nullptr;

protected:
    bool eventFilter(QObject* Obiekt, QEvent* Zdarzenie) override;

private:
    QWidget* UtworzStroneOsob();
    QWidget* UtworzStroneZbior();
    QWidget* UtworzStroneMetod();
    void UstawPrawa();
    void UstawKontekst();
    void Aktywuj();
    // Fills the available personal list from the dictionary by the validity filter.
    void WypelnijDostepneOsob();
    // Fills the available methods by the kind filter and the chosen ones from the working list.
    void WypelnijDostepneMet();
    void WypelnijWybraneMet();
    void PokazOsobe(const TvoRodzOchrOsob& O, const QString& Tekst);
    void CzyscPolaOsob();
    int DodajOsobe(const TvoRodzOchrOsob& O);
    int DodajZb(const TvoRodzOchrZb& O);

    TGenPomCzynnika* m_pom = nullptr;
    int m_grupa = 0;
    // The working dictionaries of one call.
    QList<TvoRodzOchrOsob> m_slownikOsob;
    QList<TvoRodzOchrZb> m_slownikZb;
    QList<TMetZmRyz> m_slownikMet;
    QList<TMetZmRyz> m_wybraneMet;
    // The copies the list items carry (an item's data is its index here).
    QList<TvoRodzOchrOsob> m_osoby;
    QList<TvoRodzOchrZb> m_zb;
};

// The dialog, made on first use over the given window and reused.
TfrmStosOchr& DajFrmStosOchr(QWidget* Rodzic);

} // namespace kelm::framework
