/*
 * Builds and runs the main window: an organisation tree on the left, the factors and measurement
 * sessions of the chosen workstation on the right, and the buttons and menus that work on them.
 * Choosing a node loads its workstation into the shared program state and fills both lists;
 * choosing a session swaps the factor list for that session's factors, and TrybCzynnikow records
 * which of the two is shown. Commands that change data check the node, the selection and the
 * right, run under the workstation lock through WZablokowanym, and then refresh the lists.
 * Commands of other modules arrive through the UstawPolecenie functions, and their buttons stay
 * disabled until such a command is set. The current node and workstation point into the tree, so
 * they are cleared before the tree is rebuilt or destroyed.
 */
#include "registry/main_window.h"

#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "core/database_connection.h"
#include "core/delphi.h"
#include "core/locks.h"
#include "core/login_ticket.h"
#include "core/options.h"
#include "core/program_state.h"
#include "core/widget_utils.h"
#include "core/window_positions.h"
#include "core/window_registry.h"
#include "framework/factor_kind.h"
#include "framework/factor_manager.h"
#include "framework/factor_selection.h"
#include "framework/family_registry.h"
#include "framework/measurement.h"
#include "framework/measurement_session_window.h"
#include "framework/prevention.h"
#include "framework/session.h"
#include "framework/workstation.h"
#include "framework/workstation_factor.h"
#include "platform/db/db_error.h"
#include "platform/db/error_display.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/sys/system.h"
#include "platform/ui/form_end.h"
#include "platform/ui/help_service.h"
#include "platform/ui/prompter.h"
#include "platform/ui/tcolor.h"
#include "registry/admin_menu.h"
#include "registry/list_order.h"
#include "registry/employment_change.h"
#include "registry/main_window_rules.h"
#include "registry/session_dialog.h"
#include "registry/structure_model.h"
#include "registry/structure_tree.h"
#include "registry/window_style.h"
#include "registry/workstation_dialogs.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace kelm::registry {

namespace {

// Starting text of DokZwiazane, put back by FormShow. The carriage return separates its two
// entries.
const QString kDomyslneDokZwiazane =
    u"- Karta bezpieczeństwa i ochrony zdrowia\r- Karty pomiarów czynników szkodliwych dla zdrowia"_s;

// The commands of this window that the program offers so far; every other button and menu item
// stays disabled until its window exists.
const QStringList& dostepneKomendy() {
    // These are object names, compared literally in UstawPrzyciski, so renaming a button or action
    // without changing its entry here disables it. Commands supplied by other modules, such as
    // bKartBezp or bWydruki, are left out on purpose: their state depends on whether a command has
    // been set.
    static const QStringList l{u"bCzynniki"_s,    u"bNowaSesja"_s,  u"miNowaSes"_s,      u"bAktualSesje"_s,
                               u"miAktualSes"_s,  u"bUsunSesje"_s,  u"miUsunSes"_s,      u"bUsunCzynn"_s,
                               u"bHelp"_s,        u"bKoniec"_s,     u"ShowElemStrukt"_s,
                               u"HideElemStrukt"_s, u"WydrukiShow"_s, u"WydrukiHide"_s,
                               u"PokazZatr"_s,      u"PokazCharStan"_s, u"ModyfCharStan"_s,
                               u"bDodOper"_s,       u"bAdmin"_s,        u"miZmienSes"_s,
                               u"bDanePomiarowe"_s, u"miEdytujSes"_s};
    return l;
}

// The dose registry is a family's window: "Rejestr dawek" runs the command the family registered.
const QString kPolecenieRejestruDawek = u"TfrmStanowiska.bbOsPromJon"_s;

// Gives null when there is no family registry, so that current() is not asked for one. Callers
// test the pointer both to enable the button and before running the command.
const framework::FamilyRegistry::WindowCommand* polecenieRejestruDawek() {
    if (!framework::FamilyRegistry::exists()) return nullptr;
    return framework::FamilyRegistry::current().windowCommand(kPolecenieRejestruDawek);
}

// The command lives in a function-local static, created on first use, so a module may set it
// whatever the order in which static objects are initialised. The reference returned serves both
// the setter and the readers. It starts empty, and for that reason the handlers test it before
// calling. The four functions below follow the same pattern.
PolecenieKarty& polecenieKarty() {
    static PolecenieKarty p;
    return p;
}

PolecenieWydrukow& polecenieWydrukow() {
    static PolecenieWydrukow p;
    return p;
}

PolecenieDrukuSesji& polecenieDrukuSesji() {
    static PolecenieDrukuSesji p;
    return p;
}

PolecenieSwiadczen& polecenieSwiadczen() {
    static PolecenieSwiadczen p;
    return p;
}

PolecenieProfilaktyki& polecenieProfilaktyki() {
    static PolecenieProfilaktyki p;
    return p;
}

// The popup items that run a button's command follow that button.
const QList<QPair<QString, QString>>& pozycjeMenuPrzyciskow() {
    // Pairs an action's name with the name of the button whose right it follows. Two items may
    // share a button: miZmienSes has none of its own and follows bNowaSesja, so a user barred from
    // creating sessions cannot rename them from the menu either.
    static const QList<QPair<QString, QString>> l{
        {u"miNowaSes"_s, u"bNowaSesja"_s},       {u"miAktualSes"_s, u"bAktualSesje"_s},
        {u"miUsunSes"_s, u"bUsunSesje"_s},       {u"miEdytujSes"_s, u"bDanePomiarowe"_s},
        {u"miRyzykoSes"_s, u"bOgraniczanieRyzyka"_s}, {u"miDrukujSes"_s, u"bKartBezp"_s},
        {u"miZmienSes"_s, u"bNowaSesja"_s},
    };
    return l;
}

// Texts sorted as the sorted list boxes show them.
void sortujPary(QStringList& teksty, QList<QVariant>& dane) {
    // The order is worked out once from the texts and applied to both lists, so a text keeps its
    // own datum. With texts b, a and data 7, 3 the order is 1, 0 and the result is a, b with 3, 7.
    // The data list must be at least as long as the text list, because it is indexed without a
    // check.
    QStringList t;
    QList<QVariant> d;
    for (int i : kolejnoscWgTekstu(teksty)) {
        t << teksty[i];
        d << dane[i];
    }
    teksty = t;
    dane = d;
}

// The menu owns the new action. The object name is required, because UstawPrzyciski finds the
// actions and decides on them by name.
QAction* pozycja(QMenu* menu, const QString& nazwa, const QString& tekst) {
    QAction* a = menu->addAction(tekst);
    a->setObjectName(nazwa);
    return a;
}

} // namespace

const QList<QIcon>& TfrmStanowiska::ImageList() {
    return ObrazkiDrzewa();
}

// Only the widgets are built here; the tree and the lists are loaded by FormShow when the window
// is first shown.
TfrmStanowiska::TfrmStanowiska(QWidget* parent) : QWidget(parent) {
    FormCreate();
}

TfrmStanowiska::~TfrmStanowiska() {
    ui::endQuietly(this);
    // The tree's nodes and their workstations go with the window.
    core::programState().BiezWezel = QPersistentModelIndex();
    // The program state outlives the window, so the pointer is cleared before the tree that holds
    // the workstation is destroyed.
    core::programState().BiezStanowisko = nullptr;
    // Covers a window that was shown but destroyed without a close event. After closeEvent the
    // geometry has been stored already, and a window that was never shown has no layout worth
    // storing.
    if (!m_geometriaZapisana && m_pokazane) core::ZapiszRozmiarFormy(this, tvStruktPrzeds, lbCzynniki);
}

