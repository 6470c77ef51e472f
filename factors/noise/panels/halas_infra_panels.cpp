/*
 * Builds the infrasound entry boxes and the calculator box that both panels create for themselves,
 * and keeps their figures in step with what is typed. A measurement enters through PokazPom and
 * leaves through CzytajPom; in between, the text of the edits is the working state. Leaving a
 * measured edit checks it, rewrites it in its final format, derives the multiples and then rates
 * them. The rating steps read the multiples back from the edits, so these have to be written
 * first. Octave bands and G-weighted levels follow separate paths, each with its own recompute and
 * rating pair.
 */
#include "factors/noise/panels/halas_infra_panels.h"

#include "core/bit_btn_with_color.h"
#include "core/delphi.h"
#include "core/number_format.h"
#include "core/options.h"
#include "core/utils.h"
#include "factors/noise/measurements.h"
#include "factors/noise/panels/panel_common.h"
#include "factors/noise/rules/rating.h"
#include "framework/entry_panel.h"
#include "framework/exposure_calculator.h"
#include "framework/family_registry.h"
#include "platform/db/error_display.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <cmath>

using namespace Qt::StringLiterals;

namespace kelm::noise {

using namespace panele;

namespace infra {

// The column suffixes of the octave bands.
const QStringList& sufiksy() {
    // The order is the index order of Pasma in both panels. The texts become parts of object
    // names, so the 31.5 Hz band is plain "31" here and gets its decimal comma only in the visible
    // label.
    static const QStringList s = {u"4"_s, u"8"_s, u"16"_s, u"31"_s};
    return s;
}

// The measured level rounded up to whole decibels, or reformatted.
void zaokraglij(QLineEdit* e, bool wGore) {
    // The edit is both source and target, so whoever needs the level afterwards must read it again
    // to get the rounded value: with wGore set, a typed 84.2 is stored as 85. Since setText does
    // not emit editingFinished, rewriting the text from inside that signal's handler does not
    // start another recomputation.
    const float v = liczba(e);
    e->setText(wGore ? core::FormatujLiczbe(WGore(v)) : F(v));
}

// Evaluated once during static initialisation, so the wording is fixed before any panel is built.
const QString kZlyFormat = zlyFormat();

// A group box of uncertainty edits, each checked on exit.
QGroupBox* panelNiepewnosci(QWidget* Rodzic, const QString& Nazwa, std::initializer_list<QLineEdit*> Edycje) {
    // The list holds copies of the pointers, so the edits have to exist before the call. They
    // become children of the new box, which then owns them and hides them together with itself.
    auto* p = new QGroupBox(u"Niepewność "_s, Rodzic);
    p->setObjectName(Nazwa);
    auto* l = new QVBoxLayout(p);
    for (QLineEdit* e : Edycje) {
        e->setParent(p);
        l->addWidget(e);
    }
    return p;
}

} // namespace infra

// ---------------------------------------------------------------------------------------
// Calculator

TKalkulatorInfra::TKalkulatorInfra(QWidget* Forma, const QString& DrugiWiersz) : QObject(Forma) {
    // Both this object and the group box are children of Forma, so Qt destroys them with the panel
    // and neither needs a delete. DrugiWiersz is the label of the second limit row, the one
    // wording in which the two panels differ.
    gbHalasInfraKalkulator = new QGroupBox(u"Hałas infradźwiękowy "_s, Forma);
    gbHalasInfraKalkulator->setObjectName(u"gbHalasInfraKalkulator"_s);
    QWidget* p = gbHalasInfraKalkulator;
    auto* g = new QGridLayout(p);
    g->addWidget(
        etykieta(
            p,
            u"Równoważny poziom ciśnienia akustycznego skorygowany charakterystyką częstotliwościową G [dB]: "_s),
        0, 0);
    g->addWidget(eRownPozG = edycja(p, u"eRownPozG"_s, false), 0, 1);
    g->addWidget(udRownPoz = framework::goraDol(p, u"udRownPoz"_s, [this](bool w) { udRownPozClick(w); }), 0,
                 2);
    g->addWidget(etykieta(p, u"Czas ekspozycji [min]:"_s), 1, 0);
    g->addWidget(eCzas = edycja(p, u"eCzas"_s, false), 1, 1);
    g->addWidget(
        etykieta(p,
                 u"Równoważny poziom ciśnienia akustycznego skorygowany charakterystyką częstotliwościową G "
                 u"odniesiony do 8-godzinnego dnia pracy pracy [dB]: "_s),
        2, 0);
    g->addWidget(eRownPozG8h = edycja(p, u"eRownPozG8h"_s, false), 2, 1);
    g->addWidget(
        udRownPoz8h = framework::goraDol(p, u"udRownPoz8h"_s, [this](bool w) { udRownPoz8hClick(w); }), 2, 2);
    g->addWidget(etykieta(p, u"mężczyźni i kobiety :"_s), 3, 0);
    g->addWidget(eDopPozG8h = edycja(p, u"eDopPozG8h"_s, true), 3, 1);
    g->addWidget(eKrPozG8h = edycja(p, u"eKrPozG8h"_s, true), 3, 2);
    g->addWidget(etykieta(p, DrugiWiersz), 4, 0);
    g->addWidget(eDopPozG8hKcMl = edycja(p, u"eDopPozG8hKcMl"_s, true), 4, 1);
    g->addWidget(eKrPozG8hKcMl = edycja(p, u"eKrPozG8hKcMl"_s, true), 4, 2);
    // Level and time share one handler, because the 8-hour level depends on both and has to be
    // derived again when either is left.
    connect(eCzas, &QLineEdit::editingFinished, this, db::guard([this] { eCzasExit(); }));
    connect(eRownPozG, &QLineEdit::editingFinished, this, db::guard([this] { eCzasExit(); }));
}

void TKalkulatorInfra::Otworz(const QString& PoziomG, const QString& DopG, const QString& DopGKM,
                              int KontekstPomocy) {
    // The edits and both limits are filled before WykonajForm takes the box, so the form starts
    // from the panel's current values. The limits travel as text, exactly as the panel shows them.
    // The callback gives the form the same recomputation that leaving the time field triggers.
    wypelnijKalkulator({eRownPozG, eCzas, eRownPozG8h}, PoziomG);
    eDopPozG8h->setText(DopG);
    eDopPozG8hKcMl->setText(DopGKM);
    framework::TfrmKalkulator& k = framework::DajFrmKalkulator();
    k.setProperty("helpContext", KontekstPomocy);
    k.WykonajForm(gbHalasInfraKalkulator, eCzas, 0,
                  u"Równważnego poziomu ciśnienia akustycznego odniesionego do 8h dnia pracy"_s,
                  [this](QObject*) { eCzasExit(); });
}

void TKalkulatorInfra::eCzasExit() {
    // The multiples are refreshed only when przeliczKalkulator reports success; on false the
    // previous multiples and grades stay as they were.
    if (przeliczKalkulator({eRownPozG, eCzas, eRownPozG8h}, false)) ObliczKalkulator();
}

void TKalkulatorInfra::udRownPoz8hClick(bool wGore) {
    // The 8-hour level is what was just stepped, so this goes straight to the multiples and does
    // not pass through eCzasExit, which starts from the level and the time.
    zmienPoziom8h({eRownPozG, eCzas, eRownPozG8h}, wGore);
    ObliczKalkulator();
}

void TKalkulatorInfra::udRownPozClick(bool wGore) {
    // Unlike a step of the 8-hour level, a step of the measured level goes through eCzasExit, so
    // that the referred level is brought up to date before the multiples are taken from it.
    zmienPoziomRown({eRownPozG, eCzas, eRownPozG8h}, wGore);
    eCzasExit();
}

void TKalkulatorInfra::ObliczKalkulator() {
    // One 8-hour level is compared with two limits. The first two of the four group grades come
    // from the general limit and the last two from the stricter group's row, so swapping arguments
    // would grade the wrong workers. The grades use the computed floats, not the formatted text
    // written to the edits.
    const float poz = liczba(eRownPozG8h);
    const float mk = core::KrotnoscEnerg(poz, liczba(eDopPozG8h));
    const float km = core::KrotnoscEnerg(poz, liczba(eDopPozG8hKcMl));
    eKrPozG8h->setText(F(mk));
    eKrPozG8hKcMl->setText(F(km));
    framework::DajFrmKalkulator().UstawOcenyGrup(OcenKalkulatora(mk), OcenKalkulatora(mk),
                                                 OcenKalkulatora(km), OcenKalkulatora(km));
}

// ---------------------------------------------------------------------------------------
// Harmful infrasound

TvofrmHalasInfraFiz::TvofrmHalasInfraFiz() {
    setObjectName(u"vofrmHalasInfraFiz"_s);
    setWindowTitle(u"Hałas Infradźwiękowy"_s);
    setProperty("helpContext", 9010);
    gbHalasInfraF1 = new QGroupBox(u"Hałas infradźwiękowy (4,8 Hz)"_s, this);
    gbHalasInfraF1->setObjectName(u"gbHalasInfraF1"_s);
    gbHalasInfraF2 = new QGroupBox(u"Hałas infradźwiękowy (16,31.5 Hz)"_s, this);
    gbHalasInfraF2->setObjectName(u"gbHalasInfraF2"_s);
    // Both boxes share one column plan: columns 0 to 3 carry the average level with its limit and
    // multiple, columns 4 to 6 the maximum level with the same pair.
    for (QGroupBox* gb : {gbHalasInfraF1, gbHalasInfraF2}) {
        auto* g = new QGridLayout(gb);
        g->addWidget(
            etykieta(gb, u"Średni poziom ciśnienia akustycznego, w dB, w paśmie oktawowym (dla 8-godzinnej "
                         u"ekspozycji):"_s),
            0, 0, 1, 4);
        g->addWidget(etykieta(gb, u"Maksymalny poziom ciśnienia akustycznego, w dB, w paśmie oktawowym:"_s),
                     0, 4, 1, 3);
    }
    for (int i = 0; i < kPasmaOktawowe; ++i) {
        // Bands 0 and 1 go to the first box and bands 2 and 3 to the second. Each band takes two
        // rows below the heading: i = 2 gives row 1 and i = 3 gives row 3 of the second box, with
        // the pregnant and juvenile values in rows 2 and 4.
        QGroupBox* gb = i < 2 ? gbHalasInfraF1 : gbHalasInfraF2;
        auto* g = static_cast<QGridLayout*>(gb->layout());
        const QString b = infra::sufiksy()[i];
        Pasmo& p = Pasma[i];
        const int r = 1 + 2 * (i % 2);
        g->addWidget(etykieta(gb, b == u"31"_s ? u"31,5 Hz"_s : b + u" Hz"_s), r, 0);
        g->addWidget(p.eZmPoz = edycja(gb, u"eZmPoz"_s + b, false), r, 1);
        g->addWidget(p.eDopPoz = edycja(gb, u"eDopPoz"_s + b, true), r, 2);
        g->addWidget(p.eKrPoz = edycja(gb, u"eKrPoz"_s + b, true), r, 3);
        g->addWidget(etykieta(gb, u"ciężarne i młodociani :"_s), r + 1, 0);
        // The second row of a band has no measured edit of its own: both groups are judged against
        // the same eZmPoz, and just the limit and the multiple differ.
        g->addWidget(p.eDopPozKM = edycja(gb, u"eDopPoz"_s + b + u"KM"_s, true), r + 1, 2);
        g->addWidget(p.eKrPozKM = edycja(gb, u"eKrPoz"_s + b + u"KM"_s, true), r + 1, 3);
        g->addWidget(p.eZmMaks = edycja(gb, u"eZmMaks"_s + b, false), r, 4);
        g->addWidget(p.eDopMaks = edycja(gb, u"eDopMaks"_s + b, true), r, 5);
        g->addWidget(p.eKrMaks = edycja(gb, u"eKrMaks"_s + b, true), r, 6);
        // Only the measured edits start a recomputation. The lambda copies the pointer e, because
        // the loop variable no longer exists when the signal arrives.
        for (QLineEdit* e : {p.eZmPoz, p.eZmMaks})
            connect(e, &QLineEdit::editingFinished, this, db::guard([this, e] { ObliczKrotnosc(e); }, this));
    }

    gbHalasInfraNowy = new QGroupBox(u"Hałas infradźwiękowy "_s, this);
    gbHalasInfraNowy->setObjectName(u"gbHalasInfraNowy"_s);
    QWidget* p = gbHalasInfraNowy;
    auto* g = new QGridLayout(p);
    g->addWidget(
        etykieta(p, u"Równoważny poziom ciśnienia akustycznego skorygowany charakterystyką częstotliwościową "
                    u"G odniesiony do 8-godzinnego dnia pracy/ tygodnia pracy [dB]"_s),
        0, 0);
    g->addWidget(eRPozG = edycja(p, u"eRPozG"_s, false), 0, 1);
    g->addWidget(eDopG = edycja(p, u"eDopG"_s, true), 0, 2);
    g->addWidget(eKrG = edycja(p, u"eKrG"_s, true), 0, 3);
    g->addWidget(etykieta(p, u"ciężarne i młodociani :"_s), 1, 0);
    g->addWidget(eDopGKM = edycja(p, u"eDopGKM"_s, true), 1, 2);
    g->addWidget(eKrGKM = edycja(p, u"eKrGKM"_s, true), 1, 3);
    g->addWidget(etykieta(p, u"Szczytowy nieskorygowany poziom ciśnienia akustycznego  [dB]"_s), 2, 0);
    g->addWidget(eSzcz = edycja(p, u"eSzcz"_s, false), 2, 1);
    g->addWidget(eDopSzcz = edycja(p, u"eDopSzcz"_s, true), 2, 2);
    g->addWidget(eKrSzcz = edycja(p, u"eKrSzcz"_s, true), 2, 3);
    g->addWidget(etykieta(p, u"ciężarne i młodociani :"_s), 3, 0);
    g->addWidget(eDopSzczKM = edycja(p, u"eDopSzczKM"_s, true), 3, 2);
    g->addWidget(eKrSzczKM = edycja(p, u"eKrSzczKM"_s, true), 3, 3);
    g->addWidget(rgPomiar = grupaPomiaru(p, u"Pomiar :"_s, rgPomiarGrupa), 4, 0);
    // Created ahead of panelNiepewnosci, whose list copies the pointer values; building them later
    // would pass null pointers. Their first parent p is replaced by the uncertainty box.
    eRPozGNP = edycja(p, u"eRPozGNP"_s, false);
    eSzczNP = edycja(p, u"eSzczNP"_s, false);
    g->addWidget(pCNP = infra::panelNiepewnosci(p, u"pCNP"_s, {eRPozGNP, eSzczNP}), 4, 1);
    g->addWidget(bbKalkulator = przyciskKalkulatora(p), 4, 3);
    connect(bbKalkulator, &QPushButton::clicked, this, db::guard([this] { bbKalkulatorClick(); }, this));
    // Levels and uncertainties take different handlers: an uncertainty first has to pass its own
    // check in eCNPExit and then joins the same recomputation.
    for (QLineEdit* e : {eRPozG, eSzcz})
        connect(e, &QLineEdit::editingFinished, this, db::guard([this, e] { ObliczKrotnosc2(e); }, this));
    for (QLineEdit* e : {eRPozGNP, eSzczNP})
        connect(e, &QLineEdit::editingFinished, this, db::guard([this, e] { eCNPExit(e); }, this));
    Kalkulator = new TKalkulatorInfra(this, u"ciężarne i młodociani :"_s);
}

TvofrmHalasInfraFiz& TvofrmHalasInfraFiz::Forma() {
    // The instance comes from the current registry under the class name, so callers share what
    // that registry hands out and must not delete it.
    return framework::FamilyRegistry::current().panelForm<TvofrmHalasInfraFiz>(u"TvofrmHalasInfraFiz"_s);
}

// Writes the stored figures without rounding them and derives each multiple afresh from level and
// limit, so the measurement needs no multiples of its own. Bands and the peak level use
// KrotnoscCisn, the G-weighted level KrotnoscEnerg; ObliczKrotnosc and ObliczKrotnosc2 must keep
// the same pairing, or the figures would jump on the first edit. Nothing is rated here.
void TvofrmHalasInfraFiz::PokazPom(const TPomCzynnikaHalasInfraFiz& P) {
    for (int i = 0; i < kPasmaOktawowe; ++i) {
        const PasmoInfraFiz& b = P.Pasma[i];
        Pasmo& p = Pasma[i];
        p.eZmPoz->setText(F(b.ZmPoz));
        p.eDopPoz->setText(F(b.DopPoz));
        p.eKrPoz->setText(F(core::KrotnoscCisn(b.ZmPoz, b.DopPoz)));
        p.eDopPozKM->setText(F(b.DopPozKM));
        p.eKrPozKM->setText(F(core::KrotnoscCisn(b.ZmPoz, b.DopPozKM)));
        p.eZmMaks->setText(F(b.ZmMaks));
        p.eDopMaks->setText(F(b.DopMaks));
        p.eKrMaks->setText(F(core::KrotnoscCisn(b.ZmMaks, b.DopMaks)));
    }
    eRPozG->setText(F(P.RPozG));
    eDopG->setText(F(P.DopRPozG));
    eKrG->setText(F(core::KrotnoscEnerg(P.RPozG, P.DopRPozG)));
    eDopGKM->setText(F(P.DopRPGKM));
    eKrGKM->setText(F(core::KrotnoscEnerg(P.RPozG, P.DopRPGKM)));
    eSzcz->setText(F(P.SzczPoz));
    eDopSzcz->setText(F(P.DopSzcz));
    eKrSzcz->setText(F(core::KrotnoscCisn(P.SzczPoz, P.DopSzcz)));
    eDopSzczKM->setText(F(P.DopSzczKM));
    eKrSzczKM->setText(F(core::KrotnoscCisn(P.SzczPoz, P.DopSzczKM)));
    eRPozGNP->setText(F(P.RPozGNP));
    eSzczNP->setText(F(P.SzczPozNP));
    // An id without a button yields null, and the selection from before then stays.
    if (QAbstractButton* b = rgPomiarGrupa->button(P.OkresPom)) b->setChecked(true);
    // Remembered for ObliczKrotnosc2 and DajOcene, which have no measurement at hand and take the
    // rounding and rating version from this field.
    WersjaHalasInfraFiz = P.Wersja;
}

void TvofrmHalasInfraFiz::CzytajPom(TPomCzynnikaHalasInfraFiz& P) const {
    // Everything is read into a copy first. If czytaj throws on a text that is not a number, P
    // still holds its old values in full instead of a mixture of old and new.
    DaneHalasInfraFiz d = P;
    for (int i = 0; i < kPasmaOktawowe; ++i) {
        const Pasmo& p = Pasma[i];
        // The braces fill the band by position: level, limit, limit for pregnant women and
        // juveniles, maximum, maximum limit. The multiples are left out because PokazPom derives
        // them again.
        d.Pasma[i] = {czytaj(p.eZmPoz), czytaj(p.eDopPoz), czytaj(p.eDopPozKM), czytaj(p.eZmMaks),
                      czytaj(p.eDopMaks)};
    }
    d.RPozG = czytaj(eRPozG);
    d.DopRPozG = czytaj(eDopG);
    d.DopRPGKM = czytaj(eDopGKM);
    d.SzczPoz = czytaj(eSzcz);
    d.DopSzcz = czytaj(eDopSzcz);
    d.DopSzczKM = czytaj(eDopSzczKM);
    // checkedId() is -1 while no button is checked; max turns that into period 0.
    d.OkresPom = std::max(0, rgPomiarGrupa->checkedId());
    d.RPozGNP = czytaj(eRPozGNP);
    d.SzczPozNP = czytaj(eSzczNP);
    // The cast limits the assignment to the DaneHalasInfraFiz part, so whatever else the
    // measurement object carries is left alone.
    static_cast<DaneHalasInfraFiz&>(P) = d;
}

void TvofrmHalasInfraFiz::UstawWidocznosc(int Wersja) {
    // Affects display alone: DajOcene and CzytajPom read the two uncertainty edits whether or not
    // the box is shown.
    pCNP->setVisible(NiepewnoscWidoczna(RodzajHalasu::HalasInfraFiz, Wersja, core::Opcje().RyzykoCNP));
}

void TvofrmHalasInfraFiz::ObliczKrotnosc(QLineEdit* Sender) {
    // A band level that is not a number is refused like the other levels (nothing recomputed).
    if (Sender && !sprawdzLiczbe(Sender, infra::kZlyFormat)) return;
    // The version is fixed at 1 because the band method belongs to that version; the loaded
    // version plays no part in this path.
    const bool wGore = ZaokraglajWGore(RodzajHalasu::HalasInfraFiz, MiejsceZaokraglenia::Panel, 1);
    // All bands are redone whichever edit was left, since the rating takes the four of them
    // together. The levels are rounded first and then read back, so a multiple always matches the
    // level on display.
    for (Pasmo& p : Pasma) {
        infra::zaokraglij(p.eZmPoz, wGore);
        infra::zaokraglij(p.eZmMaks, wGore);
        p.eKrPoz->setText(F(core::KrotnoscCisn(liczba(p.eZmPoz), liczba(p.eDopPoz))));
        p.eKrPozKM->setText(F(core::KrotnoscCisn(liczba(p.eZmPoz), liczba(p.eDopPozKM))));
        p.eKrMaks->setText(F(core::KrotnoscCisn(liczba(p.eZmMaks), liczba(p.eDopMaks))));
    }
    DajOcenePasm();
}

void TvofrmHalasInfraFiz::DajOcenePasm() {
    std::array<PasmoPaneluInfraFiz, kPasmaOktawowe> b;
    // Takes the multiples from the edits as formatted, so ObliczKrotnosc must have written them
    // before. The date from the session window goes along because the rating depends on it, and
    // the resulting codes reach the window through PrzekazOceneHalasInfraFiz.
    for (int i = 0; i < kPasmaOktawowe; ++i)
        b[i] = {liczba(Pasma[i].eKrPoz), liczba(Pasma[i].eKrPozKM), liczba(Pasma[i].eKrMaks)};
    przekazKody(DajOcenePasmInfraFiz(b, framework::dataPomiaruOkna()), PrzekazOceneHalasInfraFiz);
}

// Recomputes the G-weighted and the peak level together, whichever was left. A null Sender means
// the program asked and not the user: the format check is skipped and messages are suppressed in
// the rating.
void TvofrmHalasInfraFiz::ObliczKrotnosc2(QLineEdit* Sender) {
    if (Sender && !sprawdzLiczbe(Sender, infra::kZlyFormat)) return;
    const bool wGore =
        ZaokraglajWGore(RodzajHalasu::HalasInfraFiz, MiejsceZaokraglenia::Panel, WersjaHalasInfraFiz);
    infra::zaokraglij(eRPozG, wGore);
    infra::zaokraglij(eSzcz, wGore);
    const float g = liczba(eRPozG), sz = liczba(eSzcz);
    eKrG->setText(F(core::KrotnoscEnerg(g, liczba(eDopG))));
    eKrGKM->setText(F(core::KrotnoscEnerg(g, liczba(eDopGKM))));
    eKrSzcz->setText(F(core::KrotnoscCisn(sz, liczba(eDopSzcz))));
    eKrSzczKM->setText(F(core::KrotnoscCisn(sz, liczba(eDopSzczKM))));
    // Has to precede DajOcene, which reads the flag twice. It is set anew on each pass, so a
    // silent recomputation does not mute the next one started by the user.
    PominKomunikat = Sender == nullptr;
    DajOcene();
}

void TvofrmHalasInfraFiz::DajOcene() {
    PanelInfraFiz p;
    p.Wersja = WersjaHalasInfraFiz;
    // Each group is filled by position: multiple, level, limit, uncertainty. The KM entries reuse
    // the level and uncertainty of the general ones and change just the multiple and the limit, so
    // a new measured value needs to be entered once.
    p.G = {liczba(eKrG), liczba(eRPozG), liczba(eDopG), liczba(eRPozGNP)};
    p.GKM = {liczba(eKrGKM), liczba(eRPozG), liczba(eDopGKM), liczba(eRPozGNP)};
    p.Szcz = {liczba(eKrSzcz), liczba(eSzcz), liczba(eDopSzcz), liczba(eSzczNP)};
    p.SzczKM = {liczba(eKrSzczKM), liczba(eSzcz), liczba(eDopSzczKM), liczba(eSzczNP)};
    przekazOcene(DajOceneInfraFiz(p, oknoPomiaru(), stanOstrzezenia(PominKomunikat)), PominKomunikat,
                 PrzekazOceneHalasInfraFiz);
}

void TvofrmHalasInfraFiz::eCNPExit(QLineEdit* Sender) {
    // The uncertainty does not alter the multiples, but the rating takes it in, so an accepted
    // value runs the whole path again to reach DajOcene.
    if (sprawdzNiepewnosc(Sender)) ObliczKrotnosc2(Sender);
}

void TvofrmHalasInfraFiz::bbKalkulatorClick() {
    // Passes the texts as they stand in the edits, including a level the user has typed but not
    // yet stored in the measurement.
    Kalkulator->Otworz(eRPozG->text(), eDopG->text(), eDopGKM->text(), 33030203);
}

// ---------------------------------------------------------------------------------------
// Onerous infrasound

TvofrmHalasInfraUc::TvofrmHalasInfraUc() {
    setObjectName(u"vofrmHalasInfraUc"_s);
    setWindowTitle(u"HalasInfraUc"_s);
    setProperty("helpContext", 11200);
    gbHalasInfraU = new QGroupBox(u"Hałas Infradźwiękowy"_s, this);
    gbHalasInfraU->setObjectName(u"gbHalasInfraU"_s);
    {
        QWidget* gb = gbHalasInfraU;
        auto* g = new QGridLayout(gb);
        g->addWidget(
            etykieta(gb, u"Średni poziom ciśnienia akustycznego, w dB, w paśmie oktawowym (dla 8-godzinnej "
                         u"ekspozycji):"_s),
            0, 0, 1, 4);
        g->addWidget(etykieta(gb, u"Maksymalny poziom ciśnienia akustycznego, w dB, w paśmie oktawowym:"_s),
                     0, 4, 1, 3);
        // Kept apart from sufiksy() because the last label shows "31,5" while the object names
        // need "31". Both lists must stay in the same order.
        const QStringList etykiety = {u"4"_s, u"8"_s, u"16"_s, u"31,5"_s};
        for (int i = 0; i < kPasmaOktawowe; ++i) {
            const QString b = infra::sufiksy()[i];
            Pasmo& p = Pasma[i];
            g->addWidget(etykieta(gb, etykiety[i]), i + 1, 0);
            g->addWidget(p.eZmPoz = edycja(gb, u"eZmPoz"_s + b, false), i + 1, 1);
            g->addWidget(p.eDopPoz = edycja(gb, u"eDopPoz"_s + b, true), i + 1, 2);
            g->addWidget(p.eKrPoz = edycja(gb, u"eKrPoz"_s + b, true), i + 1, 3);
            g->addWidget(p.eZmMaks = edycja(gb, u"eZmMaks"_s + b, false), i + 1, 4);
            g->addWidget(p.eDopMaks = edycja(gb, u"eDopMaks"_s + b, true), i + 1, 5);
            g->addWidget(p.eKrMaks = edycja(gb, u"eKrMaks"_s + b, true), i + 1, 6);
            for (QLineEdit* e : {p.eZmPoz, p.eZmMaks})
                connect(e, &QLineEdit::editingFinished, this,
                        db::guard([this, e] { ObliczKrotnosc(e); }, this));
        }
    }

    gbHalasInfraU2 = new QGroupBox(u"Hałas infradźwiękowy "_s, this);
    gbHalasInfraU2->setObjectName(u"gbHalasInfraU2"_s);
    QWidget* p = gbHalasInfraU2;
    auto* g = new QGridLayout(p);
    g->addWidget(
        etykieta(p, u"Równoważny poziom ciśnienia akustycznego skorygowany charakterystyką częstotliwościową "
                    u"G odniesiony do 8-godzinnego dnia pracy/ tygodnia pracy [dB]"_s),
        0, 0);
    g->addWidget(eRPozG8h = edycja(p, u"eRPozG8h"_s, false), 0, 1);
    g->addWidget(eDopRPozG8h = edycja(p, u"eDopRPozG8h"_s, true), 0, 2);
    g->addWidget(eKrDopRPozG8h = edycja(p, u"eKrDopRPozG8h"_s, true), 0, 3);
    g->addWidget(etykieta(p, u"młodociani i kobiety w ciąży :"_s), 1, 0);
    g->addWidget(eDopRPozG8hKM = edycja(p, u"eDopRPozG8hKM"_s, true), 1, 2);
    g->addWidget(eKrDopRPozG8hKM = edycja(p, u"eKrDopRPozG8hKM"_s, true), 1, 3);
    // Must exist before the uncertainty box is built from it, as the list passes the pointer by
    // value.
    eRPozG8hNP = edycja(p, u"eRPozG8hNP"_s, false);
    g->addWidget(pCNP1 = infra::panelNiepewnosci(p, u"pCNP1"_s, {eRPozG8hNP}), 0, 4);
    cbPracaKonc = new QCheckBox(u"Praca koncepcyjna - wymagana szczególna koncentracja uwagi"_s, p);
    cbPracaKonc->setObjectName(u"cbPracaKonc"_s);
    g->addWidget(cbPracaKonc, 2, 0, 1, 4);
    // The concentration-work row sits in a widget of its own, so one setHidden call switches
    // label, level, limit, multiple and uncertainty together.
    pPracaKonc = new QWidget(p);
    pPracaKonc->setObjectName(u"pPracaKonc"_s);
    {
        auto* k = new QGridLayout(pPracaKonc);
        k->setContentsMargins(0, 0, 0, 0);
        k->addWidget(etykieta(pPracaKonc,
                              u"Równoważny poziom ciśnienia akustycznego skorygowany charakterystyką "
                              u"częstotliwościową G w czasie pobytu pracownika na stanowisku [dB]"_s),
                     0, 0);
        k->addWidget(eRPozGTe = edycja(pPracaKonc, u"eRPozGTe"_s, false), 0, 1);
        k->addWidget(eDopRPozGTe = edycja(pPracaKonc, u"eDopRPozGTe"_s, true), 0, 2);
        k->addWidget(eKrRPozGTe = edycja(pPracaKonc, u"eKrRPozGTe"_s, true), 0, 3);
        eRPozGTeNP = edycja(pPracaKonc, u"eRPozGTeNP"_s, false);
        k->addWidget(pCNP2 = infra::panelNiepewnosci(pPracaKonc, u"pCNP2"_s, {eRPozGTeNP}), 0, 4);
    }
    g->addWidget(pPracaKonc, 3, 0, 1, 5);
    g->addWidget(rgPomiar = grupaPomiaru(p, u"Pomiar :"_s, rgPomiarGrupa), 4, 0);
    g->addWidget(bbKalkulator = przyciskKalkulatora(p), 4, 3);
    connect(bbKalkulator, &QPushButton::clicked, this, db::guard([this] { bbKalkulatorClick(); }, this));
    // toggled, unlike clicked, is also emitted when code changes the state, so setChecked in
    // PokazPom reaches cbPracaKoncClick as well.
    connect(cbPracaKonc, &QCheckBox::toggled, this, db::guard([this] { cbPracaKoncClick(); }, this));
    for (QLineEdit* e : {eRPozG8h, eRPozGTe})
        connect(e, &QLineEdit::editingFinished, this, db::guard([this, e] { ObliczKrotnosc2(e); }, this));
    for (QLineEdit* e : {eRPozG8hNP, eRPozGTeNP})
        connect(e, &QLineEdit::editingFinished, this, db::guard([this, e] { CNPExit(e); }, this));
    // The new check box is unchecked and emits nothing until it changes, so the matching hidden
    // state has to be set by hand.
    pPracaKonc->setHidden(true);
    Kalkulator = new TKalkulatorInfra(this, u"młodociani i kobiety w ciąży :"_s);
}

TvofrmHalasInfraUc& TvofrmHalasInfraUc::Forma() {
    return framework::FamilyRegistry::current().panelForm<TvofrmHalasInfraUc>(u"TvofrmHalasInfraUc"_s);
}

// Multiples are derived here from level and limit, not loaded: pressure multiples for the bands,
// energy multiples for the G-weighted levels. Both methods' edits are filled whatever the version
// of the measurement.
void TvofrmHalasInfraUc::PokazPom(const TPomCzynnikaHalasInfraUc& P) {
    for (int i = 0; i < kPasmaOktawowe; ++i) {
        const PasmoInfraUc& b = P.Pasma[i];
        Pasmo& p = Pasma[i];
        p.eZmPoz->setText(F(b.ZmPoz));
        p.eDopPoz->setText(F(b.DopPoz));
        p.eKrPoz->setText(F(core::KrotnoscCisn(b.ZmPoz, b.DopPoz)));
        p.eZmMaks->setText(F(b.ZmMaks));
        p.eDopMaks->setText(F(b.DopMaks));
        p.eKrMaks->setText(F(core::KrotnoscCisn(b.ZmMaks, b.DopMaks)));
    }
    eRPozG8h->setText(F(P.RPozG8h));
    eDopRPozG8h->setText(F(P.DopRPozG8h));
    eKrDopRPozG8h->setText(F(core::KrotnoscEnerg(P.RPozG8h, P.DopRPozG8h)));
    eDopRPozG8hKM->setText(F(P.DopRPozG8hKM));
    eKrDopRPozG8hKM->setText(F(core::KrotnoscEnerg(P.RPozG8h, P.DopRPozG8hKM)));
    eRPozGTe->setText(F(P.RPozGTe));
    eDopRPozGTe->setText(F(P.DopRPozGTe));
    eKrRPozGTe->setText(F(core::KrotnoscEnerg(P.RPozGTe, P.DopRPozGTe)));
    eRPozG8hNP->setText(F(P.RPozG8hNP));
    eRPozGTeNP->setText(F(P.RPozGTeNP));
    if (QAbstractButton* b = rgPomiarGrupa->button(P.OkresPom)) b->setChecked(true);
    // Stays last: if the state changes, cbPracaKoncClick runs at once, and when the box becomes
    // unchecked it recomputes and rates from the edits, which by then must all hold this
    // measurement.
    cbPracaKonc->setChecked(P.PracaKonc != 0);
}

void TvofrmHalasInfraUc::CzytajPom(DaneHalasInfraUc& Dane, int Wersja) const {
    // Works on a copy, so an exception from czytaj leaves Dane untouched.
    DaneHalasInfraUc d = Dane;
    // Only the edits of one method are read. Version 1 takes the bands and keeps the stored
    // G-weighted fields; version 2 does the reverse, so a bad text in the unused method cannot
    // block the reading.
    if (Wersja < 2) {
        for (int i = 0; i < kPasmaOktawowe; ++i) {
            const Pasmo& p = Pasma[i];
            d.Pasma[i] = {czytaj(p.eZmPoz), czytaj(p.eDopPoz), czytaj(p.eZmMaks), czytaj(p.eDopMaks)};
        }
    } else {
        d.OkresPom = std::max(0, rgPomiarGrupa->checkedId());
        d.RPozG8h = czytaj(eRPozG8h);
        d.DopRPozG8h = czytaj(eDopRPozG8h);
        d.DopRPozG8hKM = czytaj(eDopRPozG8hKM);
        d.RPozG8hNP = czytaj(eRPozG8hNP);
        d.RPozGTe = czytaj(eRPozGTe);
        d.DopRPozGTe = czytaj(eDopRPozGTe);
        d.RPozGTeNP = czytaj(eRPozGTeNP);
        // Taken from the hidden flag of the row and not from the check box. isHidden() reflects
        // this widget's own setting, so the answer is right even while the panel around it is not
        // on screen; isVisible() would then give false.
        d.PracaKonc = pPracaKonc->isHidden() ? 0 : 1;
    }
    Dane = d;
}

void TvofrmHalasInfraUc::UstawWidocznosc(int PracaKonc) {
    const bool cnp = core::Opcje().RyzykoCNP;
    // pCNP2 lies inside pPracaKonc, so it appears only when the option is on and the concentration
    // row is shown too.
    pCNP1->setVisible(cnp);
    pCNP2->setVisible(cnp);
    pPracaKonc->setHidden(PracaKonc != 1);
}

void TvofrmHalasInfraUc::ObliczKrotnosc(QLineEdit* Sender) {
    if (Sender && !sprawdzLiczbe(Sender, infra::kZlyFormat)) return;
    // Fixed at 1, the version of the band method. As in the harmful panel, all levels are rounded
    // before the multiples are read from them, and all bands are redone because they are rated
    // together.
    const bool wGore = ZaokraglajWGore(RodzajHalasu::HalasInfraUc, MiejsceZaokraglenia::Panel, 1);
    for (Pasmo& p : Pasma) {
        infra::zaokraglij(p.eZmPoz, wGore);
        infra::zaokraglij(p.eZmMaks, wGore);
        p.eKrPoz->setText(F(core::KrotnoscCisn(liczba(p.eZmPoz), liczba(p.eDopPoz))));
        p.eKrMaks->setText(F(core::KrotnoscCisn(liczba(p.eZmMaks), liczba(p.eDopMaks))));
    }
    DajOcenePasm();
}

void TvofrmHalasInfraUc::DajOcenePasm() {
    std::array<PasmoPaneluInfraUc, kPasmaOktawowe> b;
    // Two multiples per band suffice here, since this panel has no separate band limit for
    // pregnant women and juveniles. They are read from the edits, so ObliczKrotnosc has to run
    // first.
    for (int i = 0; i < kPasmaOktawowe; ++i)
        b[i] = {liczba(Pasma[i].eKrPoz), liczba(Pasma[i].eKrMaks)};
    przekazKody(DajOcenePasmInfraUc(b, framework::dataPomiaruOkna()), PrzekazOceneHalasInfraUc);
}

void TvofrmHalasInfraUc::ObliczKrotnosc2(QLineEdit* Sender) {
    if (Sender && !sprawdzLiczbe(Sender, infra::kZlyFormat)) return;
    // The G-weighted levels are never rounded up in this panel: passing false just brings the
    // typed text into the common format, and the multiples then start from that text.
    infra::zaokraglij(eRPozG8h, false);
    infra::zaokraglij(eRPozGTe, false);
    const float g = liczba(eRPozG8h);
    eKrDopRPozG8h->setText(F(core::KrotnoscEnerg(g, liczba(eDopRPozG8h))));
    eKrDopRPozG8hKM->setText(F(core::KrotnoscEnerg(g, liczba(eDopRPozG8hKM))));
    eKrRPozGTe->setText(F(core::KrotnoscEnerg(liczba(eRPozGTe), liczba(eDopRPozGTe))));
    // A null Sender marks a recomputation started by the program, which must not raise messages.
    // DajOcene reads the flag, so it is set before the call.
    PominKomunikat = Sender == nullptr;
    DajOcene();
}

void TvofrmHalasInfraUc::DajOcene() {
    PanelInfraUc p;
    // Positions are multiple, level, limit, uncertainty. G8h and G8hKM share one measured level
    // and one uncertainty, while Te has its own set from the concentration row, which is passed on
    // even when that row is hidden.
    p.G8h = {liczba(eKrDopRPozG8h), liczba(eRPozG8h), liczba(eDopRPozG8h), liczba(eRPozG8hNP)};
    p.G8hKM = {liczba(eKrDopRPozG8hKM), liczba(eRPozG8h), liczba(eDopRPozG8hKM), liczba(eRPozG8hNP)};
    p.Te = {liczba(eKrRPozGTe), liczba(eRPozGTe), liczba(eDopRPozGTe), liczba(eRPozGTeNP)};
    przekazOcene(DajOceneInfraUc(p, oknoPomiaru(), stanOstrzezenia(PominKomunikat)), PominKomunikat,
                 PrzekazOceneHalasInfraUc);
}

void TvofrmHalasInfraUc::CNPExit(QLineEdit* Sender) {
    if (sprawdzNiepewnosc(Sender)) ObliczKrotnosc2(Sender);
}

void TvofrmHalasInfraUc::cbPracaKoncClick() {
    pPracaKonc->setHidden(!cbPracaKonc->isChecked());
    // Showing the row changes no figure, so there is nothing to recompute until a level is
    // entered.
    if (!pPracaKonc->isHidden()) return;
    // A hidden row must not keep influencing the grade, so its level is cleared to 0 before the
    // recomputation. Null as Sender keeps this silent and skips the format check.
    eRPozGTe->setText(u"0"_s);
    ObliczKrotnosc2(nullptr);
}

void TvofrmHalasInfraUc::bbKalkulatorClick() {
    Kalkulator->Otworz(eRPozG8h->text(), eDopRPozG8h->text(), eDopRPozG8hKM->text(), 33051203);
}

} // namespace kelm::noise
