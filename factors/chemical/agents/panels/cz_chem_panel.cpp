/*
 * Shows and edits one chemical measurement in a form reused for the whole session. PokazPom fills
 * the edits, leaving an edit recomputes its row and the risk ratings, and CzytajPom and
 * CzytajWarunki turn the texts back into values. Agents with limits are rated by multiples, the
 * others by hazard category; ZLimitami decides which path is live, and both hand their result to
 * PrzekazOceneCzChem. The running sum of multiples exists only as the text of eSumKrotn beside the
 * list of names, so each change to one must be matched in the other by the caller.
 */
#include "factors/chemical/agents/panels/cz_chem_panel.h"

#include "core/delphi.h"
#include "core/message_window.h"
#include "core/number_format.h"
#include "core/options.h"
#include "core/small_windows.h"
#include "core/widget_utils.h"
#include "core/window_style.h"
#include "factors/chemical/agents/measurements.h"
#include "framework/entry_panel.h"
#include "framework/family_registry.h"
#include "framework/measurement_session_window.h"
#include "platform/ui/help_service.h"
#include "platform/ui/prompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::chemical {

namespace {

// Shown in place of a multiple that cannot be computed; krotnosc reads it as no value, so it takes
// no part in sums or maxima.
const QString kBrak = u"???"_s;

QLineEdit* edycja(QWidget* rodzic, const QString& nazwa, bool tylkoOdczyt) {
    QLineEdit* e = framework::edycjaPanelu(rodzic, nazwa, tylkoOdczyt);
    // Input edits light yellow, computed and dictionary edits grey.
    core::ustawKolor(e, tylkoOdczyt ? ui::TColor(12632256) : ui::TColor(12648447), QPalette::Base);
    return e;
}

QLabel* etykieta(QWidget* rodzic, const QString& tekst, const QString& nazwa = {}) {
    return framework::etykietaPanelu(rodzic, tekst, nazwa);
}

QComboBox* lista(QWidget* rodzic, const QString& nazwa, const QStringList& pozycje) {
    auto* c = new QComboBox(rodzic);
    c->setObjectName(nazwa);
    c->addItems(pozycje);
    // Adding items to an empty combo box selects the first one, so the choice is cleared to keep
    // an untouched list from looking answered.
    c->setCurrentIndex(-1);
    return c;
}

QString F(double x) {
    return core::FormatujLiczbe(x);
}

// A text counts as a multiple when it is neither "???" nor empty and is a number.
std::optional<double> krotnosc(const QString& t) {
    if (t.isEmpty() || t == kBrak) return std::nullopt;
    return core::TryStrToFloat(t);
}
std::optional<double> krotnosc(const QLineEdit* e) {
    return krotnosc(e->text());
}
// An empty or unreadable text counts as 0 here, which suits sums and limits; use krotnosc where a
// missing value must differ from zero.
double liczba(const QLineEdit* e) {
    return core::TryStrToFloat(e->text()).value_or(0);
}

framework::TfrmPomiar* okno() {
    return framework::frmPomiar();
}

// Stored codes start at 1 and callers pass the code minus one, so 0, meaning not given, arrives as
// -1 and selects nothing. An index past the end does the same.
void ustawIndeks(QComboBox* c, int indeks) {
    c->setCurrentIndex(indeks >= 0 && indeks < c->count() ? indeks : -1);
}

// The number of an edit read back: -1 for an empty edit (where that means "none"); the value
// shown unchanged keeps its stored precision; a text that is not a number is refused.
float odczyt(const QLineEdit* e, float Biezaca, bool PustyJakoBrak) {
    const QString t = e->text().trimmed();
    if (PustyJakoBrak && t.isEmpty()) return -1;
    // Compares texts, not numbers: the edit may show fewer digits than are stored, and converting
    // it back would lose the rest on each pass through the panel.
    if (t == core::FormatujLiczbeSingle(Biezaca)) return Biezaca;
    return float(core::StrToFloat(t));
}

} // namespace

// The four groups must exist before a handler runs, since handlers reach across them: leaving
// eNDSZm in the first group writes eSumKrotn in the second.
TfrmCzChem::TfrmCzChem() {
    setObjectName(u"frmCzChem"_s);
    setWindowTitle(u"Dane pomiarowe czynnika chemicznego"_s);
    ui::setHelpContext(this, KontekstPomocy);
    UtworzPomiary();
    UtworzLaczne();
    UtworzKategorie();
    UtworzUwage();
}

// Takes the form from the current registry, so the kind's callbacks and its sum methods work on
// the same edits, list and DaneAktualizacji.
TfrmCzChem& TfrmCzChem::Forma() {
    return framework::FamilyRegistry::current().panelForm<TfrmCzChem>(u"TfrmCzChem"_s);
}