// Creates the controls, the menus and the connections, then restores the geometry and sets the
// button states. Object names matter throughout, since rights and offered commands are matched by
// them.
void TfrmStanowiska::FormCreate() {
    setObjectName(u"frmStanowiska"_s);
    Wersja = core::WersjaBazy();
    setWindowTitle(u"Moduł rejestracji zagrożeń i oceny ryzyka zawodowego systemu KELM"_s + u" - wersja "_s + Wersja);
    setMinimumSize(MinSzerokosc, MinWysokosc);
    ui::setHelpContext(this, KontekstPomocy);
    ustawKolor(this, kKolorPaneli);

    auto* glowny = new QVBoxLayout(this);

    // Title, reference date, archive mark and the upper buttons.
    auto* gora = new QHBoxLayout;
    Label3 = new QLabel(u"Moduł Rejestracji Zagrożeń i Oceny Ryzyka Zawodowego - KELM Ryzyko"_s, this);
    Label3->setObjectName(u"Label3"_s);
    QFont f = Label3->font();
    f.setBold(true);
    Label3->setFont(f);
    eData = new QLineEdit(this);
    eData->setObjectName(u"eData"_s);
    eData->setReadOnly(true);
    eData->setMaximumWidth(100);
    lWersja = new QLabel(this);
    lWersja->setObjectName(u"lWersja"_s);
    lWersja->setStyleSheet(u"color: red; font-weight: bold"_s);
    lWersja->hide();
    gora->addWidget(Label3, 1);
    gora->addWidget(lWersja);
    gora->addWidget(eData);
    glowny->addLayout(gora);

    auto* przyciskiGorne = new QHBoxLayout;
    bCzynniki = przycisk(this, u"bCzynniki"_s, u"Czynniki"_s);
    bSwiadczenia = przycisk(this, u"bSwiadczenia"_s, u"Świa&dczenia"_s);
    bbOsPromJon = przycisk(this, u"bbOsPromJon"_s, u"Rejestr dawek"_s);
    // Stays hidden until JestPromJon finds a matching factor in the list being shown;
    // tvStruktPrzedsClick and lbSesjePomClick decide that after filling the list.
    bbOsPromJon->hide();
    przyciskiGorne->addWidget(bCzynniki);
    przyciskiGorne->addWidget(bSwiadczenia);
    przyciskiGorne->addWidget(bbOsPromJon);
    przyciskiGorne->addStretch(1);
    glowny->addLayout(przyciskiGorne);

    // The tree left, the factor and session lists right.
    auto* podzial = new QSplitter(Qt::Horizontal, this);
    // BudujDrzewo compares a tree's model with this pointer to tell the window's own tree from
    // other trees.
    m_model = new TModelStruktury(this);
    tvStruktPrzeds = new TWidokStruktury(podzial);
    tvStruktPrzeds->setObjectName(u"tvStruktPrzeds"_s);
    tvStruktPrzeds->UstawModel(m_model);
    tvStruktPrzeds->setToolTip(u"Struktura organizacyjna przedsiębiorstwa"_s);
    tvStruktPrzeds->setContextMenuPolicy(Qt::CustomContextMenu);

    auto* prawa = new QWidget(podzial);
    auto* prawaL = new QVBoxLayout(prawa);
    prawaL->setContentsMargins(0, 0, 0, 0);
    lTypCzynn = new QLabel(u"Czynniki na stanowisku"_s, prawa);
    lTypCzynn->setObjectName(u"lTypCzynn"_s);
    lbCzynniki = new QListWidget(prawa);
    lbCzynniki->setObjectName(u"lbCzynniki"_s);
    lbCzynniki->setToolTip(u"Lista czynników na stanowisku lub w sesji pomiarowej"_s);
    bUsunCzynn = przycisk(prawa, u"bUsunCzynn"_s, u"Usuń czynnik"_s);
    bUsunCzynn->hide();
    // Shown with a session's factors: its room stays, so the lists and buttons below do not move.
    core::ZachowajMiejsce(bUsunCzynn);
    prawaL->addWidget(lTypCzynn);
    prawaL->addWidget(lbCzynniki, 3);
    prawaL->addWidget(bUsunCzynn, 0, Qt::AlignLeft);

    auto* sesje = new QHBoxLayout;
    auto* lewe = new QVBoxLayout;
    bNowaSesja = przycisk(prawa, u"bNowaSesja"_s, u" Załóż"_s);
    bAktualSesje = przycisk(prawa, u"bAktualSesje"_s, u"Aktualizuj"_s);
    bUsunSesje = przycisk(prawa, u"bUsunSesje"_s, u"Usuń"_s);
    lewe->addWidget(bNowaSesja);
    lewe->addWidget(bAktualSesje);
    lewe->addWidget(bUsunSesje);
    lewe->addStretch(1);
    lbSesjePom = new QListWidget(prawa);
    lbSesjePom->setObjectName(u"lbSesjePom"_s);
    lbSesjePom->setToolTip(u"Lista sesji pomiarowych na wybranym stanowisku"_s);
    lbSesjePom->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* prawe = new QVBoxLayout;
    bDanePomiarowe = przycisk(prawa, u"bDanePomiarowe"_s, u"&Pomiary"_s);
    bOgraniczanieRyzyka = przycisk(prawa, u"bOgraniczanieRyzyka"_s, u"Profilaktyka"_s);
    bKartBezp = przycisk(prawa, u"bKartBezp"_s, u"Karta "_s);
    prawe->addWidget(bDanePomiarowe);
    prawe->addWidget(bOgraniczanieRyzyka);
    prawe->addWidget(bKartBezp);
    prawe->addStretch(1);
    sesje->addLayout(lewe);
    sesje->addWidget(lbSesjePom, 1);
    sesje->addLayout(prawe);
    prawaL->addLayout(sesje, 2);
    // Adding the two panes explicitly fixes their order, tree at index 0 and lists at index 1,
    // which the stretch factors below refer to. Equal factors share extra width evenly.
    podzial->addWidget(tvStruktPrzeds);
    podzial->addWidget(prawa);
    podzial->setStretchFactor(0, 1);
    podzial->setStretchFactor(1, 1);
    glowny->addWidget(podzial, 1);

    auto* dol = new QHBoxLayout;
    bHelp = przycisk(this, u"bHelp"_s, u"Pomoc"_s);
    bDodOper = przycisk(this, u"bDodOper"_s, u"Dodatki"_s);
    bWydruki = przycisk(this, u"bWydruki"_s, u"&Wydruki"_s);
    bAdmin = przycisk(this, u"bAdmin"_s, u"&Administracja"_s);
    bKoniec = przycisk(this, u"bKoniec"_s, u"&Koniec"_s);
    for (auto* b : {bHelp, bDodOper, bWydruki, bAdmin}) dol->addWidget(b);
    dol->addStretch(1);
    dol->addWidget(bKoniec);
    glowny->addLayout(dol);

    // Popup menus.
    pmSesje = new QMenu(this);
    pmSesje->setObjectName(u"pmSesje"_s);
    miNowaSes = pozycja(pmSesje, u"miNowaSes"_s, u"&Nowa sesja"_s);
    miEdytujSes = pozycja(pmSesje, u"miEdytujSes"_s, u"&Edytuj"_s);
    miAktualSes = pozycja(pmSesje, u"miAktualSes"_s, u"&Aktualizuj"_s);
    miUsunSes = pozycja(pmSesje, u"miUsunSes"_s, u"&Usuń"_s);
    miZmienSes = pozycja(pmSesje, u"miZmienSes"_s, u"Zmień nazwę"_s);
    miDrukujSes = pozycja(pmSesje, u"miDrukujSes"_s, u"&Drukuj"_s);
    miDrukujSes->setShortcut(QKeySequence(u"Ctrl+P"_s));
    miRyzykoSes = pozycja(pmSesje, u"miRyzykoSes"_s, u"&Ograniczanie ryzyka"_s);

    StruktPopupMenu = new QMenu(this);
    StruktPopupMenu->setObjectName(u"StruktPopupMenu"_s);
    ShowElemStrukt = pozycja(StruktPopupMenu, u"ShowElemStrukt"_s, u"Rozwiń wybrany element struktury"_s);
    HideElemStrukt = pozycja(StruktPopupMenu, u"HideElemStrukt"_s, u"Zwiń wybrany element struktury"_s);
    PokazZatr = pozycja(StruktPopupMenu, u"PokazZatr"_s, u"Pokaż zatrudnienie na stanowisku"_s);
    PokazCharStan = pozycja(StruktPopupMenu, u"PokazCharStan"_s, u"Pokaż charakterystykę stanowiska"_s);
    ModyfCharStan = pozycja(StruktPopupMenu, u"ModyfCharStan"_s, u"Modyfikuj charakterystykę stanowiska"_s);

    WydrukiPopupMenu = new QMenu(this);
    WydrukiPopupMenu->setObjectName(u"WydrukiPopupMenu"_s);
    WydrukiShow = pozycja(WydrukiPopupMenu, u"WydrukiShow"_s, u"Rozwiń wybrany element struktury"_s);
    WydrukiHide = pozycja(WydrukiPopupMenu, u"WydrukiHide"_s, u"Zwiń wybrany element struktury"_s);

    // Signals.
    connect(tvStruktPrzeds, &TWidokStruktury::ZmianaBiezacego, this, db::guard([this] { tvStruktPrzedsClick(); }, this));
    // A click on the node that is already current changes nothing in the selection, yet it must
    // still bring back the workstation's factors after a session's factors were shown. Hence the
    // clicked signal is connected as well as the change of the current node.
    connect(tvStruktPrzeds, &QAbstractItemView::clicked, this, db::guard([this] { tvStruktPrzedsClick(); }, this));
    connect(tvStruktPrzeds, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        // The node under the pointer becomes current before the menu opens, because the menu
        // commands act on the current node. A right click on empty space keeps the node chosen
        // before.
        if (const QModelIndex w = tvStruktPrzeds->indexAt(p); w.isValid()) tvStruktPrzeds->setCurrentIndex(w);
        StruktPopupMenu->popup(tvStruktPrzeds->viewport()->mapToGlobal(p));
    });
    // The row change covers the keyboard and selections made by code, such as the one in Odswiez;
    // itemClicked covers a click on the row that is already current. When both fire, the handler
    // runs twice and fills the list from scratch each time, with the same result.
    connect(lbSesjePom, &QListWidget::currentRowChanged, this, db::guard([this] { lbSesjePomClick(); }, this));
    connect(lbSesjePom, &QListWidget::itemClicked, this, db::guard([this] { lbSesjePomClick(); }, this));
    // A double click goes through the button itself, so it meets the same enabled state, checks
    // and lock as pressing it.
    connect(lbSesjePom, &QListWidget::itemDoubleClicked, this, db::guard([this] {
        if (bDanePomiarowe->isEnabled()) bDanePomiarowe->click();
    }, this));
    connect(lbSesjePom, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { pmSesje->popup(lbSesjePom->viewport()->mapToGlobal(p)); });
    connect(lbCzynniki, &QListWidget::itemClicked, this, db::guard([this] { lbCzynnikiClick(); }, this));
    connect(ShowElemStrukt, &QAction::triggered, this, db::guard([this] { ShowElemStruktClick(); }, this));
    connect(HideElemStrukt, &QAction::triggered, this, db::guard([this] { HideElemStruktClick(); }, this));
    connect(WydrukiShow, &QAction::triggered, this, db::guard([this] { WydrukiShowClick(); }, this));
    connect(WydrukiHide, &QAction::triggered, this, db::guard([this] { WydrukiHideClick(); }, this));
    connect(PokazZatr, &QAction::triggered, this, db::guard([this] { PokazZatrClick(); }, this));
    connect(miZmienSes, &QAction::triggered, this, db::guard([this] { miZmienSesClick(); }, this));
    connect(bDanePomiarowe, &QPushButton::clicked, this, db::guard([this] { bDanePomiaroweClick(); }, this));
    connect(miEdytujSes, &QAction::triggered, this, db::guard([this] { bDanePomiaroweClick(); }, this));
    connect(bKartBezp, &QPushButton::clicked, this, db::guard([this] { bKartBezpClick(); }, this));
    connect(bOgraniczanieRyzyka, &QPushButton::clicked, this,
            db::guard([this] { bOgraniczanieRyzykaClick(); }, this));
    connect(miRyzykoSes, &QAction::triggered, this, db::guard([this] { bOgraniczanieRyzykaClick(); }, this));
    connect(PokazCharStan, &QAction::triggered, this, db::guard([this] { PokazCharStanClick(); }, this));
    connect(ModyfCharStan, &QAction::triggered, this, db::guard([this] { ModyfCharStanClick(); }, this));
    connect(bCzynniki, &QPushButton::clicked, this, db::guard([this] { bCzynnikiClick(); }, this));
    connect(bSwiadczenia, &QPushButton::clicked, this, db::guard([this] { bSwiadczeniaClick(); }, this));
    connect(bNowaSesja, &QPushButton::clicked, this, db::guard([this] { bNowaSesjaClick(); }, this));
    connect(miNowaSes, &QAction::triggered, this, db::guard([this] { bNowaSesjaClick(); }, this));
    connect(bAktualSesje, &QPushButton::clicked, this, db::guard([this] { bAktualSesjeClick(); }, this));
    connect(miAktualSes, &QAction::triggered, this, db::guard([this] { bAktualSesjeClick(); }, this));
    connect(bUsunSesje, &QPushButton::clicked, this, db::guard([this] { bUsunSesjeClick(); }, this));
    connect(miUsunSes, &QAction::triggered, this, db::guard([this] { bUsunSesjeClick(); }, this));
    // The safety and health card of the session, printed without the dialog and without a lock.
    connect(miDrukujSes, &QAction::triggered, this, db::guard([this] {
        if (!polecenieDrukuSesji() || !SprawdzStanowisko() || !BiezStanowisko()) return;
        if (framework::TSesjaPom* S = WybranaSesja(u" Wybierz najpierw sesję pomiarową!"_s))
            polecenieDrukuSesji()(S);
    }, this));
    connect(bUsunCzynn, &QPushButton::clicked, this, db::guard([this] { bUsunCzynnClick(); }, this));
    connect(bHelp, &QPushButton::clicked, this, db::guard([this] { bHelpClick(); }, this));
    connect(bDodOper, &QPushButton::clicked, this, db::guard([this] { bDodOperClick(); }, this));
    connect(bWydruki, &QPushButton::clicked, this, db::guard([this] { bWydrukiClick(); }, this));
    connect(bAdmin, &QPushButton::clicked, this, db::guard([this] { bAdministracjaClick(); }, this));
    // Viewing only: no lock.
    connect(bbOsPromJon, &QPushButton::clicked, this, db::guard([this] {
        if (const auto* Polecenie = polecenieRejestruDawek(); Polecenie && BiezStanowisko()) (*Polecenie)(this);
    }, this));
    connect(bKoniec, &QPushButton::clicked, this, db::guard([this] { bKoniecClick(); }, this));

    // Default size and position come first, so that whatever CzytajRozmiarFormy sets afterwards
    // wins. For a 1920 by 1040 work area at the origin, the centres are 959,519 and 399,299, which
    // puts the window at 560,220.
    resize(800, 600);
    if (QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
    core::CzytajRozmiarFormy(this);
    UstawPrzyciski();
}

