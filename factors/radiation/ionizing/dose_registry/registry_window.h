#pragma once
// TfrmOsPromJon: "Roczne podsumowanie otrzymanych dawek promieniowania jonizującego", the yearly
// dose registry of the employees of one workstation (as at the main window's reference date),
// opened from the main window's "Rejestr dawek". For the selected employee it shows one year's
// doses with their limits and the year's rating; the doses are typed here or summed from the
// quarterly doses of the quarterly editor ("Edycja"), which also previews and prints the person's
// dose registry card ("Podgląd").
//
// The user's right on the ionizing radiation's factors (PPROMIEN) decides what the window
// allows: 2 everything, 1 viewing and printing only (no edit, "Zapisz", "Usuń" or "Edycja"), 0
// nothing (the main window's button is disabled). Made on first use, owned by the families'
// registry and reused; every opening rebuilds the list for the reference date's year.

#include "factors/radiation/ionizing/dose_registry/dose_record.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QWidget;

namespace kelm::core {
class TBitBtnWithColor;
}

namespace kelm::ionizing {

class TfrmOsDawProm_KP;

class TfrmOsPromJon : public QDialog {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 33031703;

    explicit TfrmOsPromJon(QWidget* parent = nullptr);
    ~TfrmOsPromJon() override;

    // The form of the run (made on first use by the families' registry).
    static TfrmOsPromJon& Forma();

    // Opens the registry of the workstation's employees modally.
    void WykonajForm(int IdStan);

    // Window operations.
    void DodajPracownika(const QString& Tekst, int IdOsoby, int Rok, int Plec);
    void PokazDane();
    void UstawOcene(float Najwiekszy);
    void PokazOcene(int Ocena);
    // The shown record (BiezPracownik); nullptr without employees.
    TOsPromJon* Rekord() const;
    int LiczbaPracownikow() const { return int(m_rekordy.size()); }

    // Event handlers.
    void lbPracowClick();
    // False when the year is no year or a wanted save of the changes failed.
    bool bPokazClick();
    // True when the record was stored (or there was nothing to store for a read-only user).
    bool bZapiszClick();
    void bUsunClick();
    void bPomEdcClick();
    void bPomPglClick();
    void bZamknijClick();
    bool eRokExit();
    void dtRokChange();
    void edExit(QLineEdit* Pole);
    void ePomEnter();

    // Window state.
    bool Zmiany = false;
    bool RokDoPokazania = false;
    int BiezPracownik = -1;
    // The last ratios formed (set to 0 at every opening).
    radiation::StosunkiDawek Stosunki;

    // Controls, named as the window's components.
    QListWidget* lbPracow = nullptr;
    QWidget* pMain = nullptr;
    QLabel* lRok = nullptr;
    QLineEdit* eRok = nullptr;
    QDateEdit* dtRok = nullptr;
    QLineEdit *ePomDawSkut = nullptr, *eDopDawSkut = nullptr, *eDopDawSkutMlod = nullptr;
    QLineEdit *ePomDawRownOczy = nullptr, *eDopDawRownOczy = nullptr, *eDopDawRownOczyMlod = nullptr;
    QLineEdit *ePomDawRownSkora = nullptr, *eDopDawRownSkora = nullptr, *eDopDawRownSkoraMlod = nullptr;
    QLineEdit *ePomDawRownInne = nullptr, *eDopDawRownInne = nullptr, *eDopDawRownInneMlod = nullptr;
    QLineEdit *ePom4DawSkut = nullptr, *eDop5DawSkut = nullptr;
    core::TBitBtnWithColor *bPokaz = nullptr, *bZapisz = nullptr, *bUsun = nullptr;
    QGroupBox* gbOcena = nullptr;
    QRadioButton *rbOcenaMale = nullptr, *rbOcenaSrednie = nullptr, *rbOcenaDuze = nullptr;
    core::TBitBtnWithColor *bPomEdc = nullptr, *bPomPgl = nullptr, *bZamknij = nullptr;

protected:
    bool eventFilter(QObject* Obiekt, QEvent* Zdarzenie) override;
    void reject() override;
    void hideEvent(QHideEvent* e) override;

private:
    // The right of the window (PPROMIEN): full, read-only.
    bool pelnePrawo() const;
    // The measured-dose edits with their values, the limit edits, and all of them.
    QList<QLineEdit*> edycjePomiarow() const;
    // The fourteen dose edits with their values, row by row, each row's measured dose last.
    struct PoleDawki {
        QLineEdit* Pole;
        float radiation::DawkiRoku::*Wartosc;
    };
    QList<QList<PoleDawki>> wierszeDawek() const;
    // The doses as the edits show them: an edit's text as the record's value shows it stands for
    // that value; a changed text for the number typed.
    radiation::DawkiRoku dawkiZEdycji() const;
    // OcenaRyz as the rating group shows it.
    int ocenaZKontrolek() const;
    // The reference date's year / the year in eRok (a message and nothing when it is no year).
    int rokStanu() const;
    std::optional<int> rokZEdycji();
    // The question "Czy zapamiętać wprowadzone zmiany ?" while a dose was changed: false when a
    // wanted save failed (the changes stay).
    bool zapytajOZmiany();
    // Reads the shown record for the year, then shows it.
    void wczytajIPokaz(int Rok);
    void ustawDostepnosc();
    TfrmOsDawProm_KP& edytorKwartalow();

    std::vector<std::unique_ptr<TOsPromJon>> m_rekordy;
    bool m_czerwonyNaglowek = false;
    bool m_wracaDoPola = false;
    bool m_pokazywanie = false;
    std::optional<QString> m_zglosznyRok; // a year text already refused
    int m_prawo = 0;
    std::unique_ptr<TfrmOsDawProm_KP> m_edytor;
};

} // namespace kelm::ionizing