void TfrmCzChem::UtworzPomiary() {
    gbPomCzChem = new QGroupBox(u"Czynniki Chemiczne - Dane Pomiarowe "_s, this);
    gbPomCzChem->setObjectName(u"gbPomCzChem"_s);
    QWidget* p = gbPomCzChem;
    auto* g = new QGridLayout(p);
    cbSumKrot = new QCheckBox(u"Sumować krotności NDS"_s, p);
    cbSumKrot->setObjectName(u"cbSumKrot"_s);
    g->addWidget(cbSumKrot, 0, 0, 1, 2);
    g->addWidget(lWartZmierz = etykieta(p, u"Wskaźniki ekspozycji "_s, u"lWartZmierz"_s), 1, 1);
    g->addWidget(lWartDop = etykieta(p, u"Wartości dopuszczalne"_s, u"lWartDop"_s), 1, 2);
    g->addWidget(etykieta(p, u"Krotność"_s), 1, 3);
    // Builds one row of label, measured value, limit, multiple and unit. The name of the
    // multiple's edit is passed separately because its spelling differs: the second row has
    // eNDSCHZm and eNDSCHDop but eNDSChKrot.
    auto wiersz = [&](int r, const QString& opis, const QString& nazwa, const QString& nazwaKr, Wiersz& w) {
        QLabel* l = etykieta(p, opis);
        QLabel* j = etykieta(p, u"mg/m3"_s);
        w.Zm = edycja(p, u"e"_s + nazwa + u"Zm"_s, false);
        w.Dop = edycja(p, u"e"_s + nazwa + u"Dop"_s, true);
        w.Krot = edycja(p, nazwaKr, true);
        g->addWidget(l, r, 0);
        g->addWidget(w.Zm, r, 1);
        g->addWidget(w.Dop, r, 2);
        g->addWidget(w.Krot, r, 3);
        g->addWidget(j, r, 4);
        // Lists everything in the row so that PokazWiersz can hide or show it as a whole.
        w.Widgety = {l, w.Zm, w.Dop, w.Krot, j};
    };
    wiersz(2, u"do oceny NDS"_s, u"NDS"_s, u"eNDSKrot"_s, m_nds);
    wiersz(3, u"do oceny NDSCh"_s, u"NDSCH"_s, u"eNDSChKrot"_s, m_ndsch);
    wiersz(4, u"do oceny NDSP"_s, u"NDSP"_s, u"eNDSPKrot"_s, m_ndsp);
    // The public names point to the same edits as the row structures; both must be kept in step if
    // a row is ever rebuilt.
    eNDSZm = m_nds.Zm, eNDSDop = m_nds.Dop, eNDSKrot = m_nds.Krot;
    eNDSCHZm = m_ndsch.Zm, eNDSCHDop = m_ndsch.Dop, eNDSChKrot = m_ndsch.Krot;
    eNDSPZm = m_ndsp.Zm, eNDSPDop = m_ndsp.Dop, eNDSPKrot = m_ndsp.Krot;

    bNDSCh = new QFrame(p);
    bNDSCh->setObjectName(u"bNDSCh"_s);
    bNDSCh->setFrameShape(QFrame::StyledPanel);
    auto* b = new QVBoxLayout(bNDSCh);
    cbCzasNDSCh = new QCheckBox(u"Odstęp między dwoma 15 minutowymi okresami, "_s, bNDSCh);
    cbCzasNDSCh->setObjectName(u"cbCzasNDSCh"_s);
    lbCzasNDSCh =
        etykieta(bNDSCh, u"w których stężenie jest równe NDSCh jest mniejszy niż 1 h"_s, u"lbCzasNDSCh"_s);
    cbStezNDSCh =
        new QCheckBox(u"Stężenie równe NDSCh występuje w środowisku pracy częściej niż dwukrotnie"_s, bNDSCh);
    cbStezNDSCh->setObjectName(u"cbStezNDSCh"_s);
    b->addWidget(cbCzasNDSCh);
    b->addWidget(lbCzasNDSCh);
    b->addWidget(cbStezNDSCh);
    g->addWidget(bNDSCh, 5, 0, 1, 5);

    pNP = new QWidget(p);
    pNP->setObjectName(u"pNP"_s);
    auto* n = new QGridLayout(pNP);
    n->addWidget(etykieta(pNP, u"Niepewność  [ mg/m3 ] :"_s), 1, 0);
    const QString glowki[] = {u"NDS"_s, u"NDSCh"_s, u"NDSP"_s};
    const QString nazwy[] = {u"eNDSNP"_s, u"eNDSChNP"_s, u"eNDSPNP"_s};
    // Addresses of the members, so that the loop can create the three edits and store each in its
    // own field.
    QLineEdit** edycje[] = {&eNDSNP, &eNDSChNP, &eNDSPNP};
    for (int i = 0; i < 3; ++i) {
        n->addWidget(etykieta(pNP, glowki[i]), 0, i + 1);
        *edycje[i] = edycja(pNP, nazwy[i], false);
        n->addWidget(*edycje[i], 1, i + 1);
        // The handler captures this copy of the pointer by value, because the local array is gone
        // by the time the signal arrives.
        QLineEdit* e = *edycje[i];
        connect(e, &QLineEdit::editingFinished, this, db::guard([this, e] { eNPExit(e); }, this));
    }
    // Gives each row its uncertainty edit, which is made later than the row itself.
    m_nds.NP = eNDSNP;
    m_ndsch.NP = eNDSChNP;
    m_ndsp.NP = eNDSPNP;
    g->addWidget(pNP, 6, 0, 1, 5);

    // The edit passes itself as Sender; ObliczWiersz takes a line edit as new input and lets the
    // uncertainty warning appear again.
    connect(eNDSZm, &QLineEdit::editingFinished, this, db::guard([this] { eNDSZmExit(eNDSZm); }, this));
    connect(eNDSCHZm, &QLineEdit::editingFinished, this, db::guard([this] { eNDSCHZmExit(eNDSCHZm); }, this));
    connect(eNDSPZm, &QLineEdit::editingFinished, this, db::guard([this] { eNDSPZmExit(eNDSPZm); }, this));
    // A check box as Sender recomputes the ratings without re-arming the uncertainty warning. The
    // NDSCh row is the one whose rating depends on these two conditions.
    for (QCheckBox* c : {cbCzasNDSCh, cbStezNDSCh})
        connect(c, &QCheckBox::clicked, this, db::guard([this, c] { eNDSCHZmExit(c); }, this));
    // Qt emits clicked for the user's action but not for setChecked, so ticking the box from code
    // does not alter the sum.
    connect(cbSumKrot, &QCheckBox::clicked, this, db::guard([this] { cbSumKrotClick(); }, this));
}

