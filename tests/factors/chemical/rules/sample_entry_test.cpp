/*
 * Checks what happens to sample data between typing and storing: the concentration computed from
 * mass, flow and time, the summed exposure with its printed report, the corrections made to a row
 * before it is saved, and the grid buttons that step through purposes, methods and dust fractions.
 * The rows come from P, so a test names just the values that matter to it. Several functions
 * change the row passed to them, which is why the tests work on copies or read the row again after
 * a call.
 */
#include "factors/chemical/rules/combined_exposure.h"
#include "factors/chemical/rules/concentration.h"
#include "factors/chemical/rules/sample_entry.h"

#include "sample_rows.h"
#include "support/printers.h"

#include <gtest/gtest.h>

using namespace kelm::chemical;
using namespace kelm::chemical::test;
using namespace Qt::Literals::StringLiterals;

TEST(ChemicalConversion, ConcentrationInEveryUnitSet) {
    using M = JednostkaMasy;
    using Q = JednostkaPrzeplywu;
    using T = JednostkaCzasu;
    const struct {
        float m;
        M jm;
        float q;
        Q jq;
        float t;
        T jt;
        bool pyl;
        // The mass rows describe one sample in different units: 60 l/h for 2 h is 120 l or 0.12
        // m^3, and 0.5 mg / 0.12 m^3 = 4.16667. For fibres on a dust card 120 l is 120000 cm^3,
        // and 500 / 120000 = 4.16667e-3.
        float c;
    } cases[] = {
        {0.5f, M::mg, 60, Q::lNaH, 2, T::h, false, 4.16667f},
        {0.5f, M::mg, 60, Q::lNaH, 120, T::min, false, 4.16667f},
        {500, M::ug, 1, Q::lNaMin, 120, T::min, false, 4.16667f},
        {0.5f, M::mg, 0.06f, Q::m3NaH, 2, T::h, false, 4.16667f},
        // a fibre count gives no mass concentration; on a dust card fibres per cm^3
        {500, M::Wlokna, 60, Q::lNaH, 2, T::h, false, 0},
        {500, M::Wlokna, 60, Q::lNaH, 2, T::h, true, 4.16667e-3f},
        {0.5f, M::mg, 60, Q::lNaH, 2, T::h, true, 4.16667f},
    };
    for (const auto& c : cases) {
        const std::optional<float> wynik = PrzeliczStezenie(c.m, c.jm, c.q, c.jq, c.t, c.jt, c.pyl);
        // Stops the test before the dereference below, since reading an empty optional is
        // undefined.
        ASSERT_TRUE(wynik);
        // The tolerance scales with the expected value, so for an expected 0 it is 0 as well and
        // the result must be exactly 0.
        EXPECT_NEAR(c.c, *wynik, c.c * 1e-5f) << c.m << " " << c.q << " " << c.t;
    }
    // no time or no flow: no concentration instead of an infinite one
    EXPECT_FALSE(PrzeliczStezenie(0.5f, M::mg, 60, Q::lNaH, 0, T::h, false));
    EXPECT_FALSE(PrzeliczStezenie(0.5f, M::mg, 0, Q::lNaH, 2, T::h, true));
    EXPECT_EQ((QStringList{u"[mg]"_s, u"[µg]"_s, u"[włókna]"_s}), JednostkiMasy());
}

