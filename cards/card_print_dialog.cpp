/*
 * Builds the dialog that prints or previews the factor register, the safety card, the risk
 * assessment card and its general information for one workstation and session. Pokaz loads that
 * pair into the fields and into Dane. A print method then copies the options to Dane, has Dane
 * collect its rows, hands the settings to a report object and passes this to pokazRaport. Edited
 * texts live in strings reached through teksty() until ZapiszTeksty writes them to the session.
 * The window registry keeps the dialog, so Pokaz must clear what the previous session left.
 */
#include "cards/card_print_dialog.h"

#include "cards/assessment_team.h"
#include "cards/attachments_report.h"
#include "cards/registry_card.h"
#include "cards/risk_card.h"
#include "cards/risk_score_cards.h"
#include "cards/safety_card.h"
#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "core/data_mod.h"
#include "core/database_connection.h"
#include "core/delphi.h"
#include "core/options.h"
#include "core/program_state.h"
#include "core/window_registry.h"
#include "core/widget_utils.h"
#include "core/window_style.h"
#include "framework/session.h"
#include "framework/structure_path.h"
#include "framework/workstation.h"
#include "output/preview_window.h"
#include "platform/db/error_display.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/report/print.h"
#include "platform/ui/help_service.h"
#include "platform/ui/prompter.h"
#include "registry/main_window.h"
#include "registry/structure_tree.h"
#include "registry/workstation_dialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::cards {

namespace {

// The high byte of a TColor is blue and the low byte red: 14680063 is 0xDFFFFF, so blue is 0xDF
// (223) while green and red are 255.
constexpr ui::TColor kKolorEdycji = 14680063;    // RGB(255,255,223)
constexpr ui::TColor kKolorWylaczony = 15987699; // RGB(243,243,243)
// The limit counts the commas between the ids, not the ids: 401 ids have 400 commas and are still
// bound one by one, while 402 go through the temporary table.
constexpr int kMaksPrzecinkow = 400;
const QString kDomyslneDokZwiazane =
    u"- Karta bezpieczeństwa i ochrony zdrowia\r- Karty pomiarów czynników szkodliwych dla zdrowia"_s;

// The initial state is set here, before the callers connect any signal, so ticking a box while the
// page is built starts no handler.
QCheckBox* pole(QWidget* rodzic, const QString& nazwa, const QString& tekst, bool zaznaczone = false) {
    auto* c = new QCheckBox(tekst, rodzic);
    c->setObjectName(nazwa);
    c->setChecked(zaznaczone);
    return c;
}

QLineEdit* edycja(QWidget* rodzic, const QString& nazwa, int dlugosc) {
    auto* e = new QLineEdit(rodzic);
    e->setObjectName(nazwa);
    e->setMaxLength(dlugosc);
    core::ustawKolor(e, kKolorEdycji, QPalette::Base);
    return e;
}

// QPlainTextEdit has no maximum length of its own as QLineEdit has, so the limit has to be
// attached to it separately.
QPlainTextEdit* memo(QWidget* rodzic, const QString& nazwa, int dlugosc) {
    auto* m = new QPlainTextEdit(rodzic);
    m->setObjectName(nazwa);
    m->setMaximumHeight(60);
    core::ograniczDlugosc(m, dlugosc);
    core::ustawKolor(m, kKolorEdycji, QPalette::Base);
    return m;
}

// Radio buttons exclude one another among the children of one parent. The callers therefore pass
// the group box as the parent; with the page as the parent, separate groups would switch each
// other off.
QRadioButton* radio(QWidget* rodzic, const QString& nazwa, const QString& tekst, bool zaznaczone = false) {
    auto* r = new QRadioButton(tekst, rodzic);
    r->setObjectName(nazwa);
    r->setChecked(zaznaczone);
    return r;
}

// The group " Wybór czynników " with its two choices, measured/assessed factors (checked) or all.
QGroupBox* wyborCzynnikow(QWidget* rodzic, const QString& nazwa, const QString& przyrostek,
                          QRadioButton*& mierzone, QRadioButton*& wszystkie) {
    auto* g = new QGroupBox(u" Wybór czynników "_s, rodzic);
    g->setObjectName(nazwa);
    auto* l = new QHBoxLayout(g);
    mierzone = radio(g, u"rbMierzone"_s + przyrostek, u"mierzone/ocenione"_s, true);
    wszystkie = radio(g, u"rbWszystkie"_s + przyrostek, u"wszystkie"_s);
    l->addWidget(mierzone);
    l->addWidget(wszystkie);
    return g;
}

QTabWidget* zakladki(QWidget* rodzic, const QString& nazwa, QTabWidget::TabPosition miejsce) {
    auto* t = new QTabWidget(rodzic);
    t->setObjectName(nazwa);
    t->setTabPosition(miejsce);
    t->setStyleSheet(u"QTabBar::tab { background: rgb(206,227,206); padding: 3px 8px; }"
                     u"QTabBar::tab:selected { font-weight: bold; }"_s);
    return t;
}

// The texts the main window keeps for the run; a dialog without the main window keeps its own.
struct TekstyKarty {
    QString NumKarty, KtoOcenil, KtoZatw, DokZwiazane = kDomyslneDokZwiazane, NrWydania, RokAktual;
};
// The static object is made on the first call and lasts to the end of the program, so pointers
// into it stay valid.
TekstyKarty& wlasneTeksty() {
    static TekstyKarty t;
    return t;
}
// These point at the strings of whoever keeps them: writing through a member changes the kept text
// itself, and copying the struct copies no text.
struct Teksty {
    QString *NumKarty, *KtoOcenil, *KtoZatw, *DokZwiazane, *NrWydania, *RokAktual;
};
// Ask for the pointers anew at each use instead of storing them, because the choice depends on
// whether the main window exists at that moment and its strings go away with it.
Teksty teksty() {
    if (registry::TfrmStanowiska* g = registry::frmStanowiska())
        return {&g->NumKarty, &g->KtoOcenil, &g->KtoZatw, &g->DokZwiazane, &g->NrWydania, &g->RokAktual};
    TekstyKarty& t = wlasneTeksty();
    return {&t.NumKarty, &t.KtoOcenil, &t.KtoZatw, &t.DokZwiazane, &t.NrWydania, &t.RokAktual};
}

} // namespace

TfrmKartBezpDruk::TfrmKartBezpDruk(QWidget* parent) : QDialog(parent) {
    setObjectName(u"TfrmKartBezpDruk"_s);
    setWindowTitle(u"Rejestr i karta badań / Karta Bezpieczeństwa / Karta Oceny Ryzyka"_s);
    core::ustawKolor(this, core::kKolorPaneli);
    // WypelnijListePracownikow splits the answer at the commas. Without the main window the answer
    // is empty, which leads there to an empty list of employees, not to an error.
    DajIdStanowisk = [](int Id) {
        registry::TfrmStanowiska* g = registry::frmStanowiska();
        return g ? g->DajIdStanowisk(Id) : QString();
    };
    // Employment figures typed by hand (the option): the employment dialog lets the user correct
    // the four years before a card prints them (the row of persons in onerous conditions only
    // where the card prints it).
    Dane.EdytujZatrudnienie = [](TabelaZatrudnienia& t, bool Uciazliwi) {
        // The table is copied into the dialog's type and back by position, so the order of the
        // values must follow the fields on both sides. The loops run over t.size() and index d
        // with it, so both tables need the same number of years.
        registry::DaneZatrudnienia d;
        for (size_t i = 0; i < t.size(); ++i)
            d[i] = {t[i].Rok, t[i].Ogolem, t[i].Kobiety, t[i].Mlodociani, t[i].Nocni, t[i].Zagrozeni, t[i].Uciazliwi};
        std::unique_ptr<registry::TfrmKrtZatrudn> Wlasne; // when the program made none
        registry::TfrmKrtZatrudn* Okno = registry::frmKrtZatrudn();
        if (!Okno) Okno = (Wlasne = std::make_unique<registry::TfrmKrtZatrudn>()).get();
        // Returning before the second loop leaves the caller's table as it was when the editing is
        // not confirmed.
        if (!Okno->EdytujZatrudnienie(d, Uciazliwi)) return false;
        for (size_t i = 0; i < t.size(); ++i)
            t[i] = {d[i].Rok,         d[i].Ogolem,            d[i].Kobiet,    d[i].Mlodocianych,
                    d[i].NocnaZmiana, d[i].PonadDopuszczalne, d[i].Uciazliwe};
        return true;
    };
    // The widgets are created here, so it has to come before the dates are set below; those lines
    // use dtData and dtpLiczPrac directly.
    zbuduj();
    // A session printed directly before the dialog was ever shown takes the signatures of the
    // reference date, not of the date field's blank default.
    const QDate stan =
        core::programState().DataStanu.isValid() ? core::programState().DataStanu : QDate::currentDate();
    dtData->setDate(stan);
    dtpLiczPrac->setDate(stan);
    ui::setHelpContext(this, KontekstRejestru);
}