void TfrmCzChem::UtworzLaczne() {
    gbLaczNarCzChem = new QGroupBox(u"Czynniki Chemiczne - Łączne Narażenie"_s, this);
    gbLaczNarCzChem->setObjectName(u"gbLaczNarCzChem"_s);
    QWidget* p = gbLaczNarCzChem;
    auto* g = new QGridLayout(p);
    g->addWidget(etykieta(p, u"Lista Wybranych Czynników Chemicznych"_s), 0, 0);
    lbSumCzChem = new QListWidget(p);
    lbSumCzChem->setObjectName(u"lbSumCzChem"_s);
    // Sorting moves entries as names arrive, so they are found by their exact text, not by
    // position.
    lbSumCzChem->setSortingEnabled(true);
    g->addWidget(lbSumCzChem, 1, 0, 1, 2);
    g->addWidget(etykieta(p, u"Suma Krotności NDS "_s), 2, 0);
    eSumKrotn = edycja(p, u"eSumKrotn"_s, true);
    // Starts as a number because CzytajPom converts this text and an empty one would be refused.
    eSumKrotn->setText(u"0"_s);
    g->addWidget(eSumKrotn, 2, 1);
}

void TfrmCzChem::UtworzKategorie() {
    gbPomCzChemNoNDS = new QGroupBox(u"Czynniki Chemiczne - Dane Pomiarowe "_s, this);
    gbPomCzChemNoNDS->setObjectName(u"gbPomCzChemNoNDS"_s);
    QWidget* p = gbPomCzChemNoNDS;
    auto* g = new QGridLayout(p);
    g->addWidget(etykieta(p, u"Kategoria zagrożenia:"_s, u"lKatZagr"_s), 0, 0);
    g->addWidget(cbKatZagr = lista(p, u"cbKatZagr"_s, {u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s}), 0, 1);
    g->addWidget(eRki = edycja(p, u"eRki"_s, false), 0, 2);
    eRki->setMaximumWidth(QWIDGETSIZE_MAX);
    g->addWidget(etykieta(p, u"Stan skupienia:"_s, u"lStanSkup"_s), 1, 0);
    // CzytajPom stores the index plus one, so the order of the items is part of the saved data: 1
    // is a liquid, 2 a solid. The hazard category above is matched by its text instead.
    g->addWidget(cbStanSkup = lista(p, u"cbStanSkup"_s, {u"ciecz"_s, u"ciało stałe"_s}), 1, 1);
    g->addWidget(lTempWrz = etykieta(p, u"Temperatura wrzenia:"_s, u"lTempWrz"_s), 2, 0);
    g->addWidget(eTempWrz = edycja(p, u"eTempWrz"_s, false), 2, 1);
    g->addWidget(lTempRob = etykieta(p, u"Temperatura robocza:"_s, u"lTempRob"_s), 3, 0);
    g->addWidget(eTempRob = edycja(p, u"eTempRob"_s, false), 3, 1);
    eTempWrz->setMaxLength(20);
    eTempRob->setMaxLength(20);
    bvLotnCiecz = new QFrame(p);
    bvLotnCiecz->setObjectName(u"bvLotnCiecz"_s);
    bvLotnCiecz->setFrameShape(QFrame::StyledPanel);
    auto* l = new QGridLayout(bvLotnCiecz);
    l->addWidget(lLotnCiecz = etykieta(bvLotnCiecz, u"Poziom lotności cieczy:"_s, u"lLotnCiecz"_s), 0, 0);
    // The order matters twice: LotnoscCieczy returns an index into this list, and the index plus
    // one is saved as PozLotn.
    l->addWidget(cbLotnCiecz = lista(bvLotnCiecz, u"cbLotnCiecz"_s,
                                     {u"trudnolotna"_s, u"średniolotna"_s, u"łatwolotna"_s}),
                 0, 1);
    g->addWidget(bvLotnCiecz, 4, 0, 1, 3);
    g->addWidget(lKatCialStal = etykieta(p, u"Kategorie zdolności ciał stałych do tworzenia pyłów :"_s,
                                         u"lKatCialStal"_s),
                 5, 0);
    // Shares PozLotn with the volatility list, so 3 means the last entry here for a solid and the
    // last entry there for a liquid.
    g->addWidget(cbKatCialStal = lista(p, u"cbKatCialStal"_s, {u"niska"_s, u"średnia"_s, u"wysoka"_s}), 5, 1);
    g->addWidget(lIloscCzynChem =
                     etykieta(p, u"Ilość użytego w procesie czynnika chemicznego:"_s, u"lIloscCzynChem"_s),
                 6, 0);
    g->addWidget(cbIloscCzynChem =
                     lista(p, u"cbIloscCzynChem"_s,
                           {u"gramy lub mililitry"_s, u"kilogramy lub litry"_s, u"tony lub metry"_s}),
                 6, 1);
    bAktual = new QPushButton(u"Aktualizuj"_s, p);
    bAktual->setObjectName(u"bAktual"_s);
    g->addWidget(bAktual, 7, 1);
    lInfo = etykieta(p, u"Nie określone parametry czynnika (kategoria zagrożenia i stan skupienia) !!!"_s,
                     u"lInfo"_s);
    QFont f = lInfo->font();
    f.setBold(true);
    lInfo->setFont(f);
    core::ustawKolorTekstu(lInfo, ui::clRed);
    g->addWidget(lInfo, 8, 0, 1, 3);

    const auto wybrany = [](QComboBox* c) { return c->currentIndex() >= 0; };
    connect(cbKatZagr, &QComboBox::currentIndexChanged, this, db::guard([this] { cbKatZagrChange(); }, this));
    connect(cbStanSkup, &QComboBox::currentIndexChanged, this,
            db::guard([this] { cbStanSkupChange(); }, this));
    connect(cbKatCialStal, &QComboBox::currentIndexChanged, this,
            db::guard(
                [this, wybrany] {
                    // cbStanSkupChange and PokazPom clear this list to -1; an emptied choice is no
                    // reason to rate again.
                    if (wybrany(cbKatCialStal)) cbKatCialStalChange();
                },
                this));
    connect(cbIloscCzynChem, &QComboBox::currentIndexChanged, this,
            db::guard([this] { cbIloscCzynChemChange(); }, this));
    // The volatility list has no handler of its own: eTempExit sets it from the two temperatures
    // and then rates.
    for (QLineEdit* e : {eTempWrz, eTempRob})
        connect(e, &QLineEdit::editingFinished, this, db::guard([this] { eTempExit(); }, this));
    connect(bAktual, &QPushButton::clicked, this, db::guard([this] { bAktualClick(); }, this));
}

