// One frequency component of the 0 Hz - 300 GHz card: the choices by frequency and quantity, the
// limits of the frequency ranges, the unit factors, the lower panel and the stored results. Each
// row says where its expectation comes from.

#include "factors/emf/rules/em0300_component.h"

#include "support/printers.h"

#include <gtest/gtest.h>

using namespace kelm::emf;
using namespace Qt::StringLiterals;

namespace {

// Multipliers for the calls that take a frequency in hertz. DajWielkEM and DajNarazEM get one
// number with no unit, so 800 kHz is written 800 * kk.
constexpr double kk = 1e3, kM = 1e6, kG = 1e9;

// Builds a point that counts for the body: 8 hours, type "SP", no source symbol. The tests pass -1
// for a strength that was not measured. 0 would be a real value, so the two must not be swapped.
PunktEM0300 punkt(double E, double H, const QString& czesc = u"ciało"_s, double t = 8,
                  const QString& typ = u"SP"_s, const QString& zrodlo = {}) {
    PunktEM0300 p;
    p.WartEZm = E;
    p.WartHZm = H;
    p.CzescCiala = czesc;
    p.CzasEksp = t;
    p.PionTyp = typ;
    p.SymbZr = zrodlo;
    return p;
}

// f is the number in the unit jedn, not in hertz. j2 stays empty for a single quantity such as
// "S", and also where a test wants value 2 to have no unit.
SkladowaEM0300 skladowa(double f, const QString& jedn, const QString& wielk, const QString& j1,
                        const QString& j2 = {}) {
    SkladowaEM0300 s;
    s.PomiarId = 1;
    s.WartFzm = f;
    s.FzmJedn = jedn;
    s.WartWielk = wielk;
    s.Wart1Jedn = j1;
    s.Wart2Jedn = j2;
    return s;
}

// Starting from 1 gives the plain number of hertz in one unit, 1e6 for "MHz". An empty unit would
// leave the 1 unchanged.
double mnoznik(const QString& jedn) {
    return DajMnoznikEM(jedn, 1);
}

// Takes the multiplier from the component's own unit, so a test cannot pair a frequency typed in
// MHz with the factor of another unit.
WynikSkladowejEM0300 oblicz(const SkladowaEM0300& s, const QList<PunktEM0300>& p) {
    return ObliczSkladowaEM0300(s, p, mnoznik(s.FzmJedn));
}

} // namespace

TEST(EM0300Component, ChoicesFollowFrequencyAndQuantity) {
    const auto hz50 = DajWielkEM(50);
    EXPECT_EQ(hz50.Wielkosc, QStringList({u"E+H"_s, u"E+B"_s}));
    EXPECT_EQ(hz50.Naraz, QStringList({u"ciało"_s, u"kończyny"_s}));
    EXPECT_TRUE(hz50.Impuls.isEmpty()) << "no pulsed field at 50 Hz";
    const auto ghz1 = DajWielkEM(1 * kG);
    EXPECT_EQ(ghz1.Wielkosc, QStringList({u"E+H"_s, u"S"_s}));
    // The limbs are offered at 50 Hz but not here. The 800 kHz check below shows that they are
    // already gone at that frequency.
    EXPECT_EQ(ghz1.Naraz, QStringList({u"ciało"_s}));
    EXPECT_EQ(ghz1.Impuls, QStringList({u"N"_s, u"T"_s}));
    EXPECT_EQ(DajWielkEM(100 * kM).Impuls, QStringList()) << "100 MHz is not above 100 MHz";
    EXPECT_EQ(DajWielkEM(5 * kG).Wielkosc, QStringList({u"E"_s, u"S"_s}));
    EXPECT_EQ(DajWielkEM(1 * kM).Wielkosc, QStringList({u"E+H"_s}));
    EXPECT_EQ(DajNarazEM(800 * kk), QStringList({u"ciało"_s})) << "800 kHz takes the body only";

    EXPECT_EQ(DajJednEM(u"E+B"_s).Jedn2, QStringList({u"[µT]"_s, u"[mT]"_s, u"[T]"_s}));
    EXPECT_EQ(DajJednEM(u"S"_s).Jedn1, QStringList({u"[mW/m2]"_s, u"[W/m2]"_s}));
    EXPECT_TRUE(DajJednEM(u"S"_s).Jedn2.isEmpty()) << "a single quantity has no value 2";
    EXPECT_EQ(DajMnoznikEM(u"MHz"_s, 1), 1e6);
    EXPECT_EQ(DajMnoznikEM(QString(), 1000), 1000) << "an empty unit keeps the multiplier";
}

