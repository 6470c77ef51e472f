/*
 * Shows the probability thresholds on two overlapping tab controls and stores them on acceptance.
 * WykonajForm has FormLaduj fill the edits and keep their texts as a baseline, then runs the
 * dialog modally. bOKClick turns the shown edits into pairs before it opens the transaction that
 * writes them, while cancelling goes through reject, which compares the texts with the baseline.
 * The read-only and closing flags set along the way tell reject whether its question is due.
 */
#include "factors/electrical/common/thresholds_dialog.h"

#include "core/access_rights.h"
#include "core/database_connection.h"
#include "core/delphi.h"
#include "core/number_format.h"
#include "core/options.h"
#include "core/widget_utils.h"
#include "core/window_style.h"
#include "factors/electrical/common/thresholds.h"
#include "framework/family_registry.h"
#include "platform/db/error_display.h"
#include "platform/db/transaction.h"
#include "platform/ui/help_service.h"
#include "platform/ui/prompter.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegion>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace kelm::electrical {

namespace {

// Key of the registration and of the lookup in Forma, so both have to use this one constant.
const QString kNazwaFormy = u"TfrmZakPrawd"_s;

// The hazards in the order the dialog shows, reads and stores them.
constexpr ProgiPrawd kKolejnosc[] = {ProgiPrawd::Mech, ProgiPrawd::Wybuch, ProgiPrawd::Pol,
                                     ProgiPrawd::PradNis, ProgiPrawd::PradWys};

// Tabs filled with the program's window colour, captions centred.
const QString kStylZakladek = u"QTabBar::tab { background: rgb(206, 227, 206); padding: 3px 12px; }"
                              u"QTabBar::tab:selected { font-weight: bold; }"_s;

} // namespace

void registerThresholdsDialog(framework::FamilyRegistry& R) {
    R.registerPanelForm(kNazwaFormy, [] { return std::make_unique<TfrmZakPrawd>(); });
    // The result of WykonajForm can be dropped here, because the dialog stores the values itself.
    R.registerWindowCommand(u"TfrmAdministracja.bPrzedzPrawd"_s,
                            [](QWidget*) { TfrmZakPrawd::Forma().WykonajForm(); });
}

TfrmZakPrawd::TfrmZakPrawd(QWidget* parent) : QDialog(parent) {
    FormCreate();
}

TfrmZakPrawd::~TfrmZakPrawd() = default;

TfrmZakPrawd& TfrmZakPrawd::Forma() {
    return framework::FamilyRegistry::current().panelForm<TfrmZakPrawd>(kNazwaFormy);
}

// Builds one page and hands its two edits back through the reference parameters, so the call
// itself sets the caller's members. In row 1 the label and edit of P1 take columns 0 and 1, those
// of P2 columns 2 and 3.
QWidget* TfrmZakPrawd::Zakladka(QTabWidget* Rodzic, const QString& Nazwa, const QString& Tytul,
                                QLineEdit*& P1, QLineEdit*& P2, const QString& NazwaP1,
                                const QString& NazwaP2) {
    auto* s = new QWidget(Rodzic);
    s->setObjectName(Nazwa);
    auto* g = new QGridLayout(s);
    g->addWidget(new QLabel(u"Przedziały wskaźników prawdopodobieństw zaistnienia następstw"_s, s), 0, 0, 1,
                 4);
    // The table holds pointers to the caller's pointers, which lets one loop create both edits and
    // still assign each to its own member.
    const struct {
        const char16_t* etykieta;
        QLineEdit** edycja;
        QString nazwa;
    } pola[] = {{u"P1", &P1, NazwaP1}, {u"P2", &P2, NazwaP2}};
    int k = 0;
    for (const auto& p : pola) {
        auto* e = new QLineEdit(s);
        e->setObjectName(p.nazwa);
        auto* l = new QLabel(QString::fromUtf16(p.etykieta), s);
        l->setBuddy(e);
        g->addWidget(l, 1, k);
        g->addWidget(e, 1, k + 1);
        *p.edycja = e;
        k += 2;
    }
    // The interval lines take rows 2, 3 and 4; w then stands at 5, an empty row that takes the
    // spare height and keeps the content at the top.
    int w = 2;
    for (const char16_t* linia :
         {u"  0  <=  P  <  P1  -  małe ", u"P1  <=  P  <  P2  -  średnie ", u"P2  <=  P  <=  1  -  duże "})
        g->addWidget(new QLabel(QString::fromUtf16(linia), s), w++, 0, 1, 4);
    g->setRowStretch(w, 1);
    Rodzic->addTab(s, Tytul);
    return s;
}