// Show events come again whenever the window is hidden and shown, but the data is loaded once. The
// flag is set before FormShow, so a further show event during loading, for instance while a
// message is open, does not start it again.
void TfrmStanowiska::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (m_pokazane) return;
    m_pokazane = true;
    FormShow();
}

// The geometry is stored while the window is still on screen, and the flag keeps the destructor
// from storing it a second time.
void TfrmStanowiska::closeEvent(QCloseEvent* e) {
    core::ZapiszRozmiarFormy(this, tvStruktPrzeds, lbCzynniki);
    m_geometriaZapisana = true;
    QWidget::closeEvent(e);
}

// Loads the window in a fixed order: dates, options, tree, first node, buttons, then the follow-up
// checks. An exception from the guarded part is shown and leaves the window open with whatever had
// been loaded by then.
void TfrmStanowiska::FormShow() {
    NumKarty.clear();
    KtoOcenil.clear();
    KtoZatw.clear();
    NrWydania.clear();
    RokAktual.clear();
    DokZwiazane = kDomyslneDokZwiazane;
    if (core::PracaZArchiwum()) {
        lWersja->setText(u"PRACA Z ARCHIWUM"_s);
        lWersja->show();
    }
    // The reference date has to be set before the tree is built, since BudujDrzewo passes it to
    // the model.
    UstawDataStanu(QDate::currentDate());
    UstawDataWydruku(QDate::currentDate());
    try {
        framework::ZarzadcaCzynnikow();
        // Options are read before BudujDrzewo because OcenaRyzKol and SortStrukKod shape the tree.
        // Without an ini file the options in memory are used as they are.
        if (core::programState().IniFile) core::WczytajOpcje();
        lbCzynniki->clear();
        lbSesjePom->clear();
        BudujDrzewo(tvStruktPrzeds);
        if (tvStruktPrzeds->IleGornych() > 0) {
            tvStruktPrzeds->setCurrentIndex(tvStruktPrzeds->model()->index(0, 0));
            tvStruktPrzeds->setFocus();
            // Called directly as well, so the lists are filled even if setting the current index
            // caused no change and therefore no signal.
            tvStruktPrzedsClick();
        }
        UstawPrzyciski();
        if (m_model) db::guarded([&] { SprawdzZmZatr(m_model->Indeks()); }, this);
        db::guarded([] { PrzeliczKrotnosci(core::DajBazeDanych()); }, this);
        db::Transaction Tr(core::DajBazeDanych());
        db::Query q(Tr, u"SELECT Count(*) FROM  ORiskScore "_s);
        q.exec();
        if (q.next()) IleRiskScore = static_cast<qint16>(q.value(0).toInt());
        Tr.commit();
    } catch (const std::exception& e) {
        db::showError(e, this);
    }
}