TEST(EM0300Component, LimitsByFrequencyRange) {
    // WE1 and WH1 are the middle bounds, the pair ending in 0 lies below them and the pair ending
    // in 2 above. At 50 kHz the electric bounds are 100 / 3, 100 and 100 × 10. At 50 Hz the steps
    // are different: half and twice, so 5000, 10000 and 20000. The magnetic ones keep a third and
    // ten times there, 66.667, 200 and 2000. imp is the pulse limit, with 0 for none.
    const struct {
        double f;
        const char16_t* jedn;
        double WE1, WH1, WE0, WH0, WE2, WH2, imp;
        bool D;
        const char* skad;
    } cases[] = {
        {50, u"kHz", 100, 10, 33.33, 3.333, 1000, 100, 0, false, "50 kHz"},
        {300, u"Hz", 10000, 10.0 / 300, 5000, 10.0 / 900, 20000, 100.0 / 300, 0, false,
         "300 Hz: 50-300 Hz, f as typed"},
        {0.3, u"kHz", 10000, 10 / 0.3, 5000, 10 / 0.9, 20000, 100 / 0.3, 0, false,
         "0.3 kHz: the same range, f 0.3"},
        {0.5, u"Hz", 20000, 8000, 10000, 8000.0 / 3, 40000, 80000, 0, false, "0.5 Hz closes the first range"},
        {50, u"Hz", 10000, 200, 5000, 66.667, 20000, 2000, 0, false, "50 Hz closes the second"},
        {1, u"MHz", 100, 8, 33.33, 2.667, 1000, 80, 0, false, "1 MHz"},
        {120, u"MHz", 20, 8.0 / 120, 6.667, 8.0 / 360, 200, 80.0 / 120, 4.5, false,
         "pulse limit above 100 MHz"},
        {100, u"MHz", 20, 0.08, 6.667, 0.08 / 3, 200, 0.8, 0, false, "none at 100 MHz"},
        {1, u"GHz", 20, 0.053, 6.667, 0.053 / 3, 200, 0.53, 4.5, true, "magnetic derived"},
        {5, u"GHz", 20.3, 0, 20.3 / 3, 0, 203, 0, 5.35, false, "0.16 f + 19.5, 0.43 f + 3.2"},
        {20, u"GHz", 22.7, 0, 22.7 / 3, 0, 227, 0, 7.5, false, "7.5 from 10 GHz"},
        {301, u"GHz", 0, 0, 0, 0, 0, 0, 0, false, "above 300 GHz no limits"},
    };
    for (const auto& c : cases) {
        const auto g = UstalWartDopEM(c.f, mnoznik(QString::fromUtf16(c.jedn)));
        // The table holds rounded thirds such as 33.33, so the outer bounds need a tolerance that
        // grows with the range: 1 at 50 kHz, where WE2 is 1000, and 0.2 at 120 MHz. The floor of
        // 1.0 keeps it above zero in the row without limits.
        const double tol = 1e-3 * std::max(1.0, c.WE2);
        // The middle bounds are held tighter, to one part in ten thousand. The added 1e-6 matters
        // where the expected limit is 0, since a purely relative tolerance would vanish there.
        EXPECT_NEAR(g.WE1, c.WE1, 1e-4 * c.WE1 + 1e-6) << c.skad;
        EXPECT_NEAR(g.WH1, c.WH1, 1e-4 * c.WH1 + 1e-6) << c.skad;
        EXPECT_NEAR(g.WE0, c.WE0, tol) << c.skad;
        // Small magnetic bounds get a fixed 0.001, because the floor of 1.0 applies to them.
        // Larger ones are relative: 66.667 may differ by about 0.067.
        EXPECT_NEAR(g.WH0, c.WH0, 1e-3 * std::max(1.0, c.WH0)) << c.skad;
        EXPECT_NEAR(g.WE2, c.WE2, tol) << c.skad;
        EXPECT_NEAR(g.WH2, c.WH2, 1e-3 * std::max(1.0, c.WH2)) << c.skad;
        EXPECT_NEAR(g.WartDopEMaxImp, c.imp, 1e-5) << c.skad;
        // The flag is expected only in the 1 GHz row. At 5 GHz there is no magnetic limit at all,
        // and at 120 MHz the limit is 8 / f.
        EXPECT_EQ(g.Pochodne, c.D) << c.skad;
    }
    // The comparison is exact on purpose. 0.053f widened to double is not the double 0.053, and
    // the tolerance in the loop above would hide a change of precision.
    EXPECT_EQ(UstalWartDopEM(1, 1e9).WH1, double(0.053f)) << "single precision";
    // Limits of 0 also occur inside the card's range, for the magnetic field at 5 GHz, so a caller
    // needs this flag to tell "outside the card" from "no bound for this quantity".
    EXPECT_TRUE(UstalWartDopEM(301, 1e9).Poza);
}

