/*
 * Runs the modal window in which the measurements of one session are viewed and edited, factor by
 * factor. Otworz() loads the session, fills the factor list and the summary grid and shows the
 * first factor; lbCzynnikiClick() then does the central work, reading the window back into
 * BiezPomiar before it shows another one. Each factor kind supplies its own entry panels, which
 * are borrowed from their forms, placed on the tab pages and given back at the end. What is typed
 * stays in memory until bOKClick() stores the session in one transaction, or a card command stores
 * single measurements. Zakoncz() has to follow every successful opening, because it drops what was
 * not stored and returns the panels.
 */
#include "framework/measurement_session_window.h"

#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "core/data_mod.h"
#include "core/database_connection.h"
#include "core/list_order.h"
#include "core/modal_result.h"
#include "core/number_format.h"
#include "core/options.h"
#include "core/program_state.h"
#include "core/utils.h"
#include "core/widget_utils.h"
#include "core/window_positions.h"
#include "core/window_style.h"
#include "framework/card_dispatch.h"
#include "framework/factor_kind.h"
#include "framework/factor_kind_catalog.h"
#include "framework/family_registry.h"
#include "framework/measurement.h"
#include "framework/session.h"
#include "framework/session_dialog.h"
#include "framework/workstation.h"
#include "framework/workstation_factor.h"
#include "platform/db/error_display.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/form_end.h"
#include "platform/ui/help_service.h"
#include "platform/ui/prompter.h"
#include "platform/ui/tcolor.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace kelm::framework {

namespace {

// The one place that knows the current window. Being a QPointer, it turns null by itself when the
// window is destroyed, for instance together with its parent, so the accessors below cannot return
// a dangling address.
QPointer<TfrmPomiar>& okno() {
    static QPointer<TfrmPomiar> w;
    return w;
}

using core::kKolorPaneli;
using core::przycisk;
using core::ustawKolorTekstu;
// Background of eNastBad while cbNastBad is not checked; the next constant is the background while
// it is checked.
constexpr ui::TColor kKolorTerminuProgramu = 15987699;
constexpr ui::TColor kKolorTerminuWlasnego = 14680063;
// Number of grid rows. It is the loop bound over both tytulyWierszy() and the texts in
// WypelnijKolumne(), so a row added or removed must change all three together, or one of the lists
// is indexed past its end.
constexpr int kWierszy = 16;
const QString kCrLf = u"\r\n"_s;
const QString kSeparator = u"--------------"_s;

// The commands of the window that the program offers so far, and the calculator of the panels that
// have one; the others stay disabled until their dialogs exist.
const QStringList& oferowanePolecenia() {
    static const QStringList l{u"bDanePom"_s, u"bWydrPPom"_s, u"bWydrSPom"_s,      u"bKopiuj"_s,
                               u"bWstaw"_s,   u"bOchrony"_s,  u"bMetodyPomiaru"_s, u"bWypadki"_s,
                               u"bUwagi"_s,   u"bBadanie"_s,  u"bImport"_s, u"bbKalkulator"_s,
                               // the optical panels' buttons that run the outside estimator
                               u"btSzacRyzW"_s, u"bSzacRyz"_s, u"bSzacRyz01"_s, u"BitBtnWithColor1"_s};
    return l;
}

// Titles of the grid rows, written to column 0 by FormActivate(). Their order must match the list
// of texts in WypelnijKolumne(), since only the row number ties a title to its value.
const QStringList& tytulyWierszy() {
    static const QStringList l{u"Grupa cz."_s,   u"Nazwa cz."_s,  u"Nazwa param."_s,       u"Miejsce pom."_s,
                               u"Metoda pom."_s, u"Czas eksp."_s, u"Wynik pom."_s,         u"NDS/NDN"_s,
                               u"Krotn"_s,       u"Źródło cz."_s, u"Ochr. zb."_s,          u"Ochr. ind."_s,
                               u"Kto wykonał"_s, u"Data pom."_s,  u"Stw. chor.  i wyp."_s, u"Ocena ryzyka"_s};
    return l;
}

// Sets both palette roles because plain widgets paint with Window while edits paint with Base.
// Without the automatic fill a child such as a radio button would let its parent's background show
// through instead of the colour.
void ustawTlo(QWidget* w, ui::TColor kolor) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, ui::toQColor(kolor));
    p.setColor(QPalette::Base, ui::toQColor(kolor));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// The red title of a group box is data, not decoration: the fourth grade, 40, has no radio button
// and is kept in this colour alone. OcenaZGrupy() reads it back, so painting such a title red for
// another reason would change the stored grade.
bool czerwonyTytul(const QGroupBox* g) {
    return g->palette().color(QPalette::WindowText) == ui::toQColor(ui::clRed);
}

QPlainTextEdit* memo(QWidget* rodzic, const QString& nazwa) {
    auto* m = new QPlainTextEdit(rodzic);
    m->setObjectName(nazwa);
    m->setReadOnly(true);
    return m;
}

// Memos show line breaks, whatever their pair of characters.
QString doMemo(QString t) {
    // The pairs must be replaced before the single character. "a\r\nb" becomes "a\nb" in the first
    // step; if a lone \r were converted first, the same text would turn into two line breaks. The
    // text is taken by value, so the caller's string is not touched.
    return t.replace(kCrLf, u"\n"_s).replace(u"\n\r"_s, u"\n"_s).replace(u'\r', u'\n');
}

} // namespace

// Gives null while no window exists; it does not create one, unlike DajFrmPomiar().
TfrmPomiar* frmPomiar() {
    return okno();
}

// Creates the window at the first call and returns the same one afterwards, in which case Rodzic
// is ignored. The first caller's widget becomes the Qt parent and so owns the window; once both
// are gone, the next call builds a new one.
TfrmPomiar& DajFrmPomiar(QWidget* Rodzic) {
    if (!okno()) {
        // The result is not stored here: the constructor registers the window in okno(), which is
        // what the return below reads.
        auto* w = new TfrmPomiar(Rodzic);
        w->setWindowFlag(Qt::Window);
    }
    return *okno();
}

TfrmPomiar::TfrmPomiar(QWidget* parent) : QDialog(parent) {
    // Registered before FormCreate(), so that whatever runs while the widgets are being built
    // already gets this window from frmPomiar().
    okno() = this;
    // The two card actions are kept as replaceable callables with these defaults. bDanePomClick()
    // and DrukujKartePomiaru() test them before the call, so an empty one just skips the editor or
    // the printout.
    EdytujKarte = [this](int IdPCzynSes, int IdSesji, int KodCzynnika, int WersjaKarty) {
        EdytujKarteCzynnika(this, IdPCzynSes, IdSesji, KodCzynnika, WersjaKarty);
    };
    DrukujKarte = [this](int IdPCzynSes, int KodCzynnika, bool Pelny, int WersjaKarty) {
        DrukujKarteCzynnika(this, IdPCzynSes, KodCzynnika, Pelny, WersjaKarty);
    };
    FormCreate();
}

TfrmPomiar::~TfrmPomiar() {
    // The lent panels go back to their forms first (they must keep signalling there).
    OddajPanele();
    // No field is checked on leaving while the window ends (its focus goes with it).
    for (QObject* o : polaSprawdzane()) o->removeEventFilter(this);
    ui::endQuietly(this);
    // m_pokazane is set by showEvent(): a window that was built but not shown has no size chosen
    // by the user, and saving it would overwrite the remembered one.
    if (m_pokazane) core::ZapiszRozmiarFormy(this, Panel5, pcDanePom);
    // The QPointer would be cleared only later, in the base class destructor. Clearing it here
    // keeps frmPomiar() from handing out a half-destroyed window while the children are being
    // deleted. The test leaves a different registered window alone.
    if (okno() == this) okno() = nullptr;
}

// One list serves both installing the event filter in FormCreate() and removing it in the
// destructor, so the two cannot drift apart. A field added here also needs its own branch in
// eventFilter().
QList<QObject*> TfrmPomiar::polaSprawdzane() const {
    return {eData, dtPomiar, eCzasEksp, eNastBad, cbPracow, gbOcena};
}

// ---------------------------------------------------------------------------------------------
// Layout

