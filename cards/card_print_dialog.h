#pragma once
// TfrmKartBezpDruk: "Rejestr i karta badań / Karta Bezpieczeństwa / Karta Oceny Ryzyka", the one
// window from which the cards of the workstation and session selected in the main window are
// printed or previewed. It lets the user choose the parts and options of each card, the
// employees a risk-assessment card is made for and the texts of the card headers, gathers the
// card data (card_data.h) and prints or previews the card. The texts of who prepared and who
// approved the card, the related documents, the issue number and the year of update belong to
// the session: the dialog shows the session's own texts and stores edited ones back into it
// (only for a user with the right to edit sessions).

#include "cards/card_data.h"

#include <QDialog>
#include <functional>
#include <memory>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;
class QTabWidget;

class QPrinter;

namespace kelm::core {
class TBitBtnWithColor;
}
namespace kelm::report {
class Report;
}
namespace kelm::framework {
class TSesjaPom;
class TStanowisko;
} // namespace kelm::framework

namespace kelm::cards {

class TPanelZespolu;
class TfrmQrpKartRyz;
class TfrmQRepKartBezp;
class TfrmQRejestrKarta;
class TfrmQrpKartRyzRiskScore;
class TfrmQRejestrKartaRiskScore;
struct UstawieniaKartyRyzyka;
struct UstawieniaKartyBezp;

class TfrmKartBezpDruk : public QDialog {
    Q_OBJECT
public:
    static constexpr int KontekstRejestru = 52010000;
    static constexpr int KontekstKartyBezp = 52020000;
    static constexpr int KontekstKartyOceny = 52040000;
    static constexpr int KontekstInfOgolnej = 52050000;
    // The list-box roles of an employee entry: the person's id, sex code and employed mark.
    static constexpr int RolaId = Qt::UserRole, RolaPlec = Qt::UserRole + 1,
                         RolaZatrudniony = Qt::UserRole + 2;

    explicit TfrmKartBezpDruk(QWidget* parent = nullptr);
    ~TfrmKartBezpDruk() override;

    // Shows the dialog modally for the workstation and session (the main window's "Karta ").
    void WykonajForm(framework::TStanowisko* Stanowisko, framework::TSesjaPom* Sesja);
    // Prepares the dialog for the workstation and session as showing does (tests call it alone).
    void Pokaz(framework::TStanowisko* Stanowisko, framework::TSesjaPom* Sesja);
    // Prints the session's safety and health card without showing the dialog, with the dialog's
    // options as they stand; false without a session.
    bool DrukujKarteSesji(framework::TSesjaPom* Sesja);
    // The safety and health card's print (Podglad false) or preview.
    void DrukujKarteBezp(bool Podglad);
    // The registry and examination card's print or preview, in the layout chosen.
    void DrukujRejestr(bool Podglad);
    // The Risk Score general-information card's print or preview.
    void DrukujInfOgolna(bool Podglad);

    // Refills the employee list for a structure element (the workstation itself, or an element
    // whose workstations are all taken).
    void WypelnijListePracownikow(int IdElementu);
    // Sets the four worker-group boxes from the selected employees.
    void UstawGrupyPracownikow();
    // The risk card's print (Podglad false) or preview; refused without a selected employee.
    void DrukujKarteOceny(bool Podglad);
    // Stores the edited texts into the session (when there are edits and the user has the right).
    void ZapiszTeksty();

    // The card data of the workstation and session.
    TDaneKarty Dane;
    // The printer of the prints: set up by "&Ustawienia ..." and used by the prints that follow.
    QPrinter& Drukarka();
    framework::TStanowisko* Stanowisko = nullptr;
    framework::TSesjaPom* Sesja = nullptr;
    // The element whose enterprise heads the risk card.
    int WezelStrukt = 0;
    // The ids of the workstations under a structure element, comma-separated (the main window's
    // tree unless replaced).
    std::function<QString(int IdElementu)> DajIdStanowisk;
    // Whether the last employee list went through the temporary id table.
    bool UzytoTabeliTemp = false;
    // Previews are modal (tests switch it off and close the window themselves).
    bool PodgladModalny = true;
    // Change marks of the texts.
    bool ZmianaOpisuKarty = false;
    bool ZmianaWydania = false;
    // The risk card, made on first use.
    TfrmQrpKartRyz* KartaRyzyka();
    // The settings the risk card prints with, from the controls.
    UstawieniaKartyRyzyka UstawieniaKarty() const;
    // The safety and health card, made on first use, and its settings from the controls.
    TfrmQRepKartBezp* KartaBezp();
    UstawieniaKartyBezp UstawieniaKartyBezpieczenstwa() const;
    // The registry card of a layout, made on first use.
    TfrmQRejestrKarta* KartaRejestru(bool Uklad2011);
    // The Risk Score card of a variant and the general-information card, made on first use.
    TfrmQrpKartRyzRiskScore* KartaRiskScore(bool Skutki);
    TfrmQRejestrKartaRiskScore* KartaInfOgolnej();
    // The assessment team the general-information card lists: the ticked persons with their
    // functions, and the function list in its order.
    QList<rZespol> ZespolZaznaczony;
    QStringList FunkcjeZespolu;