TfrmKartBezpDruk::~TfrmKartBezpDruk() = default;

// Lays out two tab widgets, one above the other, and the row of buttons. The pages are built
// before the connections because the handlers use widgets that the pages create, such as sbZespol.
void TfrmKartBezpDruk::zbuduj() {
    auto* glowny = new QVBoxLayout(this);
    pgPelnaKartBezp = zakladki(this, u"pgPelnaKartBezp"_s, QTabWidget::North);
    pgPelnaKartBezp->addTab(stronaRejestru(), u"Rejestr i karta badań czynników szkodliwych"_s);
    pgPelnaKartBezp->addTab(stronaKartyBezp(), u"Karta bezpieczeństwa i ochrony zdrowia"_s);
    pgKartaOceny = zakladki(this, u"pgKartaOceny"_s, QTabWidget::South);
    pgKartaOceny->addTab(stronaKartyOceny(), u"Karta oceny ryzyka zawodowego"_s);
    pgKartaOceny->addTab(stronaInfOgolnej(), u"Karta oceny - Informacja ogólna"_s);
    glowny->addWidget(pgPelnaKartBezp);
    glowny->addWidget(pgKartaOceny, 1);
    // Focus inside the lower tab widget selects it; in all other cases the upper one counts. The
    // current tab then gives the help page. It is connected after the tabs are added, since adding
    // the first tab already emits currentChanged.
    auto pomoc = [this] {
        const int k = pgKartaOceny->hasFocus() || pgKartaOceny->isAncestorOf(focusWidget())
                          ? (pgKartaOceny->currentIndex() == 0 ? KontekstKartyOceny : KontekstInfOgolnej)
                          : (pgPelnaKartBezp->currentIndex() == 0 ? KontekstRejestru : KontekstKartyBezp);
        ui::setHelpContext(this, k);
    };
    connect(pgPelnaKartBezp, &QTabWidget::currentChanged, this, pomoc);
    connect(pgKartaOceny, &QTabWidget::currentChanged, this, pomoc);
    // The general-information page shows the assessment team as stored now.
    connect(pgKartaOceny, &QTabWidget::currentChanged, this,
            db::guard(
                [this](int Strona) {
                    // Index 1 is the page added second to pgKartaOceny. The choice of help above
                    // relies on the same order, so moving the tabs means changing both places.
                    if (Strona == 1) sbZespol->UtworzPanelZespolu();
                },
                this));

    auto* dol = new QHBoxLayout;
    // The texts are saved before the dialog closes: an exception from ZapiszTeksty skips accept()
    // and the dialog stays open with the user's entries.
    bOk = core::przycisk(this, u"bOk"_s, u"OK"_s, this, [this] {
        ZapiszTeksty();
        accept();
    });
    bUstawienia = core::przycisk(this, u"bUstawienia"_s, u"&Ustawienia ..."_s, this, [this] {
        // This is the same QPrinter that pokazRaport prints with, so what is set here holds for
        // the later printouts of this dialog.
        ui::prompter().print(&Drukarka(), this);
    });
    bZamknij = core::przycisk(this, u"bZamknij"_s, u"Zamknij"_s, this, [this] { bZamknijClick(); });
    dol->addWidget(bOk);
    dol->addStretch(1);
    dol->addWidget(bUstawienia);
    dol->addWidget(bZamknij);
    glowny->addLayout(dol);
    resize(760, 820);
}

// Builds the page of the register and the measurement card. Its boxes are read only when
// DrukujRejestr runs, apart from cbRejestr, which DrukujInfOgolna reads too.
QWidget* TfrmKartBezpDruk::stronaRejestru() {
    auto* strona = new QWidget;
    auto* l = new QVBoxLayout(strona);
    auto* wew = new QTabWidget(strona);
    auto* druk = new QWidget;
    auto* ld = new QVBoxLayout(druk);
    cbRejestr = pole(druk, u"cbRejestr"_s,
                     u"Rejestr czynników szkodliwych dla zdrowia występujących na stanowisku pracy "_s, true);
    cbKartaBadan = pole(druk, u"cbKartaBadan"_s, u"Karta badań i pomiarów czynników szkodliwych"_s, true);
    cbPomChem = pole(druk, u"cbPomChem"_s, u"czynnik chemiczny"_s, true);
    cbPomPyl = pole(druk, u"cbPomPyl"_s, u"pył"_s, true);
    cbPomFiz = pole(druk, u"cbPomFiz"_s, u"czynnik fizyczny"_s, true);
    ld->addWidget(cbRejestr);
    ld->addWidget(cbKartaBadan);
    for (QCheckBox* c : {cbPomChem, cbPomPyl, cbPomFiz}) {
        c->setContentsMargins(20, 0, 0, 0);
        ld->addWidget(c);
    }
    // Switching the card off clears the three kinds of factor, but switching it on only enables
    // them. After off and on again all three are enabled and unticked, and the user has to choose
    // them anew.
    connect(cbKartaBadan, &QCheckBox::toggled, this, [this](bool on) {
        for (QCheckBox* c : {cbPomChem, cbPomPyl, cbPomFiz}) {
            if (!on) c->setChecked(false);
            c->setEnabled(on);
        }
    });
    auto* stopka = new QFormLayout;
    eStopkaRejestrKarta = edycja(druk, u"eStopkaRejestrKarta"_s, 120);
    stopka->addRow(u"Treść stopki: "_s, eStopkaRejestrKarta);
    ld->addLayout(stopka);
    wew->addTab(druk, u"Drukuj"_s);
    auto* opcje = new QGroupBox(u" Wydruk rejestru czynników szkodliwych zgodny z : "_s);
    opcje->setObjectName(u"rgRejCzynSz"_s);
    auto* lo = new QVBoxLayout(opcje);
    // DrukujRejestr asks only whether rbRej2005 is checked, so the 2011 layout is what it takes in
    // every other case.
    rbRej2011 = radio(opcje, u"rbRej2011"_s, u"Dz.U. 2011  nr 33 poz. 166"_s, true);
    rbRej2005 = radio(opcje, u"rbRej2005"_s, u"Dz.U. 2005 nr 73 poz. 645"_s);
    lo->addWidget(rbRej2011);
    lo->addWidget(rbRej2005);
    wew->addTab(opcje, u"Opcje wydruku"_s);
    l->addWidget(wew);
    auto* przyciski = new QHBoxLayout;
    bDrukRejKrt =
        core::przycisk(strona, u"bDrukRejKrt"_s, u"&Drukuj"_s, this, [this] { DrukujRejestr(false); });
    bPodRejKrt =
        core::przycisk(strona, u"bPodRejKrt"_s, u"&Podgląd"_s, this, [this] { DrukujRejestr(true); });
    przyciski->addStretch(1);
    przyciski->addWidget(bDrukRejKrt);
    przyciski->addWidget(bPodRejKrt);
    l->addLayout(przyciski);
    return strona;
}