void TfrmPomiar::FormCreate() {
    // The steps run from parents to children: UtworzOceny() needs Panel5, and both page builders
    // must have created their buttons and fields before the connections further down use those
    // pointers.
    setObjectName(u"frmPomiar"_s);
    setWindowTitle(u"Sesja pomiarowa"_s);
    ui::setHelpContext(this, KontekstPomocy);
    ustawTlo(this, kKolorPaneli);

    auto* glowny = new QVBoxLayout(this);
    auto* gora = new QSplitter(Qt::Horizontal, this);

    Panel5 = new QWidget(gora);
    Panel5->setObjectName(u"Panel5"_s);
    auto* lewy = new QVBoxLayout(Panel5);
    lewy->setContentsMargins(0, 0, 0, 0);
    lbCzynniki = new QListWidget(Panel5);
    lbCzynniki->setObjectName(u"lbCzynniki"_s);
    mmCzynnik = memo(Panel5, u"mmCzynnik"_s);
    mmCzynnik->setMaximumHeight(60);
    cbMierzony = new QCheckBox(u"&Mierzony w bieżącej sesji "_s, Panel5);
    cbMierzony->setObjectName(u"cbMierzony"_s);
    lewy->addWidget(lbCzynniki, 1);
    lewy->addWidget(mmCzynnik);
    lewy->addWidget(cbMierzony);
    lewy->addWidget(UtworzOceny());

    pcDanePom = new QTabWidget(gora);
    pcDanePom->setObjectName(u"pcDanePom"_s);
    TabSheet2 = UtworzStroneOgolna();
    pcDanePom->addTab(TabSheet2, u"Dane ogólne"_s);
    // Tab 0 holds the general data, so page ts[i] sits at tab i + 1: ts[0] is tab 1.
    // PokazPanele(), ZamienPanel() and OdlozPanele() rely on this shift.
    for (int i = 0; i < MaksPaneli; ++i) {
        ts[i] = new QWidget;
        ts[i]->setObjectName(u"ts"_s + QString::number(i + 1));
        // PokazPanele() and ZamienPanel() cast the layout of a page to QGridLayout without a
        // check, so a page must keep this layout type.
        new QGridLayout(ts[i]);
        pcDanePom->addTab(ts[i], u"ts"_s + QString::number(i + 1));
    }
    // A hidden last tab that serves as parent for panels taken off the pages between two factors.
    // They stay alive there until they are shown again or given back to their forms.
    smietnik = new QWidget;
    smietnik->setObjectName(u"smietnik"_s);
    pcDanePom->addTab(smietnik, u"śmietnik"_s);
    pcDanePom->setTabVisible(pcDanePom->indexOf(smietnik), false);
    gora->addWidget(Panel5);
    gora->addWidget(pcDanePom);
    gora->setStretchFactor(1, 3);

    auto* dol = new QSplitter(Qt::Horizontal, this);
    // The 20 columns are only a starting value; WypelnijWartWprowadzone() sets one column for each
    // listed factor plus column 0, which takes the row titles in place of the hidden headers.
    sgWartWprowadzone = new QTableWidget(kWierszy, 20, dol);
    sgWartWprowadzone->setObjectName(u"sgWartWprowadzone"_s);
    sgWartWprowadzone->horizontalHeader()->hide();
    sgWartWprowadzone->verticalHeader()->hide();
    sgWartWprowadzone->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgWartWprowadzone->setSelectionMode(QAbstractItemView::SingleSelection);
    mmGridTxt = memo(dol, u"mmGridTxt"_s);
    dol->addWidget(sgWartWprowadzone);
    dol->addWidget(mmGridTxt);
    dol->setStretchFactor(0, 3);

    auto* pionowy = new QSplitter(Qt::Vertical, this);
    pionowy->addWidget(gora);
    pionowy->addWidget(dol);
    pionowy->setStretchFactor(0, 3);
    glowny->addWidget(pionowy, 1);

    auto* przyciski = new QHBoxLayout;
    bOK = przycisk(this, u"bOK"_s, u"Ok"_s);
    bOK->setDefault(true);
    bAnuluj = przycisk(this, u"bAnuluj"_s, u"Anuluj"_s);
    przyciski->addStretch(1);
    przyciski->addWidget(bOK);
    przyciski->addWidget(bAnuluj);
    glowny->addLayout(przyciski);

    // Signals: every handler that can fail runs under the guard.
    connect(lbCzynniki, &QListWidget::currentRowChanged, this, [this] {
        // A failure here means that the fields of the factor shown could not be read back, and the
        // list has already moved on. BiezPomiar still points to the old factor, so its row is
        // searched for and selected again.
        if (!db::guarded([this] { lbCzynnikiClick(); }, this) && BiezPomiar) {
            // The factor shown could not be stored: it stays selected.
            for (int i = 0; i < lbCzynniki->count(); ++i)
                if (PomiarWiersza(i) == BiezPomiar) {
                    // Without the blocker, selecting the row would emit currentRowChanged again
                    // and repeat the same failing read-back.
                    const QSignalBlocker b(lbCzynniki);
                    lbCzynniki->setCurrentRow(i);
                }
        }
    });
    connect(cbMierzony, &QCheckBox::clicked, this,
            db::guard(
                [this] {
                    // Marks the click as the user's. lbCzynnikiClick() calls the same method with
                    // the flag set, and the date check and the recalculation are then skipped.
                    m_przezOkno = false;
                    cbMierzonyClick();
                },
                this));
    connect(sgWartWprowadzone, &QTableWidget::cellClicked, this,
            db::guard([this] { sgWartWprowadzoneClick(); }, this));
    connect(pcDanePom, &QTabWidget::currentChanged, this, db::guard([this] { pcDanePomChange(); }, this));
    connect(bOK, &QPushButton::clicked, this, db::guard([this] { bOKClick(); }, this));
    connect(bAnuluj, &QPushButton::clicked, this, db::guard([this] { bAnulujClick(); }, this));
    connect(bDanePom, &QPushButton::clicked, this, db::guard([this] { bDanePomClick(); }, this));
    connect(bWydrPPom, &QPushButton::clicked, this, db::guard([this] { bWydrPPomClick(); }, this));
    connect(bWydrSPom, &QPushButton::clicked, this, db::guard([this] { bWydrSPomClick(); }, this));
    // Each button is paired with a pointer to its method, so that one connection under the guard
    // serves the whole group. The captured pointer is called on this window when the button is
    // clicked.
    for (auto [b, polecenie] : std::initializer_list<std::pair<QPushButton*, void (TfrmPomiar::*)()>>{
             {bKopiuj, &TfrmPomiar::bKopiujClick},
             {bWstaw, &TfrmPomiar::bWstawClick},
             {bOchrony, &TfrmPomiar::bOchronyClick},
             {bMetodyPomiaru, &TfrmPomiar::bMetodyPomiaruClick},
             {bWypadki, &TfrmPomiar::bWypadkiClick},
             {bUwagi, &TfrmPomiar::bUwagiClick},
             {bBadanie, &TfrmPomiar::bBadanieClick},
             {bImport, &TfrmPomiar::bImportClick}})
        connect(b, &QPushButton::clicked, this, db::guard([this, polecenie] { (this->*polecenie)(); }, this));
    connect(cbNastBad, &QCheckBox::clicked, this, db::guard([this] { cbNastBadClick(); }, this));
    // activated() comes from a choice made by the user, not from setCurrentIndex().
    // PokazDaneOgolne() can therefore position the list without cbLabClick() overwriting the
    // stored laboratory name.
    connect(cbLab, qOverload<int>(&QComboBox::activated), this, db::guard([this] { cbLabClick(); }, this));
    connect(dtPomiar, &QDateEdit::dateChanged, this, db::guard([this] { dtPomiarChange(); }, this));
    // The picker beside the date shows the factor's date (the reference date while there is none),
    // whichever way the date came.
    core::PowiazKalendarz(eData, dtPomiar, [] { return DataOdniesienia(); });
    // Only the buttons of the final grade react to clicks. Their Tag property, set in
    // UtworzOceny(), carries the grade itself: 30, 20 or 10.
    for (QRadioButton* rb : {rbOcenaKoncDuze, rbOcenaKoncSrednie, rbOcenaKoncMale})
        connect(rb, &QRadioButton::clicked, this,
                db::guard([this, rb] { rbOcenaKoncClick(rb->property("Tag").toInt()); }, this));
    // Has to come after both page builders, because the list consists of the field pointers they
    // set.
    for (QObject* o : polaSprawdzane()) o->installEventFilter(this);

    // FormCreate of the window: an empty date, the picker in the short date format, the
    // examination button for special factors only, the remembered size.
    eData->clear();
    dtPomiar->setDisplayFormat(core::formatSettings().ShortDateFormat);
    bBadanie->setVisible(core::Opcje().Operacyjni);
    eKodUp->setMinimumWidth(core::Opcje().Operacyjni ? 73 : 120);
    // The default size is set first, so that a remembered one read by the next call can replace
    // it.
    resize(1000, 700);
    core::CzytajRozmiarFormy(this);
}

// Builds six identical grade boxes through the local helper, which hands the three buttons back
// through its reference parameters. Just the final grade can be changed by the user; the other
// five boxes display what the panels or the stored data say.
QWidget* TfrmPomiar::UtworzOceny() {
    auto* panel = new QWidget(Panel5);
    auto* g = new QGridLayout(panel);
    g->setContentsMargins(0, 0, 0, 0);
    auto grupa = [&](const QString& nazwa, const QString& tytul, const QString& rdzen, QRadioButton*& duze,
                     QRadioButton*& srednie, QRadioButton*& male) {
        auto* b = new QGroupBox(tytul, panel);
        b->setObjectName(nazwa);
        auto* l = new QHBoxLayout(b);
        auto radio = [&](const QString& koncowka, const QString& tekst, int tag) {
            auto* r = new QRadioButton(tekst, b);
            // The prefix is what CzyscOceny() searches for, so a name has to keep it. An example
            // of a full name is rbOcenaMzczDuze.
            r->setObjectName(u"rbOcena"_s + rdzen + koncowka);
            // Qt does not let the checked button of an automatically exclusive group be unchecked,
            // yet "no grade" needs all three off. The exclusivity is therefore kept by
            // UstawOceneRyzyka() and gbOcenaClick(), which clear the buttons before they set
            // anything.
            r->setAutoExclusive(false);
            r->setProperty("Tag", tag);
            ustawTlo(r, kKolorPaneli);
            l->addWidget(r);
            return r;
        };
        duze = radio(u"Duze"_s, u"Duże"_s, 30);
        srednie = radio(u"Srednie"_s, u"Średnie"_s, 20);
        male = radio(u"Male"_s, u"Małe"_s, 10);
        return b;
    };
    gbMezczyzni = grupa(u"gbMezczyzni"_s, u"Mężczyźni: "_s, u"Mzcz"_s, rbOcenaMzczDuze, rbOcenaMzczSrednie,
                        rbOcenaMzczMale);
    gbKobiety =
        grupa(u"gbKobiety"_s, u"Kobiety: "_s, u"Kbt"_s, rbOcenaKbtDuze, rbOcenaKbtSrednie, rbOcenaKbtMale);
    gbKobCiez = grupa(u"gbKobCiez"_s, u"Kobiety w ciąży: "_s, u"KbtWC"_s, rbOcenaKbtWCDuze,
                      rbOcenaKbtWCSrednie, rbOcenaKbtWCMale);
    gbMlodociani = grupa(u"gbMlodociani"_s, u"Młodociani: "_s, u"Mldc"_s, rbOcenaMldcDuze, rbOcenaMldcSrednie,
                         rbOcenaMldcMale);
    gbKompLaczna = grupa(u"gbKompLaczna"_s, u"Ocena łączna"_s, u"Komp"_s, rbOcenaKompDuze, rbOcenaKompSrednie,
                         rbOcenaKompMale);
    gbOcena = grupa(u"gbOcena"_s, u"Ocena końcowa"_s, u"Konc"_s, rbOcenaKoncDuze, rbOcenaKoncSrednie,
                    rbOcenaKoncMale);
    // Grades of the groups and the combined grade are shown only.
    for (QGroupBox* b : {gbMezczyzni, gbKobiety, gbKobCiez, gbMlodociani, gbKompLaczna})
        for (QRadioButton* r : b->findChildren<QRadioButton*>())
            r->setEnabled(false);
    g->addWidget(gbMezczyzni, 0, 0);
    g->addWidget(gbKobiety, 0, 1);
    g->addWidget(gbKobCiez, 1, 0);
    g->addWidget(gbMlodociani, 1, 1);
    g->addWidget(gbKompLaczna, 2, 0);
    g->addWidget(gbOcena, 2, 1);

    lNastBad = new QLabel(u"Termin następnego badania:"_s, panel);
    lNastBad->setObjectName(u"lNastBad"_s);
    eNastBad = edycja(panel, u"eNastBad"_s, 10);
    // The date can be typed only while cbNastBad is checked; PokazDaneOgolne() sets this again for
    // the factor shown.
    eNastBad->setReadOnly(true);
    ustawTlo(eNastBad, kKolorTerminuProgramu);
    cbNastBad = new QCheckBox(u"własny termin"_s, panel);
    cbNastBad->setObjectName(u"cbNastBad"_s);
    g->addWidget(lNastBad, 3, 0, 1, 2);
    g->addWidget(eNastBad, 4, 0);
    g->addWidget(cbNastBad, 4, 1);
    return panel;
}