// A button is enabled when the program offers its command and the user's rights do not switch it
// off. For example bKartBezp is absent from dostepneKomendy, so it needs a command set by
// UstawPolecenieKarty and must also be missing from m_wylaczonePrawami. FormCreate and FormShow
// call this; a command set later does not enable its button until it runs again.
void TfrmStanowiska::UstawPrzyciski() {
    m_wylaczonePrawami = PrzyciskiWylaczonePrzezPrawa(core::Prawa());
    const QStringList& dostepne = dostepneKomendy();
    auto wlaczony = [&](const QString& nazwa) {
        const bool jest = dostepne.contains(nazwa) || (nazwa == u"bKartBezp"_s && polecenieKarty()) ||
                          (nazwa == u"bOgraniczanieRyzyka"_s && polecenieProfilaktyki()) ||
                          (nazwa == u"bSwiadczenia"_s && polecenieSwiadczen()) ||
                          (nazwa == u"bbOsPromJon"_s && polecenieRejestruDawek()) ||
                          (nazwa == u"bWydruki"_s && polecenieWydrukow());
        return jest && !m_wylaczonePrawami.contains(nazwa);
    };
    // The search is recursive and so reaches the buttons inside the right-hand pane too. A
    // coloured button whose name no rule recognises ends up disabled.
    for (auto* b : findChildren<core::TBitBtnWithColor*>()) b->setEnabled(wlaczony(b->objectName()));
    // A menu item needs three things: its own command on offer, its button not switched off by the
    // rights, and its own name not switched off either. Here miDrukujSes follows bKartBezp for the
    // right but needs the separate session print command.
    for (const auto& [pozycja, przycisk] : pozycjeMenuPrzyciskow())
        if (auto* a = findChild<QAction*>(pozycja))
            a->setEnabled((dostepne.contains(pozycja) || (pozycja == u"miDrukujSes"_s && polecenieDrukuSesji()) ||
                           (pozycja == u"miRyzykoSes"_s && polecenieProfilaktyki())) &&
                          !m_wylaczonePrawami.contains(przycisk) && !m_wylaczonePrawami.contains(pozycja));
    for (QAction* a : {ShowElemStrukt, HideElemStrukt, PokazZatr, PokazCharStan, ModyfCharStan, WydrukiShow, WydrukiHide})
        a->setEnabled(wlaczony(a->objectName()));
}

// Builds the given tree for the reference date, the current user and the display options. Errors
// from the build reach the caller, and both callers here catch them.
void TfrmStanowiska::BudujDrzewo(TWidokStruktury* Drzewo) {
    if (!Drzewo || !Drzewo->ModelStruktury()) return;
    ParametryDrzewa P;
    // Falls back to today when no valid reference date has been set yet.
    P.DataStanu = DataStanu().isValid() ? DataStanu() : QDate::currentDate();
    P.IdUzytkownika = core::IdUzytkownika();
    P.OcenaRyzKol = core::Opcje().OcenaRyzKol;
    P.SortStrukKod = core::Opcje().SortStrukKod;
    // Only the window's own tree feeds the current node and the two lists, so rebuilding another
    // tree leaves the user's selection alone. For the own tree the clearing must come before
    // Buduj, or the program state would point at destroyed elements.
    if (Drzewo->ModelStruktury() == m_model) {
        // The node, its element and the element's workstation with its factor and session
        // objects go with the old tree.
        core::programState().BiezWezel = QPersistentModelIndex();
        core::programState().BiezStanowisko = nullptr;
        WypelnijListe(lbCzynniki, {}, {});
        WypelnijListe(lbSesjePom, {}, {});
    }
    Drzewo->ModelStruktury()->Buduj(core::DajBazeDanych(), P);
}

void TfrmStanowiska::WypelnijListe(QListWidget* Lista, const QStringList& Teksty, const QList<QVariant>& Dane) {
    // With signals blocked, clearing and adding rows does not run lbSesjePomClick on a half-filled
    // list. The caller updates whatever depends on the new content.
    const QSignalBlocker blok(Lista);
    Lista->clear();
    for (int i = 0; i < Teksty.size(); ++i) {
        auto* it = new QListWidgetItem(Teksty[i], Lista);
        // Past the end of the data value() gives an invalid QVariant, so an empty data list is
        // allowed; the session list is filled that way.
        it->setData(Qt::UserRole, Dane.value(i));
    }
}

// Puts the window into the state for the current node: shared node, menu items, workstation and
// lists. BiezStanowisko changes only on a workstation node, so on a department it may still be the
// previous one; this is why commands look at the node through SprawdzStanowisko first.
void TfrmStanowiska::tvStruktPrzedsClick() {
    core::programState().BiezWezel = tvStruktPrzeds->BiezacyWezel();
    if (!BiezWezel().isValid()) return;
    framework::TStrukt* S = StruktWezla(BiezWezel());
    const bool Stanowisko = S && S->TypStrukt == 1;
    ShowElemStrukt->setVisible(!Stanowisko);
    HideElemStrukt->setVisible(!Stanowisko);
    PokazZatr->setVisible(Stanowisko);
    PokazCharStan->setVisible(Stanowisko);
    // Any nonzero right shows the item; ModyfCharStanClick then tells a read-only right from a
    // full one.
    ModyfCharStan->setVisible(Stanowisko && core::Prawa().AZAKL != 0);
    if (Stanowisko) {
        try {
            core::programState().BiezStanowisko = S->DajStanowisko();
            QStringList Teksty;
            QList<QVariant> Dane;
            for (const auto& e : BiezStanowisko()->DajCzynniki()) {
                Teksty << e.Key;
                // The list is sorted by name, so its rows do not match the order of DajCzynniki.
                // The identifier stored with the entry is what later identifies the factor.
                Dane << e.Object->ID;
            }
            sortujPary(Teksty, Dane);
            WypelnijListe(lbCzynniki, Teksty, Dane);
            // Must follow the filling of the list, because JestPromJon reads the identifiers from
            // the list entries.
            bbOsPromJon->setVisible(JestPromJon(1));
            // The sessions are added in container order and not sorted: row n of lbSesjePom is
            // session n of DajSesje, and the handlers index the container by the row. Sorting this
            // list would make commands act on the wrong session.
            WypelnijListe(lbSesjePom, BiezStanowisko()->DajSesje().keys(), {});
        } catch (const std::exception& e) {
            WypelnijListe(lbCzynniki, {}, {});
            WypelnijListe(lbSesjePom, {}, {});
            db::showError(e, this);
        }
    } else {
        WypelnijListe(lbCzynniki, {}, {});
        WypelnijListe(lbSesjePom, {}, {});
    }
    // Mode 0 means the list holds the workstation's factors, mode 1 a session's. Removal works in
    // mode 1, so its button is hidden here.
    TrybCzynnikow = 0;
    lTypCzynn->setText(u"Czynniki na stanowisku"_s);
    bUsunCzynn->hide();
}

