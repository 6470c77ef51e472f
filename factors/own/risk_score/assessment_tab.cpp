/*
 * Builds the before and after groups of S, P and E lists, turns the choices into a score and
 * level, and carries them between the screen and a measurement. Pokaz fills the lists for the
 * measurement's version, selects the stored entries and reports both levels; Czytaj goes the other
 * way. A user's choice enters through DajOcene: a before list passes its choice to its after twin
 * and both sides are rated, an after list re-rates only its own side. Wersja picks the definition
 * for the lookups, and Poziom holds the level computed last, so it must be passed on before the
 * next one is computed.
 */
#include "factors/own/risk_score/assessment_tab.h"

#include "core/bit_btn_with_color.h"
#include "core/number_format.h"
#include "core/window_style.h"
#include "factors/own/risk_score.h"
#include "factors/own/risk_score/measurements.h"
#include "factors/own/risk_score/params_window.h"
#include "framework/entry_panel.h"
#include "framework/family_registry.h"
#include "framework/measurement_session_window.h"
#include "platform/db/error_display.h"
#include "platform/ui/tcolor.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace kelm::own {

namespace {

// These are the Typ values of the definition's rows. They also serve as positions, since Listy in
// WypelnijListyParam is indexed by Typ - 1, so its pairs must stay in the order P, E, S.
constexpr int kTypP = 1, kTypE = 2, kTypS = 3;

// The name and the Tag both carry logic: the constructor finds the lists by name, DajOcene tells
// before from after by it, and DajWartParam matches the Tag with a row's Typ.
QComboBox* lista(QWidget* Rodzic, const QString& Nazwa, int Typ) {
    auto* c = new QComboBox(Rodzic);
    c->setObjectName(Nazwa);
    c->setProperty("Tag", Typ);
    c->setMinimumWidth(220);
    return c;
}

int tag(const QComboBox* c) {
    return c->property("Tag").toInt();
}

// An empty description means that no rating is stored, so the caption stays empty instead of
// showing 0. Czytaj later takes an empty caption as "no result".
QString podpis(const QString& Opis, float R) {
    return Opis.isEmpty() ? QString() : TekstWartOpis(Opis, R);
}

} // namespace