QWidget* TfrmPomiar::UtworzStroneOgolna() {
    auto* s = new QWidget;
    s->setObjectName(u"TabSheet2"_s);
    auto* g = new QGridLayout(s);
    int w = 0;
    // Adds one labelled row and moves the shared row counter on. A single field spans columns 1
    // and 2, a pair takes one column each. The label is returned for the row whose caption changes
    // later, that of the exposure time.
    auto wiersz = [&](const QString& etykieta, QWidget* pole, QWidget* drugie = nullptr) {
        auto* l = new QLabel(etykieta, s);
        g->addWidget(l, w, 0);
        g->addWidget(pole, w, 1, 1, drugie ? 1 : 2);
        if (drugie) g->addWidget(drugie, w, 2);
        ++w;
        return l;
    };
    eData = edycja(s, u"eData"_s, 10);
    dtPomiar = new QDateEdit(s);
    dtPomiar->setObjectName(u"dtPomiar"_s);
    dtPomiar->setCalendarPopup(true);
    core::UstawZakresDat(dtPomiar);
    wiersz(u"Data pomiaru:"_s, eData, dtPomiar);
    eCzasEksp = edycja(s, u"eCzasEksp"_s, 20);
    lCzasEksp = wiersz(u"Czas ekspozycji "_s, eCzasEksp);
    lCzasEksp->setObjectName(u"lCzasEksp"_s);
    cbLab = new QComboBox(s);
    cbLab->setObjectName(u"cbLab"_s);
    eNazwLab = edycja(s, u"eNazwLab"_s, 150);
    wiersz(u"Laboratorium:"_s, cbLab, eNazwLab);
    eKto = edycja(s, u"eKto"_s, 50);
    wiersz(u"Kto wykonał:"_s, eKto);
    eKodUp = edycja(s, u"eKodUp"_s, 20);
    wiersz(u"Kod uprawnień:"_s, eKodUp);
    eMiejsce = edycja(s, u"eMiejsce"_s, 180);
    wiersz(u"Miejsce pomiaru:"_s, eMiejsce);
    eZrodloZagr = edycja(s, u"eZrodloZagr"_s, 160);
    wiersz(u"Źródło zagrożenia:"_s, eZrodloZagr);
    eAparatura = edycja(s, u"eAparatura"_s, 100);
    wiersz(u"Aparatura:"_s, eAparatura);
    eOpisPracy = edycja(s, u"eOpisPracy"_s, 200);
    wiersz(u"Opis pracy:"_s, eOpisPracy);
    cbPracow = new QComboBox(s);
    cbPracow->setObjectName(u"cbPracow"_s);
    cbPracow->setEditable(true);
    // Typed text must not become a new list entry: the position in this list is used as the index
    // into m_zatrudnieni when the person is stored, and an extra entry would break that match.
    cbPracow->setInsertPolicy(QComboBox::NoInsert);
    wiersz(u"Pracownik:"_s, cbPracow);
    mmOchrPom = memo(s, u"mmOchrPom"_s);
    g->addWidget(mmOchrPom, w++, 0, 1, 3);

    auto* polecenia = new QGridLayout;
    bDanePom = przycisk(s, u"bDanePom"_s, u"Dane &Pomiarowe"_s);
    bWydrPPom = przycisk(s, u"bWydrPPom"_s, u"Wy&druk Karty Pełny"_s);
    bWydrSPom = przycisk(s, u"bWydrSPom"_s, u"Wydruk Karty &Skrócony"_s);
    bKopiuj = przycisk(s, u"bKopiuj"_s, u"Kopiuj"_s);
    bWstaw = przycisk(s, u"bWstaw"_s, u"Wstaw"_s);
    cbDaneOg = new QCheckBox(u"dane ogólne"_s, s);
    cbDaneOg->setObjectName(u"cbDaneOg"_s);
    cbDanePom = new QCheckBox(u"dane pomiar."_s, s);
    cbDanePom->setObjectName(u"cbDanePom"_s);
    bOchrony = przycisk(s, u"bOchrony"_s, u"Ś&rodki ochrony ..."_s);
    bMetodyPomiaru = przycisk(s, u"bMetodyPomiaru"_s, u"Me&tody pomiaru ..."_s);
    bWypadki = przycisk(s, u"bWypadki"_s, u"&Wypadki i choroby zaw."_s);
    bUwagi = przycisk(s, u"bUwagi"_s, u"Dodatkowe &Info"_s);
    bBadanie = przycisk(s, u"bBadanie"_s, u"Badanie"_s);
    bImport = przycisk(s, u"bImport"_s, u"Importuj"_s);
    bImport->hide();
    polecenia->addWidget(bDanePom, 0, 0);
    polecenia->addWidget(bWydrPPom, 0, 1);
    polecenia->addWidget(bWydrSPom, 0, 2);
    polecenia->addWidget(bKopiuj, 1, 0);
    polecenia->addWidget(bWstaw, 1, 1);
    polecenia->addWidget(cbDaneOg, 1, 2);
    polecenia->addWidget(cbDanePom, 1, 3);
    polecenia->addWidget(bOchrony, 2, 0);
    polecenia->addWidget(bMetodyPomiaru, 2, 1);
    polecenia->addWidget(bWypadki, 2, 2);
    polecenia->addWidget(bUwagi, 2, 3);
    polecenia->addWidget(bBadanie, 3, 0);
    polecenia->addWidget(bImport, 3, 1);
    g->addLayout(polecenia, w++, 0, 1, 3);
    // The command buttons start disabled. They are enabled later through Wlacz(), which lets
    // through only those named in oferowanePolecenia().
    for (auto* b : s->findChildren<core::TBitBtnWithColor*>())
        b->setEnabled(false);
    return s;
}

// ---------------------------------------------------------------------------------------------
// Opening and closing

namespace {
// Runs a step of every family that has it.
template <class F> void krokiRodzin(F&& Krok) {
    // Without a registry there are no families to ask and the step is left out. A family may leave
    // a hook empty, which is why each caller tests the hook before calling it.
    if (!FamilyRegistry::exists()) return;
    for (const FamilyRegistry::SessionWindowHooks& h : FamilyRegistry::current().sessionWindowHooks())
        Krok(h);
}
} // namespace

// Runs the whole life of the window for one session and returns the code given to done(). When
// Otworz() refuses, the result is mrNone and nothing is executed or closed.
int TfrmPomiar::WykonajForm(TSesjaPom* S) {
    if (!Otworz(S)) return core::mrNone;
    int Wynik = exec();
    // QDialog uses its own Rejected value when it ends without a code from done(). It is
    // translated, so that callers and Zakoncz() deal with the codes of core alone.
    if (Wynik == QDialog::Rejected) Wynik = core::mrCancel;
    Zakoncz(Wynik);
    return Wynik;
}

// Prepares the window for S and tells whether it may be shown: false for a null session and for
// one without measurements. Both pointers are set before the null test, so a refused call does not
// leave the previous session in them.
bool TfrmPomiar::Otworz(TSesjaPom* S) {
    Sesja = S;
    Stanowisko = S ? S->Stanowisko : nullptr;
    m_pominiete = false;
    if (!S) return false;
    QString Skrot;
    {
        db::Transaction Tr(core::DajBazeDanych());
        db::Query q(Tr, u"SELECT SkrotNazwa FROM OStrukt WHERE Id = :Id"_s);
        q.bind(u"Id"_s, S->IdStan).exec();
        if (q.next()) Skrot = q.value(0).toString();
        // A reference to the session's own list, not a copy. It is used below while the names are
        // gathered and the rows built, so nothing in this block may reload the session's
        // measurements.
        auto& Pomiary = S->DajListePom(Tr);
        Tr.commit();
        setWindowTitle(u"Sesja pomiarowa - "_s + S->Nazwa + u" / Stanowisko - "_s + Skrot);

        // The sorted list of the session's measurements.
        QStringList Nazwy;
        for (const auto& P : Pomiary)
            Nazwy << P->DajNazweCzynn();
        // While rows are added the list would report a new current row, and lbCzynnikiClick()
        // would run before the grid and the laboratories are ready. It is called explicitly
        // further down instead.
        const QSignalBlocker b(lbCzynniki);
        lbCzynniki->clear();
        // Each i indexes the names and the measurements alike. If the order is {1, 0}, row 0 gets
        // the name and the factor id of Pomiary[1], so a row number must not be used as an index
        // into the session's list.
        for (int i : core::kolejnoscWgTekstu(Nazwy)) {
            auto* it = new QListWidgetItem(Nazwy[i], lbCzynniki);
            // The factor's id: the measurement is looked up in the session, never kept as an address.
            it->setData(Qt::UserRole, Pomiary[size_t(i)]->DajIdCzynn());
        }
        lbCzynniki->setCurrentRow(0);
    }
    if (lbCzynniki->count() == 0) {
        ui::prompter().warning(
            u"Uwaga"_s,
            u" Pusta sesja! W chwili jej utworzenia ze stanowiskiem nie były związane żadne czynniki!"_s,
            this);
        return false;
    }
    // Nothing of the previous session stays in the families' working state.
    if (FamilyRegistry::exists()) FamilyRegistry::current().sessionOpened();
    // Cleared before the first lbCzynnikiClick(), which would otherwise write the fields still on
    // the window into a measurement before showing the first factor.
    BiezPomiar = nullptr;
    OkresBadan = -1;
    WypelnijWartWprowadzone();
    OdswiezChemPyly();
    CzytajZatrudnionych(S->IdStan, S->Data);
    // The laboratories must be listed before the first factor is shown: PokazDaneOgolne() looks
    // for its IdLab in cbLab, and ZapiszDaneOgolne() later turns the laboratory name back into an
    // id with the same list, storing 0 when it is not found.
    CzytajLaboratoria();
    lbCzynnikiClick();
    SprawdzNiepewnosc = false;
    FormActivate();
    return true;
}