// Builds the page of the safety card with its parts and attachments. The options here are also
// what DrukujKarteSesji prints with, although it never shows the dialog.
QWidget* TfrmKartBezpDruk::stronaKartyBezp() {
    auto* strona = new QWidget;
    auto* l = new QVBoxLayout(strona);
    auto* wew = new QTabWidget(strona);
    auto* czesci = new QWidget;
    auto* lc = new QVBoxLayout(czesci);
    cbCzI = pole(czesci, u"cbCzI"_s, u"I - strona tytułowa"_s, true);
    cbCzII = pole(czesci, u"cbCzII"_s, u"II - Karta badań, pomiarów i oceny ryzyka"_s, true);
    cbCzIII = pole(czesci, u"cbCzIII"_s, u"III - Ograniczanie ryzyka zawodowego"_s, true);
    cbCzIV = pole(czesci, u"cbCzIV"_s, u"IV - Podpisy pracowników zatrudnionych w dniu :"_s, true);
    dtData = core::PoleDaty(czesci, u"dtData"_s);
    cbInterPom = pole(czesci, u"cbInterPom"_s,
                      u"pole 'Interpretacja wyników' na karcie badań, pomiarów i oceny ryzyka"_s, true);
    cbNumRzym = pole(czesci, u"cbNumRzym"_s, u"numeracja nagłówków"_s, true);
    cbStanow = pole(czesci, u"cbStanow"_s, u"nazwa stanowiska w nagłówkach stron"_s);
    cbUwagi = pole(czesci, u"cbUwagi"_s, u"pole 'Uwagi' na karcie badań, pomiarów i oceny ryzyka"_s);
    for (QCheckBox* c : {cbCzI, cbCzII, cbCzIII})
        lc->addWidget(c);
    auto* cz4 = new QHBoxLayout;
    cz4->addWidget(cbCzIV);
    cz4->addWidget(dtData);
    cz4->addStretch(1);
    lc->addLayout(cz4);
    for (QCheckBox* c : {cbInterPom, cbNumRzym, cbStanow, cbUwagi})
        lc->addWidget(c);
    // These two boxes keep their ticks while disabled, unlike the factor boxes of the register
    // page. opcjeDoDanych reads the tick and not the enabled state, so a ticked box passes true
    // even with part II switched off.
    connect(cbCzII, &QCheckBox::toggled, this, [this](bool on) {
        cbInterPom->setEnabled(on);
        cbUwagi->setEnabled(on);
    });
    wew->addTab(czesci, u"Drukuj części"_s);
    auto* zal = new QWidget;
    auto* lz = new QVBoxLayout(zal);
    chlbZalaczniki = new QListWidget(zal);
    chlbZalaczniki->setObjectName(u"chlbZalaczniki"_s);
    core::ustawKolor(chlbZalaczniki, kKolorWylaczony, QPalette::Base);
    cbDaty = pole(zal, u"cbDaty"_s, u"daty"_s);
    lz->addWidget(chlbZalaczniki);
    lz->addWidget(cbDaty);
    auto* pz = new QHBoxLayout;
    // The attachment printing gets the whole dialog, not a settings structure as the reports do.
    bDrukZal =
        core::przycisk(zal, u"bDrukZal"_s, u"&Drukuj"_s, this, [this] { DrukujZalaczniki(*this, false); });
    bPodglZal =
        core::przycisk(zal, u"bPodglZal"_s, u"&Podgląd"_s, this, [this] { DrukujZalaczniki(*this, true); });
    pz->addStretch(1);
    pz->addWidget(bDrukZal);
    pz->addWidget(bPodglZal);
    lz->addLayout(pz);
    wew->addTab(zal, u"Załączniki"_s);
    l->addWidget(wew);
    auto* stopka = new QFormLayout;
    eStopkaKartaBezp = edycja(strona, u"eStopkaKartaBezp"_s, 120);
    stopka->addRow(u"Treść stopki: "_s, eStopkaKartaBezp);
    l->addLayout(stopka);
    auto* przyciski = new QHBoxLayout;
    bDrukuj = core::przycisk(strona, u"bDrukuj"_s, u"&Drukuj"_s, this, [this] { DrukujKarteBezp(false); });
    bPodglad = core::przycisk(strona, u"bPodglad"_s, u"&Podgląd"_s, this, [this] { DrukujKarteBezp(true); });
    przyciski->addStretch(1);
    przyciski->addWidget(bDrukuj);
    przyciski->addWidget(bPodglad);
    l->addLayout(przyciski);
    return strona;
}