// Replaces the factor list with the factors of the chosen session, read from the database, and
// switches to mode 1. A row outside the container, such as -1 for no selection, is ignored.
void TfrmStanowiska::lbSesjePomClick() {
    const int Wiersz = lbSesjePom->currentRow();
    if (Wiersz < 0 || !BiezStanowisko()) return;
    auto& Sesje = BiezStanowisko()->DajSesje();
    if (Wiersz >= Sesje.count()) return;
    framework::TSesjaPom* Sesja = Sesje.object(Wiersz);
    try {
        db::Transaction Tr(core::DajBazeDanych());
        db::Query q(Tr, u" SELECT DCzynn.Nazwa , DCzynn.Id FROM DCzynn, PCzynSes WHERE  PCzynSes.IdSesjaPom = :IdSesji"
                        u" AND PCzynSes.IdCzynn = DCzynn.Id "_s);
        q.bind(u"IdSesji"_s, Sesja->ID).exec();
        QStringList Teksty;
        QList<QVariant> Dane;
        while (q.next()) {
            Teksty << q.value(0).toString();
            Dane << q.value(1).toInt();
        }
        Tr.commit();
        sortujPary(Teksty, Dane);
        WypelnijListe(lbCzynniki, Teksty, Dane);
    } catch (const std::exception& e) {
        db::showError(e, this);
        // Leaving before the mode changes keeps the old list, its heading and TrybCzynnikow in
        // agreement when the query fails.
        return;
    }
    TrybCzynnikow = 1;
    lTypCzynn->setText(u"Czynniki w sesji"_s);
    bbOsPromJon->setVisible(JestPromJon(2));
    bUsunCzynn->show();
    // A factor may be removed when the session's MoznaKas is set, or from other sessions by a user
    // with the PUsunSesja right.
    bUsunCzynn->setEnabled(dostepneKomendy().contains(u"bUsunCzynn"_s) &&
                           (Sesja->MoznaKas || core::Prawa().PUsunSesja != 0));
    // Gives the focus back to the tree without reloading the node, so the session's factors stay
    // in the list.
    WybierzPonownie();
}

void TfrmStanowiska::lbCzynnikiClick() {
    WybierzPonownie();
    if (TrybCzynnikow != 1 || !BiezStanowisko()) return;
    const int Wiersz = lbSesjePom->currentRow();
    auto& Sesje = BiezStanowisko()->DajSesje();
    if (Wiersz < 0 || Wiersz >= Sesje.count()) return;
    // This can only turn the button on. Turning it off is left to lbSesjePomClick and to
    // bUsunCzynnClick after the list has become empty.
    if ((Sesje.object(Wiersz)->MoznaKas || core::Prawa().PUsunSesja != 0) &&
        dostepneKomendy().contains(u"bUsunCzynn"_s))
        bUsunCzynn->setEnabled(true);
}

void TfrmStanowiska::WybierzPonownie() {
    if (BiezWezel().isValid()) {
        // Without the blocker the selection could run tvStruktPrzedsClick, which would put the
        // workstation's factors back and reset TrybCzynnikow to 0, undoing what lbSesjePomClick
        // has just done.
        const QSignalBlocker blok(tvStruktPrzeds);
        tvStruktPrzeds->UstawBiezacyWezel(BiezWezel());
    }
    tvStruktPrzeds->setFocus();
}

// Works out the risk level again and copies it to the workstation object and to the tree element.
// The element is taken from the current node and not looked up from the argument, so the
// workstation passed in has to be the current one.
void TfrmStanowiska::UstawPoziomRyzyka(framework::TStanowisko* Stanowisko) {
    if (!Stanowisko) return;
    try {
        db::Transaction Tr(core::DajBazeDanych());
        const int Poziom = ObliczPoziomRyzyka(Tr, Stanowisko->Id, DataStanu(), core::Opcje().OcenaRyzKol);
        Tr.commit();
        // The objects change after the commit, so a failed calculation leaves the old level in
        // both places.
        Stanowisko->PoziomRyzyka = Poziom;
        if (framework::TStrukt* S = StruktWezla(BiezWezel())) {
            S->PoziomRyzyka = Poziom;
            // Tells the model that this element changed, since a plain field assignment gives it
            // no notice.
            m_model->ElementZmieniony(S->Id);
        }
    } catch (const std::exception& e) {
        db::showError(e, this);
    }
}

bool TfrmStanowiska::JestPromJon(int Tryb) const {
    // Both lists keep the factor's identifier with each entry.
    Q_UNUSED(Tryb);
    QList<int> Id;
    for (int i = 0; i < lbCzynniki->count(); ++i) Id << lbCzynniki->item(i)->data(Qt::UserRole).toInt();
    // The qualification is needed because the member function of the same name hides the free one.
    return registry::JestPromJon(Id);
}

void TfrmStanowiska::RozwinPoddrzewo(TWidokStruktury* Drzewo, bool Rozwin) {
    if (Drzewo) Drzewo->RozwinPoddrzewo(Rozwin);
}

void TfrmStanowiska::ShowElemStruktClick() {
    RozwinPoddrzewo(tvStruktPrzeds, true);
    WybierzPonownie();
}

void TfrmStanowiska::HideElemStruktClick() {
    RozwinPoddrzewo(tvStruktPrzeds, false);
    WybierzPonownie();
}

void TfrmStanowiska::bWydrukiClick() {
    if (!polecenieWydrukow()) return;
    polecenieWydrukow()();
    WybierzPonownie();
}

void TfrmStanowiska::WydrukiShowClick() {
    // DrzewoRaportu is a separate tree and may be null, which RozwinPoddrzewo ignores. The main
    // tree's selection is left alone.
    RozwinPoddrzewo(DrzewoRaportu, true);
}

void TfrmStanowiska::WydrukiHideClick() {
    RozwinPoddrzewo(DrzewoRaportu, false);
}

void TfrmStanowiska::bHelpClick() {
    ui::PokazPomoc(KontekstPomocyPrzycisku, this);
}

void TfrmStanowiska::bKoniecClick() {
    close();
}

// This and the accessors below read the shared program state and not members of the window, so the
// rest of the program sees the same node, workstation and dates.
QModelIndex TfrmStanowiska::BiezWezel() {
    return core::programState().BiezWezel;
}

framework::TStanowisko* TfrmStanowiska::BiezStanowisko() {
    return core::programState().BiezStanowisko;
}

QDate TfrmStanowiska::DataStanu() {
    return core::programState().DataStanu;
}

QDate TfrmStanowiska::DataWydruku() {
    return core::programState().DataWydruku;
}

// Stores the date and shows it in eData. The tree is not rebuilt here: its content follows the new
// date after the next BudujDrzewo.
void TfrmStanowiska::UstawDataStanu(const QDate& Data) {
    core::programState().DataStanu = Data;
    eData->setText(core::DateToStr(Data));
}

void TfrmStanowiska::UstawDataWydruku(const QDate& Data) {
    core::programState().DataWydruku = Data;
}