// Takes the window out of the session. Any result other than mrOk withdraws the combined sums and
// reads the session again. After mrOk the reading is repeated only if ZapiszSesje() left out a
// measurement for lack of rights, since its edited values are still in memory.
void TfrmPomiar::Zakoncz(int Wynik) {
    if (Wynik != core::mrOk && Sesja) CzyscSumyKrotn();
    if ((Wynik != core::mrOk || m_pominiete) && Sesja) {
        // The pointer and the list are dropped first, so that neither refers to a measurement
        // while the session's data are being replaced.
        BiezPomiar = nullptr;
        WyczyscListy();
        // Everything not stored is dropped: the session is read again.
        db::guarded(
            [this] {
                db::Transaction Tr(core::DajBazeDanych());
                Sesja->DBReadPomSesji(Tr);
                Tr.commit();
            },
            this);
    }
    BiezPomiar = nullptr;
    WyczyscListy();
    m_zatrudnieni.clear();
    {
        const QSignalBlocker b(cbPracow);
        cbPracow->clear();
    }
    {
        const QSignalBlocker b(cbLab);
        cbLab->clear();
    }
    // The panels first leave the page layouts and then go back to their forms. The closing hooks
    // run last, when the window no longer holds any borrowed panel.
    OdlozPanele();
    OddajPanele();
    krokiRodzin([this](const FamilyRegistry::SessionWindowHooks& h) {
        if (h.closed) h.closed(*this);
    });
}

void TfrmPomiar::WyczyscListy() {
    // Clearing the list changes the current row; with the signal let through, lbCzynnikiClick()
    // would run in the middle of closing.
    const QSignalBlocker b(lbCzynniki);
    lbCzynniki->clear();
    // Column 0 with the row titles stays, the factor columns go.
    sgWartWprowadzone->setColumnCount(1);
}

void TfrmPomiar::FormActivate() {
    bool Wstrzymane = false;
    krokiRodzin([&](const FamilyRegistry::SessionWindowHooks& h) {
        // One family holding the activation is enough; after the first that does, the others are
        // not asked.
        Wstrzymane = Wstrzymane || (h.activationHeld && h.activationHeld());
    });
    if (Wstrzymane) return;
    // The titles are written again at every activation. setItem() takes ownership of the new item
    // and deletes the one it replaces.
    for (int r = 0; r < kWierszy; ++r)
        sgWartWprowadzone->setItem(r, 0, new QTableWidgetItem(tytulyWierszy()[r]));
    pcDanePom->setCurrentIndex(0);
    ui::setHelpContext(this, KontekstPomocy);
    // The data module may not exist, and a failed reading of the footer is handled by the guard,
    // so neither prevents the window from opening.
    if (core::TDataMod* dm = core::DataMod())
        db::guarded([dm] { core::Opcje().StopkaOg = dm->DajStopkeOg(); }, this);
}

void TfrmPomiar::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    m_pokazane = true;
}

void TfrmPomiar::closeEvent(QCloseEvent* e) {
    // The close box: the question below decides.
    e->ignore();
    reject();
}

// Reached from the close box and also from the Escape key, which QDialog passes here. Any answer
// other than Yes leaves the window open. The cancel button does not come this way: it ends at
// once, without the question, and with mrIgnore.
void TfrmPomiar::reject() {
    if (ui::prompter().yesNo(u"Zamknąć okno ?"_s, u"Nie zapamiętane zmiany, czy zamknąć okno ?"_s,
                             ui::Answer::Yes, this) != ui::Answer::Yes)
        return;
    done(core::mrCancel);
}

void TfrmPomiar::bAnulujClick() {
    done(core::mrIgnore);
}

void TfrmPomiar::bOKClick() {
    // Reads the fields of the factor shown into its measurement. An exposure time that cannot be
    // accepted raises an exception here, so the guard around the click ends the whole operation
    // before anything is written.
    lbCzynnikiClick();
    krokiRodzin([this](const FamilyRegistry::SessionWindowHooks& h) {
        if (h.okPressed) h.okPressed(*this, BiezPomiar);
    });
    // Moves the selection through the factors that share a combined sum, so it has to follow the
    // read-back above and precede the storing below.
    ZapiszSumyKrotn();
    // A user who may only read every factor of the session has nothing to store: told so, the
    // window closes as without storing and the session is read again.
    int Najwyzsze = core::pdBrak;
    // Looks for the strongest right among the factors of the session, starting from none. One
    // factor that the user may change is enough to go on; ZapiszSesje() then leaves out those that
    // may not be changed.
    for (const auto& P : Sesja->Pomiary())
        Najwyzsze = std::max(Najwyzsze, PrawoCzynnika(*P));
    if (!core::SprawdzPrawoZapisu(Najwyzsze, this)) {
        done(core::mrIgnore);
        return;
    }
    if (!ZapiszSesje()) {
        // The window stays open with everything typed; the combined-exposure lists are rebuilt.
        CzyscSumyKrotn();
        OdswiezChemPyly();
        return;
    }
    done(core::mrOk);
}

bool TfrmPomiar::ZapiszSesje() {
    // Only the measurements of factor groups the user may change are written; a user who may
    // change none of them writes nothing.
    // Only the measurements of factor groups the user may change are written; what the others
    // hold in memory is read again when the window closes.
    auto Zapisac = [this](const TGenPomCzynnika& P) { return core::PelnePrawo(PrawoCzynnika(P)); };
    // Worked out anew at each attempt, because Zakoncz() uses it after a successful store to
    // decide whether the session must be read again.
    m_pominiete = false;
    for (const auto& P : Sesja->Pomiary())
        m_pominiete = m_pominiete || !Zapisac(*P);
    return db::guarded(
        [&] {
            // The staff data, the session and the removal of Stanowisko's changes share one
            // transaction with the commit as its last step. An exception in any of them leaves the
            // commit unreached, and the false result keeps the window open in bOKClick().
            db::Transaction Tr(core::DajBazeDanych());
            ZapiszZatrudnienie(Tr, Sesja->Data);
            Sesja->DBUpdateSesje(Tr, Zapisac);
            if (Sesja->MoznaKas && Stanowisko) Stanowisko->KasujZmStrZatr(Tr);
            Tr.commit();
        },
        this);
}

// Calls the enter and leave methods of the watched fields and then passes the event on to QDialog,
// so the fields still react as usual. The edit and the picker of the date share eDataExit(),
// whichever of them is left.
bool TfrmPomiar::eventFilter(QObject* Obiekt, QEvent* Zdarzenie) {
    const QEvent::Type t = Zdarzenie->type();
    if (Obiekt == eData) {
        // A click: the edit has the focus (and has taken the entered text) by then.
        if (t == QEvent::MouseButtonRelease) db::guarded([this] { eDataClick(); }, this);
        if (t == QEvent::FocusIn) eDataEnter();
        if (core::OpuszczaPole(Zdarzenie)) eDataExit();
    } else if (Obiekt == dtPomiar) {
        if (t == QEvent::FocusIn) dtPomiarEnter();
        if (core::OpuszczaPole(Zdarzenie)) eDataExit();
    } else if (Obiekt == eCzasEksp) {
        if (core::OpuszczaPole(Zdarzenie)) db::guarded([this] { eCzasEkspExit(); }, this);
    } else if (Obiekt == eNastBad) {
        if (core::OpuszczaPole(Zdarzenie)) db::guarded([this] { eNastBadExit(); }, this);
    } else if (Obiekt == cbPracow) {
        if (core::OpuszczaPole(Zdarzenie)) cbPracowExit();
    } else if (Obiekt == gbOcena && t == QEvent::MouseButtonRelease) {
        // A click on the box itself, not on one of its buttons.
        db::guarded([this] { gbOcenaClick(); }, this);
    }
    return QDialog::eventFilter(Obiekt, Zdarzenie);
}

// ---------------------------------------------------------------------------------------------
// The factor list, the grid and the pages

TGenPomCzynnika* TfrmPomiar::Wybrany() const {
    return PomiarWiersza(lbCzynniki->currentRow());
}

// Goes from the row to the factor id kept in the item, and from the id to the session. The result
// is null for a row outside the list, with no session, or for an id the session does not know, so
// callers have to test it.
TGenPomCzynnika* TfrmPomiar::PomiarWiersza(int Wiersz) const {
    const QListWidgetItem* it = lbCzynniki->item(Wiersz);
    return it && Sesja ? Sesja->ZnajdzPomiar(it->data(Qt::UserRole).toInt()) : nullptr;
}

// A measurement without SpecCzynnik has no access group to ask about and counts as having no right
// at all.
int TfrmPomiar::PrawoCzynnika(const TGenPomCzynnika& Pom) const {
    return Pom.SpecCzynnik ? core::Prawa().DajPrawoCzynnika(Pom.SpecCzynnik->GrupaDostep) : core::pdBrak;
}

// List row i belongs to grid column i + 1, because column 0 carries the titles. This shift is used
// wherever the list and the grid are kept in step.
void TfrmPomiar::WypelnijWartWprowadzone() {
    sgWartWprowadzone->setColumnCount(lbCzynniki->count() + 1);
    for (int i = 0; i < lbCzynniki->count(); ++i)
        if (const TGenPomCzynnika* P = PomiarWiersza(i)) WypelnijKolumne(i + 1, *P);
}

void TfrmPomiar::WypelnijKolumne(int Kolumna, const TGenPomCzynnika& P) {
    db::Database& Baza = core::DajBazeDanych();
    // Without any right to the factor the three result rows stay blank, while the descriptive rows
    // are still filled in.
    const bool Wyniki = PrawoCzynnika(P) != core::pdBrak;
    // The order has to follow tytulyWierszy(), and the count has to equal kWierszy.
    const QStringList Teksty{P.DajGrupeCzynn(),
                             P.DajNazweWyswCzynn(),
                             P.DajNazweParamIJedn(),
                             P.DajMiejscePom(),
                             P.DajMetodyPom(),
                             P.DajCzasEksp(),
                             Wyniki ? P.DajWynikPom() : QString(),
                             Wyniki ? P.DajWynikNDS() : QString(),
                             Wyniki ? P.DajWynikKrotn() : QString(),
                             P.DajZrodloZagr(),
                             P.DajOchrZb(),
                             P.DajOchrOsob(),
                             P.DajKtoWykonal(),
                             P.DajDatePom(),
                             P.DajWypadkiChor(Baza),
                             P.DajOceneKonc()};
    for (int r = 0; r < kWierszy; ++r)
        sgWartWprowadzone->setItem(r, Kolumna, new QTableWidgetItem(Teksty[r]));
}

// Finds the column by the displayed name, which WypelnijKolumne() puts in row 1, and fills it
// again. The memo beside the grid is emptied, since it may hold the text of a cell that has just
// been replaced.
void TfrmPomiar::OdswiezWartWprowadzone(TGenPomCzynnika* Pom) {
    if (!Pom) return;
    const QString Nazwa = Pom->DajNazweWyswCzynn();
    for (int k = 1; k < sgWartWprowadzone->columnCount(); ++k) {
        const QTableWidgetItem* it = sgWartWprowadzone->item(1, k);
        if (it && it->text() == Nazwa) {
            WypelnijKolumne(k, *Pom);
            break;
        }
    }
    mmGridTxt->clear();
}