TEST(EM0300Component, UnitFactorsAndRatio) {
    const auto g = UstalWartDopEM(1, 1e6); // WE2 1000, WH2 80
    // k turns a value into V/m or A/m, v is the value as typed and krotn the expected share of WE2
    // or WH2. For example 10 µT × 0.8 = 8 A/m, and 8 / 80 = 0.1. Power density goes through its
    // square root first: 4 W/m2 gives 2 × √377 = 38.8 V/m, and 38.8 / 1000 is about 0.039. Its
    // factor must therefore not be multiplied by the value itself.
    const struct {
        const char16_t* jedn;
        double k, v, krotn;
    } cases[] = {
        {u"[V/m]", 1, 500, 0.5},
        {u"[kV/m]", 1000, 0.5, 0.5},
        {u"[W/m2]", std::sqrt(377.0), 4, 2 * std::sqrt(377.0) / 1000},
        {u"[mW/m2]", std::sqrt(0.377), 100, 10 * std::sqrt(0.377) / 1000},
        {u"[A/m]", 1, 8, 0.1},
        {u"[kA/m]", 1000, 0.008, 0.1},
        {u"[µT]", 0.8, 10, 0.1},
        {u"[mT]", 800, 0.01, 0.1},
        {u"[T]", 800000, 0.00001, 0.1},
    };
    for (const auto& c : cases) {
        const QString j = QString::fromUtf16(c.jedn);
        EXPECT_NEAR(WspolczynnikJednEM(j), c.k, 1e-9) << j.toStdString();
        // The ratio is optional. The stand-by value -99 is far from each expected ratio, so a
        // missing one fails the row instead of being read from an empty optional.
        EXPECT_NEAR(KrotnoscNatezEM(j, c.v, g).value_or(-99), c.krotn, 1e-9) << j.toStdString();
    }
    // No result is different from a ratio of 0. Without a unit neither the factor nor the bound to
    // divide by can be chosen.
    EXPECT_FALSE(KrotnoscNatezEM(QString(), 1, g)) << "no unit";
    // WH2 is 0 at 5 GHz, so a ratio would mean dividing by zero.
    EXPECT_FALSE(KrotnoscNatezEM(u"[A/m]"_s, 1, UstalWartDopEM(5, 1e9))) << "no magnetic bound above 3 GHz";
}