void TfrmStanowiska::bDodOperClick() {
    // A false result means there is nothing to reload, so the node and the session list stay as
    // they were. After true the whole tree is rebuilt, the old current node is gone, and the first
    // top-level node is chosen instead.
    if (!frmAdministracja()->WykonajForm()) {
        WybierzPonownie();
        return;
    }
    WypelnijListe(lbCzynniki, {}, {});
    WypelnijListe(lbSesjePom, {}, {});
    try {
        BudujDrzewo(tvStruktPrzeds);
    } catch (const std::exception& e) {
        db::showError(e, this);
    }
    // Also reached after a failed build, so that a node is selected whenever the tree has one.
    if (tvStruktPrzeds->IleGornych() > 0) {
        tvStruktPrzeds->setCurrentIndex(tvStruktPrzeds->model()->index(0, 0));
        tvStruktPrzeds->setFocus();
        tvStruktPrzedsClick();
    }
}

QStringList TfrmStanowiska::ArgumentyAdministracji(const QString& PierwszyArgument, int IdUzytkownika,
                                                   bool PracaZArchiwum) {
    // The arguments are positional, so an empty first one is replaced by 0 to hold its place. An
    // empty text, user 7 and archive mode give 0, 7, 1.
    return {PierwszyArgument.isEmpty() ? u"0"_s : PierwszyArgument, QString::number(IdUzytkownika),
            PracaZArchiwum ? u"1"_s : u"0"_s};
}

void TfrmStanowiska::bAdministracjaClick() {
    // The administration program logs the same user in with a one-time ticket.
    QString Bilet;
    // The ticket must exist before the other program starts, as it is handed over at the start. If
    // it cannot be created, nothing is started and this window stays open.
    try {
        Bilet = core::UtworzBiletLogowania(core::DajBazeDanych(), core::IdUzytkownika());
    } catch (const std::exception& e) {
        db::showError(e, this);
        return;
    }
    const sys::StartResult r = sys::startSiblingProgram(
        u"kelmadmin"_s, ArgumentyAdministracji(core::argument(1), core::IdUzytkownika(), core::PracaZArchiwum()),
        false, {{core::zmiennaBiletuLogowania(), Bilet}});
    // When the start fails, the unused ticket is consumed and the user stays in this program with
    // the system's message.
    if (!r.ok) {
        try {
            core::ZuzyjBiletLogowania(core::DajBazeDanych(), Bilet); // nobody will use it
        } catch (const db::DbError& e) {
            db::showError(e, this);
        }
        ui::prompter().warning(u"Uwaga!"_s, r.message, this);
        return;
    }
    // Closing first lets closeEvent store the geometry before the application quits.
    close();
    QCoreApplication::quit();
}

// Looks at the current tree element, not at BiezStanowisko: no element, or one of type 0, brings
// the warning. Passing does not prove that a workstation object is loaded, so callers test
// BiezStanowisko as well.
bool TfrmStanowiska::SprawdzStanowisko() {
    const framework::TStrukt* S = StruktWezla(BiezWezel());
    if (S && S->TypStrukt != 0) return true;
    ui::prompter().warning(u"Uwaga!"_s, u" Wybierz stanowisko "_s, this);
    return false;
}

// Runs the command while the workstation is locked. The result says whether the command was
// started, not whether it succeeded; false means that it did not run, and callers then skip their
// refresh.
bool TfrmStanowiska::WZablokowanym(int Id, const std::function<void()>& Polecenie) {
    bool Uruchomione = false;
    core::WZablokowanymStanowisku(
        Id,
        [&] {
            // Set before the call, so a command that fails halfway still counts as started and the
            // caller refreshes what may have changed.
            Uruchomione = true;
            Polecenie();
        },
        this);
    return Uruchomione;
}

void TfrmStanowiska::miZmienSesClick() {
    if (!SprawdzStanowisko() || !BiezStanowisko() || !core::PelnePrawo(core::Prawa().PSESJA)) return;
    const int Wiersz = lbSesjePom->currentRow();
    auto& Sesje = BiezStanowisko()->DajSesje();
    if (Wiersz < 0 || Wiersz >= Sesje.count()) return;
    if (!WZablokowanym(BiezStanowisko()->Id, [&] { frmNowaSesjaPom()->WykonajZmiane(Sesje.object(Wiersz)); }))
        return;
    // The list shows the session keys, so it is filled again to show the new name.
    WypelnijListe(lbSesjePom, BiezStanowisko()->DajSesje().keys(), {});
}

// Gives the session of the selected row, or shows the message and returns null. BiezStanowisko
// must not be null, which the callers check first. The session belongs to the workstation, so the
// pointer is no longer valid once that session is removed or the tree is rebuilt.
framework::TSesjaPom* TfrmStanowiska::WybranaSesja(const QString& Komunikat) {
    const int Wiersz = lbSesjePom->currentRow();
    auto& Sesje = BiezStanowisko()->DajSesje();
    if (Wiersz >= 0 && Wiersz < Sesje.count()) return Sesje.object(Wiersz);
    ui::prompter().error(u"Uwaga!"_s, Komunikat, this);
    return nullptr;
}

void TfrmStanowiska::Odswiez() {
    const QListWidgetItem* Wybrana = lbSesjePom->currentItem();
    // The text is copied before tvStruktPrzedsClick, which deletes the list items.
    const QString Sesja = Wybrana ? Wybrana->text() : QString();
    WybierzPonownie();
    tvStruktPrzedsClick();
    // The session chosen before stays chosen, with its factors, while it is still there: the next
    // command acts on it.
    if (Sesja.isEmpty()) return;
    // The session is found by name because its row may have moved: if an earlier row is gone, a
    // session from row 2 is now in row 1. Where names repeat, the first match is taken.
    const QList<QListWidgetItem*> Te = lbSesjePom->findItems(Sesja, Qt::MatchExactly);
    // Selecting the item emits the row change, which runs lbSesjePomClick and so loads the
    // session's factors and switches to mode 1.
    if (!Te.isEmpty()) lbSesjePom->setCurrentItem(Te.first());
}

void TfrmStanowiska::bDanePomiaroweClick() {
    if (!SprawdzStanowisko() || !BiezStanowisko()) return;
    framework::TStanowisko* St = BiezStanowisko();
    framework::TSesjaPom* Sesja = WybranaSesja(u" Wybierz najpierw sesję pomiarową!"_s);
    if (!Sesja) return;
    if (!WZablokowanym(St->Id, [&] { framework::DajFrmPomiar(this).WykonajForm(Sesja); })) return;
    // Measurements affect the risk level, so it is worked out again once the measurement window
    // has closed, before the lists are refreshed.
    UstawPoziomRyzyka(St);
    Odswiez();
}

void TfrmStanowiska::bKartBezpClick() {
    if (!polecenieKarty() || !SprawdzStanowisko() || !BiezStanowisko()) return;
    framework::TStanowisko* St = BiezStanowisko();
    framework::TSesjaPom* Sesja = WybranaSesja(u" Wybierz najpierw sesję pomiarową!"_s);
    if (!Sesja) return;
    // The result is not needed, because no list is refreshed after the card.
    WZablokowanym(St->Id, [&] { polecenieKarty()(St, Sesja); });
}

void TfrmStanowiska::bOgraniczanieRyzykaClick() {
    if (!polecenieProfilaktyki() || !SprawdzStanowisko() || !BiezStanowisko()) return;
    framework::TStanowisko* St = BiezStanowisko();
    framework::TSesjaPom* Sesja = WybranaSesja(u" Wybierz najpierw sesję pomiarową!"_s);
    if (!Sesja) return;
    if (!WZablokowanym(St->Id, [&] { polecenieProfilaktyki()(Sesja); })) return;
    Odswiez();
}

void TfrmStanowiska::bSwiadczeniaClick() {
    if (!polecenieSwiadczen() || !SprawdzStanowisko() || !BiezStanowisko()) return;
    WZablokowanym(BiezStanowisko()->Id, [] { polecenieSwiadczen()(); });
}

void TfrmStanowiska::bCzynnikiClick() {
    if (!SprawdzStanowisko() || !BiezStanowisko()) return;
    framework::TStanowisko* St = BiezStanowisko();
    if (!WZablokowanym(St->Id, [St] { framework::frmCzynnikiNaStanowisku().WykonajForm(St); })) return;
    Odswiez();
}