// Builds the page of the risk assessment card: the choice of employees, the texts and the options.
// The handlers refer to widgets through members, so a handler may name a widget created further
// down, as long as nothing triggers it before the page is complete.
QWidget* TfrmKartBezpDruk::stronaKartyOceny() {
    auto* strona = new QWidget;
    auto* l = new QVBoxLayout(strona);
    pcKrtOcStanow = new QTabWidget(strona);
    pcKrtOcStanow->setObjectName(u"pcKrtOcStanow"_s);

    // Employees.
    auto* wybor = new QWidget;
    auto* lw = new QVBoxLayout(wybor);
    auto* dzien = new QHBoxLayout;
    dzien->addWidget(new QLabel(u"Pracownicy zatrudnieni w dniu:"_s, wybor));
    dtpLiczPrac = core::PoleDaty(wybor, u"dtpLiczPrac"_s);
    dzien->addWidget(dtpLiczPrac);
    // The id is read at the click, so reloading keeps the element chosen last and only applies the
    // new date.
    bPrzeladuj = core::przycisk(wybor, u"bPrzeladuj"_s, u"↻"_s, this,
                                [this] { WypelnijListePracownikow(edElemStrukt->property("tag").toInt()); });
    bPrzeladuj->setToolTip(u"Przeładuj listę pracowników"_s);
    dzien->addWidget(bPrzeladuj);
    dzien->addStretch(1);
    lw->addLayout(dzien);
    auto* rg = new QGroupBox(u" Zatrudnienie wg :"_s, wybor);
    rg->setObjectName(u"rgZatrudn"_s);
    auto* lr = new QHBoxLayout(rg);
    rbZatrStanowiska = radio(rg, u"rbZatrStanowiska"_s, u"stanowiska"_s, true);
    rbZatrElementu = radio(rg, u"rbZatrElementu"_s, u"elementu struktury"_s);
    lr->addWidget(rbZatrStanowiska);
    lr->addWidget(rbZatrElementu);
    // The signal is clicked, not toggled, because it comes only from the user. Pokaz and
    // rgZatrudnClick can then check a button in code without opening the element chooser or
    // reloading the list.
    connect(rbZatrElementu, &QRadioButton::clicked, this, db::guard([this] { rgZatrudnClick(true); }, this));
    connect(rbZatrStanowiska, &QRadioButton::clicked, this,
            db::guard([this] { rgZatrudnClick(false); }, this));
    lw->addWidget(rg);
    lw->addWidget(new QLabel(u"Lista pracowników zgodna z wybranym elementem struktury:"_s, wybor));
    auto* el = new QHBoxLayout;
    // The dynamic property "tag" of this field holds the id of the element whose employees are
    // listed, while the text shows its short name. The two must be set together, as Pokaz,
    // rgZatrudnClick and bbWybierzClick do.
    edElemStrukt = new QLineEdit(wybor);
    edElemStrukt->setObjectName(u"edElemStrukt"_s);
    edElemStrukt->setReadOnly(true);
    core::ustawKolor(edElemStrukt, kKolorWylaczony, QPalette::Base);
    bbWybierz = core::przycisk(wybor, u"bbWybierz"_s, u"Zmień"_s, this, [this] { bbWybierzClick(); });
    el->addWidget(edElemStrukt, 1);
    el->addWidget(bbWybierz);
    lw->addLayout(el);
    gbGrupyPrac = new QGroupBox(u"Uwzględnij na wydruku następujące osoby:"_s, wybor);
    gbGrupyPrac->setObjectName(u"gbGrupyPrac"_s);
    auto* lg = new QHBoxLayout(gbGrupyPrac);
    cbMezczyzni = pole(gbGrupyPrac, u"cbMezczyzni"_s, u"mężczyźni"_s);
    cbKobiety = pole(gbGrupyPrac, u"cbKobiety"_s, u"kobiety"_s);
    cbMlod = pole(gbGrupyPrac, u"cbMlod"_s, u"młodociani"_s);
    cbKobCiez = pole(gbGrupyPrac, u"cbKobCiez"_s, u"kobiety w ciąży"_s);
    for (QCheckBox* c : {cbMezczyzni, cbKobiety, cbMlod, cbKobCiez})
        lg->addWidget(c);
    lw->addWidget(gbGrupyPrac);
    lw->addWidget(new QLabel(u"Lista pracowników"_s, wybor));
    lbPracownicy = new QListWidget(wybor);
    lbPracownicy->setObjectName(u"lbPracownicy"_s);
    lbPracownicy->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The widget keeps its items sorted by text, so the row numbers follow the displayed names and
    // not the order of the query.
    lbPracownicy->setSortingEnabled(true);
    lbPracownicy->setToolTip(
        u"W celu zaznaczeniu więcej niż 1 pozycji na liście wciśnij dodatkowo klawisz [Ctrl]"_s);
    core::ustawKolor(lbPracownicy, kKolorWylaczony, QPalette::Base);
    // Each change of the selection recomputes the groups and the name field, so ticks the user
    // changed in the group boxes last only until the next selection.
    connect(lbPracownicy, &QListWidget::itemSelectionChanged, this, [this] { UstawGrupyPracownikow(); });
    lw->addWidget(lbPracownicy, 1);
    lbOpis = new QLabel(wybor);
    lbOpis->setObjectName(u"lbOpis"_s);
    lbOpis->setWordWrap(true);
    lbOpis->hide();
    lw->addWidget(lbOpis);
    pcKrtOcStanow->addTab(wybor, u"Wybór pracowników"_s);

    // Texts of the card.
    auto* tekstyStr = new QWidget;
    auto* lt = new QFormLayout(tekstyStr);
    eNazwPrac = edycja(tekstyStr, u"eNazwPrac"_s, 100);
    eNumKarty = edycja(tekstyStr, u"eNumKarty"_s, 16);
    mKartSporz = memo(tekstyStr, u"mKartSporz"_s, 120);
    mDokZwiaz = memo(tekstyStr, u"mDokZwiaz"_s, 250);
    mKartZatw = memo(tekstyStr, u"mKartZatw"_s, 120);
    lt->addRow(u"Nazwisko i imię pracownika :"_s, eNazwPrac);
    lt->addRow(u"Numer Karty :"_s, eNumKarty);
    lt->addRow(u"Kartę sporządził/wykonał :"_s, mKartSporz);
    lt->addRow(u"Dokumenty związane :"_s, mDokZwiaz);
    lt->addRow(u"Kartę zatwierdził :"_s, mKartZatw);
    // textChanged also fires when the text is set in code. pokazTeksty therefore blocks the
    // signals of these three fields while it fills them; otherwise merely showing a session would
    // mark it as changed.
    connect(mKartSporz, &QPlainTextEdit::textChanged, this, [this] {
        *teksty().KtoOcenil = mKartSporz->toPlainText();
        ZmianaOpisuKarty = true;
    });
    connect(mKartZatw, &QPlainTextEdit::textChanged, this, [this] {
        *teksty().KtoZatw = mKartZatw->toPlainText();
        ZmianaOpisuKarty = true;
    });
    connect(mDokZwiaz, &QPlainTextEdit::textChanged, this, [this] {
        *teksty().DokZwiazane = mDokZwiaz->toPlainText();
        ZmianaOpisuKarty = true;
    });
    // textEdited comes only from typing, so Pokaz can set the number freely. No change flag is
    // raised, because the card number is not among the texts ZapiszTeksty stores; it lives only in
    // the shared string.
    connect(eNumKarty, &QLineEdit::textEdited, this, [](const QString& t) { *teksty().NumKarty = t; });
    pcKrtOcStanow->addTab(tekstyStr, u"Dane do wydruku"_s);

    // Options.
    auto* opcje = new QWidget;
    auto* lo = new QVBoxLayout(opcje);
    lo->addWidget(wyborCzynnikow(opcje, u"rgWybCzyn"_s, QString(), rbMierzone, rbWszystkie));
    cbZrCzynn = pole(opcje, u"cbZrCzynn"_s, u"uwzględnij źródło czynnika"_s);
    lo->addWidget(cbZrCzynn);
    gbSrOgr = new QGroupBox(u" Wybór środków ograniczających ryzyko "_s, opcje);
    gbSrOgr->setObjectName(u"gbSrOgr"_s);
    auto* ls = new QVBoxLayout(gbSrOgr);
    cbSrOgr1 = pole(gbSrOgr, u"cbSrOgr1"_s, u"profilaktyka techniczna - rodzaj działania"_s);
    cbSrOgr2 = pole(gbSrOgr, u"cbSrOgr2"_s, u"dodatkowe info - uzasadnienie zmiany oceny ryzyka"_s, true);
    cbMetZmRyz = pole(gbSrOgr, u"cbMetZmRyz"_s, u"metody zmniejszania ryzyka zawodowego"_s);
    for (QCheckBox* c : {cbSrOgr1, cbSrOgr2, cbMetZmRyz})
        ls->addWidget(c);
    lo->addWidget(gbSrOgr);
    auto* lf = new QFormLayout;
    edListaPracow = edycja(opcje, u"edListaPracow"_s, 3);
    eStopkaKartaOceny = edycja(opcje, u"eStopkaKartaOceny"_s, 120);
    lf->addRow(u"Liczba dodatkowych wierszy na liście potwierdzenia przez pracownika: "_s, edListaPracow);
    lf->addRow(u"Treść stopki: "_s, eStopkaKartaOceny);
    lo->addLayout(lf);
    lo->addStretch(1);
    pcKrtOcStanow->addTab(opcje, u"Opcje wydruku"_s);
    l->addWidget(pcKrtOcStanow, 1);

    auto* dol = new QHBoxLayout;
    cbRiskScore = pole(strona, u"cbRiskScore"_s,
                       u"Karta oceny uwzględniająca TYLKO czynniki oceniane metodą RISK SCORE"_s);
    connect(cbRiskScore, &QCheckBox::toggled, this, [this] { cbRiskScoreClick(); });
    bDrukKart =
        core::przycisk(strona, u"bDrukKart"_s, u"&Drukuj"_s, this, [this] { DrukujKarteOceny(false); });
    bPodglKart =
        core::przycisk(strona, u"bPodglKart"_s, u"&Podgląd"_s, this, [this] { DrukujKarteOceny(true); });
    dol->addWidget(cbRiskScore, 1);
    dol->addWidget(bDrukKart);
    dol->addWidget(bPodglKart);
    l->addLayout(dol);
    // Applies the colours and enabled states of the unticked box at once. It must stay after the
    // creation of gbSrOgr, mDokZwiaz and eNumKarty, which it changes.
    cbRiskScoreClick();
    return strona;
}

// Builds the general information page with the edition data and the assessment team. It creates
// sbZespol, which the tab handler in zbuduj and DrukujInfOgolna use.
QWidget* TfrmKartBezpDruk::stronaInfOgolnej() {
    auto* strona = new QWidget;
    auto* l = new QVBoxLayout(strona);
    auto* f = new QFormLayout;
    edNrKartyIO = edycja(strona, u"edNrKartyIO"_s, 16);
    edNrWydania = edycja(strona, u"edNrWydania"_s, 8);
    edRokAktual = edycja(strona, u"edRokAktual"_s, 4);
    eStopkaKartaOcenyIO = edycja(strona, u"eStopkaKartaOcenyIO"_s, 120);
    f->addRow(u"Nr karty oceny:"_s, edNrKartyIO);
    f->addRow(u"Nr wydania:"_s, edNrWydania);
    f->addRow(u"Rok aktualizacji:"_s, edRokAktual);
    f->addRow(u"Treść stopki: "_s, eStopkaKartaOcenyIO);
    l->addLayout(f);
    // The suffix gives this pair the names rbMierzoneRS and rbWszystkieRS, so that they differ
    // from the pair on the options page. The two choices are independent: DrukujInfOgolna passes
    // this one, while opcjeDoDanych reads the other.
    l->addWidget(wyborCzynnikow(strona, u"rgWybCzynRiskScore"_s, u"RS"_s, rbMierzoneRS, rbWszystkieRS));
    auto* zespol = new QGroupBox(u"Zespół oceniający"_s, strona);
    auto* lz = new QVBoxLayout(zespol);
    sbZespol = new TPanelZespolu(zespol);
    lz->addWidget(sbZespol);
    l->addWidget(zespol, 1);
    // Both number fields write the same shared string but do not refresh each other. The
    // assessment card prints the string, thus the number typed last in either field, while the
    // general information prints the text of this field.
    connect(edNrKartyIO, &QLineEdit::textEdited, this, [](const QString& t) { *teksty().NumKarty = t; });
    // The edition number and the year have their own flag, so changing them does not make
    // ZapiszTeksty write back the texts of the card.
    connect(edNrWydania, &QLineEdit::textEdited, this, [this](const QString& t) {
        *teksty().NrWydania = t;
        ZmianaWydania = true;
    });
    connect(edRokAktual, &QLineEdit::textEdited, this, [this](const QString& t) {
        *teksty().RokAktual = t;
        ZmianaWydania = true;
    });
    auto* p = new QHBoxLayout;
    bDrukIO = core::przycisk(strona, u"bDrukIO"_s, u"&Drukuj"_s, this, [this] { DrukujInfOgolna(false); });
    bPodglIO = core::przycisk(strona, u"bPodglIO"_s, u"&Podgląd"_s, this, [this] { DrukujInfOgolna(true); });
    auto* bZespol = core::przycisk(strona, u"bZespol"_s, u"Zespół oceniający"_s, this, [this] {
        TfrmZespolOcen& okno = DajFrmZespolOcen(this);
        // Whatever the ending, the panel shows the lists as stored.
        okno.PoZamknieciu = [this] {
            sbZespol->ListaOsob.clear();
            sbZespol->ListaFunkcji.clear();
            db::guarded([this] { sbZespol->UtworzPanelZespolu(); }, this);
        };
        okno.WykonajForm();
    });
    bZespol->setToolTip(u"Edycja zespołu oceniającego"_s);
    p->addWidget(bZespol);
    p->addStretch(1);
    p->addWidget(bDrukIO);
    p->addWidget(bPodglIO);
    l->addLayout(p);
    return strona;
}