void TfrmPomiar::sgWartWprowadzoneClick() {
    // The item is used only before the list row changes: that change refills a grid column and so
    // deletes the items in it.
    const QTableWidgetItem* it = sgWartWprowadzone->currentItem();
    mmGridTxt->setPlainText(it ? doMemo(it->text()) : QString());
    const int Kolumna = sgWartWprowadzone->currentColumn();
    // Column 0 selects nothing, since it holds titles. A click in column 3 while row 0 is current
    // sets list row 2, and the change of row then shows that factor.
    if (Kolumna >= 1 && Kolumna != lbCzynniki->currentRow() + 1 && Kolumna <= lbCzynniki->count())
        lbCzynniki->setCurrentRow(Kolumna - 1);
}

void TfrmPomiar::pcDanePomChange() {
    // Switching pages also happens while the window is being emptied; with no session or an empty
    // list there is no factor to read back.
    if (!Sesja || lbCzynniki->count() == 0) return;
    // Changing the page reads the fields into the measurement. The selected factor is normally the
    // one shown, so lbCzynnikiClick() then returns before it rebuilds the panels.
    lbCzynnikiClick();
    ui::setHelpContext(this, pcDanePom->currentIndex() == 0 ? KontekstPomocy : m_kontekstStron);
}

// Serves a change of row, a change of page, the OK button and ZapiszSumyKrotn(). It first reads
// the window back into BiezPomiar; if the selection is still the same factor it stops there,
// otherwise it shows the new one. Exceptions from the read-back pass to the caller.
void TfrmPomiar::lbCzynnikiClick() {
    DataZmieniona = false;
    SprawdzNiepewnosc = false;
    TGenPomCzynnika* N = Wybrany();
    if (!N) return;
    // The measurement shown is read back first: when that fails, nothing of the window has moved
    // to the other factor yet (the list goes back to the one shown).
    if (BiezPomiar) {
        ZapiszDaneOgolne(*BiezPomiar);
        if (TGenCzynnik* K = BiezPomiar->DajCzynnik()) K->ZczytajTabyDlaCzynnika(*BiezPomiar);
        OdswiezWartWprowadzone(BiezPomiar);
    }
    mmCzynnik->setPlainText(lbCzynniki->currentItem()->text());
    const int Kolumna = lbCzynniki->currentRow() + 1;
    if (sgWartWprowadzone->currentColumn() != Kolumna) {
        // The grid follows the list here. The blocker keeps the change of cell from being reported
        // as if the user had made it.
        const QSignalBlocker b(sgWartWprowadzone);
        sgWartWprowadzone->setCurrentCell(0, Kolumna);
    }
    TGenCzynnik* Rodzaj = N->DajCzynnik();
    // Set even when the factor stays the same, since the visibility of the exposure time and the
    // help context are chosen by this class name.
    m_klasaRodzaju = Rodzaj ? Rodzaj->ClassName() : QString();
    // From here on the window is rebuilt, which is needed only for a different measurement.
    if (N == BiezPomiar) return;

    // The families are told while BiezPomiar still names the factor being left; at the first
    // showing in a session it is null.
    krokiRodzin([this, N](const FamilyRegistry::SessionWindowHooks& h) {
        if (h.selectionChanging) h.selectionChanging(*this, BiezPomiar, *N);
    });
    BiezPomiar = N;
    CzyscOceny();
    QList<QGroupBox*> Panele;
    if (Rodzaj)
        Panele = Rodzaj->DajTabyDlaCzynnika(
            *N, [this](int M, int K, int KC, int Ml, core::TDateTime T) { UstawOcenyGrup(M, K, KC, Ml, T); });
    LiczbaPaneli = int(Panele.size());
    // The stored grades and fields go on the window before OdswiezForm(), so a kind that rates
    // again can replace the grades through the callback. The stored final grade is then put back,
    // unless it is -1.
    PokazDaneOgolne(*N);
    if (Rodzaj) Rodzaj->OdswiezForm(*N);
    if (N->OcenaKonc != -1)
        UstawOceneRyzyka(rbOcenaKoncMale, rbOcenaKoncSrednie, rbOcenaKoncDuze, gbOcena, N->OcenaKonc);
    // The panels of the previous factor are put away before the new ones are placed. A kind that
    // uses the same panel for several factors gets it moved off the page and straight back.
    OdlozPanele();
    PokazPanele(Panele, true);
    UstawCzasEkspWidoczny(*N);
    UkryjStronyPoPanelach();
    // Tells cbMierzonyClick() that the window, not the user, calls it: the controls are set by the
    // check box, but the date is not checked and no values are recalculated.
    m_przezOkno = true;
    cbMierzonyClick();
    krokiRodzin([this, N](const FamilyRegistry::SessionWindowHooks& h) {
        if (h.measurementShown) h.measurementShown(*this, *N);
    });
    UstawKolorTerminu(false);
    const int R = PrawoCzynnika(*N);
    // The rights come after cbMierzonyClick(), which enables the pages by the check box alone. In
    // the opposite order it would open again what the rights had locked.
    UstawPrawaStron(R);
    cbNastBad->setVisible(R != core::pdBrak);
    cbNastBad->setEnabled(core::PelnePrawo(R));
    if (!core::PelnePrawo(R)) eNastBad->setReadOnly(true);
    m_kontekstStron = entryPagesHelpContext(N->DajIdCzynn(), m_klasaRodzaju);
    cbMierzony->setEnabled(core::PelnePrawo(R));
}

// Moves the panels from the pages to smietnik without giving them back. Their original owners stay
// recorded in m_pozyczone, so the next factor can reuse them.
void TfrmPomiar::OdlozPanele() {
    for (int i = 0; i < MaksPaneli; ++i) {
        pcDanePom->setTabText(i + 1, QString());
        for (QGroupBox* g : ts[i]->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly)) {
            ts[i]->layout()->removeWidget(g);
            g->setParent(smietnik);
            g->hide();
        }
    }
}

void TfrmPomiar::PokazPanele(const QList<QGroupBox*>& Panele, bool Wysrodkuj) {
    for (int i = 0; i < Panele.size() && i < MaksPaneli; ++i) {
        QGroupBox* P = Panele[i];
        // An empty place in the list is skipped, but the panels after it keep their page numbers.
        if (!P) continue;
        bool Znany = false;
        for (const Pozyczony& p : m_pozyczone)
            Znany = Znany || p.Panel == P;
        // The panel goes back to its form when the window is done with it.
        if (!Znany) m_pozyczone.append({P, P->parentWidget()});
        auto* l = static_cast<QGridLayout*>(ts[i]->layout());
        P->setParent(ts[i]);
        if (Wysrodkuj)
            l->addWidget(P, 0, 0, Qt::AlignCenter);
        else
            l->addWidget(P, 0, 0);
        // setParent() hides a widget, so it has to be shown again on its new page.
        P->show();
        pcDanePom->setTabText(i + 1, P->title());
        pcDanePom->setTabVisible(i + 1, true);
    }
    pcDanePom->setCurrentIndex(0);
    // Pages rebuilt while the tab widget was switching pages (the date left by a click on a tab)
    // would leave the page of that click shown under the first tab: once the switch is done, the
    // page shown is the marked tab's.
    QTimer::singleShot(0, this, [this] {
        auto* Stos = pcDanePom->findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
        if (Stos && Stos->currentIndex() != pcDanePom->currentIndex())
            Stos->setCurrentIndex(pcDanePom->currentIndex());
    });
}

// Puts Nowy on the page where Obecny stands, for a kind that changes its panel while its factor is
// shown. Returns false, changing nothing, when either is null, both are the same or Obecny is on
// none of the pages.
bool TfrmPomiar::ZamienPanel(QGroupBox* Obecny, QGroupBox* Nowy) {
    if (!Obecny || !Nowy || Obecny == Nowy) return false;
    for (int i = 0; i < MaksPaneli; ++i) {
        if (Obecny->parentWidget() != ts[i]) continue;
        QPointer<QWidget> Wlasciciel;
        bool Znany = false;
        for (const Pozyczony& p : m_pozyczone) {
            if (p.Panel == Obecny) Wlasciciel = p.Wlasciciel;
            Znany = Znany || p.Panel == Nowy;
        }
        // The parent has to be noted before setParent() below replaces it.
        if (!Znany) m_pozyczone.append({Nowy, Nowy->parentWidget()});
        ts[i]->layout()->removeWidget(Obecny);
        Obecny->hide();
        // The panel taken off goes back to its recorded owner; if none is recorded, or the owner
        // is already gone, smietnik takes it.
        Obecny->setParent(Wlasciciel ? Wlasciciel.data() : smietnik);
        Nowy->setParent(ts[i]);
        static_cast<QGridLayout*>(ts[i]->layout())->addWidget(Nowy, 0, 0, Qt::AlignCenter);
        Nowy->show();
        pcDanePom->setTabText(i + 1, Nowy->title());
        return true;
    }
    return false;
}

// Returns each borrowed panel to the form it came from and forgets the loans. Both pointers are
// tested because a panel or its form may have been destroyed during the loan.
void TfrmPomiar::OddajPanele() {
    for (const Pozyczony& p : m_pozyczone) {
        if (!p.Panel) continue;
        p.Panel->hide();
        if (p.Wlasciciel)
            p.Panel->setParent(p.Wlasciciel);
        else
            delete p.Panel; // its form is gone: nobody else would free it
    }
    m_pozyczone.clear();
}

void TfrmPomiar::UkryjStronyPoPanelach() {
    // Tab number i carries panel number i. With LiczbaPaneli equal to 2, tabs 1 and 2 are visible
    // and the rest hidden. The second condition keeps smietnik, which follows the last page,
    // hidden even if a kind reports more panels than there are pages.
    for (int i = 1; i < pcDanePom->count(); ++i)
        pcDanePom->setTabVisible(i, i <= LiczbaPaneli && i <= MaksPaneli);
}

void TfrmPomiar::UstawCzasEkspWidoczny(const TGenPomCzynnika& Pom) {
    // The field is hidden only for a kind whose flags say it has no exposure time; a measurement
    // without a kind keeps it. The flags are looked up by m_klasaRodzaju, which must already
    // belong to this measurement.
    const bool Widoczny = !(factorKindFlags(m_klasaRodzaju) & kfBezCzasuEksp) || !Pom.DajCzynnik();
    lCzasEksp->setVisible(Widoczny);
    eCzasEksp->setVisible(Widoczny);
}