void TfrmCzChem::UtworzUwage() {
    gbUwagaWS = new QGroupBox(u" UWAGA !"_s, this);
    gbUwagaWS->setObjectName(u"gbUwagaWS"_s);
    auto* l = new QVBoxLayout(gbUwagaWS);
    lKomunikat =
        etykieta(gbUwagaWS,
                 u"Ryzyko zawodowe ocenianego czynnika może być większe z uwagi na wchłanianie danej "
                 u"substancji przez skórę."_s,
                 u"lKomunikat"_s);
    lKomunikat->setWordWrap(true);
    l->addWidget(lKomunikat);
}

// ---------------------------------------------------------------------------------------
// Showing and reading a measurement

QString TfrmCzChem::NazwaCzynnika() const {
    // The tooltip holds the uncut name, as set when the panel is chosen; the title is shortened,
    // and two long names could look alike in it.
    return gbPomCzChem->toolTip();
}

void TfrmCzChem::PokazWiersz(const Wiersz& W, float Zmierzony, float Dopuszczalny) {
    // -1 marks a limit the agent does not have, while 0 is a limit that is present but gives no
    // multiple.
    const bool jest = Dopuszczalny != -1;
    for (QWidget* w : W.Widgety)
        w->setHidden(!jest);
    if (!jest) {
        // The hidden edits are emptied as well, because the maximum and the ratings read all three
        // rows by their text and would pick up the previous agent's numbers.
        W.Zm->clear();
        W.Dop->clear();
        W.Krot->clear();
        return;
    }
    // A negative measured value means nothing was measured and shows as an empty edit.
    W.Zm->setText(Zmierzony >= 0 ? F(Zmierzony) : QString());
    W.Dop->setText(F(Dopuszczalny));
    // With 0.5 measured against a limit of 2 the multiple is 0.25; a limit of 0 leaves it empty
    // instead of dividing.
    W.Krot->setText(Dopuszczalny != 0 && Zmierzony >= 0 ? F(double(Zmierzony) / Dopuszczalny) : QString());
}