TEST(ChemicalCombinedExposure, SumOfShownMultiplesWithoutCarcinogens) {
    const QList<CzynnikLaczny> agenci = {
        {150, 0.12345, 1, 0.12345, u"T"_s, 0}, {8005, 2.46912, 2, 1.23456, u"T"_s, 0},
        {170, 0.0567, 1, 0.0567, u"T"_s, 4}, // another hazard bit: summed
        {180, 3.0, 1, 3.0, u"T"_s, 1},       // a category 1A carcinogen: never summed
        {190, 0.5, 1, 0.5, u"N"_s, 0},         {200, -1, 1, -1, u"T"_s, 0},
    };
    const LaczneNarazenie l = ObliczLaczneNarazenie(agenci, 2);
    // The multiples are rounded before they are added: 0.12345 to 0.12 and 1.23456 to 1.23, while
    // the small 0.0567 keeps three decimals as 0.057. Adding the raw values would give 1.41471
    // instead of 1.407.
    EXPECT_DOUBLE_EQ(0.12 + 1.23 + 0.057, l.Suma);
    // Agent 200 counts as summed although its multiple is -1; it adds nothing to the sum but still
    // receives it below.
    EXPECT_EQ((QList<bool>{true, true, true, false, false, true}), l.Sumowany);
    EXPECT_EQ((QList<double>{l.Suma, l.Suma, l.Suma, 0, 0, l.Suma}), l.NDSLaczKrot);
    // The report shows four decimals, not the rounded values that were added, so its column does
    // not add up to the 1.4070 in the last line. An unmeasured agent prints "-" for both the
    // concentration and the multiple.
    const QStringList expected = {
        u"Wyniki pomiarów łącznego narażenia"_s,
        u"=================================="_s,
        u""_s,
        u" Ident.    Wskaźnik    Wartość              Sumowanie"_s,
        u"czynnika  ekspozycji dopuszczalna  Krotność   łączne"_s,
        u"           [mg/m^3]    [mg/m^3]"_s,
        u"========  ========== ============ =========  ========"_s,
        u"  150         0.1235       1.0000    0.1235     tak"_s,
        u" 8005         2.4691       2.0000    1.2346     tak"_s,
        u"  170         0.0567       1.0000    0.0567     tak"_s,
        u"  180         3.0000       1.0000    3.0000     nie"_s,
        u"  190         0.5000       1.0000    0.5000     nie"_s,
        u"  200          -           1.0000     -         tak"_s,
        u"                                  =========          "_s,
        u"Łączne narażenie                     1.4070"_s,
    };
    EXPECT_EQ(expected, l.Raport);

    // the first version adds the stored multiples unrounded and reads only the mark
    const LaczneNarazenie l1 = ObliczLaczneNarazenie(agenci, 1);
    // The 3.0 of the carcinogen is included here. The -1 of agent 200 is still left out, or the
    // total would be 1 lower.
    EXPECT_DOUBLE_EQ(0.12345 + 1.23456 + 0.0567 + 3.0, l1.Suma);
    EXPECT_TRUE(CzyRakotworczy(2));
    EXPECT_FALSE(CzyRakotworczy(4));
}

TEST(ChemicalSampleEntry, NewRowsAndPostingCorrections) {
    EXPECT_EQ(kNDSCh, DomyslnyCelIMetoda(-1, 2, 5, false).Cel);
    EXPECT_EQ(kStacj, DomyslnyCelIMetoda(-1, 2, 5, false).Wariant);
    EXPECT_EQ(kDozym, DomyslnyCelIMetoda(1, 2, 5, true).Wariant);
    // A limit of 0 counts as no limit, just like -1, so the choice moves on to NDSP.
    EXPECT_EQ(kNDSP, DomyslnyCelIMetoda(0, -1, 5, true).Cel);
    EXPECT_TRUE(DomyslnyCelIMetoda(-1, -1, -1, true).Wariant.isEmpty());

    const kelm::core::TDateTime data = kelm::core::toDateTime(QDate(2016, 3, 10));
    const struct {
        Probka p;
        int wersja;
        // Saving overrides what was typed: a stationary NDSCh sample gets 15 minutes, a direct
        // reading 5, and a direct reading also moves to period 1. For NDS the typed 20 minutes
        // stay. In version 1 a personal NDSCh sample of 15 becomes 30.
        int czas, okres;
    } cases[] = {
        {P(1, kNDSCh, kStacj, 2, 20, 1), 2, 15, 2}, {P(1, kNDSCh, kBezp, 3, 20, 1), 2, 5, 1},
        {P(1, kNDS, kBezp, 3, 20, 1), 2, 20, 1},    {P(1, kNDSCh, kDozym, 1, 15, 1), 1, 30, 1},
        {P(1, kNDSCh, kStacj, 1, 15, 1), 1, 15, 1},
    };
    for (const auto& c : cases) {
        // A copy, because the correction writes into the row and the messages below name the row
        // as entered.
        Probka p = c.p;
        PoprawProbkePrzedZapisem(p, c.wersja, data);
        EXPECT_EQ(c.czas, p.Czas) << c.p.Wariant.toStdString();
        EXPECT_EQ(c.okres, p.OkresPom) << c.p.Wariant.toStdString();
    }

    // a start time typed as 07:30 is stored on the measurement date
    const auto godzina = GodzinaZTekstu(u"07:30"_s, kNDSCh);
    ASSERT_TRUE(godzina);
    Probka p = P(1, kNDSCh, kStacj, 1, 15, 1, *godzina);
    // The date carries a time of day on purpose. Without dropping it, 0.99 + 0.3125 would pass
    // midnight and store the start on the next day.
    PoprawProbkePrzedZapisem(p, 2, data + 0.99);
    EXPECT_EQ(QDateTime(QDate(2016, 3, 10), QTime(7, 30)), kelm::core::toQDateTime(p.GodzPNDSCh));
    EXPECT_EQ(u"07:30"_s, TekstGodziny(p.GodzPNDSCh));
    // For a purpose without a start time, and for a blank mask, the result is a valid 0. An empty
    // optional is kept for text that cannot be read.
    EXPECT_EQ(0.0, GodzinaZTekstu(u"07:30"_s, kNDS));
    EXPECT_EQ(0.0, GodzinaZTekstu(u"  :  "_s, kNDSCh));
    EXPECT_EQ(u"-"_s, TekstGodziny(0));
    // The time is a fraction of a day, so multiplying by 1440 gives minutes: 9:05 is 545.
    EXPECT_DOUBLE_EQ(9 * 60 + 5, *GodzinaZTekstu(u" 9:05"_s, kNDSCh) * 1440);
    for (const QString& zly : {u"7a:30"_s, u"07:3_"_s, u"25:00"_s, u"07:60"_s, u"0730"_s})
        EXPECT_FALSE(GodzinaZTekstu(zly, kNDSCh)) << zly.toStdString();
}