// This only takes away: with no right the panel pages are hidden, with the right to read they stay
// visible but disabled, and with a higher right nothing changes. It therefore has to run after the
// steps that show and enable the pages.
void TfrmPomiar::UstawPrawaStron(int Prawo) {
    for (int i = 1; i < pcDanePom->count(); ++i) {
        if (Prawo == core::pdBrak) pcDanePom->setTabVisible(i, false);
        if (Prawo == core::pdOdczyt) UstawDostepnosc(pcDanePom->widget(i), false);
    }
}

// Turns a request to enable a command button into disabling when its object name is not in
// oferowanePolecenia(). bUwagi is listed, so it is enabled as asked. The OK and cancel buttons and
// other kinds of controls are set exactly as requested.
void TfrmPomiar::Wlacz(QWidget* Kontrolka, bool Wlaczony) {
    if (qobject_cast<core::TBitBtnWithColor*>(Kontrolka) && Kontrolka != bOK && Kontrolka != bAnuluj &&
        !oferowanePolecenia().contains(Kontrolka->objectName()))
        Wlaczony = false;
    Kontrolka->setEnabled(Wlaczony);
}

void TfrmPomiar::UstawDostepnosc(QWidget* Kontener, bool Wlaczony) {
    if (!Kontener) return;
    for (QWidget* w : Kontener->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // A group box is not disabled itself, only its contents are.
        if (qobject_cast<QGroupBox*>(w)) {
            UstawDostepnosc(w, Wlaczony);
        } else if (w == sgWartWprowadzone) {
            continue;
        } else if (w->metaObject() == &QWidget::staticMetaObject ||
                   w->metaObject() == &QFrame::staticMetaObject || qobject_cast<QTableWidget*>(w)) {
            // A panel or a grid: enabled, its contents too, written grey while disabled.
            Wlacz(w, Wlaczony);
            ustawKolorTekstu(w, Wlaczony ? ui::clWindowText : ui::clGray);
            UstawDostepnosc(w, Wlaczony);
        } else {
            Wlacz(w, Wlaczony);
        }
    }
}

// Opens or locks the pages according to the check box. m_przezOkno tells who called and is cleared
// after use, so it describes one call only.
void TfrmPomiar::cbMierzonyClick() {
    TGenPomCzynnika* M = BiezPomiar;
    const bool PrzezUzytkownika = !m_przezOkno;
    if (cbMierzony->isChecked()) {
        // Checked only when the user ticks the box and a date is entered, so simply moving through
        // the factors does not ask about dates.
        if (PrzezUzytkownika && !eData->text().isEmpty() && Sesja)
            SprawdzDateOswietl(true, Sesja->Data, core::toDateTime(core::StrToDate(eData->text())));
        for (int i = 0; i < pcDanePom->count(); ++i) {
            // The pages are enabled wholesale, and then the kind may lock some of its own controls
            // again. UstawPrzyciski() comes after the loop because it narrows the result further
            // by status and rights.
            UstawDostepnosc(pcDanePom->widget(i), true);
            if (i > 0 && M && M->DajCzynnik()) M->DajCzynnik()->UstawFormPoOdblok(*M);
        }
        if (PrzezUzytkownika && Sesja && Sesja->MoznaKas && M && M->DajCzynnik()) {
            M->DajCzynnik()->UaktWartDopPom(*M);
            M->DajCzynnik()->OdswiezForm(*M);
        }
        UstawPrzyciski();
    } else {
        for (int i = 0; i < pcDanePom->count(); ++i)
            UstawDostepnosc(pcDanePom->widget(i), false);
    }
    m_przezOkno = false;
    const bool Mierzony = cbMierzony->isChecked();
    Wlacz(bKopiuj, Mierzony);
    Wlacz(bWstaw, Mierzony);
    // The box decides over the card and printing buttons too: a factor not measured in this
    // session has none of them available.
    if (!Mierzony)
        for (QWidget* b : {static_cast<QWidget*>(bDanePom), static_cast<QWidget*>(bWydrPPom),
                           static_cast<QWidget*>(bWydrSPom)})
            b->setEnabled(false);
}

// Narrows what cbMierzonyClick() has enabled. The card status comes first, then the rights; the
// right checks only disable, so a button stays available only if none of the conditions objects.
void TfrmPomiar::UstawPrzyciski() {
    TGenPomCzynnika* N = Wybrany();
    if (!N) return;
    TGenCzynnik* Rodzaj = N->DajCzynnik();
    // With Status 2 or 3 the card can be printed and the entry panels are locked; with another
    // status it is the reverse. The general data on tab 0 are not affected by this.
    const bool Szczegolowe = N->Status == 2 || N->Status == 3;
    Wlacz(bWydrPPom, Szczegolowe);
    Wlacz(bWydrSPom, Szczegolowe);
    for (int i = 1; i < pcDanePom->count(); ++i)
        UstawDostepnosc(pcDanePom->widget(i), !Szczegolowe);
    // Called after the general enabling, so that the kind has the last word over the controls of
    // its own panel.
    if (Rodzaj) {
        if (Szczegolowe)
            Rodzaj->UstawFormPoZablok(*N);
        else
            Rodzaj->UstawFormPoOdblok(*N);
    }
    // A factor without a detail card, or without a card editor of its family.
    const bool Karta = Rodzaj && Rodzaj->MaKarteSzczeg(*N) && FamilyRegistry::exists() &&
                       FamilyRegistry::current().cardEditor(N->DajIdCzynn(), N->DajWersjeKarty());
    if (!Karta) bDanePom->setEnabled(false);
    const core::TPrawaDostepu& P = core::Prawa();
    if (P.WKARTPOMP == core::pdBrak) bWydrPPom->setEnabled(false);
    if (P.WKARTPOMS == core::pdBrak) bWydrSPom->setEnabled(false);
    const int R = PrawoCzynnika(*N);
    if (R == core::pdBrak)
        for (QWidget* b : {static_cast<QWidget*>(bDanePom), static_cast<QWidget*>(bWydrPPom),
                           static_cast<QWidget*>(bWydrSPom)})
            b->setEnabled(false);
    // Without the full right the general data are locked as well, and cbDanePom is cleared so that
    // it does not stay ticked while it cannot be changed.
    if (!core::PelnePrawo(R)) {
        cbDanePom->setChecked(false);
        cbDanePom->setEnabled(false);
        for (QWidget* w :
             std::initializer_list<QWidget*>{eData, eKto, eKodUp, eNazwLab, eCzasEksp, eZrodloZagr, eMiejsce,
                                             eOpisPracy, eAparatura, cbPracow, dtPomiar, cbLab})
            w->setEnabled(false);
    }
    // The final grade is changed only with the full right on the factor.
    for (QRadioButton* r : {rbOcenaKoncDuze, rbOcenaKoncSrednie, rbOcenaKoncMale})
        r->setEnabled(core::PelnePrawo(R));
    if (P.PSRODOCHR == core::pdBrak) bOchrony->setEnabled(false);
    if (P.PMETPOM == core::pdBrak) bMetodyPomiaru->setEnabled(false);
    if (P.PWYPADCHOR == core::pdBrak) bWypadki->setEnabled(false);
    if (P.PDODINFOR == core::pdBrak) bUwagi->setEnabled(false);
}

// ---------------------------------------------------------------------------------------------
// General data

void TfrmPomiar::UstawKolorTerminu(bool Wlasny) {
    ustawTlo(eNastBad, Wlasny ? kKolorTerminuWlasnego : kKolorTerminuProgramu);
}

// Gives a null QDate for an empty field, so StrToDate() is called only when there is text to
// convert.
QDate TfrmPomiar::DataZEdycji() const {
    return eData->text().isEmpty() ? QDate() : core::StrToDate(eData->text());
}

// Copies the general fields and the grades from the window to M; PokazDaneOgolne() goes the other
// way. A field read here must also be set there, or the value of the factor shown before would be
// written into the next one.
void TfrmPomiar::ZapiszDaneOgolne(TGenPomCzynnika& M) {
    // The exposure time is checked before the first assignment: when it is not acceptable, the
    // exception leaves M exactly as it was.
    const CzasEkspozycji Czas = SprawdzCzasEksp(eCzasEksp->text());
    if (!Czas.Wartosc) throw core::Exception(Czas.Komunikat);
    M.DataPom = core::toDateTime(DataZEdycji());
    M.CzasEksp = *Czas.Wartosc;
    M.Jednostka = M.DajJednCzasuEksp();
    M.MiejscePom = eMiejsce->text();
    M.ZrodloZagr = eZrodloZagr->text();
    M.KtoWykonal = eKto->text();
    M.KodUpraw = eKodUp->text();
    M.NazwaLab = eNazwLab->text();
    M.Aparatura = eAparatura->text();
    M.OpisPracy = eOpisPracy->text();
    // The id follows the name in the edit, not the selected list entry, because the name can be
    // typed over. A name that is not in the list is kept as text, with IdLab 0.
    const int Lab = cbLab->findText(eNazwLab->text(), Qt::MatchExactly);
    M.IdLab = Lab >= 0 ? cbLab->itemData(Lab).toInt() : 0;
    // 0 stands for "no date", and PokazDaneOgolne() shows it as an empty field.
    M.TermNastBad = eNastBad->text().isEmpty() ? 0 : core::toDateTime(core::StrToDate(eNastBad->text()));
    M.Mierzony = cbMierzony->isChecked() ? 1 : 0;
    M.OcenaKonc = OcenaZGrupy(rbOcenaKoncMale, rbOcenaKoncSrednie, rbOcenaKoncDuze, gbOcena);
    M.OcenaKomp = OcenaZGrupy(rbOcenaKompMale, rbOcenaKompSrednie, rbOcenaKompDuze, gbKompLaczna);
    M.OcenaM = OcenaZGrupy(rbOcenaMzczMale, rbOcenaMzczSrednie, rbOcenaMzczDuze, gbMezczyzni);
    M.OcenaK = OcenaZGrupy(rbOcenaKbtMale, rbOcenaKbtSrednie, rbOcenaKbtDuze, gbKobiety);
    M.OcenaKC = OcenaZGrupy(rbOcenaKbtWCMale, rbOcenaKbtWCSrednie, rbOcenaKbtWCDuze, gbKobCiez);
    M.OcenaMl = OcenaZGrupy(rbOcenaMldcMale, rbOcenaMldcSrednie, rbOcenaMldcDuze, gbMlodociani);
    const int Osoba = cbPracow->currentIndex();
    // The position in the list is the index into m_zatrudnieni. With no selected entry, or a
    // position beyond the array, -1 is stored for no person.
    M.IdPracow = Osoba >= 0 && Osoba < m_zatrudnieni.size() ? m_zatrudnieni[Osoba].IdPrac : -1;
    M.ZmTerm = cbNastBad->isChecked() ? 1 : 0;
    M.GrZatr = DajGrupyZatrudnionych();
}