// Fills both kinds of panel whichever one is on view. The form outlives the measurement, so the
// sum, the list and the remembered type and version have to be brought in line with P here.
void TfrmCzChem::PokazPom(const TPomCzynnikaChem& P) {
    const bool cnp = core::Opcje().RyzykoCNP;
    pNP->setVisible(cnp);
    if (cnp) {
        eNDSNP->setText(F(P.NDSZmNP));
        eNDSChNP->setText(F(P.NDSChZmNP));
        eNDSPNP->setText(F(P.NDSPZmNP));
    }
    PokazWiersz(m_nds, P.NDSZm, P.NDSWz);
    PokazWiersz(m_ndsp, P.NDSPZm, P.NDSPWz);
    PokazWiersz(m_ndsch, P.NDSChZm, P.NDSChWz);
    // The two NDSCh conditions belong to card versions 2 and 3 and need an NDSCh limit. Otherwise
    // they are hidden and unticked, so they cannot raise the rating.
    const bool warunki = P.NDSChWz != -1 && (P.Wersja == 2 || P.Wersja == 3);
    for (QWidget* w : std::initializer_list<QWidget*>{cbCzasNDSCh, lbCzasNDSCh, cbStezNDSCh, bNDSCh})
        w->setHidden(!warunki);
    core::SilentCheck(cbCzasNDSCh, warunki && P.CzyCzasNDSCh == u"T"_s);
    core::SilentCheck(cbStezNDSCh, warunki && P.CzyStezNDSCh == u"T"_s);
    lWartZmierz->setText(P.Wersja == 2 || P.Wersja == 3 ? u"Wskaźniki narażenia"_s
                                                        : u"Wskaźniki ekspozycji"_s);

    // The session's sum: the agent's multiple joins it once, or leaves it.
    const QString nazwa = P.DajNazweCzynn();
    // Agents with no NDS limit and carcinogens or mutagens stay out of the sum. Ruling out 0 here
    // is also what makes the division by NDSWz below valid.
    const bool sumowany = !(P.NDSWz == 0 || P.NDSWz == -1 || CzyRakotworczyLubMutagenny(P.TypCzyn));
    cbSumKrot->setHidden(!sumowany);
    core::SilentCheck(cbSumKrot, sumowany && P.CzySum == u"T"_s);
    const bool naLiscie = !lbSumCzChem->findItems(nazwa, Qt::MatchExactly).isEmpty();
    if (cbSumKrot->isChecked()) {
        // An agent already on the list has its share in the sum, so showing the same measurement
        // twice does not count it twice.
        if (!naLiscie && P.NDSZm >= 0) DodajDoSumy(nazwa, double(P.NDSZm) / P.NDSWz);
    } else if (naLiscie) {
        // UsunZSumy leaves the number alone, so the share is subtracted separately: a sum of 1.2
        // with 0.5 measured against 2 drops by 0.25 to 0.95.
        UsunZSumy(nazwa);
        if (P.NDSZm >= 0 && P.NDSWz != 0 && P.NDSWz != -1)
            eSumKrotn->setText(F(SumaKrotnosci() - double(P.NDSZm) / P.NDSWz));
    }

    // These three must be set before eNDSZmExit, since the rating it starts reads them and would
    // otherwise use the previous agent's.
    TypCzyn = P.TypCzyn;
    Wersja = P.Wersja;
    ZLimitami = P.MaLimity();
    // Passing the form, not an edit, keeps the uncertainty warning quiet unless the date has
    // changed. The sum keeps its value, because ObliczWiersz takes away the shown multiple and
    // adds the same one.
    eNDSZmExit(this);

    // Hazard data of an agent without limits.
    {
        // Signals are held back so that no rating is made from a mixture of this agent's data and
        // the last one's.
        const QSignalBlocker b1(cbKatZagr), b2(cbStanSkup), b3(cbIloscCzynChem), b4(cbLotnCiecz),
            b5(cbKatCialStal);
        cbKatZagr->setCurrentIndex(P.KatZagr.isEmpty() ? -1 : cbKatZagr->findText(P.KatZagr));
        eRki->setText(NumeryDoPokazania(P.NumZwrotR));
        ustawIndeks(cbStanSkup, P.StanSkup - 1);
        ustawIndeks(cbIloscCzynChem, P.IloscSubst - 1);
    }
    // Called by hand because its signal was blocked; it clears the list that does not fit the
    // physical state before the matching one is filled.
    cbStanSkupChange();
    {
        const QSignalBlocker b1(cbLotnCiecz), b2(cbKatCialStal);
        if (P.StanSkup == 1) {
            // Only the list matching the state takes PozLotn: a liquid with PozLotn 2 selects the
            // second volatility entry and leaves the dust list empty.
            ustawIndeks(cbLotnCiecz, P.PozLotn - 1);
            cbKatCialStal->setCurrentIndex(-1);
            eTempWrz->setText(P.TempWrz != -1 ? F(P.TempWrz) : QString());
            eTempRob->setText(P.TempRob != -1 ? F(P.TempRob) : QString());
        } else if (P.StanSkup == 2) {
            eTempWrz->clear();
            eTempRob->clear();
            cbLotnCiecz->setCurrentIndex(-1);
            ustawIndeks(cbKatCialStal, P.PozLotn - 1);
        } else {
            cbStanSkup->setCurrentIndex(-1);
        }
    }
    // The first call may have rated with the previous agent's volatility or dust level; this one
    // rates with the values now in place.
    cbStanSkupChange();
    // cbStanSkupChange hides the button once a state is known but leaves it alone without one, so
    // its visibility is decided here.
    if (P.StanSkup != 1 && P.StanSkup != 2) bAktual->setVisible(DaneAktualizacji.has_value());
    DopasujListe();
}