void TfrmZakPrawd::FormCreate() {
    setObjectName(u"frmZakPrawd"_s);
    setWindowTitle(u"Określenie wskaźników prawdopodobieństwa"_s);
    ui::setHelpContext(this, KontekstPomocy);
    core::ustawKolor(this, core::kKolorPaneli);
    auto* l = new QVBoxLayout(this);
    // The two tab controls lie in this frame without a layout, because they have to overlap;
    // UlozZakladki places them by hand.
    m_ramka = new QWidget(this);
    m_ramka->setMinimumSize(660, 230);
    // The controls inside follow the frame's size only when UlozZakladki runs, so eventFilter
    // catches the frame's resizes.
    m_ramka->installEventFilter(this);
    l->addWidget(m_ramka, 1);

    pgcPradNW = new QTabWidget(m_ramka);
    pgcPradNW->setObjectName(u"pgcPradNW"_s);
    pgcMchWyb = new QTabWidget(m_ramka);
    pgcMchWyb->setObjectName(u"pgcMchWyb"_s);
    tsMch =
        Zakladka(pgcMchWyb, u"tsMch"_s, u"Czynniki Mechaniczne"_s, eP1Mch, eP2Mch, u"eP1Mch"_s, u"eP2Mch"_s);
    tsWyb = Zakladka(pgcMchWyb, u"tsWyb"_s, u"Zagrożenie wybuchem i pożarem"_s, eP1Wyb, eP2Wyb, u"eP1Wyb"_s,
                     u"eP2Wyb"_s);
    tsSpec = Zakladka(pgcMchWyb, u"tsSpec"_s, u"Czynniki specjalne"_s, eP1Spec, eP2Spec, u"eP1Spec"_s,
                      u"eP2Spec"_s);
    tsPrN = Zakladka(pgcPradNW, u"tsPrN"_s, u"Prąd elektryczny niskiego napięcia"_s, eP1PrN, eP2PrN,
                     u"eP1PrN"_s, u"eP2PrN"_s);
    tsPrW = Zakladka(pgcPradNW, u"tsPrW"_s, u"Prąd elektryczny wysokiego napięcia"_s, eP1PrW, eP2PrW,
                     u"eP1PrW"_s, u"eP2PrW"_s);
    for (QTabWidget* t : {pgcMchWyb, pgcPradNW}) {
        t->setStyleSheet(kStylZakladek);
        // A click on the tab that is already current emits no currentChanged, so presses on the
        // tab bars are watched as well; otherwise such a click would not bring its control to the
        // front.
        t->tabBar()->installEventFilter(this);
    }
    // Changing a page or entering a control brings it to the front.
    connect(pgcMchWyb, &QTabWidget::currentChanged, this, [this] { pgcMchWybEnter(); });
    connect(pgcPradNW, &QTabWidget::currentChanged, this, [this] { pgcPradNWEnter(); });
    // The signal covers the whole application, so the walk up the parents reacts only to a focus
    // inside one of the two controls. Nowy is null when the focus leaves the application, and the
    // loop then ends at once.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* Nowy) {
        for (QWidget* w = Nowy; w; w = w->parentWidget()) {
            if (w == pgcMchWyb) return pgcMchWybEnter();
            if (w == pgcPradNW) return pgcPradNWEnter();
        }
    });

    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    bOK = core::przycisk(this, u"bOK"_s, u"Ok"_s, this, [this] { bOKClick(); });
    bAnuluj = core::przycisk(this, u"bAnuluj"_s, u"Anuluj"_s, this, [this] { bAnulujClick(); });
    bOK->setDefault(true);
    przyciski->addWidget(bOK);
    przyciski->addWidget(bAnuluj);
    l->addLayout(przyciski);
    // The special factors' tab only with the special factors offered.
    pgcMchWyb->setTabVisible(pgcMchWyb->indexOf(tsSpec), core::Opcje().Operacyjni);
    resize(700, 310);
}

