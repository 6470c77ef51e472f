#pragma once
// The dictionary of measurement laboratories (OLab): TLab, one laboratory, and TfrmLab
// ("Dane laboratorium pomiarowego"), which lists, adds, modifies and deletes them and picks each
// laboratory's logo from the logo folder. Below the full right RDodLab it only shows them.

#include "core/owning_list.h"

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace kelm::db {
class Transaction;
}
namespace kelm::core {
class TBitBtnWithColor;
}

namespace kelm::registry {

class TLab {
public:
    int Id = -1; // -1: not stored yet
    QString SkrotNazwa, Nazwa, Gmina, Miejscow, Adres, KodPocz, Telefon, Fax, Nip, NrRegon, KodEKD, NrPIS,
        BranzaKGN, Email, PlikLogo;

    // Updates the row of Id; when there is none, inserts one with a new id from GenOLab and
    // takes it. Database errors reach the caller.
    void Zapisz(db::Transaction& Tr);
};

// The laboratories stored in OLab.
core::OwningList<TLab> CzytajLaboratoria(db::Transaction& Tr);
// True when a measurement refers to the laboratory.
bool LaboratoriumMaPomiary(db::Transaction& Tr, int Id);

// True when the chosen logo file lies directly in the logo folder (the stored name is only the
// file name, so a file elsewhere could never be found again).
bool PlikWFolderzeLogo(const QString& Plik, const QString& FolderLogo);

class TfrmLab : public QDialog {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 63020000;
    enum Tryb { Przegladanie = 0, Dodawanie = 1, Modyfikacja = 2 };

    explicit TfrmLab(QWidget* parent = nullptr);
    ~TfrmLab() override;

    // Reloads the list from OLab, shows the first laboratory and the window (modal).
    void WykonajForm();
    // Reloads the list and shows the first laboratory (what WykonajForm does before showing).
    void Wczytaj();

    void lbLabClick();
    void bDodajClick();
    void bModyfClick();
    void bZapiszClick();
    void bUsunClick();
    void bZnakFirmClick();
    // False (and the message) when another laboratory already has the short name.
    bool mNazSkrExit();

    const core::OwningList<TLab>& Laboratoria() const { return m_lab; }
    Tryb TrybEdycjiLab = Przegladanie;
    QString PlikLogoLab;

    QListWidget* lbLab = nullptr;
    QPlainTextEdit *mNazwa = nullptr, *mNazSkr = nullptr, *mGmina = nullptr, *mAdres = nullptr,
                   *mMiejscowosc = nullptr;
    QLineEdit *eKodPocz = nullptr, *eTelefon = nullptr, *eFax = nullptr, *eEmail = nullptr, *eNIP = nullptr,
              *eNrRegon = nullptr, *eKodEKD = nullptr, *eNrPIS = nullptr, *eBranzaKGN = nullptr;
    QLabel* imLogo = nullptr;
    core::TBitBtnWithColor *bDodaj = nullptr, *bModyf = nullptr, *bUsun = nullptr, *bZapisz = nullptr,
                           *bZnakFirm = nullptr, *bZamknij = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void UstawEdycje(bool Wlacz);
    void PokazLab(const TLab& Lab);
    void WyczyscLab();
    void PokazLogo();
    void ZczytajPola(TLab& Lab) const;
    void WypelnijListe(int Wybrany);
    int wybrany() const;
    // RDodLab in full: laboratories may be added, changed and deleted.
    bool pelnePrawo() const;

    core::OwningList<TLab> m_lab; // sorted by short name, as the list shows them
};

TfrmLab* frmLab();

} // namespace kelm::registry
