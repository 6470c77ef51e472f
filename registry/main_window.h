#pragma once
// TfrmStanowiska: the program's main window. The enterprise structure tree as of the reference
// date, an image per workstation after the risk of its latest session, the selected
// workstation's factors and sessions, and the factors of a selected session. Closing it ends
// the program. It also offers the structure-tree services the report and structure dialogs use.

#include <QDate>
#include <QIcon>
#include <QModelIndex>
#include <QString>
#include <QWidget>
#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;

namespace kelm::framework {
class TSesjaPom;
class TStanowisko;
class TStrukt;
} // namespace kelm::framework

namespace kelm::core {
class TBitBtnWithColor;
}

namespace kelm::registry {

class TIndeksStruktury;
class TModelStruktury;
class TWidokStruktury;

class TfrmStanowiska : public QWidget {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 20000000;
    static constexpr int KontekstPomocyPrzycisku = 10000000;
    static constexpr int MinSzerokosc = 680;
    static constexpr int MinWysokosc = 540;

    explicit TfrmStanowiska(QWidget* parent = nullptr);
    ~TfrmStanowiska() override;

    // Rebuilds the structure model a tree view shows as of DataStanu (the main model, which every
    // view on it then shows, or a dialog's own).
    void BudujDrzewo(TWidokStruktury* Drzewo);
    // The structure as of DataStanu that the main tree and the report dialogs' trees show.
    TModelStruktury* ModelStruktury() const { return m_model; }
    // Refreshes the view for the selected node.
    void tvStruktPrzedsClick();
    // Shows the factors of the selected session.
    void lbSesjePomClick();
    void lbCzynnikiClick();
    // Recomputes the workstation's risk code as of DataStanu (also the selected node's image).
    void UstawPoziomRyzyka(framework::TStanowisko* Stanowisko);
    // The employment-change notice for the marked workstations among the tree's elements; nothing
    // when none is marked.
    void SprawdzZmZatr(const TIndeksStruktury& Drzewo);
    // Whether lbCzynniki lists ionizing radiation (Tryb 1: the workstation's factors, 2: a
    // session's; both keep the factor's identifier with each entry).
    bool JestPromJon(int Tryb) const;
    void ShowElemStruktClick();
    void HideElemStruktClick();
    // The reports menu (the installed command); then the node is selected again.
    void bWydrukiClick();
    void WydrukiShowClick();
    void WydrukiHideClick();
    void bHelpClick();
    void bKoniecClick();
    void PokazZatrClick();
    void miZmienSesClick();
    // The workstation's factors in the hub, under the workstation lock.
    void bCzynnikiClick();
    // A new session of the workstation (the new-session dialog), under the lock.
    void bNowaSesjaClick();
    // Adds the workstation's new factors to the newest session.
    void bAktualSesjeClick();
    // Deletes the selected session.
    void bUsunSesjeClick();
    // Removes the selected factor from the selected session (the session goes with its last
    // factor).
    void bUsunCzynnClick();
    // Opens the measurement-session window on the selected session under the workstation lock.
    void bDanePomiaroweClick();
    // Opens the card print dialog for the workstation and the selected session under the lock.
    void bKartBezpClick();
    void bOgraniczanieRyzykaClick();
    // The workstation's yearly accident figures (the installed command), under the lock.
    void bSwiadczeniaClick();
    void PokazCharStanClick();
    void ModyfCharStanClick();

    // Sets the reference date (also the program-wide one) and shows it; the tree is rebuilt by
    // the caller. UstawDataWydruku sets the print date.
    void UstawDataStanu(const QDate& Data);
    void UstawDataWydruku(const QDate& Data);
    void bDodOperClick();
    // Starts the suite's administration program for the logged-in user and ends this one; when
    // it cannot be started the reason is shown and this window stays.
    void bAdministracjaClick();
    // The arguments the administration program gets: this program's first argument (or "0"),
    // the user's id and "1" on the archive database, else "0".
    static QStringList ArgumentyAdministracji(const QString& PierwszyArgument, int IdUzytkownika,
                                              bool PracaZArchiwum);

    // Tree services for the other windows. A node is an index of any structure view (or of the
    // model); DajIdStanowisk and DajIdKomorek take the element id of a node of the main tree.
    int DajIdPrzeds(const QModelIndex& Wezel) const;
    QString DajIdStanWezla(const QModelIndex& Wezel) const;
    QString DajIdStanowisk(int Id) const;
    QString DajIdKomorekWezla(const QModelIndex& Wezel) const;
    QString DajIdKomorek(int Id) const;
    QString DajSciezkeStrukt(int Id, int PelnaNazwa) const;
    // The target view shows the source's structure through an overlay of its own (images of the
    // target's kind, its own selection, expansions and ticks); nothing is copied.
    void KopiujDrzewo(const TWidokStruktury* Zrodlo, TWidokStruktury* Cel) const;
    int LiczPrzecinki(const QString& Tekst) const;
    QString UtworzTabTemp(const QString& Lista);
    void UsunTabTemp();

    // The images of the structure trees (also used by other windows' trees).
    static const QList<QIcon>& ImageList();

    // The selected node (an index of the structure model), its workstation and the two dates:
    // program-wide state (core), which this window sets and everybody reads.
    static QModelIndex BiezWezel();
    static framework::TStanowisko* BiezStanowisko();
    static QDate DataStanu();
    static QDate DataWydruku();