int TfrmPomiar::OcenaZGrupy(QRadioButton* Male, QRadioButton* Srednie, QRadioButton* Duze,
                            QGroupBox* Ramka) const {
    // Works because at most one mark is set at a time. The middle button alone gives 20, a red
    // title alone gives 40, and nothing marked gives 0. Two marks at once would add up to a sum
    // that is no grade, which is why the marks are set only after clearing.
    return 10 * int(Male->isChecked()) + 20 * int(Srednie->isChecked()) + 30 * int(Duze->isChecked()) +
           (czerwonyTytul(Ramka) ? 40 : 0);
}

void TfrmPomiar::PokazDaneOgolne(TGenPomCzynnika& M) {
    eData->setText(M.DataPom == 0 ? QString() : core::DateToStr(core::toQDate(M.DataPom)));
    pokazDateWKalendarzu();
    eMiejsce->setText(M.MiejscePom);
    eCzasEksp->setText(core::FormatujLiczbe(M.CzasEksp));
    eZrodloZagr->setText(M.ZrodloZagr);
    eKto->setText(M.KtoWykonal);
    eKodUp->setText(M.KodUpraw);
    eNazwLab->setText(M.NazwaLab);
    // With IdLab 0 the list is left where it stands. The stored name comes from eNazwLab, so the
    // position of the list is not what gets saved.
    if (M.IdLab != 0) {
        const int i = cbLab->findData(M.IdLab);
        if (i >= 0) cbLab->setCurrentIndex(i);
    }
    eNastBad->setText(M.TermNastBad == 0 ? QString() : core::DateToStr(core::toQDate(M.TermNastBad)));
    core::SilentCheck(cbMierzony, M.Mierzony != 0);
    lCzasEksp->setText(u"Czas ekspozycji "_s + M.DajJednCzasuEksp());
    // The stored grades (none for a grade not given): a kind whose panel rates again replaces
    // them through the callback, a kind without a panel keeps them as they are, and nothing of
    // the factor shown before stays on the group boxes.
    auto pokaz = [this](QRadioButton* m, QRadioButton* s, QRadioButton* d, QGroupBox* g, int Ocena) {
        // A value outside the four grades, such as -1, is shown as no grade. Passed on unchanged,
        // it would reach the default branch of UstawOceneRyzyka() and raise its warning.
        const bool Poprawna = Ocena == 10 || Ocena == 20 || Ocena == 30 || Ocena == 40;
        UstawOceneRyzyka(m, s, d, g, Poprawna ? Ocena : 0);
    };
    pokaz(rbOcenaMzczMale, rbOcenaMzczSrednie, rbOcenaMzczDuze, gbMezczyzni, M.OcenaM);
    pokaz(rbOcenaKbtMale, rbOcenaKbtSrednie, rbOcenaKbtDuze, gbKobiety, M.OcenaK);
    pokaz(rbOcenaKbtWCMale, rbOcenaKbtWCSrednie, rbOcenaKbtWCDuze, gbKobCiez, M.OcenaKC);
    pokaz(rbOcenaMldcMale, rbOcenaMldcSrednie, rbOcenaMldcDuze, gbMlodociani, M.OcenaMl);
    pokaz(rbOcenaKompMale, rbOcenaKompSrednie, rbOcenaKompDuze, gbKompLaczna, M.OcenaKomp);
    pokaz(rbOcenaKoncMale, rbOcenaKoncSrednie, rbOcenaKoncDuze, gbOcena, M.OcenaKonc);
    PokazOpisOchron(M);
    {
        const QSignalBlocker b(cbPracow);
        int Indeks = -1;
        for (int i = 0; i < m_zatrudnieni.size(); ++i)
            if (M.IdPracow != -1 && m_zatrudnieni[i].IdPrac == M.IdPracow) Indeks = i;
        cbPracow->setCurrentIndex(Indeks);
        // An editable list can hold typed text without any selected row, so the text left from the
        // previous factor has to be cleared separately.
        if (Indeks < 0) cbPracow->setEditText(QString());
    }
    eAparatura->setText(M.Aparatura);
    eOpisPracy->setText(M.OpisPracy);
    core::SilentCheck(cbNastBad, M.ZmTerm == 1);
    eNastBad->setReadOnly(!cbNastBad->isChecked());
    UstawKolorTerminu(cbNastBad->isChecked());
}

// Composes the text for mmOchrPom from blocks: a title, one line per entry and a separator. A
// block without entries keeps its title. The lines end in the pair from kCrLf, which doMemo()
// converts for display.
QString TfrmPomiar::DajOpisOchron(const TGenPomCzynnika& M) {
    QString t;
    auto linia = [&t](const QString& s) { t += s + kCrLf; };
    auto blok = [&](const QString& Tytul, const QStringList& Pozycje) {
        linia(Tytul);
        for (const QString& p : Pozycje)
            linia(p);
        linia(kSeparator);
    };
    if (core::Opcje().Operacyjni)
        blok(u"Badanie (data, nazwa) :"_s,
             M.OpisBadania.isEmpty() ? QStringList() : QStringList{M.OpisBadania});
    QStringList Osobiste, Zbiorowe, Metody, Pomiary;
    for (const TvoRodzOchrOsob& o : M.OchrOsob)
        Osobiste << o.Nazwa;
    for (const TvoRodzOchrZb& o : M.OchrZb)
        Zbiorowe << o.NazwaOchrZb;
    for (const TMetZmRyz& m : M.MetZmRyz)
        Metody << m.Nazwa;
    for (const TAdmMetody& m : M.Metody)
        Pomiary << m.Symbol;
    blok(u"Środki ochrony indywidualnej :"_s, Osobiste);
    blok(u"Środki ochrony zbiorowej :"_s, Zbiorowe);
    blok(u"Metody zmniejszania ryzyka :"_s, Metody);
    blok(u"Metody pomiarów :"_s, Pomiary);
    blok(u"Wypadki :"_s, {M.Wypadki});
    // 99 prints the statement that no occupational disease was found, and 0 leaves the block out
    // altogether. Any other value is looked up as an ID in DChorZaw; if the row is missing, the
    // title appears without a name.
    if (M.ChorZawod == 99) {
        blok(u"Nie stwierdzono choroby zawodowej"_s, {});
    } else if (M.ChorZawod != 0) {
        QString Nazwa;
        db::Transaction Tr(core::DajBazeDanych());
        db::Query q(Tr, u"SELECT Nazwa FROM DChorZaw WHERE ID = :Id"_s);
        q.bind(u"Id"_s, M.ChorZawod).exec();
        if (q.next()) Nazwa = q.value(0).toString();
        Tr.commit();
        blok(u"Choroba zawodowa : "_s + Nazwa, {});
    }
    linia(u"Inne następstwa dla zdrowia :"_s);
    linia(M.InneNast);
    return t;
}

void TfrmPomiar::PokazOpisOchron(const TGenPomCzynnika& M) {
    mmOchrPom->setPlainText(doMemo(DajOpisOchron(M)));
}

void TfrmPomiar::cbPracowExit() {
    // Deleting the text does not change the selected row by itself. Without this step
    // ZapiszDaneOgolne() would still store the person whose name had just been erased.
    if (cbPracow->currentText().isEmpty()) cbPracow->setCurrentIndex(-1);
}

void TfrmPomiar::cbLabClick() {
    // The name is copied because ZapiszDaneOgolne() reads the edit, not the list.
    eNazwLab->setText(cbLab->currentText());
}

void TfrmPomiar::CzytajLaboratoria() {
    const QSignalBlocker b(cbLab);
    cbLab->clear();
    db::Transaction Tr(core::DajBazeDanych());
    db::Query q(Tr, u"SELECT SkrotNazwa, Id FROM OLab ORDER BY SkrotNazwa"_s);
    q.exec();
    while (q.next())
        cbLab->addItem(q.value(0).toString(), q.value(1).toInt());
    Tr.commit();
    // Adding the first entry to an empty list selects it, so the choice is taken back here;
    // otherwise a laboratory would appear chosen for a factor that has none.
    cbLab->setCurrentIndex(-1);
}

// ---------------------------------------------------------------------------------------------
// Grades

void TfrmPomiar::UstawOceneRyzyka(QRadioButton* Male, QRadioButton* Srednie, QRadioButton* Duze,
                                  QGroupBox* Ramka, int Ocena) {
    // Everything is cleared first: buttons, their backgrounds and the title colour. Whatever the
    // value, the box then carries at most one mark, as OcenaZGrupy() requires.
    for (QRadioButton* r : {Male, Srednie, Duze}) {
        ustawTlo(r, kKolorPaneli);
        core::SilentCheck(r, false);
    }
    ustawKolorTekstu(Ramka, ui::clWindowText);
    switch (Ocena) {
    case 0:
        break;
    case 40:
        ustawKolorTekstu(Ramka, ui::clRed);
        break;
    case 10:
        core::SilentCheck(Male, true);
        ustawTlo(Male, ui::clGreen);
        break;
    case 20:
        core::SilentCheck(Srednie, true);
        ustawTlo(Srednie, ui::clYellow);
        break;
    case 30:
        core::SilentCheck(Duze, true);
        ustawTlo(Duze, ui::clRed);
        break;
    // An unknown value, for example 25, is reported, and the box stays cleared, so it is read back
    // as 0.
    default:
        ui::prompter().warning(u"Ostrzeżenie"_s,
                               u" Błąd wewnętrzny! Niewłaściwa ocena ryzyka w UstawOceneRyzyka : "_s +
                                   QString::number(Ocena),
                               this);
        break;
    }
}

void TfrmPomiar::rbOcenaKoncClick(int Ocena) {
    // Also needed when the button was already checked: without automatic exclusivity a second
    // click unchecks it, and this call marks it again.
    UstawOceneRyzyka(rbOcenaKoncMale, rbOcenaKoncSrednie, rbOcenaKoncDuze, gbOcena, Ocena);
}