// Fits the options to the chosen method. Ticking RISK SCORE forces the three boxes of measures and
// locks them; unticking only unlocks them and does not bring the old ticks back. With the default
// cbSrOgr2 ticked, one switch on and off leaves cbSrOgr2 clear and cbMetZmRyz ticked.
void TfrmKartBezpDruk::cbRiskScoreClick() {
    const bool rs = cbRiskScore->isChecked();
    if (rs) {
        cbSrOgr1->setChecked(false);
        cbSrOgr2->setChecked(false);
        cbMetZmRyz->setChecked(true);
    }
    // The casts give the braced list a single element type; the three pointers are of different
    // classes and the type could not be deduced without them.
    for (QWidget* w :
         {static_cast<QWidget*>(gbSrOgr), static_cast<QWidget*>(mDokZwiaz), static_cast<QWidget*>(eNumKarty)})
        w->setEnabled(!rs);
    core::ustawKolor(gbSrOgr, rs ? kKolorWylaczony : core::kKolorPaneli);
    core::ustawKolor(mDokZwiaz, rs ? kKolorWylaczony : kKolorEdycji, QPalette::Base);
    core::ustawKolor(eNumKarty, rs ? kKolorWylaczony : kKolorEdycji, QPalette::Base);
}

// Loads a workstation and a session into the dialog; either may be null. The pointers are only
// borrowed, here and in Dane, so both objects must live as long as the dialog may still print or
// save them.
void TfrmKartBezpDruk::Pokaz(framework::TStanowisko* St, framework::TSesjaPom* S) {
    Stanowisko = St;
    Sesja = S;
    Dane.Stanowisko = St;
    Dane.Sesja = S;
    const QDate stan =
        core::programState().DataStanu.isValid() ? core::programState().DataStanu : QDate::currentDate();
    // Both dates go in before the list of employees is filled below, since
    // WypelnijListePracownikow reads dtpLiczPrac.
    dtData->setDate(stan);
    dtpLiczPrac->setDate(stan);
    WezelStrukt = St ? St->Id : 0;
    eNazwPrac->clear();
    pokazTeksty();
    chlbZalaczniki->clear();
    // The list was cleared just above, so without a session, or with an ID that is not positive,
    // it stays empty and no query is run.
    if (S && S->ID > 0) {
        db::Transaction tr(core::DajBazeDanych(), db::Transaction::Snapshot);
        db::Query q(
            tr,
            u"SELECT ID, NRZAL, TYTUL, DATAWPR FROM OZALACZNIK WHERE IDTYP = :S AND TYP = 1 ORDER BY NRZAL"_s);
        q.bind(u"S"_s, S->ID).exec();
        while (q.next()) {
            auto* it = new QListWidgetItem(u"Załącznik nr "_s + q.value(1).toString() + u" "_s +
                                               q.value(2).toString() + u" "_s +
                                               core::DateToStr(q.value(3).toDateTime().date()),
                                           chlbZalaczniki);
            it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
            it->setCheckState(Qt::Unchecked);
            // The row's ID travels with the item, because the visible text holds only the number,
            // title and date, and these need not identify the attachment.
            it->setData(Qt::UserRole, q.value(0));
        }
        tr.commit();
    }
    Dane.Jest5Krok = false;
    // The button is enabled only by a successful choice of an element, so a new workstation starts
    // with it disabled, in step with the radio button set below.
    bbWybierz->setEnabled(false);
    rbZatrStanowiska->setChecked(true);
    QString skrot;
    int kod = 0;
    if (St) {
        db::Transaction tr(core::DajBazeDanych(), db::Transaction::Snapshot);
        db::Query q(tr, u"SELECT SkrotNazwa, Kod FROM OStrukt WHERE Id = :Id"_s);
        q.bind(u"Id"_s, St->Id).exec();
        if (q.next()) {
            skrot = q.value(0).toString();
            Dane.KodStanowiska = q.value(1).toString();
        }
        tr.commit();
        kod = St->Id;
    }
    // The short name must be in Dane before the list is filled: WypelnijListePracownikow puts it
    // into the note about people not employed at the workstation.
    Dane.SkrotNazwaStanowiska = skrot;
    edElemStrukt->setText(skrot);
    edElemStrukt->setProperty("tag", kod);
    if (core::DataMod()) core::Opcje().StopkaOg = core::DataMod()->DajStopkeOg();
    const QString numer = St ? St->NumerRej : QString();
    eNumKarty->setText(numer);
    edNrKartyIO->setText(numer);
    *teksty().NumKarty = numer;
    WypelnijListePracownikow(kod);
    const bool rs = Dane.TylkoRiskScore();
    // A change of the box runs cbRiskScoreClick through toggled, which sets the dependent boxes.
    // When the value is the same already, the user's choices of measures from the last showing
    // remain.
    if (cbRiskScore->isChecked() != rs) cbRiskScore->setChecked(rs);
}

// Copies the session's texts to the shared strings and from there to the fields. The strings are
// overwritten even without a session, so that none of the previous texts can be printed or saved
// with the next one.
void TfrmKartBezpDruk::pokazTeksty() {
    // Each session keeps its own texts: what one session stored is not carried into another.
    Teksty t = teksty();
    *t.KtoOcenil = Sesja ? Sesja->KtoOcenil : QString();
    *t.KtoZatw = Sesja ? Sesja->KtoZatw : QString();
    *t.NrWydania = Sesja ? Sesja->NrWydania : QString();
    *t.RokAktual = Sesja ? Sesja->RokAktual : QString();
    *t.DokZwiazane = Sesja && !Sesja->DokZwiazane.isEmpty() ? Sesja->DokZwiazane : kDomyslneDokZwiazane;
    // Without the blockers, filling the three fields would run their textChanged handlers. The two
    // line edits need none, because they listen to textEdited, which setText does not emit.
    const QSignalBlocker b1(mKartSporz), b2(mKartZatw), b3(mDokZwiaz);
    edNrWydania->setText(*t.NrWydania);
    edRokAktual->setText(*t.RokAktual);
    mKartSporz->setPlainText(*t.KtoOcenil);
    mKartZatw->setPlainText(*t.KtoZatw);
    mDokZwiaz->setPlainText(*t.DokZwiazane);
    ZmianaOpisuKarty = false;
    ZmianaWydania = false;
}