void TfrmStanowiska::bNowaSesjaClick() {
    if (!SprawdzStanowisko() || !BiezStanowisko()) return;
    framework::TStanowisko* St = BiezStanowisko();
    // A session is made for the workstation's factors, so an empty workstation is refused before
    // the right is checked or the lock is taken.
    if (St->DajCzynniki().isEmpty()) {
        ui::prompter().error(u"Uwaga!"_s, u" Na stanowisku nie zdefiniowano czynników!"_s, this);
        return;
    }
    if (!core::SprawdzPrawoZapisu(core::Prawa().PSESJA, this)) return;
    if (!WZablokowanym(St->Id, [St] { frmNowaSesjaPom()->WykonajNowa(St); })) return;
    Odswiez();
}

// Adds to the chosen session the factors that the workstation has gained since. It is refused
// unless MoznaKas is set, which the message describes as the last session, and refused when the
// session holds a factor that the workstation no longer has.
void TfrmStanowiska::bAktualSesjeClick() {
    if (!SprawdzStanowisko() || !BiezStanowisko()) return;
    framework::TStanowisko* St = BiezStanowisko();
    framework::TSesjaPom* Sesja = WybranaSesja(u" Wybierz najpierw ostatnią sesję pomiarową!"_s);
    if (!Sesja) return;
    if (!Sesja->MoznaKas) {
        ui::prompter().error(QString(), u" Operacja dostępna tylko dla ostatniej sesji ! "_s, this);
        WybierzPonownie();
        return;
    }
    if (!core::SprawdzPrawoZapisu(core::Prawa().PSESJA, this)) return;
    // Every factor of the session must still be on the workstation.
    {
        // The check has its own transaction, which ends before the lock is taken and the update
        // opens another. With factors 3 and 5 in the session and 3 and 8 on the workstation,
        // factor 5 is missing and the update is refused.
        db::Transaction Tr(core::DajBazeDanych());
        auto& Czynniki = St->DajCzynniki(Tr);
        for (const auto& P : Sesja->DajListePom(Tr)) {
            bool Jest = false;
            for (const auto& e : Czynniki) Jest = Jest || e.Object->ID == P->DajIdCzynn();
            if (!Jest) {
                // Ends the transaction before the message, so that it does not stay open while the
                // user reads.
                Tr.commit();
                ui::prompter().error(QString(),
                                     u" Operacja niedostępna. \n\r W sesji występują czynniki, których brak na "
                                     u"stanowisku. \n\r Załóż nową sesję ! "_s,
                                     this);
                return;
            }
        }
        Tr.commit();
    }
    WZablokowanym(St->Id, [this, St, Sesja] {
        db::Transaction Tr(core::DajBazeDanych());
        // New measurements are written to the database first and wait here. They join the session
        // object after the commit, so a failure does not leave the session with measurements the
        // database lacks.
        std::vector<std::unique_ptr<framework::TGenPomCzynnika>> Nowe;
        for (const auto& e : St->DajCzynniki(Tr)) {
            const framework::TGenSpecCzynnik& C = *e.Object;
            // Factors of Typ 2 are passed over, and so are those already measured in the session.
            // With 3, 5 and 8 on the workstation and 3 and 5 in the session, a measurement is
            // created for 8 alone.
            if (C.Typ == 2 || Sesja->ZnajdzPomiar(C.ID)) continue;
            auto P = C.Czynnik->UtworzWynPomDlaCzynn(Sesja, C);
            P->DBUpdatePom(Tr);
            Nowe.push_back(std::move(P));
        }
        Tr.commit();
        for (auto& P : Nowe) Sesja->DodajPomiar(std::move(P));
        if (!Nowe.empty()) {
            // The prevention record is built again with the new factors on its next use.
            Sesja->UstawProfilaktyke(nullptr);
            // A success: shown with the information icon (the refusal below keeps the error icon).
            ui::prompter().information(u"Uwaga!"_s, u" Aktualizacja sesji zakończona!"_s, this);
        } else {
            ui::prompter().error(u"Uwaga!"_s,
                                 u" Aktualizacja sesji nie jest możliwa. \n\rBrak nowych czynników na stanowisku!"_s,
                                 this);
        }
    });
    // Reads the session's factors again from the database, whether or not something was added.
    lbSesjePomClick();
    WybierzPonownie();
}

void TfrmStanowiska::bUsunSesjeClick() {
    if (!SprawdzStanowisko() || !BiezStanowisko()) return;
    framework::TStanowisko* St = BiezStanowisko();
    framework::TSesjaPom* Sesja = WybranaSesja(u" Wybierz najpierw sesję pomiarową!"_s);
    if (!Sesja) return;
    // The right is checked before the question, so a user who may not delete is not asked to
    // confirm.
    if (!core::SprawdzPrawoZapisu(core::Prawa().PSESJA, this)) return;
    if (ui::prompter().yesNo(u"Usunąć sesje ?"_s, u"Usunąć wskazaną sesje ?"_s, ui::Answer::Yes, this) !=
        ui::Answer::Yes)
        return;
    if (!WZablokowanym(St->Id, [St, Sesja] {
            db::Transaction Tr(core::DajBazeDanych());
            // The index is looked up by the session object inside the lock and not taken from the
            // list row. If the session is no longer there, or UsunSesje reports failure, the
            // transaction ends without a commit.
            const int Indeks = St->DajSesje(Tr).indexOfObject(Sesja);
            if (Indeks >= 0 && St->UsunSesje(Indeks, Tr)) Tr.commit();
        }))
        return;
    // From here on Sesja may point to a removed object and is not used again. Filling the list
    // drops the selection, so Odswiez has no old session to look for.
    WypelnijListe(lbSesjePom, St->DajSesje().keys(), {});
    UstawPoziomRyzyka(St);
    Odswiez();
}