TfrmTab_RiskScore::TfrmTab_RiskScore() {
    setObjectName(u"frmTab_RiskScore"_s);
    gbTabRiskScore = new QGroupBox(u"Czynnik własny oceniany metodą Risk Score"_s, this);
    gbTabRiskScore->setObjectName(u"gbTabRiskScore"_s);
    auto* g = new QGridLayout(gbTabRiskScore);

    // The run of blanks wrapped the note in its narrow label: here it breaks the line there, and
    // the label keeps its width.
    lUwaga = framework::etykietaPanelu(
        gbTabRiskScore, u"UWAGA:  nie  określono jeszcze środków\nochrony (redukcji ryzyka)"_s, u"lUwaga"_s);
    core::ustawKolorTekstu(lUwaga, ui::clRed);
    lUwaga->hide();
    g->addWidget(lUwaga, 0, 0, 1, 2);

    // Builds one side and hands its result label back through Ryzyko. Skutki is null for the
    // before side, so only the after side gives out its S label, the one the page setup can hide.
    // Label and list i take rows 2i and 2i + 1: the last pair (i = 2) fills rows 4 and 5, which
    // leaves 6 and 7 for the result.
    auto strona = [this](const QString& Tytul, const QString& Sufiks, QLabel*& Ryzyko, QLabel** Skutki) {
        auto* b = new QGroupBox(Tytul, gbTabRiskScore);
        auto* l = new QGridLayout(b);
        QComboBox* c[3] = {lista(b, u"cmb"_s + Sufiks + u"_S"_s, kTypS),
                           lista(b, u"cmb"_s + Sufiks + u"_P"_s, kTypP),
                           lista(b, u"cmb"_s + Sufiks + u"_E"_s, kTypE)};
        const QString Etykiety[3] = {u"Skutki zagrożenia:"_s, u"Prawdopodobieństwo wystąpienia:"_s,
                                     u"Ekspozycja na zagrożenie:"_s};
        for (int i = 0; i < 3; ++i) {
            QLabel* e = framework::etykietaPanelu(b, Etykiety[i]);
            if (i == 0 && Skutki) {
                e->setObjectName(u"lSkutki"_s);
                *Skutki = e;
            }
            l->addWidget(e, 2 * i, 0);
            l->addWidget(c[i], 2 * i + 1, 0);
            // activated comes from the user's choice only, not from setCurrentIndex, so filling
            // the lists in code starts no rating. The list pointer is copied into the handler
            // because the array c ends with this call.
            connect(c[i], &QComboBox::activated, this, db::guard([this, k = c[i]] { DajOcene(k); }, this));
        }
        l->addWidget(framework::etykietaPanelu(b, u"Poziom ryzyka: "_s), 6, 0);
        Ryzyko = framework::etykietaPanelu(b, QString(), u"lRyzyko"_s + Sufiks);
        l->addWidget(Ryzyko, 7, 0);
        return b;
    };
    g->addWidget(strona(u"Przewidywane"_s, u"Przed"_s, lRyzykoPrzed, nullptr), 1, 0);
    g->addWidget(strona(u"Po zastosowaniu  środków ochrony"_s, u"Po"_s, lRyzykoPo, &lSkutki), 1, 1);
    // The lists were local to strona, so they are fetched by the names composed there from the
    // suffix. A name changed in one place only would leave a null pointer here.
    cmbPrzed_S = gbTabRiskScore->findChild<QComboBox*>(u"cmbPrzed_S"_s);
    cmbPrzed_P = gbTabRiskScore->findChild<QComboBox*>(u"cmbPrzed_P"_s);
    cmbPrzed_E = gbTabRiskScore->findChild<QComboBox*>(u"cmbPrzed_E"_s);
    cmbPo_S = gbTabRiskScore->findChild<QComboBox*>(u"cmbPo_S"_s);
    cmbPo_P = gbTabRiskScore->findChild<QComboBox*>(u"cmbPo_P"_s);
    cmbPo_E = gbTabRiskScore->findChild<QComboBox*>(u"cmbPo_E"_s);

    bHelp = core::przycisk(gbTabRiskScore, u"bHelp"_s, u"Pomoc"_s, this, [this] { bHelpClick(); });
    bHelp->setToolTip(u"Otwiera formularz z  definicją parametrów"_s);
    g->addWidget(bHelp, 2, 1, Qt::AlignRight);
}

TfrmTab_RiskScore& TfrmTab_RiskScore::Forma() {
    return framework::FamilyRegistry::current().panelForm<TfrmTab_RiskScore>(u"TfrmTab_RiskScore"_s);
}

// The entries are appended in the order of W.Parametry, and DajWartParam later looks for NrPoz
// equal to the list index + 1. Within each Typ the rows must therefore come in NrPoz order,
// starting from 1.
void TfrmTab_RiskScore::WypelnijListyParam(int v) {
    Wersja = v;
    const TRiskScore& W = WersjeRiskScore().Wersja(v);
    for (QComboBox* c : gbTabRiskScore->findChildren<QComboBox*>()) {
        const QSignalBlocker b(c);
        c->clear();
    }
    const std::pair<QComboBox*, QComboBox*> Listy[] = {
        {cmbPrzed_P, cmbPo_P}, {cmbPrzed_E, cmbPo_E}, {cmbPrzed_S, cmbPo_S}};
    for (const TRiskScoreParam& p : W.Parametry) {
        // A row of another type has no list; without this test Listy would be read outside its
        // three pairs.
        if (p.Typ < kTypP || p.Typ > kTypS) continue;
        const auto [Przed, Po] = Listy[p.Typ - 1];
        const QString Tekst = TekstWartOpis(p.OpisPodst, p.Wartosc);
        for (QComboBox* c : {Przed, Po}) {
            const QSignalBlocker b(c);
            c->addItem(Tekst);
            c->setProperty("Tag", p.Typ);
            // An empty combo box selects its first added entry by itself. Going back to -1 keeps
            // the list without a choice until Pokaz or the user makes one.
            c->setCurrentIndex(-1);
        }
    }
}

float TfrmTab_RiskScore::DajWartParam(const QComboBox* Lista) const {
    if (!Lista || Lista->currentIndex() < 0) return 0;
    const TRiskScore& W = WersjeRiskScore().Wersja(Wersja);
    for (const TRiskScoreParam& p : W.Parametry)
        if (p.Typ == tag(Lista) && p.NrPoz == Lista->currentIndex() + 1) return p.Wartosc;
    return 0;
}