TEST(ChemicalSampleEntry, GridButtons) {
    // purpose: the next purpose with a limit
    EXPECT_EQ(kNDSCh, NastepnyCel(kNDS, 1, 2, 3));
    EXPECT_EQ(kNDSP, NastepnyCel(kNDS, 1, -1, 3));
    // With no other limit to go to, the search comes back to the purpose it started from.
    EXPECT_EQ(kNDS, NastepnyCel(kNDS, 1, -1, -1));
    EXPECT_EQ(kNDS, NastepnyCel(kNDSP, 1, 2, 3));
    EXPECT_EQ(kNDSCh, NastepnyCel(kNDSP, 0, 2, 3));

    // method: version 2 cycles Stacj -> Dozym -> Bezp -> Stacj, the first version toggles two
    Probka p = P(1, kNDS, kStacj, 1, 60, 1);
    QStringList kolejne;
    for (int i = 0; i < 3; ++i) {
        PrzyciskProbkiChem(p, KolumnaProbki::Wariant, 1, 2, 3, 2);
        kolejne << p.Wariant;
    }
    EXPECT_EQ((QStringList{kDozym, kBezp, kStacj}), kolejne);
    kolejne.clear();
    for (int i = 0; i < 2; ++i) {
        PrzyciskProbkiChem(p, KolumnaProbki::Wariant, 1, 2, 3, 1);
        kolejne << p.Wariant;
    }
    EXPECT_EQ((QStringList{kDozym, kStacj}), kolejne);

    // an NDSP row stays stationary, also when the purpose button makes it one
    p = P(1, kNDS, kDozym, 1, 60, 1);
    // NDSCh has no limit here, so the step from NDS lands on NDSP, and the method must change in
    // the same press.
    PrzyciskProbkiChem(p, KolumnaProbki::Cel, 1, -1, 3, 2);
    EXPECT_EQ(kNDSP, p.Cel);
    EXPECT_EQ(kStacj, p.Wariant);
    PrzyciskProbkiChem(p, KolumnaProbki::Wariant, -1, -1, 3, 2);
    EXPECT_EQ(kStacj, p.Wariant);

    // dusts
    const FrakcjePylu dwie{kFrakWdych, kWlokResp}, jedna{kFrakWdych, QString()},
        tylkoDruga{QString(), kFrakResp};
    EXPECT_EQ(kWlokResp, NastepnaFrakcja(kFrakWdych, dwie));
    EXPECT_EQ(kFrakWdych, NastepnaFrakcja(kWlokResp, dwie));
    EXPECT_EQ(kFrakWdych, NastepnaFrakcja(kFrakWdych, jedna));
    EXPECT_EQ(kFrakResp, FrakcjaNowejProbki(2, tylkoDruga));
    // A first sample with no first fraction stays without a name; it does not borrow the second
    // one.
    EXPECT_EQ(QString(), FrakcjaNowejProbki(1, tylkoDruga));
    EXPECT_EQ(kDozym, NastepnaMetodaPylu(kStacj));
    // An empty method is treated like the stationary one, so the first press always gives a usable
    // value.
    EXPECT_EQ(kDozym, NastepnaMetodaPylu(QString()));
    EXPECT_EQ(kStacj, NastepnaMetodaPylu(kDozym));
}