TEST(EM0300Component, PanelAndStoredResults) {
    // 1 MHz, E 150 V/m and H 0.2 A/m on the body: A2 = 0.0225 + 0.00000625, A0 above 1.
    auto s = skladowa(1, u"MHz"_s, u"E+H"_s, u"[V/m]"_s, u"[A/m]"_s);
    // An old list is put in beforehand to show that the calculation replaces it rather than adding
    // to it.
    s.SymCZrStr = u"stare;"_s;
    // The squared ratios of both fields are added for each point. Against the lower bounds 33.33
    // V/m and 2.667 A/m, Z1 gives 4.5² + 0.075², well above 1. Z2 gives 0.3² + 0.0375², about
    // 0.09, so its symbol stays out of the list of sources.
    auto w = oblicz(s, {punkt(150, 0.2, u"ciało"_s, 4, u"SP"_s, u"Z1"_s),
                        punkt(10, 0.1, u"ciało"_s, 8, u"SP"_s, u"Z2"_s)});
    EXPECT_EQ(w.Panel.StrefaC, u"zagrożenia/pośrednia"_s);
    // No limb point was passed, yet the limb zone still has a text, while the greatest limb value
    // below is left empty.
    EXPECT_EQ(w.Panel.StrefaK, u"bezpieczna"_s);
    EXPECT_EQ(w.Panel.StrefaUrz, u"zagrożenia/pośrednia"_s);
    EXPECT_EQ(w.Panel.MaxC1, u"150"_s);
    EXPECT_EQ(w.Panel.MaxC2, u"0.2"_s);
    EXPECT_TRUE(w.Panel.MaxK.isEmpty()) << "no limb points";
    // The multiple is measured against the upper bound, 150 / 1000, while the dose below is
    // measured against the middle bound, 100 V/m over 8 hours.
    EXPECT_EQ(w.Panel.KrotnE, u"0.15"_s);
    EXPECT_EQ(w.Panel.KrotnH, u"0.003"_s) << "0.0025 in at most 4 digits";
    // (150² × 4 + 10² × 8) / (100² × 8) = 1.135
    EXPECT_EQ(w.Panel.DozE, u"1.14"_s);
    EXPECT_EQ(w.Zapis.Wart1Max, 150);
    EXPECT_EQ(w.Zapis.Wart2Max, 0.2);
    // The stored row uses -1 for "no value" where the panel shows nothing. A stored 0 would read
    // as a measured zero.
    EXPECT_EQ(w.Zapis.Wart2MaxKon, -1);
    EXPECT_DOUBLE_EQ(w.Zapis.KrDoz1, 1.14) << "as shown";
    EXPECT_EQ(w.Zapis.KrDoz2Kon, -1);
    EXPECT_EQ(w.Zapis.RodzCStref, 1);
    EXPECT_EQ(w.Zapis.PoprWart1, 1);
    EXPECT_NEAR(w.Zapis.WE0, 33.333, 1e-3);
    EXPECT_EQ(w.Zapis.SymCZrStr, u"Z1;"_s) << "rebuilt, only the source above the intermediate bound";
    EXPECT_TRUE(w.Zapis.TypPola.isEmpty());

    // Limbs at 50 Hz, "E+B": the limb multiple is the magnetic ratio / 5, dose / 25.
    auto b = skladowa(50, u"Hz"_s, u"E+B"_s, u"[kV/m]"_s, u"[mT]"_s);
    // With the factor 800 the body's 0.1 mT is 80 A/m and the limbs' 2.5 mT is 2000 A/m. The limb
    // point has no electric value, hence -1. Its 2000 A/m equals WH2 exactly, and the zone
    // expected is still the intermediate one.
    auto wb = oblicz(b, {punkt(6, 0.1, u"ciało"_s, 8), punkt(-1, 2.5, u"kończyny"_s, 2, u"SP"_s, u"K"_s)});
    EXPECT_EQ(wb.Panel.Nazwa2, u"B"_s);
    EXPECT_EQ(wb.Panel.MaxK, u"2.5"_s);
    EXPECT_EQ(wb.Panel.KrotnK, u"0.2"_s) << "2.5 mT × 800 / 2000 / 5";
    EXPECT_EQ(wb.Panel.StrefaK, u"zagrożenia/pośrednia"_s) << "2000 A/m against WH0 66.7";
    EXPECT_EQ(wb.Panel.StrefaC, u"zagrożenia/pośrednia"_s) << "6 kV/m against WE0 5000";
    EXPECT_EQ(wb.Zapis.RodzKStref, 1);
    EXPECT_EQ(wb.Zapis.SymKZrStr, u"K;"_s);
    // The greatest value is stored in the unit typed, 2.5 in mT, not converted to 2000 A/m.
    EXPECT_EQ(wb.Zapis.Wart2MaxKon, 2.5);
    // 2000² × 2 / (200² × 8) / 25
    EXPECT_DOUBLE_EQ(wb.Zapis.KrDoz2Kon, 1);
}