void TfrmTab_RiskScore::DajPoziomRyzyka(float R, QString& Opis) {
    const TRiskScore& W = WersjeRiskScore().Wersja(Wersja);
    // One zero-based index reads both arrays, so the description and the code come from the same
    // level.
    const int p = PoziomRiskScore(R, W.Ryzyko);
    Opis = W.Opis[size_t(p)];
    Poziom = W.KelmRyz[size_t(p)];
}

void TfrmTab_RiskScore::DajOcene(QComboBox* Lista) {
    if (Lista->objectName().contains(u"cmbPrzed"_s)) {
        DajOcenePrzed(Lista->objectName());
        return;
    }
    // The note is judged after the rating. Without a session window it gets null, which just hides
    // it.
    DajOcenePo();
    const framework::TfrmPomiar* Okno = framework::frmPomiar();
    PokazUwage(Okno ? Okno->BiezPomiar : nullptr);
}

// Copies the changed choice to the after side, rates the before side once its three lists have a
// choice, then rates the after side. For example, S = 15, P = 6 and E = 3 give R = 270.
void TfrmTab_RiskScore::DajOcenePrzed(const QString& Nazwa) {
    Poziom = 10;
    const std::pair<QComboBox*, QComboBox*> Pary[] = {
        {cmbPrzed_S, cmbPo_S}, {cmbPrzed_P, cmbPo_P}, {cmbPrzed_E, cmbPo_E}};
    // Only the list that changed is copied, so differing choices in the other after lists survive.
    // The index can be copied as it is because WypelnijListyParam gives both lists of a pair the
    // same entries.
    for (const auto& [Przed, Po] : Pary)
        if (Przed->objectName() == Nazwa) {
            const QSignalBlocker b(Po);
            Po->setCurrentIndex(Przed->currentIndex());
        }
    if (cmbPrzed_S->currentIndex() < 0 || cmbPrzed_P->currentIndex() < 0 || cmbPrzed_E->currentIndex() < 0)
        return;
    SPrzed = DajWartParam(cmbPrzed_S);
    PPrzed = DajWartParam(cmbPrzed_P);
    EPrzed = DajWartParam(cmbPrzed_E);
    RPrzed = SPrzed * PPrzed * EPrzed;
    DajPoziomRyzyka(RPrzed, OpisPrzed);
    lRyzykoPrzed->setText(TekstWartOpis(OpisPrzed, RPrzed));
    // The before level must be reported here: DajOcenePo overwrites Poziom with the after level.
    if (PrzekazOceneRiskScore) PrzekazOceneRiskScore(Poziom, Poziom, Poziom, Poziom, 0);
    DajOcenePo();
}

void TfrmTab_RiskScore::DajOcenePo() {
    // With an incomplete triple the after caption and the final assessment stay as they were.
    if (cmbPo_S->currentIndex() < 0 || cmbPo_P->currentIndex() < 0 || cmbPo_E->currentIndex() < 0) return;
    SPo = DajWartParam(cmbPo_S);
    PPo = DajWartParam(cmbPo_P);
    EPo = DajWartParam(cmbPo_E);
    RPo = SPo * PPo * EPo;
    DajPoziomRyzyka(RPo, OpisPo);
    lRyzykoPo->setText(TekstWartOpis(OpisPo, RPo));
    PokazOceneKoncowa();
}

void TfrmTab_RiskScore::PokazOceneKoncowa() const {
    framework::TfrmPomiar* Okno = framework::frmPomiar();
    // Employees are counted over all four groups; with a sum of 0 the final assessment is left
    // untouched.
    if (!Okno || Okno->IleMezczyzn + Okno->IleKobiet + Okno->IleKobietWCiazy + Okno->IleMlodocianych <= 0)
        return;
    Okno->UstawOceneRyzyka(Okno->rbOcenaKoncMale, Okno->rbOcenaKoncSrednie, Okno->rbOcenaKoncDuze,
                           Okno->gbOcena, Poziom);
}

void TfrmTab_RiskScore::PokazUwage(const framework::TGenPomCzynnika* Pom) {
    lUwaga->hide();
    if (!Pom) return;
    // The shown texts are compared. Two lists without a choice both give an empty text and so
    // count as equal.
    const bool Rozne = cmbPo_S->currentText() != cmbPrzed_S->currentText() ||
                       cmbPo_P->currentText() != cmbPrzed_P->currentText() ||
                       cmbPo_E->currentText() != cmbPrzed_E->currentText();
    if (Rozne && Pom->OchrOsob.isEmpty() && Pom->OchrZb.isEmpty() && Pom->MetZmRyz.isEmpty()) lUwaga->show();
}