void TfrmStanowiska::bUsunCzynnClick() {
    if (!BiezStanowisko()) return;
    framework::TStanowisko* St = BiezStanowisko();
    QListWidgetItem* Pozycja = lbCzynniki->currentItem();
    const int WierszSesji = lbSesjePom->currentRow();
    // Removal needs a selected factor, a list that shows a session's factors, and a valid session
    // row. In mode 0 the identifiers in the list belong to the workstation's factors, so the
    // command stops with a message.
    if (!Pozycja || TrybCzynnikow != 1 || WierszSesji < 0 || WierszSesji >= St->DajSesje().count()) {
        ui::prompter().message(u"Wybierz czynnik w sesji"_s, this);
        return;
    }
    framework::TSesjaPom* Sesja = St->DajSesje().object(WierszSesji);
    const int IdCzynn = Pozycja->data(Qt::UserRole).toInt();
    // The right first: a read-only user is not asked about a deletion he may not make.
    if (!core::SprawdzPrawoZapisu(core::Prawa().PSESJA, this)) return;
    if (ui::prompter().yesNo(u"Usunąć czynnik ?"_s,
                             u"Czy na pewno usunąć wskazany czynnik z sesji pomiarowej?\r!!! operacja usuwania jest "
                             u"nieodwracalna !!!"_s,
                             ui::Answer::Yes, this) != ui::Answer::Yes)
        return;
    // Both flags are set inside the locked command and read after it. If the lock is refused or
    // the command fails before its commit, CzynnikUsuniety stays false and the entry remains in
    // the list.
    bool SesjaUsunieta = false;
    bool CzynnikUsuniety = false;
    WZablokowanym(St->Id, [&] {
        bool ZmianaOceny = false;
        db::Transaction Tr(core::DajBazeDanych());
        auto& Pomiary = Sesja->DajListePom(Tr);
        framework::TGenPomCzynnika* Pom = Sesja->ZnajdzPomiar(IdCzynn);
        // A failure rolls everything back and is shown once, by the lock holder.
        if (Pomiary.size() <= 1) {
            // A session does not stay without measurements: removing the last factor removes the
            // whole session, by the same path as bUsunSesjeClick.
            ui::prompter().message(u" Wraz z czynnikiem  usunięta zostanie sesja pomiarowa !"_s, this);
            const int Indeks = St->DajSesje(Tr).indexOfObject(Sesja);
            if (Indeks < 0 || !St->UsunSesje(Indeks, Tr)) return;
            SesjaUsunieta = true;
        } else {
            std::vector<framework::FamilyRegistry::FactorRemovalStep> Dalej;
            // Families are asked before the rows are deleted, while the measurement still exists,
            // and return the steps to carry out after the deletion. Both parts share one
            // transaction, so they take effect together.
            if (Pom) Dalej = framework::FamilyRegistry::current().factorRemoving(*Sesja, *Pom, Tr);
            Sesja->DBRemoveDaneSesji(IdCzynn, Tr);
            // The step stands on the left of the operator on purpose: the other way round, the
            // first true result would stop the remaining steps from running. Results of true and
            // then false leave ZmianaOceny true.
            for (auto& Krok : Dalej) ZmianaOceny = Krok(Tr) || ZmianaOceny;
            // The session object is changed after the commit, so a rollback leaves it matching the
            // database.
            Tr.afterCommit([Sesja, Pom, IdCzynn] {
                auto& L = Sesja->Pomiary();
                for (auto it = L.begin(); it != L.end(); ++it)
                    if (it->get() == Pom) {
                        // Erasing destroys the measurement and invalidates the iterator, so the
                        // loop ends at once.
                        L.erase(it);
                        break;
                    }
                if (framework::TProfilaktyka* Prof = Sesja->Profilaktyka()) Prof->UsunCzynnik(IdCzynn);
            });
        }
        // The commit comes before the flag and before the message below, so the message appears
        // after the removal is final.
        Tr.commit();
        CzynnikUsuniety = true;
        if (ZmianaOceny)
            ui::prompter().message(u"Zmieniła się ocena ryzyka zawodowego. Zajrzyj do pomiarów, by dokonać "
                                   u"weryfikacji oceny końcowej !"_s,
                                   this);
    });
    // takeItem hands the entry over to the caller, so it has to be deleted here. Pozycja is still
    // valid because the list has not been refilled since it was read.
    if (CzynnikUsuniety) delete lbCzynniki->takeItem(lbCzynniki->row(Pozycja));
    if (SesjaUsunieta) WypelnijListe(lbSesjePom, St->DajSesje().keys(), {});
    UstawPoziomRyzyka(St);
    WybierzPonownie();
    // With the last factor gone there is no session content to show, so the view goes back to the
    // workstation's factors. The button is disabled too and gets its state again from
    // lbSesjePomClick.
    if (lbCzynniki->count() == 0) {
        tvStruktPrzedsClick();
        bUsunCzynn->setEnabled(false);
    }
}

void TfrmStanowiska::PokazZatrClick() {
    if (!SprawdzStanowisko()) return;
    frmWykPracow()->exec();
}

void TfrmStanowiska::PokazCharStanClick() {
    if (!SprawdzStanowisko()) return;
    // The second argument is 0 for viewing and 1 for editing, as ModyfCharStanClick uses it.
    // Viewing takes no lock.
    frmCharStan()->Pokaz(StruktWezla(BiezWezel()), 0);
}

void TfrmStanowiska::ModyfCharStanClick() {
    if (!SprawdzStanowisko() || core::Prawa().AZAKL == core::pdBrak) return;
    // A read-only right shows the text without a way to save it.
    if (core::Prawa().AZAKL < core::pdPelny) {
        frmCharStan()->Pokaz(StruktWezla(BiezWezel()), 0);
        return;
    }
    // The lock is keyed by the workstation, and -1 stands in when none is loaded. The node is read
    // when the command runs, inside the lock.
    WZablokowanym(BiezStanowisko() ? BiezStanowisko()->Id : -1,
                  [this] { frmCharStan()->Pokaz(StruktWezla(BiezWezel()), 1); });
}

// ---------------------------------------------------------------------------------------------
// Tree services

int TfrmStanowiska::DajIdPrzeds(const QModelIndex& Wezel) const {
    // The functions of this section pass the call on to the free functions of the same name, with
    // the window's own model or a transaction added where needed. The qualification keeps the
    // member from calling itself.
    return registry::DajIdPrzeds(Wezel);
}

QString TfrmStanowiska::DajIdStanWezla(const QModelIndex& Wezel) const {
    return registry::DajIdStanWezla(Wezel);
}

QString TfrmStanowiska::DajIdStanowisk(int Id) const {
    // Searches the index of the window's own tree, so the result covers the structure as last
    // built there.
    return registry::DajIdStanowisk(m_model->Indeks(), Id);
}

QString TfrmStanowiska::DajIdKomorekWezla(const QModelIndex& Wezel) const {
    return registry::DajIdKomorekWezla(Wezel);
}

QString TfrmStanowiska::DajIdKomorek(int Id) const {
    return registry::DajIdKomorek(m_model->Indeks(), Id);
}

QString TfrmStanowiska::DajSciezkeStrukt(int Id, int PelnaNazwa) const {
    // The read has its own transaction, and the result is complete before the commit. Database
    // errors reach the caller.
    db::Transaction Tr(core::DajBazeDanych());
    QString Wynik = registry::DajSciezkeStrukt(Tr, Id, PelnaNazwa);
    Tr.commit();
    return Wynik;
}

void TfrmStanowiska::KopiujDrzewo(const TWidokStruktury* Zrodlo, TWidokStruktury* Cel) const {
    if (Zrodlo && Cel) registry::KopiujDrzewo(*Zrodlo, *Cel);
}

int TfrmStanowiska::LiczPrzecinki(const QString& Tekst) const {
    return registry::LiczPrzecinki(Tekst);
}

QString TfrmStanowiska::UtworzTabTemp(const QString& Lista) {
    db::Transaction Tr(core::DajBazeDanych());
    QString Nazwa = registry::UtworzTabTemp(Tr, Lista);
    // Committed at once, so the table does not depend on a transaction that ends here. Errors go
    // to the caller, whereas UsunTabTemp shows database errors itself.
    Tr.commit();
    return Nazwa;
}

void TfrmStanowiska::UsunTabTemp() {
    try {
        db::Transaction Tr(core::DajBazeDanych());
        registry::UsunTabTemp(Tr);
        Tr.commit();
    } catch (const db::DbError& e) {
        db::showError(e);
    }
}

// ---------------------------------------------------------------------------------------------

void UstawPolecenieKarty(PolecenieKarty Polecenie) {
    // Replaces any command set earlier. Button states are not touched, so the modules should set
    // their commands before the window is first shown; the four setters below behave alike.
    polecenieKarty() = std::move(Polecenie);
}

void UstawPolecenieWydrukow(PolecenieWydrukow Polecenie) {
    polecenieWydrukow() = std::move(Polecenie);
}

void UstawPolecenieDrukuSesji(PolecenieDrukuSesji Polecenie) {
    polecenieDrukuSesji() = std::move(Polecenie);
}

void UstawPolecenieSwiadczen(PolecenieSwiadczen Polecenie) {
    polecenieSwiadczen() = std::move(Polecenie);
}

void UstawPolecenieProfilaktyki(PolecenieProfilaktyki Polecenie) {
    polecenieProfilaktyki() = std::move(Polecenie);
}

// Registers the factories under the class names. Nothing is created here, and the name given for
// TfrmStanowiska must match the one that frmStanowiska asks for.
void registerStanowiska() {
    core::windowRegistry().add(u"TfrmStanowiska"_s, [] { return new TfrmStanowiska(); });
    core::windowRegistry().add(u"TfrmKrtZatrudn"_s, [] { return new TfrmKrtZatrudn(); });
}

TfrmStanowiska* frmStanowiska() {
    // The cast gives null when the registry has no window of this type under the name, so a caller
    // that may run without one has to test the result.
    return qobject_cast<TfrmStanowiska*>(core::windowRegistry().instance(u"TfrmStanowiska"_s));
}

} // namespace kelm::registry