TEST(EM0300Component, PowerDensityAtOneGigahertz) {
    auto s = skladowa(1, u"GHz"_s, u"S"_s, u"[W/m2]"_s);
    // A field type and a pulse value are set because the panel shows them only where pulsed fields
    // are possible. The value 2 lies below the 4.5 limit of this range.
    s.TypPola = u"T"_s;
    s.WartEMaxImp = 2;
    auto w = oblicz(s, {punkt(4, -1, u"ciało"_s, 8)});
    EXPECT_TRUE(w.Panel.D);
    EXPECT_NEAR(w.Zapis.WH1, 0.053, 1e-6);
    EXPECT_TRUE(w.Panel.PokazImp);
    EXPECT_EQ(w.Panel.Imp, u"2"_s);
    // The electric ratio takes the square root: 2 × √377 / 200; the magnetic one is it / 377.
    EXPECT_EQ(w.Panel.KrotnE, u"0.19"_s);
    EXPECT_EQ(w.Panel.KrotnH, u"0.001"_s);
    EXPECT_FALSE(w.Panel.DozH.isEmpty()) << "the magnetic dose from the power density";
    EXPECT_EQ(w.Zapis.TypPola, u"T"_s) << "pulsed fields are possible at 1 GHz";
    EXPECT_EQ(w.Zapis.Wart2Max, -1) << "no value 2 is shown for S";
}