void TfrmTab_RiskScore::Pokaz(TPomCzynnikRiskScore& P) {
    // The lists must hold this version's entries before the stored choices can be looked up among
    // them.
    WypelnijListyParam(P.Wersja);
    const std::pair<QComboBox*, TWartOpis> Wybory[] = {
        {cmbPrzed_P, {P.Wart_P_Przed, P.Opis_P_Przed}}, {cmbPrzed_E, {P.Wart_E_Przed, P.Opis_E_Przed}},
        {cmbPrzed_S, {P.Wart_S_Przed, P.Opis_S_Przed}}, {cmbPo_P, {P.Wart_P_Po, P.Opis_P_Po}},
        {cmbPo_E, {P.Wart_E_Po, P.Opis_E_Po}},          {cmbPo_S, {P.Wart_S_Po, P.Opis_S_Po}}};
    for (const auto& [c, w] : Wybory) {
        const QSignalBlocker b(c);
        // Stored pairs are matched through the same TekstWartOpis text the entries were made with.
        // A pair that is not in the list gives -1, which leaves the list without a choice.
        c->setCurrentIndex(c->findText(TekstWartOpis(w.Opis, w.Wartosc), Qt::MatchExactly));
    }
    // R and its level as stored (not as the caption rounds them).
    RPrzed = P.Opis_Ryz_Przed.isEmpty() ? 0 : P.Wart_Ryz_Przed;
    OpisPrzed = P.Opis_Ryz_Przed;
    RPo = P.Opis_Ryz_Po.isEmpty() ? 0 : P.Wart_Ryz_Po;
    OpisPo = P.Opis_Ryz_Po;
    lRyzykoPrzed->setText(podpis(OpisPrzed, RPrzed));
    lRyzykoPo->setText(podpis(OpisPo, RPo));

    Wersja = P.Wersja;
    Poziom = 10;
    // Takes the recomputed description, which is not used: the captions above keep the stored one,
    // and only the level code in Poziom is wanted.
    QString Opis;
    if (!P.Opis_Ryz_Przed.isEmpty()) DajPoziomRyzyka(P.Wart_Ryz_Przed, Opis);
    if (PrzekazOceneRiskScore) PrzekazOceneRiskScore(Poziom, Poziom, Poziom, Poziom, 0);
    // Reset again so that a measurement without an after rating does not show the before level as
    // its final assessment.
    Poziom = 10;
    if (!P.Opis_Ryz_Po.isEmpty()) DajPoziomRyzyka(P.Wart_Ryz_Po, Opis);
    PokazOceneKoncowa();
}

// The pair is taken from the entry's text, not from the definition's number; it is the same text
// that Pokaz searches for when the measurement is shown again.
TWartOpis TfrmTab_RiskScore::Wybor(const QComboBox* Lista) const {
    return Lista->currentIndex() < 0 ? TWartOpis{} : RozbierzWartOpis(Lista->currentText());
}

void TfrmTab_RiskScore::Czytaj(TPomCzynnikRiskScore& P) {
    ParyRiskScore w;
    w.PPrzed = Wybor(cmbPrzed_P);
    w.EPrzed = Wybor(cmbPrzed_E);
    w.SPrzed = Wybor(cmbPrzed_S);
    w.PPo = Wybor(cmbPo_P);
    w.EPo = Wybor(cmbPo_E);
    w.SPo = Wybor(cmbPo_S);
    // R as computed, with the level its caption shows; an empty caption gives 0.
    w.RPrzed = lRyzykoPrzed->text().isEmpty() ? TWartOpis{} : TWartOpis{RPrzed, OpisPrzed};
    w.RPo = lRyzykoPo->text().isEmpty() ? TWartOpis{} : TWartOpis{RPo, OpisPo};
    // The pairs go in first, because ObliczKrotn works from the R before measures that UstawPary
    // writes.
    P.UstawPary(w);
    P.ObliczKrotn();
    PokazUwage(&P);
}

void TfrmTab_RiskScore::bHelpClick() {
    PokazParametryRiskScore(Wersja, this);
}

} // namespace kelm::own