// Lists the people employed on the chosen day in element E. E is either the workstation itself,
// matched by one id, or a larger element, whose workstations DajIdStanowisk supplies as a list.
// Those not employed at the dialog's own workstation are marked red, and their flag goes on to the
// card.
void TfrmKartBezpDruk::WypelnijListePracownikow(int E) {
    lbOpis->hide();
    lbOpis->setText(
        u"Uwaga: Kolorem czerwonym wyróżniono pracowników niezatrudnionych na stanowisku: \r\n"_s +
        Dane.SkrotNazwaStanowiska);
    lbPracownicy->clear();
    UzytoTabeliTemp = false;
    const QDate D = dtpLiczPrac->date();
    // Without a workstation the id is -1, so E = 0 from Pokaz does not match it and the lookup
    // goes through DajIdStanowisk.
    const int IdStan = Stanowisko ? Stanowisko->Id : -1;
    const bool naStanowisku = E == IdStan;
    QStringList ids;
    if (!naStanowisku)
        for (const QString& s : DajIdStanowisk(E).split(u','))
            if (!s.trimmed().isEmpty()) ids << s.trimmed();
    db::Database& baza = core::DajBazeDanych();
    db::Transaction tr(baza);
    QString zbior;
    db::Params p{{u"D"_s, D}};
    if (naStanowisku) {
        zbior = u"s.Id = :E"_s;
        p.append({u"E"_s, E});
    } else if (ids.size() - 1 > kMaksPrzecinkow) {
        // The table is created, queried and removed through the same transaction; the flag set
        // below tells the end of the method that there is something to remove.
        registry::UtworzTabTemp(tr, ids.join(u','));
        zbior = u"s.Id IN (SELECT IdPom FROM "_s + QString::fromUtf16(registry::kTabelaTemp) + u")"_s;
        UzytoTabeliTemp = true;
    } else {
        QStringList nazwy;
        for (int i = 0; i < ids.size(); ++i) {
            nazwy << u":I"_s + QString::number(i);
            p.append({u"I"_s + QString::number(i), ids[i].toInt()});
        }
        // The ids 12 and 15 give "s.Id IN (:I0, :I1)" with I0 = 12 and I1 = 15. An empty list
        // needs a condition that is never true, because "IN ()" is not valid SQL.
        zbior = nazwy.isEmpty() ? u"1 = 0"_s : u"s.Id IN ("_s + nazwy.join(u", "_s) + u")"_s;
    }
    // DISTINCT keeps a person with several posts in the element to one row. Both the workstation
    // and the employment must cover the day D, ends included: someone whose employment ends on D
    // is still listed, and a missing end date means it has not ended.
    db::Query q(tr, u"SELECT DISTINCT d.IdOsoby, d.Nazwisko, d.Imie, d.Plec FROM ODanOs d "
                    u"JOIN OPracow p ON p.IdPrac = d.IdOsoby JOIN OStrukt s ON s.Id = p.IdStan "
                    u"WHERE "_s +
                        zbior +
                        u" AND s.DataUtw <= :D AND (s.DataUsun IS NULL OR s.DataUsun >= :D) "
                        u"AND p.DataZatr <= :D AND (p.DataZak IS NULL OR p.DataZak >= :D) "
                        u"ORDER BY d.Nazwisko, d.Imie"_s);
    q.bind(p).exec();
    struct Osoba {
        int Id, Plec;
        QString Tekst;
    };
    // All rows are fetched first, so the query for each person below does not run in the middle of
    // reading this result.
    QList<Osoba> osoby;
    while (q.next())
        osoby.append(
            {q.value(0).toInt(), q.value(3).toInt(), q.value(1).toString() + u" "_s + q.value(2).toString()});
    db::Query zatr(tr, u"SELECT COUNT(*) FROM OPracow WHERE IdPrac = :P AND IdStan = :S AND DataZatr <= :D "
                       u"AND (DataZak IS NULL OR DataZak >= :D)"_s);
    for (const Osoba& o : osoby) {
        // For the workstation itself the query above has already required employment there on day
        // D, so the count is needed only for another element.
        bool zatrudniony = true;
        if (!naStanowisku) {
            zatr.bind(u"P"_s, o.Id).bind(u"S"_s, IdStan).bind(u"D"_s, D).exec();
            zatrudniony = zatr.next() && zatr.value(0).toInt() > 0;
        }
        auto* it = new QListWidgetItem(o.Tekst, lbPracownicy);
        it->setData(RolaId, o.Id);
        it->setData(RolaPlec, o.Plec);
        it->setData(RolaZatrudniony, zatrudniony);
        if (!zatrudniony) {
            it->setForeground(QColor(255, 0, 0));
            lbOpis->show();
        }
    }
    // The removal comes after the last use of the table and before the commit, while its
    // transaction is still open.
    if (UzytoTabeliTemp) registry::UsunTabTemp(tr);
    tr.commit();
    // Selecting the first person triggers UstawGrupyPracownikow by itself. The direct call below
    // is for the empty list, where nothing gets selected and the groups and the name of the
    // previous list would otherwise remain.
    if (lbPracownicy->count() > 0) lbPracownicy->item(0)->setSelected(true);
    UstawGrupyPracownikow();
}

// Derives the groups of people to print from the selected rows. All boxes start cleared and
// disabled, and only groups present in the selection are switched on; the user can then untick
// such a group but not add one that nobody selected belongs to.
void TfrmKartBezpDruk::UstawGrupyPracownikow() {
    for (QCheckBox* c : {cbMezczyzni, cbKobiety, cbKobCiez, cbMlod}) {
        c->setChecked(false);
        c->setEnabled(false);
    }
    const QList<QListWidgetItem*> wybrane = lbPracownicy->selectedItems();
    for (QListWidgetItem* it : wybrane) {
        const int plec = it->data(RolaPlec).toInt();
        // Selected people with Plec 1, 1 and 4 tick and enable cbMezczyzni and cbMlod, and the
        // other two boxes stay off. A value of 0 or less, which is also what a missing one reads
        // as, belongs to no group.
        QCheckBox* c = plec == 1   ? cbMezczyzni
                       : plec == 2 ? cbKobiety
                       : plec == 3 ? cbKobCiez
                       : plec > 3  ? cbMlod
                                   : nullptr;
        if (!c) continue;
        c->setChecked(true);
        c->setEnabled(true);
    }
    eNazwPrac->clear();
    // With exactly one person selected the name is filled in and can be corrected, and the group
    // boxes are hidden. With none or several the name is blank and read-only and the groups are
    // shown instead.
    eNazwPrac->setReadOnly(wybrane.size() != 1);
    if (wybrane.size() == 1) eNazwPrac->setText(wybrane.front()->text());
    gbGrupyPrac->setVisible(wybrane.size() != 1);
}

// Switches the list between the workstation and another element. Choosing the element opens the
// chooser at once, as there is no list to show before a choice.
void TfrmKartBezpDruk::rgZatrudnClick(bool Element) {
    if (Element) {
        bbWybierzClick();
        // bbWybierz is enabled only after an element was chosen, so its state tells whether there
        // is a choice to stay with. If the first chooser is cancelled the radio button goes back
        // to the workstation; if a later one is, the earlier element and its list stay.
        if (!bbWybierz->isEnabled()) {
            const QSignalBlocker b(rbZatrStanowiska);
            rbZatrStanowiska->setChecked(true);
        }
        return;
    }
    edElemStrukt->setProperty("tag", Stanowisko ? Stanowisko->Id : 0);
    edElemStrukt->setText(Dane.SkrotNazwaStanowiska);
    WypelnijListePracownikow(Stanowisko ? Stanowisko->Id : 0);
    bbWybierz->setEnabled(false);
}

void TfrmKartBezpDruk::bbWybierzClick() {
    const auto w = registry::frmWyborElStrukt()->WybierzElement(edElemStrukt->property("tag").toInt());
    // An empty result means nothing was chosen, and the tag, the text and the list keep their
    // values together.
    if (!w) return;
    edElemStrukt->setProperty("tag", w->Id);
    edElemStrukt->setText(w->SkrotNazwa);
    WypelnijListePracownikow(w->Id);
    // Enabling comes last, so a failure while the list is read does not make rgZatrudnClick treat
    // the choice as completed.
    bbWybierz->setEnabled(true);
}

// Copies the state of the boxes into Dane as it is at the moment of printing. Each print method
// calls it before Dane collects its rows; called later, the collection would see the options of
// the previous printout.
void TfrmKartBezpDruk::opcjeDoDanych() {
    OpcjeKarty& o = Dane.Opcje;
    o.Mezczyzni = cbMezczyzni->isChecked();
    o.Kobiety = cbKobiety->isChecked();
    o.KobietyWCiazy = cbKobCiez->isChecked();
    o.Mlodociani = cbMlod->isChecked();
    o.WszystkieCzynniki = rbWszystkie->isChecked();
    o.ZrodloCzynnika = cbZrCzynn->isChecked();
    o.RodzajDzialania = cbSrOgr1->isChecked();
    o.UzasadnienieZmiany = cbSrOgr2->isChecked();
    o.MetodyZmniejszania = cbMetZmRyz->isChecked();
    o.Interpretacja = cbInterPom->isChecked();
    o.Uwagi = cbUwagi->isChecked();
    o.DataPodpisow = dtData->date();
}