TEST(EM0300Component, MendedEdges) {
    // Only "inny" points: no greatest values, -1 stored; the device zone still uses them.
    auto s = skladowa(1, u"MHz"_s, u"E+H"_s, u"[V/m]"_s, u"[A/m]"_s);
    // The type "inny" keeps the point out of the body and limb results. For the device zone 2000
    // V/m is twice WE2, so the squared ratio is already 4 and the zone is the dangerous one.
    auto w = oblicz(s, {punkt(2000, 1, u""_s, 1, u"inny"_s, u"Z"_s)});
    // The body's greatest values show a dash when there is none, while MaxK in the earlier test is
    // empty.
    EXPECT_EQ(w.Panel.MaxC1, u"-"_s);
    EXPECT_EQ(w.Panel.MaxC2, u"-"_s);
    EXPECT_TRUE(w.Panel.KrotnE.isEmpty());
    EXPECT_TRUE(w.Panel.DozE.isEmpty());
    EXPECT_EQ(w.Zapis.Wart1Max, -1);
    EXPECT_EQ(w.Zapis.KrDoz1, -1);
    EXPECT_EQ(w.Zapis.KrDoz2, -1);
    EXPECT_EQ(w.Panel.StrefaUrz, u"niebezpieczna"_s);
    EXPECT_EQ(w.Zapis.PoprWart1, 1) << "the factors come from the component's own units";
    // This function has just the stored row and the points to work from, so the row must carry
    // limits and unit factors even when no greatest value was found. It returns the code 2 for the
    // zone the panel names "niebezpieczna".
    EXPECT_EQ(StrefaUrzadzeniaEM0300(w.Zapis, {punkt(2000, 1, u""_s, 1, u"inny"_s)}), 2);

    // A greatest value without its unit: shown, no multiple, dose multiple -1.
    auto bez = oblicz(skladowa(1, u"MHz"_s, u"E+H"_s, u"[V/m]"_s), {punkt(50, 0.5)});
    EXPECT_EQ(bez.Zapis.Wart2Max, 0.5);
    EXPECT_EQ(bez.Zapis.KrDoz2, -1);
    // A factor of 0 marks a missing unit. The dose multiple cannot be formed from 0.5 without
    // knowing what it is 0.5 of, hence the -1 above.
    EXPECT_EQ(bez.Zapis.PoprWart2, 0);

    // "H" alone takes unit 1 for its value 2.
    auto h = oblicz(skladowa(50, u"kHz"_s, u"H"_s, u"[A/m]"_s), {punkt(-1, 50)});
    EXPECT_EQ(h.Panel.Nazwa2, u"H"_s);
    EXPECT_EQ(h.Panel.Jedn2, u"[A/m]"_s);
    // 50 A/m against WH2, which is 100 at 50 kHz. The value also lies above WH0, 3.333, which
    // gives zone 1 below.
    EXPECT_EQ(h.Panel.KrotnH, u"0.5"_s);
    EXPECT_EQ(h.Zapis.PoprWart2, 1);
    EXPECT_EQ(h.Zapis.RodzCStref, 1);

    // Above 300 GHz: no limits, no zone, no multiple; the maxima still shown.
    auto poza = oblicz(skladowa(400, u"GHz"_s, u"E"_s, u"[V/m]"_s),
                       {punkt(5000, -1, u"ciało"_s, 8, u"SP"_s, u"Z"_s)});
    EXPECT_EQ(poza.Panel.MaxC1, u"5000"_s);
    EXPECT_TRUE(poza.Panel.StrefaC.isEmpty());
    EXPECT_TRUE(poza.Panel.KrotnE.isEmpty());
    // With limits of 0 no ratio can be formed, so the multiple is empty, the dose multiple is -1
    // and the source Z is not listed, however large its 5000 V/m is.
    EXPECT_EQ(poza.Zapis.WE1, 0);
    EXPECT_EQ(poza.Zapis.RodzCStref, 0);
    EXPECT_EQ(poza.Zapis.KrDoz1, -1);
    EXPECT_TRUE(poza.Zapis.SymCZrStr.isEmpty());

    // Values of -1 raise no maximum and add no dose.
    auto minus =
        oblicz(skladowa(50, u"kHz"_s, u"E+H"_s, u"[V/m]"_s, u"[A/m]"_s), {punkt(-1, -1), punkt(10, -1)});
    EXPECT_EQ(minus.Panel.MaxC1, u"10"_s);
    // Both points belong to the body, but neither has a magnetic value, so the dash depends on the
    // values and not on whether points exist.
    EXPECT_EQ(minus.Panel.MaxC2, u"-"_s);
    EXPECT_EQ(minus.Panel.DozE, u"0.01"_s) << "10² × 8 / (100² × 8)";
}

TEST(EM0300Component, SourceSymbolsAndConversion) {
    // The symbols of the second list come first, then the remaining ones of the first list in
    // their old order, each once. Every symbol ends with a semicolon, the last one too.
    EXPECT_EQ(DajSymZrEM(u"A;B;C;"_s, u"B;"_s), u"B;A;C;"_s);
    EXPECT_EQ(DajSymZrEM(u"A;A;"_s, QString()), u"A;"_s);
    EXPECT_EQ(DajSymZrEM(QString(), u"X;"_s), u"X;"_s);

    // n is a count, t the time of one occurrence, jedn its unit (0 seconds, 1 minutes, 2 hours)
    // and prac a divisor. 12 × 30 s / 2 = 180 s = 0.05 h. Text that is not a number, a divisor of
    // 0 or a count with a fraction gives 0, though the time may have one, as 1.5 hours does.
    const struct {
        const char16_t *n, *t;
        int jedn;
        const char16_t* prac;
        double h;
    } cases[] = {
        {u"12", u"30", 0, u"2", 0.05}, {u"3", u"20", 1, u"1", 1},  {u"2", u"1.5", 2, u"3", 1},
        {u"x", u"30", 0, u"2", 0},     {u"12", u"30", 0, u"0", 0}, {u"1.5", u"30", 0, u"1", 0},
        {u"12", u"abc", 0, u"1", 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(CzasEkspozycjiEM(QString::fromUtf16(c.n), QString::fromUtf16(c.t), c.jedn,
                                     QString::fromUtf16(c.prac)),
                    c.h, 1e-12)
            << QString::fromUtf16(c.n).toStdString() << " " << QString::fromUtf16(c.t).toStdString();
}