void TfrmCzChem::CzytajPom(DaneCzChem& Dane) const {
    // Every text first: a text that is not a number leaves the measurement as it was.
    DaneCzChem d = Dane;
    // The references point into the copy d, so the loop writes there. Rows without a limit are
    // skipped and keep their stored value, as their edits were emptied.
    const struct {
        const Wiersz& w;
        float& zm;
        float wz;
    } wiersze[] = {{m_nds, d.NDSZm, d.NDSWz}, {m_ndsp, d.NDSPZm, d.NDSPWz}, {m_ndsch, d.NDSChZm, d.NDSChWz}};
    // The limits are not read back: their edits show them rounded, and only the dictionary
    // changes them (UaktWartDopPom).
    for (const auto& r : wiersze)
        if (r.wz != -1) r.zm = odczyt(r.w.Zm, r.zm, true);
    d.CzySum = cbSumKrot->isChecked() ? u"T"_s : u"N"_s;
    d.NDSLaczKrot = float(core::StrToFloat(eSumKrotn->text()));
    // Overrides the check box: a carcinogen or mutagen is stored as not summed whatever the box
    // says.
    if (CzyRakotworczyLubMutagenny(d.TypCzyn)) d.CzySum = u"N"_s;
    d.KatZagr = cbKatZagr->currentText();
    d.NumZwrotR = NumeryDoZapisu(eRki->text());
    // Nothing chosen is index -1 and so stores 0, which ustawIndeks turns back into an empty
    // choice.
    d.StanSkup = cbStanSkup->currentIndex() + 1;
    d.IloscSubst = cbIloscCzynChem->currentIndex() + 1;
    // Only the fields of the chosen state are read. A solid keeps the stored temperatures, and
    // without a state PozLotn stays as it was.
    if (d.StanSkup == 1) {
        d.PozLotn = cbLotnCiecz->currentIndex() + 1;
        d.TempWrz = odczyt(eTempWrz, d.TempWrz, true);
        d.TempRob = odczyt(eTempRob, d.TempRob, true);
    } else if (d.StanSkup == 2) {
        d.PozLotn = cbKatCialStal->currentIndex() + 1;
    }
    Dane = d;
}

// Works on its own copy like CzytajPom, so a wrong number in one uncertainty leaves even the
// ticked conditions in Dane unchanged.
void TfrmCzChem::CzytajWarunki(DaneCzChem& Dane, bool RyzykoCNP) const {
    DaneCzChem d = Dane;
    d.CzyCzasNDSCh = cbCzasNDSCh->isChecked() ? u"T"_s : u"N"_s;
    d.CzyStezNDSCh = cbStezNDSCh->isChecked() ? u"T"_s : u"N"_s;
    if (RyzykoCNP) {
        // Uncertainties have no "none" value, so an empty edit is not turned into -1 here.
        d.NDSZmNP = odczyt(eNDSNP, d.NDSZmNP, false);
        d.NDSChZmNP = odczyt(eNDSChNP, d.NDSChZmNP, false);
        d.NDSPZmNP = odczyt(eNDSPNP, d.NDSPZmNP, false);
    }
    Dane = d;
}

// ---------------------------------------------------------------------------------------
// The session's combined exposure

void TfrmCzChem::DodajDoSumy(const QString& Nazwa, double Krotnosc) {
    if (lbSumCzChem->findItems(Nazwa, Qt::MatchExactly).isEmpty()) lbSumCzChem->addItem(Nazwa);
    eSumKrotn->setText(F(SumaKrotnosci() + Krotnosc));
}

void TfrmCzChem::UsunZSumy(const QString& Nazwa) {
    for (QListWidgetItem* e : lbSumCzChem->findItems(Nazwa, Qt::MatchExactly))
        delete e;
    DopasujListe();
}

double TfrmCzChem::SumaKrotnosci() const {
    // The text is the only store of the sum, so additions and subtractions work with the number as
    // it was last formatted.
    return liczba(eSumKrotn);
}

void TfrmCzChem::ZerujSume() {
    eSumKrotn->setText(u"0.0"_s);
}

void TfrmCzChem::CzyscSume() {
    lbSumCzChem->clear();
    eSumKrotn->setText(u"0"_s);
}

void TfrmCzChem::DopasujListe() {
    lbSumCzChem->setProperty("scrollWidth", core::DajSzerokoscListy(lbSumCzChem));
}

// ---------------------------------------------------------------------------------------
// Multiples and ratings

void TfrmCzChem::ObliczWiersz(const Wiersz& W, QObject* Sender, bool ZSuma) {
    // Must be read before the multiple is overwritten below, as it is the share to be taken out of
    // the sum; cbSumKrotClick uses it later as well.
    if (ZSuma) PoprzKrotnosc = float(krotnosc(W.Krot).value_or(0));
    // The multiple in single precision; "???" without numbers or with a limit of 0.
    const std::optional<double> zm = core::TryStrToFloat(W.Zm->text());
    const std::optional<double> dop = core::TryStrToFloat(W.Dop->text());
    W.Krot->setText(zm && dop && *dop != 0 ? core::FormatujLiczbeSingle(float(*zm) / float(*dop)) : kBrak);
    if (ZSuma) {
        const QString nazwa = NazwaCzynnika();
        if (cbSumKrot->isChecked()) {
            // Replaces the agent's share: with a sum of 1.5, an old multiple of 0.5 and a new one
            // of 0.75, the text goes to 1 and then to 1.75. Without a new multiple only the
            // subtraction happens and the name goes below.
            eSumKrotn->setText(F(SumaKrotnosci() - PoprzKrotnosc));
            if (const auto k = krotnosc(W.Krot)) DodajDoSumy(nazwa, *k);
        }
        if (!krotnosc(W.Krot)) UsunZSumy(nazwa);
        DopasujListe();
    }
    framework::TfrmPomiar* o = okno();
    // New input or a changed date calls for a fresh judgement, so the warning may appear again. A
    // check box or the form as Sender leaves the flag alone.
    if (qobject_cast<QLineEdit*>(Sender) || (o && o->DataZmieniona)) NiepewnoscZgloszona = false;
    const QString zero = u"0.0"_s;
    const QString suma = cbSumKrot->isChecked() ? eSumKrotn->text() : zero;
    // Two maxima go to the rating: r includes the session's sum when the agent is summed, q covers
    // this agent alone. If the first call reports the uncertainty, its flag keeps the second one
    // silent.
    const double r = DajMaxKrotnosc(eNDSKrot->text(), eNDSChKrot->text(), eNDSPKrot->text(), suma);
    const double q = DajMaxKrotnosc(eNDSKrot->text(), eNDSChKrot->text(), eNDSPKrot->text(), zero);
    UstawOcenyRyzyka(r, q);
}