// Places the controls so that both tab rows stay visible whichever is in front. With a frame of
// 660 by 230 and a tab row of 25, the first control fills the frame and the second starts at y 25
// with a height of 205.
void TfrmZakPrawd::UlozZakladki() {
    const int T = pgcMchWyb->tabBar()->sizeHint().height();
    const QRect r = m_ramka->rect();
    pgcMchWyb->setGeometry(r);
    pgcPradNW->setGeometry(r.adjusted(0, T, 0, 0));
    // The second control's tab row always shows through the first one, just under its tabs.
    QRegion Maska(pgcMchWyb->rect());
    // Cuts the strip of the second control's tabs out of the first one, y 25 to 49 for a row of
    // 25. Clicks in the strip then reach those tabs too.
    Maska -= QRegion(0, T, r.width(), T);
    pgcMchWyb->setMask(Maska);
    // The cut strip lies over the top of the first control's pages, so their content starts below
    // it: a row of 25 gives a top margin of 31.
    for (QWidget* s : {tsMch, tsWyb, tsSpec})
        s->layout()->setContentsMargins(9, T + 6, 9, 9);
}

void TfrmZakPrawd::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    UlozZakladki();
}

bool TfrmZakPrawd::eventFilter(QObject* Obiekt, QEvent* Zdarzenie) {
    if (Obiekt == m_ramka && Zdarzenie->type() == QEvent::Resize) UlozZakladki();
    if (Zdarzenie->type() == QEvent::MouseButtonPress) {
        if (Obiekt == pgcMchWyb->tabBar()) pgcMchWybEnter();
        if (Obiekt == pgcPradNW->tabBar()) pgcPradNWEnter();
    }
    // The events are only observed. Returning true for a press would keep it from the tab bar, and
    // the page would not change.
    return QDialog::eventFilter(Obiekt, Zdarzenie);
}

void TfrmZakPrawd::pgcMchWybEnter() {
    pgcMchWyb->raise();
}

void TfrmZakPrawd::pgcPradNWEnter() {
    pgcPradNW->raise();
}

// Loading, comparing and saving find their edits through this mapping. A value without a case
// gives two null pointers, so kKolejnosc may hold only kinds listed here: its loops use the edits
// straight away.
std::pair<QLineEdit*, QLineEdit*> TfrmZakPrawd::Edycje(ProgiPrawd Rodzaj) const {
    switch (Rodzaj) {
    case ProgiPrawd::Mech:
        return {eP1Mch, eP2Mch};
    case ProgiPrawd::Wybuch:
        return {eP1Wyb, eP2Wyb};
    case ProgiPrawd::Pol:
        return {eP1Spec, eP2Spec};
    case ProgiPrawd::PradNis:
        return {eP1PrN, eP2PrN};
    case ProgiPrawd::PradWys:
        return {eP1PrW, eP2PrW};
    }
    return {};
}

// Loading and saving share this test, so the stored pair of a hidden tab is neither read nor
// overwritten.
bool TfrmZakPrawd::Pokazany(ProgiPrawd Rodzaj) const {
    return Rodzaj != ProgiPrawd::Pol || core::Opcje().Operacyjni;
}

void TfrmZakPrawd::FormLaduj() {
    // The right and the option are looked up at each opening, because the form is kept and reused.
    m_tylkoOdczyt = core::Prawa().APRAWDOPOD == core::pdOdczyt;
    pgcMchWyb->setTabVisible(pgcMchWyb->indexOf(tsSpec), Pokazany(ProgiPrawd::Pol));
    // One snapshot serves the whole loop, so a save by another user in the meantime cannot mix old
    // and new pairs.
    db::Transaction Tr(core::DajBazeDanych(), db::Transaction::Snapshot);
    for (ProgiPrawd R : kKolejnosc) {
        QLineEdit* e1 = EdycjaP1(R);
        QLineEdit* e2 = EdycjaP2(R);
        e1->setReadOnly(m_tylkoOdczyt);
        e2->setReadOnly(m_tylkoOdczyt);
        // A hidden pair keeps its earlier texts. They enter the baseline as well, so they do not
        // count as a change.
        if (!Pokazany(R)) continue;
        const ProgiPrawdWart P = CzytajProgi(Tr, R);
        e1->setText(core::FormatujLiczbeSingle(P.P1));
        e2->setText(core::FormatujLiczbeSingle(P.P2));
    }
    // Read back from the edits after they are filled, so the baseline holds the formatted texts
    // and the formatting itself is not taken for a change.
    m_wczytane = teksty();
}