// Gathers what the risk cards need from the widgets and the workstation into one value, so the
// report reads no widgets for these settings. It does not touch Dane; DrukujKarteOceny calls it
// after the rows are collected and the texts saved.
UstawieniaKartyRyzyka TfrmKartBezpDruk::UstawieniaKarty() const {
    UstawieniaKartyRyzyka u;
    // Every listed person is passed, selected or not, with the selection as a flag, and in the
    // sorted order of the widget.
    for (int i = 0; i < lbPracownicy->count(); ++i) {
        const QListWidgetItem* it = lbPracownicy->item(i);
        u.Pracownicy.append(
            {it->text(), it->data(RolaPlec).toInt(), it->data(RolaZatrudniony).toBool(), it->isSelected()});
    }
    u.Mezczyzni = cbMezczyzni->isChecked();
    u.Kobiety = cbKobiety->isChecked();
    u.KobietyWCiazy = cbKobCiez->isChecked();
    u.Mlodociani = cbMlod->isChecked();
    u.NazwPrac = eNazwPrac->text();
    u.KartSporz = mKartSporz->toPlainText();
    u.KartZatw = mKartZatw->toPlainText();
    u.DokZwiaz = mDokZwiaz->toPlainText();
    u.ListaPracow = edListaPracow->text();
    u.Stopka = eStopkaKartaOceny->text();
    u.ZrodloCzynnika = cbZrCzynn->isChecked();
    u.UzasadnienieZmiany = cbSrOgr2->isChecked();
    u.IdElementu = Stanowisko ? Stanowisko->Id : 0;
    u.SkrotNazwa = Dane.SkrotNazwaStanowiska;
    u.Opis = Stanowisko ? Stanowisko->Opis : QString();
    {
        db::Transaction tr(core::DajBazeDanych(), db::Transaction::Snapshot);
        u.IdPrzeds = framework::DajIdPrzedsiebiorstwa(tr, WezelStrukt);
        tr.commit();
    }
    // The program's print date is used when it is valid; today's date stands in for it otherwise.
    u.DataWydruku =
        core::programState().DataWydruku.isValid() ? core::programState().DataWydruku : QDate::currentDate();
    u.NumKarty = *teksty().NumKarty;
    return u;
}

// The report is made on first use and kept for later printouts, and Przygotuj fills it again each
// time. The dialog owns it; callers get a plain pointer and must not delete it. pokazRaport hands
// its address to the preview, so a local object would not do.
TfrmQrpKartRyz* TfrmKartBezpDruk::KartaRyzyka() {
    if (!m_karta) m_karta = std::make_unique<TfrmQrpKartRyz>();
    return m_karta.get();
}

// Prints the assessment card in one of two forms. Both take the same path: options, rows, saved
// texts, settings, report. The settings are built only after ZapiszTeksty, so an exception while
// saving stops the printing as well.
void TfrmKartBezpDruk::DrukujKarteOceny(bool Podglad) {
    // The check comes before any work, so without a selected person no rows are collected and no
    // texts are saved.
    if (lbPracownicy->selectedItems().isEmpty()) {
        ui::prompter().message(
            Podglad ? u"Wydruk lub podgląd wydruku jest niedostępny,\r\n gdyż nie wskazano przynajmniej "
                      u"jednej pozycji na liście pracowników !"_s
                    : u"Wydruk lub podgląd wydruku jest niedostępny,\r\ngdyż nie wskazano przynajmniej "
                      u"jednej pozycji na liście pracowników !"_s,
            this);
        return;
    }
    opcjeDoDanych();
    if (cbRiskScore->isChecked()) {
        Dane.ZbierzWierszeRiskScore();
        ZapiszTeksty();
        const UstawieniaKartyRyzyka u = UstawieniaKarty();
        // SkutkiRS is read only after the rows have been collected, and it decides which of the
        // two report classes is used.
        TfrmQrpKartRyzRiskScore* karta = KartaRiskScore(Dane.SkutkiRS);
        karta->Przygotuj(Dane, u, this);
        pokazRaport(karta->qrKartRyzRiskScore, u"KartRyzRiskScore"_s, true, Podglad);
        pgKartaOceny->setFocus();
        return;
    }
    Dane.ZbierzWierszeOceny();
    ZapiszTeksty();
    const UstawieniaKartyRyzyka u = UstawieniaKarty();
    TfrmQrpKartRyz* karta = KartaRyzyka();
    karta->Przygotuj(Dane, u, this);
    pokazRaport(karta->qrKartRyz, u"KartRyz"_s, true, Podglad);
    pgKartaOceny->setFocus();
}

// Writes the edited texts of the card to the database and then to the session in memory. It does
// nothing when no flag is set, so the print methods and the closing of the dialog can call it
// freely.
void TfrmKartBezpDruk::ZapiszTeksty() {
    if (!Sesja || (!ZmianaOpisuKarty && !ZmianaWydania)) return;
    // Only a user who may edit sessions changes them; the texts still print.
    if (!core::PelnePrawo(core::Prawa().PSESJA)) return;
    const Teksty t = teksty();
    // The changes are made on a copy that starts with the session's present values. If the update
    // fails, Sesja still holds what the database holds, and the flags stay set, so the next call
    // tries again.
    framework::TSesjaPom kopia(nullptr, Sesja->IdStan, Sesja->ID, Sesja->Nazwa, Sesja->Data,
                               Sesja->MoznaKas ? u't' : u'n', Sesja->KtoOcenil, Sesja->DokZwiazane,
                               Sesja->KtoZatw, Sesja->NrWydania, Sesja->RokAktual);
    // Each flag covers its own group of fields; a group that was not edited keeps the session's
    // value in the copy and not the shared string.
    if (ZmianaOpisuKarty) {
        kopia.KtoOcenil = *t.KtoOcenil;
        kopia.DokZwiazane = *t.DokZwiazane;
        kopia.KtoZatw = *t.KtoZatw;
    }
    if (ZmianaWydania) {
        kopia.NrWydania = *t.NrWydania;
        kopia.RokAktual = *t.RokAktual;
    }
    db::Transaction tr(core::DajBazeDanych());
    kopia.DBUpdateSesje(tr, [](const framework::TGenPomCzynnika&) { return false; });
    tr.commit();
    // Only after the commit are the session in memory and the flags brought in line with the
    // database.
    Sesja->KtoOcenil = kopia.KtoOcenil;
    Sesja->DokZwiazane = kopia.DokZwiazane;
    Sesja->KtoZatw = kopia.KtoZatw;
    Sesja->NrWydania = kopia.NrWydania;
    Sesja->RokAktual = kopia.RokAktual;
    ZmianaOpisuKarty = false;
    ZmianaWydania = false;
}

void TfrmKartBezpDruk::bZamknijClick() {
    ZapiszTeksty();
    // The base class is named on purpose: this class's own reject() ends with accept(), and
    // calling it here would report the dialog as accepted.
    QDialog::reject();
}

void TfrmKartBezpDruk::reject() {
    // Esc works as "OK".
    db::guarded(
        [this] {
            // An exception while saving leaves the guarded block before accept(), so the dialog
            // stays open.
            ZapiszTeksty();
            QDialog::accept();
        },
        this);
}

void TfrmKartBezpDruk::WykonajForm(framework::TStanowisko* St, framework::TSesjaPom* S) {
    Pokaz(St, S);
    exec();
}

// Prints the safety card of a session without showing the dialog or running Pokaz. The parts,
// footer and signature date are therefore those the fields hold at the moment. The result tells
// only whether a session was given.
bool TfrmKartBezpDruk::DrukujKarteSesji(framework::TSesjaPom* S) {
    if (!S) return false;
    Sesja = S;
    Stanowisko = S->Stanowisko;
    Dane.Sesja = S;
    Dane.Stanowisko = S->Stanowisko;
    DrukujKarteBezp(false);
    return true;
}

// Sends a prepared report to the preview or to the printer. The preview receives the report's
// address, so the report must outlive this call; the reports passed here are members of the
// dialog. Nazwa and Pozioma matter only for the preview.
void TfrmKartBezpDruk::pokazRaport(report::Report& Raport, const QString& Nazwa, bool Pozioma, bool Podglad) {
    if (Podglad) {
        output::ParametryPodgladu p{Nazwa, Sesja ? Sesja->ID : 0, Pozioma, &Raport};
        // The shared parameters are set before the preview opens, and the same values are passed
        // to it directly. Session 0 means that there is none.
        output::parametryPodgladu() = p;
        output::PokazPodglad(Raport, p, PodgladModalny);
    } else {
        report::printReport(Raport, this, &Drukarka());
    }
}

// The printer is created on first use and then kept, so that the settings dialog and the printing
// share one object and the user's choices carry over.
QPrinter& TfrmKartBezpDruk::Drukarka() {
    if (!m_drukarka) m_drukarka = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_drukarka;
}