void TfrmCzChem::eNDSZmExit(QObject* Sender) {
    // Only the NDS row feeds the session's sum, hence true here and false for the other two rows.
    ObliczWiersz(m_nds, Sender, true);
}
void TfrmCzChem::eNDSCHZmExit(QObject* Sender) {
    ObliczWiersz(m_ndsch, Sender, false);
}
void TfrmCzChem::eNDSPZmExit(QObject* Sender) {
    ObliczWiersz(m_ndsp, Sender, false);
}

void TfrmCzChem::cbSumKrotClick() {
    const QString nazwa = NazwaCzynnika();
    const double kr = krotnosc(eNDSKrot).value_or(0);
    const bool naLiscie = !lbSumCzChem->findItems(nazwa, Qt::MatchExactly).isEmpty();
    if (cbSumKrot->isChecked()) {
        if (!naLiscie)
            DodajDoSumy(nazwa, kr);
        else
            eSumKrotn->setText(F(SumaKrotnosci() + kr - PoprzKrotnosc));
    } else if (naLiscie) {
        UsunZSumy(nazwa);
        eSumKrotn->setText(F(SumaKrotnosci() - kr));
    }
    DopasujListe();
    // Rates again with the new sum, which itself stays put: the same multiple is subtracted and
    // added back. If the agent has no multiple, this is also where its name leaves the list again.
    eNDSZmExit(nullptr);
}

void TfrmCzChem::eNPExit(QLineEdit* Sender) {
    const std::optional<double> v = core::TryStrToFloat(Sender->text());
    if (!v) {
        ui::prompter().message(u"Niepoprawny format danych: pole Niepewność pomiaru."_s);
        // The focus goes back to the edit and nothing is recomputed, so the ratings stay as they
        // were until the text is a number.
        Sender->setFocus();
        return;
    }
    Sender->setText(F(*v));
    // The edit is passed on as Sender, so a corrected uncertainty is judged anew and may bring up
    // the warning once more.
    if (Sender == eNDSNP) eNDSZmExit(Sender);
    if (Sender == eNDSChNP) eNDSCHZmExit(Sender);
    if (Sender == eNDSPNP) eNDSPZmExit(Sender);
}

double TfrmCzChem::DajMaxKrotnosc(const QString& NDS, const QString& NDSCh, const QString& NDSP,
                                  const QString& Sum) {
    const bool cnp = core::Opcje().RyzykoCNP;
    const auto wiersz = [](const QString& kr, const QLineEdit* np, const QLineEdit* dop) {
        const double limit = liczba(dop);
        // Dividing by the limit puts the uncertainty on the scale of the multiple: 0.2 mg/m3
        // against a limit of 4 is 0.05. Without a usable limit it counts as 0.
        return WierszKrotnosci{krotnosc(kr), limit != 0 ? liczba(np) / limit : 0};
    };
    const MaksKrotnosc m =
        chemical::DajMaxKrotnosc(wiersz(NDS, eNDSNP, eNDSDop), wiersz(NDSCh, eNDSChNP, eNDSCHDop),
                                 wiersz(NDSP, eNDSPNP, eNDSPDop), krotnosc(Sum), cnp);
    framework::TfrmPomiar* o = okno();
    // The uncertainty is judged only while the session window is active and the warning has not
    // been given, so filling the panel, which sets the flag, changes neither OcenaCNP nor the
    // screen.
    if (o && o->isActiveWindow() && !NiepewnoscZgloszona && cnp) {
        if (m.Stabilna) {
            if (o->BiezPomiar) o->BiezPomiar->OcenaCNP = 0;
        } else {
            const QString tekst =
                u"Należy powtórzyć pomiary, stosując metodę o mniejszej niepewności,\n\rgdyż "
                u"bezwzględna różnica pomiędzy wartością zmierzoną parametru\n\ra wartością "
                u"kryterialną jest mniejsza od niepewności."_s;
            if (core::TfrmMessage* k = core::frmMessage())
                k->PokazKomunikat(tekst);
            else
                ui::prompter().message(tekst);
            if (o->BiezPomiar) o->BiezPomiar->OcenaCNP = 1;
            NiepewnoscZgloszona = true;
            // Both lines are needed: with DataZmieniona still set, the next ObliczWiersz would
            // clear the flag and repeat the message.
            o->DataZmieniona = false;
        }
    }
    return m.Wartosc;
}