// Lists P1 and P2 of the hazards in the order of kKolejnosc, hidden ones included, so two lists
// can be compared by position. Outer blanks do not count, but the comparison is of texts: 0,5
// retyped as 0,50 is a change.
QStringList TfrmZakPrawd::teksty() const {
    QStringList t;
    for (ProgiPrawd R : kKolejnosc)
        t << EdycjaP1(R)->text().trimmed() << EdycjaP2(R)->text().trimmed();
    return t;
}

bool TfrmZakPrawd::WykonajForm() {
    if (core::Prawa().APRAWDOPOD == core::pdBrak) return false;
    FormLaduj();
    // The flag is still set from the previous closing of the reused form; left so, it would let
    // reject close the window without asking.
    m_zamykanie = false;
    pgcMchWyb->setCurrentWidget(tsMch);
    // Called directly because setCurrentWidget emits nothing when the page is already current, and
    // the other control may have been left in front.
    pgcMchWybEnter();
    return exec() == QDialog::Accepted;
}

void TfrmZakPrawd::bOKClick() {
    if (m_tylkoOdczyt) {
        // A read-only user only looked at the thresholds: nothing is written.
        m_zamykanie = true;
        // done does not pass through the overridden reject, so no question appears.
        done(QDialog::Rejected);
        return;
    }
    struct Para {
        ProgiPrawd Rodzaj;
        ProgiPrawdWart Progi;
    };
    QList<Para> Pary;
    for (ProgiPrawd R : kKolejnosc) {
        if (!Pokazany(R)) continue;
        Para p{R, {}};
        // Each tuple joins an edit to the field its number goes into; P1 is checked before P2, and
        // the first error ends the save.
        for (auto [e, Wartosc, Pole] : {std::tuple{EdycjaP1(R), &p.Progi.P1, u"P1"_s},
                                        std::tuple{EdycjaP2(R), &p.Progi.P2, u"P2"_s}}) {
            // A threshold is a probability: a number (the decimal comma taken), never negative.
            const std::optional<double> v = core::LiczbaWpisana(e->text());
            // The order of the tests matters: v may be dereferenced only once a number was found.
            // 0 passes, -0,1 gets the second message, and the upper limit is that of float, the
            // type the value is converted to below.
            QString Blad;
            if (!v)
                Blad = u"'%1' nie jest poprawną wartością liczbową (pole \"%2\")."_s.arg(e->text(), Pole);
            else if (*v < 0)
                Blad = u"Wartość w polu \"%1\" nie może być ujemna."_s.arg(Pole);
            else if (*v > double(std::numeric_limits<float>::max()))
                Blad = u"Wartość w polu \"%1\" jest poza zakresem liczb, które można zapisać."_s.arg(Pole);
            if (!Blad.isEmpty()) {
                // The faulty edit may lie on a hidden page or in the control behind, so its
                // control and page are brought up before the message. The edit's parent is the
                // page itself.
                QTabWidget* t = R == ProgiPrawd::PradNis || R == ProgiPrawd::PradWys ? pgcPradNW : pgcMchWyb;
                t->setCurrentWidget(e->parentWidget());
                t->raise();
                ui::prompter().warning(u"Uwaga!"_s, Blad, this);
                // The focus is set after the message has closed, and the selected text is replaced
                // by the next typing.
                e->setFocus();
                e->selectAll();
                return;
            }
            *Wartosc = static_cast<float>(*v);
        }
        Pary.append(p);
    }
    // The commit is the last step of the guarded call, so an error in one of the writes skips it
    // and none of the pairs is kept.
    const bool Zapisane = db::guarded(
        [&] {
            db::Transaction Tr(core::DajBazeDanych());
            for (const Para& p : Pary)
                ZapiszProgi(Tr, p.Rodzaj, p.Progi);
            Tr.commit();
        },
        this);
    // After a failed save the window stays open with the typed texts, ready for another try.
    if (!Zapisane) return;
    m_zamykanie = true;
    accept();
}

// Calls the overridden reject, which QDialog also uses for Esc and the close box, so the three
// ways out behave alike.
void TfrmZakPrawd::bAnulujClick() {
    reject();
}

void TfrmZakPrawd::reject() {
    // The question only when a value was changed: nothing else is left unsaved.
    const bool Zmiany = !m_tylkoOdczyt && teksty() != m_wczytane;
    // The question stands last in the condition, so it is asked only for a real change in a window
    // not yet closing. A refusal returns before the base class can close the window.
    if (!m_zamykanie && Zmiany && !core::ZamknacBezZapisu(this)) return;
    m_zamykanie = true;
    QDialog::reject();
}

} // namespace kelm::electrical