    // Window state read by the rest of the program.
    qint16 TrybCzynnikow = 0;
    QString NumKarty, KtoOcenil, KtoZatw, DokZwiazane, NrWydania, RokAktual;
    TWidokStruktury* DrzewoRaportu = nullptr;
    QString Wersja;
    qint16 IleRiskScore = 0;

    // Components.
    QLabel* Label3 = nullptr;
    QLineEdit* eData = nullptr;
    QLabel* lWersja = nullptr;
    core::TBitBtnWithColor* bCzynniki = nullptr;
    core::TBitBtnWithColor* bSwiadczenia = nullptr;
    core::TBitBtnWithColor* bbOsPromJon = nullptr;
    TWidokStruktury* tvStruktPrzeds = nullptr;
    QLabel* lTypCzynn = nullptr;
    QListWidget* lbCzynniki = nullptr;
    core::TBitBtnWithColor* bUsunCzynn = nullptr;
    QListWidget* lbSesjePom = nullptr;
    core::TBitBtnWithColor* bNowaSesja = nullptr;
    core::TBitBtnWithColor* bAktualSesje = nullptr;
    core::TBitBtnWithColor* bUsunSesje = nullptr;
    core::TBitBtnWithColor* bDanePomiarowe = nullptr;
    core::TBitBtnWithColor* bOgraniczanieRyzyka = nullptr;
    core::TBitBtnWithColor* bKartBezp = nullptr;
    core::TBitBtnWithColor* bHelp = nullptr;
    core::TBitBtnWithColor* bDodOper = nullptr;
    core::TBitBtnWithColor* bWydruki = nullptr;
    core::TBitBtnWithColor* bAdmin = nullptr;
    core::TBitBtnWithColor* bKoniec = nullptr;
    QMenu* pmSesje = nullptr;
    QAction *miNowaSes = nullptr, *miEdytujSes = nullptr, *miAktualSes = nullptr, *miUsunSes = nullptr,
            *miZmienSes = nullptr, *miDrukujSes = nullptr, *miRyzykoSes = nullptr;
    QMenu* StruktPopupMenu = nullptr;
    QAction *ShowElemStrukt = nullptr, *HideElemStrukt = nullptr, *PokazZatr = nullptr,
            *PokazCharStan = nullptr, *ModyfCharStan = nullptr;
    QMenu* WydrukiPopupMenu = nullptr;
    QAction *WydrukiShow = nullptr, *WydrukiHide = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void FormCreate();
    void FormShow();
    void UstawPrzyciski();
    // The workstation check of the commands: false (and " Wybierz stanowisko ") without a
    // selected workstation node.
    bool SprawdzStanowisko();
    // Runs an editing command under the workstation lock: a refused lock ends it (false: nothing
    // ran, so the caller leaves the lists and their selection as they are), and the lock is
    // released on every path.
    bool WZablokowanym(int Id, const std::function<void()>& Polecenie);
    // The session check of the commands: the selected session, else the message and nullptr.
    framework::TSesjaPom* WybranaSesja(const QString& Komunikat);
    // The refresh after an edit: the node selected again, the tree focused, the lists refilled.
    void Odswiez();
    void WypelnijListe(QListWidget* Lista, const QStringList& Teksty, const QList<QVariant>& Dane);
    void WybierzPonownie();
    void RozwinPoddrzewo(TWidokStruktury* Drzewo, bool Rozwin);

    TModelStruktury* m_model = nullptr;

    bool m_pokazane = false;
    bool m_geometriaZapisana = false;
    QStringList m_wylaczonePrawami;
};

// The command of the "Karta " button, installed by the workstation cards: the card print dialog
// for the workstation and session (run under the workstation lock). Without one the button stays
// disabled.
using PolecenieKarty = std::function<void(framework::TStanowisko*, framework::TSesjaPom*)>;
void UstawPolecenieKarty(PolecenieKarty Polecenie);
// The session pop-up's "&Drukuj", installed by the workstation cards: prints the safety and
// health card of the session (no lock: it only reads). Without one the item stays disabled.
using PolecenieDrukuSesji = std::function<void(framework::TSesjaPom*)>;
void UstawPolecenieDrukuSesji(PolecenieDrukuSesji Polecenie);
// The command of the "Profilaktyka" button and "&Ograniczanie ryzyka", installed by the
// prevention editor (run under the workstation lock for the selected session).
using PolecenieProfilaktyki = std::function<void(framework::TSesjaPom*)>;
void UstawPolecenieProfilaktyki(PolecenieProfilaktyki Polecenie);

// The command of "Świa&dczenia", installed by the reports: the yearly accident and
// occupational-disease figures of the selected workstation (run under the workstation lock).
// Without one the button stays disabled.
using PolecenieSwiadczen = std::function<void()>;
void UstawPolecenieSwiadczen(PolecenieSwiadczen Polecenie);

// The command of "&Wydruki", installed by the reports: the reports menu. Without one the button
// stays disabled.
using PolecenieWydrukow = std::function<void()>;
void UstawPolecenieWydrukow(PolecenieWydrukow Polecenie);

// Registers the main window as the first start-up window.
void registerStanowiska();
// The created main window; nullptr before start-up created it.
TfrmStanowiska* frmStanowiska();

} // namespace kelm::registry