void TfrmCzChem::UstawOcenyRyzyka(double Krotnosc, double KrotnoscOkresu) {
    // An agent without limit values is rated by its hazard category only.
    if (!ZLimitami) return;
    DaneOcenyChem d;
    d.Krotnosc = Krotnosc;
    d.KrotnoscOkresu = KrotnoscOkresu;
    d.KrotnoscNDS = krotnosc(eNDSKrot);
    d.KrotnoscNDSCh = krotnosc(eNDSChKrot);
    // Tests isHidden and not isVisible, because isVisible is also false while a parent is not
    // shown, and the conditions would then be lost.
    d.WarunekNDSCh = !bNDSCh->isHidden() && (cbCzasNDSCh->isChecked() || cbStezNDSCh->isChecked());
    d.JestNDSP = !eNDSPZm->isHidden();
    d.TypCzyn = TypCzyn;
    d.Wersja = Wersja;
    d.DataPom = framework::dataPomiaruOkna();
    framework::TfrmPomiar* o = okno();
    SprawdzPoprzPomiar sprawdz;
    // Without a session window there are no earlier measurements to ask about, and the rules
    // receive an empty function.
    if (o)
        sprawdz = [o](const QString& Prog, int Miesiace) {
            return o->SprawdzPoprzPomiar(Prog, qint16(Miesiace));
        };
    const core::OcenyGrup g = chemical::UstawOcenyRyzyka(d, sprawdz);
    if (PrzekazOceneCzChem) PrzekazOceneCzChem(g.M, g.K, g.KC, g.Ml, 0);
}

// ---------------------------------------------------------------------------------------
// Agents without limit values

void TfrmCzChem::OcenRyzykoKategorii() {
    // The counterpart of the test in UstawOcenyRyzyka: an agent takes exactly one of the two
    // paths, so neither overwrites the other's rating.
    if (ZLimitami) return;
    const auto o =
        chemical::OcenRyzykoKategorii(cbKatZagr->currentText(), cbIloscCzynChem->currentIndex(),
                                      cbKatCialStal->currentIndex(), cbLotnCiecz->currentIndex(), TypCzyn);
    // No rating is passed on until a category is chosen and the rules return a result, so
    // incomplete data leaves the previous rating standing.
    if (o && cbKatZagr->currentIndex() >= 0 && PrzekazOceneCzChem)
        PrzekazOceneCzChem(o->M, o->K, o->KC, o->Ml, 0);
}

void TfrmCzChem::cbKatZagrChange() {
    if (cbKatZagr->currentIndex() >= 0) OcenRyzykoKategorii();
}

void TfrmCzChem::cbKatCialStalChange() {
    OcenRyzykoKategorii();
}

void TfrmCzChem::cbIloscCzynChemChange() {
    OcenRyzykoKategorii();
}

void TfrmCzChem::eTempExit() {
    const auto temp = [](const QLineEdit* e) { return core::TryStrToFloat(e->text()); };
    {
        const QSignalBlocker b(cbLotnCiecz);
        // A temperature that is empty or not a number goes in as no value, not as 0 degrees, which
        // would be a real temperature.
        cbLotnCiecz->setCurrentIndex(LotnoscCieczy(temp(eTempWrz), temp(eTempRob)));
    }
    OcenRyzykoKategorii();
}

void TfrmCzChem::cbStanSkupChange() {
    const int stan = cbStanSkup->currentIndex();
    const bool ciecz = stan == 0, stale = stan == 1;
    for (QWidget* w : std::initializer_list<QWidget*>{eTempWrz, eTempRob, lTempWrz, lTempRob, cbLotnCiecz,
                                                      lLotnCiecz, bvLotnCiecz})
        w->setHidden(!ciecz);
    cbKatCialStal->setHidden(!stale);
    lKatCialStal->setHidden(!stale);
    {
        const QSignalBlocker b1(cbLotnCiecz), b2(cbKatCialStal);
        // The list that does not apply is emptied as well as hidden, since OcenRyzykoKategorii
        // reads both indexes whatever is on view.
        if (!ciecz) cbLotnCiecz->setCurrentIndex(-1);
        if (!stale) cbKatCialStal->setCurrentIndex(-1);
    }
    lIloscCzynChem->setHidden(stan < 0);
    cbIloscCzynChem->setHidden(stan < 0);
    lInfo->setHidden(stan >= 0);
    // Without a state there is nothing to rate, and the button stays as PokazPom decides, so the
    // user can still fetch the dictionary's data.
    if (stan < 0) return;
    bAktual->setHidden(true);
    OcenRyzykoKategorii();
}

// Puts the dictionary row into the edits only; the measurement takes it over at the next
// CzytajPom.
void TfrmCzChem::bAktualClick() {
    if (!DaneAktualizacji) return;
    const WierszNDSChem& w = *DaneAktualizacji;
    {
        const QSignalBlocker b1(cbKatZagr), b2(cbStanSkup);
        cbKatZagr->setCurrentIndex(w.KatZagr.isEmpty() ? -1 : cbKatZagr->findText(w.KatZagr));
        eRki->setText(NumeryDoPokazania(w.ZwrotH));
        ustawIndeks(cbStanSkup, w.StanSkup - 1);
    }
    eTempWrz->setText(F(w.TempWrz));
    // Stands in for the blocked signal: it shows the fields for the new state, hides the button
    // and rates the agent.
    cbStanSkupChange();
}

} // namespace kelm::chemical