// Switches the final grade between 40 and none. With 20 marked, a click on the box clears the
// button and paints the title red; the next click removes the red and leaves 0, not the earlier
// 20.
void TfrmPomiar::gbOcenaClick() {
    // UstawPrzyciski() enables this button only with the full right on the factor, so its state
    // stands for that right here.
    if (!rbOcenaKoncDuze->isEnabled()) return;
    if (czerwonyTytul(gbOcena)) {
        ustawKolorTekstu(gbOcena, ui::clBlack);
        return;
    }
    for (QRadioButton* r : {rbOcenaKoncMale, rbOcenaKoncSrednie, rbOcenaKoncDuze}) {
        ustawTlo(r, kKolorPaneli);
        core::SilentCheck(r, false);
    }
    ustawKolorTekstu(gbOcena, ui::clRed);
}

void TfrmPomiar::CzyscOceny() {
    for (QRadioButton* r : findChildren<QRadioButton*>()) {
        // The panels lent to the pages are children of this window too, and the name keeps their
        // own radio buttons from being cleared. Title colours are not reset here;
        // PokazDaneOgolne() does that.
        if (!r->objectName().contains(u"rbOcena"_s)) continue;
        core::SilentCheck(r, false);
        ustawTlo(r, kKolorPaneli);
    }
}

// ---------------------------------------------------------------------------------------------
// Combined exposure of the kinds that share one

void TfrmPomiar::OdswiezChemPyly() {
    if (!Sesja) return;
    // The measurements of a kind share its panel: the one shown comes last, so the page is left
    // with its own name and values.
    QList<TGenPomCzynnika*> Kolejnosc;
    for (const auto& P : Sesja->Pomiary())
        if (P.get() != BiezPomiar) Kolejnosc << P.get();
    for (const auto& P : Sesja->Pomiary())
        if (P.get() == BiezPomiar) Kolejnosc << P.get();
    // Each measurement is shown in the shared panel and refreshed in turn, so that the combined
    // exposure is built from all of them. The panels returned are not placed on pages here, and
    // the grades reported last remain on the window, hence the order above.
    for (TGenPomCzynnika* P : std::as_const(Kolejnosc)) {
        TGenCzynnik* K = P->DajCzynnik();
        if (!K || !(factorKindFlags(K->ClassName()) & kfSumaKrotnosci)) continue;
        K->DajTabyDlaCzynnika(*P, [this](int M, int Ko, int KC, int Ml, core::TDateTime T) {
            UstawOcenyGrup(M, Ko, KC, Ml, T);
        });
        K->OdswiezForm(*P);
    }
}

void TfrmPomiar::ZapiszSumyKrotn() {
    for (int i = 0; i < lbCzynniki->count(); ++i) {
        TGenPomCzynnika* P = PomiarWiersza(i);
        TGenCzynnik* K = P ? P->DajCzynnik() : nullptr;
        if (!K || !(factorKindFlags(K->ClassName()) & kfSumaKrotnosci)) continue;
        {
            // The signal is blocked and lbCzynnikiClick() called directly, so an exception reaches
            // the guard of the OK button and stops the storing. Through the signal it would be
            // caught there, and the loop would go on.
            const QSignalBlocker b(lbCzynniki);
            lbCzynniki->setCurrentRow(i);
        }
        lbCzynnikiClick();
        K->ZapiszSumeKrotn(*P);
    }
}

// Withdraws the sums for the same kinds that ZapiszSumyKrotn() handles, both when the window ends
// without storing and when the storing failed.
void TfrmPomiar::CzyscSumyKrotn() {
    if (!Sesja) return;
    for (const auto& P : Sesja->Pomiary()) {
        TGenCzynnik* K = P->DajCzynnik();
        if (K && (factorKindFlags(K->ClassName()) & kfSumaKrotnosci)) K->CzyscSumeKrotn(*P);
    }
}

// ---------------------------------------------------------------------------------------------
// Detail data

void TfrmPomiar::bDanePomClick() {
    SprawdzNiepewnosc = false;
    // A card cannot be opened without a measurement date; the focus goes to the field that must be
    // filled in.
    if (eData->text().isEmpty()) {
        ui::prompter().message(u"Nieokreślona data pomiaru !"_s, this);
        eData->setFocus();
        return;
    }
    TGenPomCzynnika* M = Wybrany();
    if (!M || !Sesja) return;
    TGenCzynnik* Rodzaj = M->DajCzynnik();
    const int F = M->DajIdCzynn();
    const int V = M->DajWersjeKarty();
    // Brings the fields and the kind's panel into memory first, so that the data stored before the
    // editor opens are those on the window.
    ZapiszDaneOgolne(*M);
    if (Rodzaj) Rodzaj->ZczytajTabyDlaCzynnika(*M);
    // The measurement is committed before the editor works on it through its own connection; a
    // failed store opens no editor. A user who may only read the factor writes nothing.
    // The measurements of a kind that must follow one card version are stored with it.
    const unsigned Flagi = Rodzaj ? factorKindFlags(Rodzaj->ClassName()) : 0;
    QList<TGenPomCzynnika*> Rodzaju;
    if (Flagi & kfJednaWersjaKarty)
        for (const auto& P : Sesja->Pomiary())
            if (P.get() != M && P->DajCzynnik() && P->DajCzynnik()->ClassName() == Rodzaj->ClassName())
                Rodzaju << P.get();
    const bool Zapisane = db::guarded(
        [&] {
            db::Transaction Tr(core::DajBazeDanych());
            // The right is checked for each measurement separately, as those of one kind may
            // belong to groups with different rights.
            for (TGenPomCzynnika* X : Rodzaju)
                if (core::PelnePrawo(PrawoCzynnika(*X))) X->DBUpdatePom(Tr);
            if (core::PelnePrawo(PrawoCzynnika(*M))) M->DBUpdatePom(Tr);
            Tr.commit();
        },
        this);
    if (!Zapisane) return;
    const QList<const TGenPomCzynnika*> DoPorownania(Rodzaju.cbegin(), Rodzaju.cend());
    if ((Flagi & kfJednaWersjaKarty) && NiejednoznaczneWersjeKart(DoPorownania, V)) {
        ui::prompter().warning(
            u"Ostrzeżenie"_s,
            u" Niejednoznaczne metody pomiarowe \r dla czynników chemicznych występujących na "
            u"danym stanowisku\r (daty pomiarów obejmują różne zakresy czasowe obowiązywania "
            u"przepisów)"_s,
            this);
        return;
    }
    if ((Flagi & kfKartaZZatrudnionymi) && M->OcenaKomp == 0) {
        ui::prompter().warning(
            u"Ostrzeżenie"_s,
            u" Dla czynnika - wysiłek fizyczny, \r nie można wprowadzić szczegółowych danych "
            u"pomiarowych\r jeśli na stanowisku nie ma zatrudnionych pracowników."_s,
            this);
        return;
    }
    // The same object goes to the families before the editor and again after it, so a family can
    // match the closing with its opening.
    CardOpening Otwarcie{this, M->Id, Sesja->ID, F, V, {}};
    if (FamilyRegistry::exists()) {
        for (const auto& P : Sesja->Pomiary())
            Otwarcie.Pomiary << CardOpening::Pomiar{P->Id, P->DajIdCzynn(), P->DajWersjeKarty()};
        // If a family cannot prepare the card, the editor is not opened at all.
        if (!db::guarded([&] { FamilyRegistry::current().cardOpening(Otwarcie); }, this)) return;
    }
    // The data are read again as soon as this returns, so a function put in place of the default
    // must not return before the editing is over.
    if (EdytujKarte) EdytujKarte(M->Id, Sesja->ID, F, V);

    db::guarded(
        [&] {
            db::Transaction Tr(core::DajBazeDanych());
            for (TGenPomCzynnika* X : Rodzaju) {
                X->DajCzynnik()->DBReadDanePom(Sesja->ID, *X, Tr);
                X->DBReadOgolne(Tr);
            }
            if (Rodzaj) Rodzaj->DBReadDanePom(Sesja->ID, *M, Tr);
            M->DBReadOgolne(Tr);
            Tr.commit();
        },
        this);
    if (!Rodzaju.isEmpty()) OdswiezChemPyly();
    // The freshly read values have to be on the window before ZapiszDaneOgolne() runs at the end;
    // otherwise the old field texts would overwrite what the card has changed.
    PokazDaneOgolne(*M);
    if (Rodzaj) Rodzaj->UaktWartDopPom(*M);
    // On only from here, for the refresh that follows a card; lbCzynnikiClick() turns it off
    // again.
    SprawdzNiepewnosc = true;
    if (Rodzaj) Rodzaj->OdswiezForm(*M);
    if (FamilyRegistry::exists()) db::guarded([&] { FamilyRegistry::current().cardClosed(Otwarcie); }, this);
    // The status may have changed with the card, and with it the buttons and the locking of the
    // panels.
    UstawPrzyciski();
    OdswiezWartWprowadzone(M);
    if (BiezPomiar) {
        ZapiszDaneOgolne(*BiezPomiar);
        ZapiszPomiar(*BiezPomiar);
    }
}

bool TfrmPomiar::ZapiszPomiar(TGenPomCzynnika& P) {
    // Having no right to write counts as success here, so a user who may only read the factor can
    // still print its card from what is already stored.
    if (!core::PelnePrawo(PrawoCzynnika(P))) return true;
    return db::guarded(
        [&] {
            db::Transaction Tr(core::DajBazeDanych());
            P.DBUpdatePom(Tr);
            Tr.commit();
        },
        this);
}

void TfrmPomiar::bWydrPPomClick() {
    DrukujKartePomiaru(true);
}

void TfrmPomiar::bWydrSPomClick() {
    DrukujKartePomiaru(false);
}

void TfrmPomiar::DrukujKartePomiaru(bool Pelny) {
    TGenPomCzynnika* M = Wybrany();
    if (!M || !Sesja) return;
    TGenCzynnik* Rodzaj = M->DajCzynnik();
    ZapiszDaneOgolne(*M);
    if (Rodzaj) Rodzaj->ZczytajTabyDlaCzynnika(*M);
    // The printout reads the measurement through its own connection: it is committed first.
    if (!ZapiszPomiar(*M)) return;
    if (DrukujKarte) DrukujKarte(M->Id, M->DajIdCzynn(), Pelny, M->DajWersjeKarty());
}

// Stores the selected measurement alone. Unlike ZapiszPomiar(), it returns false when the user
// lacks the right to write, so true means the data on the window really went to the database.
bool TfrmPomiar::ZapiszWybranyPomiar() {
    TGenPomCzynnika* M = Wybrany();
    if (!M || !Sesja) return false;
    if (!core::SprawdzPrawoZapisu(PrawoCzynnika(*M), this)) return false;
    ZapiszDaneOgolne(*M);
    if (TGenCzynnik* Rodzaj = M->DajCzynnik()) Rodzaj->ZczytajTabyDlaCzynnika(*M);
    return ZapiszPomiar(*M);
}

} // namespace kelm::framework