    // Components.
    QTabWidget *pgPelnaKartBezp = nullptr, *pgKartaOceny = nullptr, *pcKrtOcStanow = nullptr;
    QCheckBox *cbRejestr = nullptr, *cbKartaBadan = nullptr, *cbPomChem = nullptr, *cbPomPyl = nullptr,
              *cbPomFiz = nullptr;
    QLineEdit* eStopkaRejestrKarta = nullptr;
    QRadioButton *rbRej2011 = nullptr, *rbRej2005 = nullptr;
    core::TBitBtnWithColor *bDrukRejKrt = nullptr, *bPodRejKrt = nullptr;
    QCheckBox *cbCzI = nullptr, *cbCzII = nullptr, *cbCzIII = nullptr, *cbCzIV = nullptr,
              *cbInterPom = nullptr, *cbNumRzym = nullptr, *cbStanow = nullptr, *cbUwagi = nullptr,
              *cbDaty = nullptr;
    QDateEdit* dtData = nullptr;
    QListWidget* chlbZalaczniki = nullptr;
    QLineEdit* eStopkaKartaBezp = nullptr;
    core::TBitBtnWithColor *bDrukuj = nullptr, *bPodglad = nullptr, *bDrukZal = nullptr, *bPodglZal = nullptr;
    QDateEdit* dtpLiczPrac = nullptr;
    core::TBitBtnWithColor* bPrzeladuj = nullptr;
    QRadioButton *rbZatrStanowiska = nullptr, *rbZatrElementu = nullptr;
    QLineEdit* edElemStrukt = nullptr;
    core::TBitBtnWithColor* bbWybierz = nullptr;
    QGroupBox* gbGrupyPrac = nullptr;
    QCheckBox *cbMezczyzni = nullptr, *cbKobiety = nullptr, *cbMlod = nullptr, *cbKobCiez = nullptr;
    QListWidget* lbPracownicy = nullptr;
    QLabel* lbOpis = nullptr;
    QLineEdit *eNazwPrac = nullptr, *eNumKarty = nullptr;
    QPlainTextEdit *mKartSporz = nullptr, *mDokZwiaz = nullptr, *mKartZatw = nullptr;
    QRadioButton *rbMierzone = nullptr, *rbWszystkie = nullptr;
    QCheckBox* cbZrCzynn = nullptr;
    QGroupBox* gbSrOgr = nullptr;
    QCheckBox *cbSrOgr1 = nullptr, *cbSrOgr2 = nullptr, *cbMetZmRyz = nullptr;
    QLineEdit *edListaPracow = nullptr, *eStopkaKartaOceny = nullptr;
    QCheckBox* cbRiskScore = nullptr;
    core::TBitBtnWithColor *bDrukKart = nullptr, *bPodglKart = nullptr;
    QLineEdit *edNrKartyIO = nullptr, *edNrWydania = nullptr, *edRokAktual = nullptr,
              *eStopkaKartaOcenyIO = nullptr;
    QRadioButton *rbMierzoneRS = nullptr, *rbWszystkieRS = nullptr;
    core::TBitBtnWithColor *bDrukIO = nullptr, *bPodglIO = nullptr;
    // The assessment team of the general-information card.
    TPanelZespolu* sbZespol = nullptr;
    core::TBitBtnWithColor *bOk = nullptr, *bUstawienia = nullptr, *bZamknij = nullptr;

protected:
    void reject() override;

private:
    std::unique_ptr<QPrinter> m_drukarka;
    void zbuduj();
    QWidget* stronaRejestru();
    QWidget* stronaKartyBezp();
    QWidget* stronaKartyOceny();
    QWidget* stronaInfOgolnej();
    void cbRiskScoreClick();
    void rgZatrudnClick(bool Element);
    void bbWybierzClick();
    void pokazTeksty();
    void opcjeDoDanych();
    void bZamknijClick();
    void pokazRaport(report::Report& Raport, const QString& Nazwa, bool Pozioma, bool Podglad);
    std::unique_ptr<TfrmQrpKartRyz> m_karta;
    std::unique_ptr<TfrmQRepKartBezp> m_kartaBezp;
    std::unique_ptr<TfrmQRejestrKarta> m_rejestr2005, m_rejestr2011;
    std::unique_ptr<TfrmQrpKartRyzRiskScore> m_riskScore, m_riskScore1;
    std::unique_ptr<TfrmQRejestrKartaRiskScore> m_infOgolna;
};

// Registers the dialog as a start-up window and installs it as the main window's "Karta "
// command (under the workstation lock).
void registerKartBezpDruk();
// The start-up instance; nullptr before start-up created it.
TfrmKartBezpDruk* frmKartBezpDruk();

} // namespace kelm::cards