TfrmQRepKartBezp* TfrmKartBezpDruk::KartaBezp() {
    if (!m_kartaBezp) m_kartaBezp = std::make_unique<TfrmQRepKartBezp>();
    return m_kartaBezp.get();
}

// Besides the safety card this serves DrukujRejestr, which takes the session and workstation
// fields from it. Without a workstation those fields keep the defaults of the structure.
UstawieniaKartyBezp TfrmKartBezpDruk::UstawieniaKartyBezpieczenstwa() const {
    UstawieniaKartyBezp u;
    u.CzI = cbCzI->isChecked();
    u.CzII = cbCzII->isChecked();
    u.CzIII = cbCzIII->isChecked();
    u.CzIV = cbCzIV->isChecked();
    u.NumRzym = cbNumRzym->isChecked();
    u.Stanow = cbStanow->isChecked();
    u.Stopka = eStopkaKartaBezp->text();
    u.NazwaSesji = Sesja ? Sesja->Nazwa : QString();
    if (Stanowisko) {
        u.NumerRej = Stanowisko->NumerRej;
        u.Lokalizacja = Stanowisko->Lokalizacja;
        u.Opis = Stanowisko->Opis;
        u.IdElementu = Stanowisko->Id;
    }
    u.DataWydruku =
        core::programState().DataWydruku.isValid() ? core::programState().DataWydruku : QDate::currentDate();
    return u;
}

// Two reports are kept side by side, since the variant with effects is a class of its own and
// consecutive printouts may need different ones. k is a reference to the member, so filling k
// stores the new report in the dialog.
TfrmQrpKartRyzRiskScore* TfrmKartBezpDruk::KartaRiskScore(bool Skutki) {
    std::unique_ptr<TfrmQrpKartRyzRiskScore>& k = Skutki ? m_riskScore1 : m_riskScore;
    if (!k)
        k = Skutki ? std::make_unique<TfrmQrpKartRyzRiskScore1>()
                   : std::make_unique<TfrmQrpKartRyzRiskScore>();
    return k.get();
}

TfrmQRejestrKartaRiskScore* TfrmKartBezpDruk::KartaInfOgolnej() {
    if (!m_infOgolna) m_infOgolna = std::make_unique<TfrmQRejestrKartaRiskScore>();
    return m_infOgolna.get();
}

// Prints the general information, with or without RISK SCORE ticked on the card page. The texts
// are saved first, and the numbers are then read from this page's own fields.
void TfrmKartBezpDruk::DrukujInfOgolna(bool Podglad) {
    ZapiszTeksty();
    opcjeDoDanych();
    // The marked people and their functions are taken over into members just before the
    // collection, so the printout follows the panel as it looks now.
    ZespolZaznaczony = sbZespol->Zaznaczeni();
    FunkcjeZespolu = sbZespol->ListaFunkcji;
    Dane.ZbierzDaneInfOgolnej(ZespolZaznaczony, FunkcjeZespolu, rbWszystkieRS->isChecked());
    // Dane serves all reports of the dialog, so the counter goes back to zero before each one that
    // is prepared this way; a value left by the previous printout would carry over.
    Dane.LicznikPom = 0;
    UstawieniaInfOgolnej u;
    // This setting comes from the register page at the top of the dialog, not from the page being
    // printed.
    u.Rejestr = cbRejestr->isChecked();
    u.NrKarty = edNrKartyIO->text();
    u.NrWydania = edNrWydania->text();
    u.RokAktual = edRokAktual->text();
    u.Stopka = eStopkaKartaOcenyIO->text();
    if (Stanowisko) {
        u.Lokalizacja = Stanowisko->Lokalizacja;
        u.Opis = Stanowisko->Opis;
    }
    u.IdElementu = WezelStrukt;
    TfrmQRejestrKartaRiskScore* karta = KartaInfOgolnej();
    karta->Przygotuj(Dane, u);
    pokazRaport(karta->qrRejestrKarta, u"RejKartaRiskScore"_s, false, Podglad);
    pgKartaOceny->setFocus();
}

// As with the RISK SCORE card, each layout has its own kept report, and changing the choice
// between printouts does not discard the other.
TfrmQRejestrKarta* TfrmKartBezpDruk::KartaRejestru(bool Uklad2011) {
    std::unique_ptr<TfrmQRejestrKarta>& k = Uklad2011 ? m_rejestr2011 : m_rejestr2005;
    if (!k) k = Uklad2011 ? std::make_unique<TfrmQRejestrKarta2011>() : std::make_unique<TfrmQRejestrKarta>();
    return k.get();
}

void TfrmKartBezpDruk::DrukujRejestr(bool Podglad) {
    // The layout is decided once and used for the collection, the rows and the report class. All
    // three must agree, because the report prints rows prepared for its own layout.
    const int rodzaj = rbRej2005->isChecked() ? kRejestr2005 : kRejestr2011;
    opcjeDoDanych();
    Dane.ZbierzDaneStanowiska(rodzaj);
    Dane.UstawWierszeKarty(rodzaj);
    Dane.LicznikPom = 0;
    UstawieniaRejestru u;
    u.Rejestr = cbRejestr->isChecked();
    u.KartaBadan = cbKartaBadan->isChecked();
    u.PomChem = cbPomChem->isChecked();
    u.PomPyl = cbPomPyl->isChecked();
    u.PomFiz = cbPomFiz->isChecked();
    u.Stopka = eStopkaRejestrKarta->text();
    // Only the data of the session, the workstation and the print date are taken from here; the
    // footer comes from the register's own field.
    const UstawieniaKartyBezp b = UstawieniaKartyBezpieczenstwa();
    u.NazwaSesji = b.NazwaSesji;
    u.NumerRej = b.NumerRej;
    u.Lokalizacja = b.Lokalizacja;
    u.Opis = b.Opis;
    u.IdElementu = b.IdElementu;
    u.DataWydruku = b.DataWydruku;
    TfrmQRejestrKarta* karta = KartaRejestru(rodzaj == kRejestr2011);
    karta->Przygotuj(Dane, u);
    pokazRaport(karta->qrRejestrKarta, u"RejKarta"_s, false, Podglad);
    pgPelnaKartBezp->setFocus();
}

// Prints the safety card from the current session and workstation. It is reached from the page's
// buttons and from DrukujKarteSesji, so it must not rely on Pokaz having been run.
void TfrmKartBezpDruk::DrukujKarteBezp(bool Podglad) {
    opcjeDoDanych();
    Dane.ZbierzDaneStanowiska(kKartaBezp);
    Dane.UstawWierszeKarty(kKartaBezp);
    Dane.LicznikPom = 0;
    // The day of the signatures has to be in Dane.Opcje by now; opcjeDoDanych copied it from
    // dtData above.
    Dane.WypelnijListePodpisow();
    UstawieniaKartyBezp u = UstawieniaKartyBezpieczenstwa();
    if (Sesja) {
        db::Transaction tr(core::DajBazeDanych(), db::Transaction::Snapshot);
        // The settings keep the address, not a copy, and the report uses it after the transaction
        // has ended. The object must therefore stay valid beyond the commit.
        u.Profilaktyka = &Sesja->DajProfilaktyke(tr);
        tr.commit();
    }
    TfrmQRepKartBezp* karta = KartaBezp();
    karta->Przygotuj(Dane, u);
    pokazRaport(karta->qrKartBezp, u"KartBezp"_s, false, Podglad);
    pgPelnaKartBezp->setFocus();
}

// The cast gives null when the registry returns no window or one of another class, so callers have
// to test the result.
TfrmKartBezpDruk* frmKartBezpDruk() {
    return qobject_cast<TfrmKartBezpDruk*>(core::windowRegistry().instance(u"TfrmKartBezpDruk"_s));
}

void registerKartBezpDruk() {
    // Not a child of the main window, which sets the state of every button among its children;
    // the registry destroys it at program end.
    core::windowRegistry().add(u"TfrmKartBezpDruk"_s, [] { return new TfrmKartBezpDruk(); });
    // The commands look the dialog up at each call instead of holding a pointer, so they do
    // nothing when there is no dialog.
    registry::UstawPolecenieKarty([](framework::TStanowisko* St, framework::TSesjaPom* S) {
        if (TfrmKartBezpDruk* d = frmKartBezpDruk()) d->WykonajForm(St, S);
    });
    registry::UstawPolecenieDrukuSesji([](framework::TSesjaPom* S) {
        if (TfrmKartBezpDruk* d = frmKartBezpDruk()) d->DrukujKarteSesji(S);
    });
}

} // namespace kelm::cards
