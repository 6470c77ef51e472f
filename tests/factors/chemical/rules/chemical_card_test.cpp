/*
 * Checks how ObliczKarteChem turns a list of samples into an exposure index, its multiple of the
 * limit, a description and a printed report, for the targets NDS, NDSCh and NDSP. A test builds
 * rows with P or Seria, wraps them with the limits in Karta and runs the calculation in version 1
 * or 2, whose formulas and texts differ. The scheme number tells the outcomes apart: 0 means no
 * samples for the target, -1 samples that fit no scheme, and a positive number the method used.
 * Expected texts are compared character by character, spaces included.
 */
#include "factors/chemical/rules/chemical_card.h"

#include "sample_rows.h"
#include "support/printers.h"
#include "support/test_values.h"

#include <gtest/gtest.h>

using namespace kelm::chemical;
using kelm::test::Linia;
using namespace kelm::chemical::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Fills in the samples and the three limits and leaves the other fields at their defaults, so a
// test sets the dosimetry option or a stored result itself. A limit of -1 stands for one that is
// not given.
DaneKartyChem Karta(const QList<Probka>& probki, double nds = 4, double ndsch = -1, double ndsp = -1) {
    DaneKartyChem d;
    d.Probki = probki;
    d.NDS = nds;
    d.NDSCh = ndsch;
    d.NDSP = ndsp;
    return d;
}

// The two spaces at the end belong to the text: the description is the plain concatenation of the
// three target texts, in the order NDS, NDSCh, NDSP, with nothing added between them.
const QString kBrakNDS = u"(NDS) - Brak próbek do oceny zgodności.  "_s;
const QString kBrakNDSCh = u"(NDSCh) - Brak próbek do oceny zgodności.  "_s;
const QString kBrakNDSP = u"(NDSP) - Brak próbek do oceny zgodności.  "_s;

} // namespace

// An empty target is not an error: the scheme is 0 and not -1, and Blad stays false. The index and
// the multiple are -1, since 0 would be a valid result, and the label shows a dash instead of the
// number.
TEST(ChemicalCard, NoSamplesGivesTheThreeNoSampleTextsAndNothingMeasured) {
    for (int wersja : {1, 2}) {
        const WynikKartyChem w = ObliczKarteChem(Karta({}, 4, 2, 8), wersja);
        EXPECT_EQ(kBrakNDS + kBrakNDSCh + kBrakNDSP, w.Opis);
        for (const WynikCelu* c : {&w.NDS, &w.NDSCh, &w.NDSP}) {
            EXPECT_EQ(0, c->Schemat);
            EXPECT_EQ(-1, c->Zmierzony);
            EXPECT_EQ(-1, c->Krotnosc);
            EXPECT_EQ(u" - "_s, c->EtykietaKr);
        }
        EXPECT_TRUE(w.Raport.isEmpty());
        EXPECT_FALSE(w.Blad);
        EXPECT_TRUE(w.CzyCzasNDSCh.isEmpty()); // the stored marks stay
    }
}

TEST(ChemicalCard, DosimetryIndexByVersionAndOption) {
    const QList<Probka> jedna = {P(1, kNDS, kDozym, 1, 240, 2.0)};
    const QList<Probka> dwie = {P(1, kNDS, kDozym, 1, 300, 1.0), P(2, kNDS, kDozym, 1, 300, 3.0)};
    const struct {
        QList<Probka> probki;
        int wersja;
        bool wzorDozym;
        double indeks;
    } cases[] = {
        {jedna, 2, false, 2.0},
        {jedna, 2, true, 1.0},
        {jedna, 1, true, 2.0}, // no option in the first version
        // a pump over 600 minutes refers to 480 in version 2 (the option changes nothing there)
        {dwie, 2, false, 2.5},
        {dwie, 2, true, 2.5},
        {dwie, 1, false, 2.0},
    };
    for (const auto& c : cases) {
        DaneKartyChem d = Karta(c.probki);
        d.WzorDozym = c.wzorDozym;
        const WynikKartyChem w = ObliczKarteChem(d, c.wersja);
        EXPECT_DOUBLE_EQ(c.indeks, w.NDS.Zmierzony) << c.wersja << c.wzorDozym << c.probki.size();
        // Karta supplies the default NDS of 4, hence the divisor.
        EXPECT_DOUBLE_EQ(c.indeks / 4, w.NDS.Krotnosc);
        EXPECT_FALSE(w.Blad);
    }
}

// Fixes the whole report of a passive dosimeter, blank lines included. The targets without samples
// add their text to the description but no section to the report. Changing the width of one column
// means changing its header, rulers and rows together.
TEST(ChemicalCard, DosimeterReportLineForLine) {
    const WynikKartyChem w = ObliczKarteChem(Karta({P(1, kNDS, kDozym, 1, 240, 2.0)}), 2);
    const QStringList expected = {
        u"Wyniki pomiarów ze względu na NDS"_s,
        u"================================="_s,
        u""_s,
        u"Metoda pomiarowa        : dozymetryczna"_s,
        u"                          (dozymetr pasywny)"_s,
        u"Proces technologiczny   : jednorodny"_s,
        u"Liczba pobranych próbek : 1"_s,
        u"|---|------|--------|------|---------|---------|"_s,
        u"|Num|Status|  Numer | Czas |Oznaczone| Wskaźnik|"_s,
        u"|pom|danych| próbki |      |stężenie |narażenia|"_s,
        u"|   |      |        | [min]| [mg/m^3]| [mg/m^3]|"_s,
        u"|===|======|========|======|=========|=========|"_s,
        u"|  1|  OK  |       1|   240|   2.0000|   2.0000|"_s,
        u"|---|------|--------|------|---------|---------|"_s,
        u""_s,
        u"Końcowa wartość wskaźnika narażenia Xg        2.0000"_s,
        u"Wartość dopuszczalna                          4.0000"_s,
        u"Krotność                                      0.5000"_s,
    };
    EXPECT_EQ(expected, w.Raport);
    EXPECT_EQ(
        u"(NDS) - Dane pomiarowe zgodne z zasadami dozymetrii indywidualnej przy zastosowaniu dozymetru pasywnego.  "_s +
            kBrakNDSCh + kBrakNDSP,
        w.Opis);
    // The labels drop trailing zeros, while the report prints the same values with four decimals.
    EXPECT_EQ(u"2"_s, w.NDS.EtykietaZm);
    EXPECT_EQ(u"0.5"_s, w.NDS.EtykietaKr);
}

// Two kinds of failure are covered. Samples that fit no scheme give scheme -1 and no index, while
// a faulty row is marked in the report and the index is still calculated. Both set Blad.
TEST(ChemicalCard, ErrorsMarkRowsAndSetTheFlag) {
    // two dosimeter samples in two periods: no scheme
    WynikKartyChem w =
        ObliczKarteChem(Karta({P(1, kNDS, kDozym, 1, 300, 1), P(2, kNDS, kDozym, 2, 300, 3)}), 2);
    EXPECT_EQ(-1, w.NDS.Schemat);
    EXPECT_TRUE(w.Blad);
    EXPECT_EQ(-1, w.NDS.Zmierzony);
    EXPECT_TRUE(w.Opis.startsWith(
        u"(NDS) - Niejednolita metoda pomiarowa w ramach jednego czynnika lub zbyt mało próbek do wykonania obliczeń zgodnie z wymaganiami norm.  "_s));

    // a pump sample without time: "Błąd 1" with the legend
    w = ObliczKarteChem(Karta({P(1, kNDS, kDozym, 1, 0, 1), P(2, kNDS, kDozym, 1, 300, 3)}), 2);
    EXPECT_TRUE(w.Blad);
    EXPECT_TRUE(w.Raport.contains(u"|  1|Błąd 1|       1|     0|   1.0000|"_s))
        << w.Raport.join(u'\n').toStdString();
    // The legend lists the codes and not just the ones that occurred: no row here has error 2.
    EXPECT_TRUE(w.Raport.contains(u"2 - zła kolejność godziny rozpoczęcia pobierania"_s));
    // The sample without time has weight 0 and adds nothing to the sum or to the total time: (1 *
    // 0 + 3 * 300) / 300 = 3.
    EXPECT_DOUBLE_EQ(900.0 / 300.0, w.NDS.Zmierzony);

    // an NDSP row by dosimetry
    w = ObliczKarteChem(Karta({P(1, kNDSP, kStacj, 1, 15, 1), P(2, kNDSP, kDozym, 1, 15, 1)}, -1, -1, 5), 2);
    // One dosimeter row is enough to reject the whole NDSP target, although the stationary row
    // beside it would be acceptable by itself. NDSP comes last in the description, so its text is
    // looked for at the end.
    EXPECT_EQ(-1, w.NDSP.Schemat);
    EXPECT_TRUE(w.Opis.endsWith(u"(NDSP) - Niejednolita metoda pomiarowa w ramach jednego czynnika.  "_s));
    EXPECT_TRUE(w.Blad);

    // the first version's texts
    w = ObliczKarteChem(Karta({P(1, kNDS, kDozym, 1, 300, 1), P(2, kNDS, kDozym, 2, 300, 3),
                               P(3, kNDSCh, kStacj, 1, 15, 1), P(4, kNDSCh, kDozym, 1, 15, 1)}),
                        1);
    // The NDS text of version 1 is not letter for letter that of version 2 above, so the two
    // literals cannot be shared. The NDSCh rows mix a stationary and a dosimeter sample in one
    // period and get the shorter text, without the clause on too few samples.
    EXPECT_EQ(
        u"(NDS) - Niejednolita metoda pomiarowa w ramach jednego czynnika lub zbyt mało próbek do wykonania obliczeń zgodnie z wamaganiami norm.  "_s +
            u"(NDSCh) - Niejednolita metoda pomiarowa w ramach jednego czynnika.  "_s + kBrakNDSP,
        w.Opis);
}

// The index is the geometric mean. The logarithms 0 to 4 have the mean 2, so it is 10^2 = 100,
// twice the limit of 50. Their standard deviation is sqrt(10/4) = 1.5811, and the limits are 10^(2
// ± 2.7764 * 1.5811 / sqrt(5)), that is 9187.7944 and 1.0884.
TEST(ChemicalCard, StationaryGeometricMeanWithConfidenceLimits) {
    const WynikKartyChem w =
        ObliczKarteChem(Karta(Seria(kNDS, kStacj, 1, 60, {1, 10, 100, 1000, 10000}), 50), 2);
    EXPECT_EQ(3, w.NDS.Schemat);
    EXPECT_NEAR(100.0, w.NDS.Zmierzony, 1e-9);
    EXPECT_NEAR(2.0, w.NDS.Krotnosc, 1e-9);
    // The report is compared in two halves, cut at the first table ruler. The same ruler closes
    // the table, so the cut relies on indexOf returning the first match.
    const QStringList tail = w.Raport.mid(w.Raport.indexOf(u"|---|------|--------|---------|---------|"_s));
    const QStringList expected = {
        u"|---|------|--------|---------|---------|"_s,
        u"|Num|Status|  Numer |Oznaczone| Logarytm|"_s,
        u"|pom|danych| próbki |stężenie | stężenia|"_s,
        u"|   |      |        | [mg/m^3]| [mg/m^3]|"_s,
        u"|===|======|========|=========|=========|"_s,
        u"|  1|  OK  |       1|   1.0000|   0.0000|"_s,
        u"|  2|  OK  |       2|  10.0000|   1.0000|"_s,
        u"|  3|  OK  |       3| 100.0000|   2.0000|"_s,
        u"|  4|  OK  |       4|1000.0000|   3.0000|"_s,
        u"|  5|  OK  |       5|10000.0000|   4.0000|"_s,
        u"|---|------|--------|---------|---------|"_s,
        u""_s,
        u"Średnia arytmetyczna logarytmów stężeń        2.0000"_s,
        u"Logarytm geometr. odchylenia standardowego    1.5811"_s,
        u"Wartość parametru rozkładu Studenta           2.7764"_s,
        u"Wartość górnej granicy przedziału ufności  9187.7944"_s,
        u"Wartość dolnej granicy przedziału ufności     1.0884"_s,
        u"Wartość wskaźnika narażenia                 100.0000"_s,
        u""_s,
        u"Końcowa wartość wskażnika narażenia GG     9187.7944"_s,
        u"Końcowa wartość wskażnika narażenia DG        1.0884"_s,
        u"Końcowa wartość wskaźnika narażenia Xg      100.0000"_s,
        u"Wartość dopuszczalna                         50.0000"_s,
        u"Krotność                                      2.0000"_s,
    };
    EXPECT_EQ(expected, tail);
    const QStringList head =
        w.Raport.mid(0, w.Raport.indexOf(u"|---|------|--------|---------|---------|"_s));
    EXPECT_EQ((QStringList{u"Wyniki pomiarów ze względu na NDS"_s, u"================================="_s,
                           u""_s, u"Metoda pomiarowa        : stacjonarna"_s,
                           u"Proces technologiczny   : jednorodny"_s, u"Liczba pobranych próbek : 5"_s, u""_s,
                           u"Okres pomiarowy    1"_s, u"--------------------"_s}),
              head);
}

// Version 1 reports the upper confidence limit as the index, where version 2 reports the geometric
// mean. The logarithms 0 to 3 have the mean 1.5 and the deviation 1.2910, so the upper limit is
// 10^(1.5 + 3.1825 * 1.2910 / 2) = 10^3.5543 = 3583.3969.
TEST(ChemicalCard, FirstVersionTakesTheUpperConfidenceLimit) {
    const WynikKartyChem w = ObliczKarteChem(Karta(Seria(kNDS, kStacj, 1, 60, {1, 10, 100, 1000}), 1000), 1);
    EXPECT_EQ(3, w.NDS.Schemat);
    EXPECT_NEAR(3583.3969, w.NDS.Zmierzony, 5e-5);
    // The table of version 1 has a time column for stationary samples, which version 2 leaves out
    // when there is a single period.
    EXPECT_EQ(u"|  4|  OK  |       4|    60|1000.0000|   3.0000|"_s, Linia(w.Raport, u"|  4|"_s));
    EXPECT_EQ(u"Logarytm górnej granicy przedziału ufności    3.5543"_s,
              Linia(w.Raport, u"Logarytm górnej"_s));
    EXPECT_EQ(u"Wartość wskaźnika ekspozycji               3583.3969"_s,
              Linia(w.Raport, u"Wartość wskaźnika"_s));
    EXPECT_EQ(u"Końcowa wartość wskaźnika ekspozycji       3583.3969"_s, Linia(w.Raport, u"Końcowa"_s));
    EXPECT_EQ(u""_s, Linia(w.Raport, u"Wartość dolnej"_s));
}

TEST(ChemicalCard, PeriodsWeightedByTheirLongestTimesWithoutALimitOnTheirNumber) {
    // two periods of four stationary samples, longest times 120 and 360
    QList<Probka> rows =
        Seria(kNDS, kStacj, 1, 100, {1, 1, 1, 1}) + Seria(kNDS, kStacj, 2, 200, {4, 4, 4, 4}, 5);
    // The longest time is put on the third row of the first period and on the last row of the
    // second, so taking the time of a period's first sample would give wrong weights. The expected
    // index is (120 + 1440) / 480 = 3.25.
    rows[2].Czas = 120;
    rows[7].Czas = 360;
    WynikKartyChem w = ObliczKarteChem(Karta(rows), 2);
    EXPECT_EQ(4, w.NDS.Schemat);
    EXPECT_NEAR((1 * 120 + 4 * 360) / 480.0, w.NDS.Zmierzony, 1e-9);
    EXPECT_EQ(u"|  3|  OK  |       3|   120|   1.0000|   0.0000|"_s, Linia(w.Raport, u"|  3|"_s));
    // three samples in one of the periods: no scheme
    w = ObliczKarteChem(Karta(rows.mid(1)), 2);
    EXPECT_EQ(-1, w.NDS.Schemat);

    // 60 periods of four samples: every period counts, the last ones too
    QList<Probka> many;
    // The last argument is the number of the first sample, so numbering runs on across periods:
    // period 1 starts at 1, period 2 at 5 and period 60 at 237.
    for (int okres = 1; okres <= 60; ++okres)
        many += Seria(kNDS, kStacj, okres, 60, {1, 1, 1, 1}, 4 * okres - 3);
    // The last four rows are the whole of period 60. With equal times the index is the plain mean
    // of the periods, (59 + 121) / 60 = 3; if the last period were lost it would be 1.
    for (int i = 0; i < 4; ++i)
        many[many.size() - 1 - i].Stezenie = 121;
    w = ObliczKarteChem(Karta(many), 2);
    EXPECT_NEAR((59 * 1 + 121) / 60.0, w.NDS.Zmierzony, 1e-9);
}

// The values alternate between 1 and 10 because the test looks at the Student parameter and not at
// the index. The two versions end their tables at different values, so both are checked with the
// same 70 samples.
TEST(ChemicalCard, LargePeriodsUseTheStudentTablesLastValue) {
    QList<Probka> rows;
    for (int i = 1; i <= 70; ++i)
        rows.append(P(i, kNDS, kStacj, 1, 60, i % 2 ? 1.0 : 10.0));
    for (int wersja : {2, 1}) {
        const WynikKartyChem w = ObliczKarteChem(Karta(rows), wersja);
        EXPECT_EQ(u"Wartość parametru rozkładu Studenta        %1"_s.arg(wersja == 2 ? u"   2.0032"_s
                                                                                     : u"   2.0452"_s),
                  Linia(w.Raport, u"Wartość parametru"_s));
    }
}

// All-zero samples give the index 0, and the user may then type a limit of quantification in its
// place. The stored pair is a value and its Pom mark: {0.05, 1} is kept on recalculation, while
// {3.0, 0} has no mark and is replaced by 0.
TEST(ChemicalCard, LimitOfQuantificationOnlyReplacesAStoredLimitOfQuantification) {
    const QList<Probka> zera = Seria(kNDS, kStacj, 1, 60, {0, 0, 0, 0, 0});
    const struct {
        ZapisCelu zapis;
        double zmierzony;
        QString edycja;
        double krotnosc;
    } cases[] = {
        {{-1, 0}, 0, u"0.0"_s, 0},          // first calculation: zero, the edit offered
        {{0.05, 1}, 0.05, u"0.05"_s, 0.05}, // a typed 0.05 stays on recalculation
        {{3.0, 0}, 0, u"0.0"_s, 0},         // a real earlier index is not taken for a limit of quantification
    };
    for (const auto& c : cases) {
        DaneKartyChem d = Karta(zera, 1);
        d.ZapisNDS = c.zapis;
        const WynikKartyChem w = ObliczKarteChem(d, 2);
        EXPECT_EQ(1, w.NDS.Pom);
        EXPECT_TRUE(w.NDS.EdycjaWidoczna);
        EXPECT_EQ(c.edycja, w.NDS.TekstEdycji);
        EXPECT_DOUBLE_EQ(c.zmierzony, w.NDS.Zmierzony);
        EXPECT_DOUBLE_EQ(c.krotnosc, w.NDS.Krotnosc);
        // The change flag compares the stored value with the new one: -1 and 3.0 both turn into 0
        // and count as changed, 0.05 stays and does not.
        EXPECT_EQ(c.zapis.Zmierzony != c.zmierzony, w.ZmienionyNDS);
    }
    // a positive index hides the edit
    const WynikKartyChem w = ObliczKarteChem(Karta(Seria(kNDS, kStacj, 1, 60, {1, 1, 1, 1, 1}), 1), 2);
    EXPECT_EQ(0, w.NDS.Pom);
    EXPECT_FALSE(w.NDS.EdycjaWidoczna);

    // a typed value
    const auto typed = PrzyjmijGraniceOznaczalnosci(u"0.05"_s, 2);
    // ASSERT and not EXPECT, because the next lines dereference the optional.
    ASSERT_TRUE(typed);
    EXPECT_DOUBLE_EQ(0.05, typed->Zmierzony);
    EXPECT_EQ(u"0.025"_s, typed->Krotn.EtykietaKr);
    EXPECT_FALSE(PrzyjmijGraniceOznaczalnosci(QString(), 2));
    // The decimal separator has to be a point; a comma is refused, just like an empty text.
    EXPECT_FALSE(PrzyjmijGraniceOznaczalnosci(u"0,05"_s, 2));
    // Without a limit the typed value is still accepted, but there is nothing to divide by and the
    // label becomes a dash.
    EXPECT_EQ(u" - "_s, PrzyjmijGraniceOznaczalnosci(u"0.05"_s, -1)->Krotn.EtykietaZm);
}

// Only samples at or above the limit count for the two marks. The first mark is T from three such
// samples on and N for two; the second is T when two of them start less than an hour apart.
// Exactly 60 minutes gives N, 59 minutes gives T, and the 1.99 in the second case is left out of
// the count.
TEST(ChemicalCard, ShortTermLimitMarksOfLimitLevelPeriods) {
    const struct {
        QList<kelm::core::TDateTime> godziny;
        QList<double> stezenia;
        QString czestosc, odstep;
    } cases[] = {
        // three limit-level periods, the closest 40 minutes apart
        {{Godz(8, 0), Godz(9, 30), Godz(11, 0), Godz(11, 40)}, {0.5, 2, 2, 2}, u"T"_s, u"T"_s},
        // two at the limit exactly one hour apart, one below
        {{Godz(8, 0), Godz(9, 0), Godz(10, 0)}, {2, 2, 1.99}, u"N"_s, u"N"_s},
        // seven at the limit, only the last two close together
        {{Godz(6, 0), Godz(7, 0), Godz(8, 0), Godz(9, 0), Godz(10, 0), Godz(11, 0), Godz(11, 59)},
         {2, 2, 2, 2, 2, 2, 2},
         u"T"_s,
         u"T"_s},
    };
    for (const auto& c : cases) {
        QList<Probka> rows;
        for (int i = 0; i < c.godziny.size(); ++i)
            rows.append(P(i + 1, kNDSCh, kStacj, 1, 15, c.stezenia[i], c.godziny[i]));
        const WynikKartyChem w = ObliczKarteChem(Karta(rows, -1, 2.0), 2);
        EXPECT_EQ(2, w.NDSCh.Schemat);
        // The index is the largest concentration, which is 2.0 in each case, so the multiple is
        // 1.0 whatever the marks say.
        EXPECT_DOUBLE_EQ(2.0, w.NDSCh.Zmierzony);
        EXPECT_DOUBLE_EQ(1.0, w.NDSCh.Krotnosc);
        EXPECT_EQ(c.czestosc, w.CzyStezNDSCh) << c.godziny.size();
        EXPECT_EQ(c.odstep, w.CzyCzasNDSCh) << c.godziny.size();
    }
    // Checks the NDSCh section when there are no NDS samples: the dividing line and the blank line
    // after it still open the report.
    QList<Probka> rows = {P(1, kNDSCh, kStacj, 1, 15, 0.5, Godz(8, 0)),
                          P(2, kNDSCh, kStacj, 1, 15, 2, Godz(9, 30))};
    const WynikKartyChem w = ObliczKarteChem(Karta(rows, -1, 2.0), 2);
    const QStringList expected = {
        u"-----------------------------------------------------"_s,
        u""_s,
        u"Wyniki pomiarów ze względu na NDSCh"_s,
        u"==================================="_s,
        u""_s,
        u"Metoda pomiarowa        : stacjonarna"_s,
        u"Proces technologiczny   : jednorodny"_s,
        u"|---|------|--------|------|--------|---------|"_s,
        u"|Num|Status|  Numer | Czas |Godzina |Oznaczone|"_s,
        u"|pom|danych| próbki |      |rozpocz.|stężenie |"_s,
        u"|   |      |        | [min]|        |[mg/m^3] |"_s,
        u"|===|======|========|======|========|=========|"_s,
        u"|  1|  OK  |       1|    15|   8:0  |   0.5000|"_s,
        u"|  2|  OK  |       2|    15|  9:30  |   2.0000|"_s,
        u"|---|------|--------|------|--------|---------|"_s,
        u"Wartość wskaźnika narażenia                  2.0000"_s,
        u"Wartość dopuszczalna                          2.0000"_s,
        u"Krotność                                      1.0000"_s,
    };
    EXPECT_EQ(expected, w.Raport);
}

TEST(ChemicalCard, DirectReadingShortTermGroupsOfThree) {
    // 6 readings: groups (1, 8, 1) -> 2 and (2, 2, 2) -> 2, both at the limit 2, 30 minutes apart
    QList<Probka> rows;
    // The values show that a group is averaged geometrically: the cube root of 1 * 8 * 1 is 2,
    // while the arithmetic mean would be 3.33 and would put the first group above the limit.
    const double c[] = {1, 8, 1, 2, 2, 2};
    for (int i = 0; i < 6; ++i)
        rows.append(P(i + 1, kNDSCh, kBezp, 1, 5, c[i], Godz(8, 10 * i)));
    WynikKartyChem w = ObliczKarteChem(Karta(rows, -1, 2.0), 2);
    EXPECT_EQ(4, w.NDSCh.Schemat);
    EXPECT_NEAR(2.0, w.NDSCh.Zmierzony, 1e-12);
    // Two groups at the limit are not too many, but they start at 8:00 and 8:30, under an hour
    // apart, so the two marks differ.
    EXPECT_EQ(u"N"_s, w.CzyStezNDSCh);
    EXPECT_EQ(u"T"_s, w.CzyCzasNDSCh);
    EXPECT_FALSE(w.Blad);
    EXPECT_TRUE(w.Raport.contains(u"|pom|danych| pomiaru|      |rozpocz.|stężenie |"_s));
    EXPECT_TRUE(w.Opis.contains(u"(NDSCh) - Dane pomiarowe zgodne z zasadami pomiarów bezpośrednich.  "_s));

    // a reading started before the previous one
    rows[4].GodzPNDSCh = Godz(8, 5);
    w = ObliczKarteChem(Karta(rows, -1, 2.0), 2);
    EXPECT_TRUE(w.Blad);
    EXPECT_EQ(u"|  5|Błąd 2|       5|     5|   8:5  |   2.0000|"_s, Linia(w.Raport, u"|  5|"_s));
    EXPECT_TRUE(w.Raport.contains(u"2 - zła kolejność godziny rozpoczęcia pobierania"_s));

    // seven readings
    rows.append(P(7, kNDSCh, kBezp, 1, 5, 1, Godz(9, 0)));
    w = ObliczKarteChem(Karta(rows, -1, 2.0), 2);
    EXPECT_EQ(-1, w.NDSCh.Schemat);
    EXPECT_EQ(-1, w.NDSCh.Zmierzony);
}

// Version 1 takes the arithmetic mean for NDSCh, (1 + 2 + 6) / 3 = 3, half of the limit 6, and the
// largest value for NDSP. It leaves the time mark empty.
TEST(ChemicalCard, FirstVersionShortTermMeanAndCeilingMaximum) {
    QList<Probka> rows = {P(1, kNDSCh, kDozym, 1, 30, 1), P(2, kNDSCh, kDozym, 1, 30, 2),
                          P(3, kNDSCh, kDozym, 1, 30, 6), P(4, kNDSP, kStacj, 1, 15, 0.7),
                          P(5, kNDSP, kStacj, 1, 15, 0.9)};
    const WynikKartyChem w = ObliczKarteChem(Karta(rows, -1, 6, 1), 1);
    EXPECT_DOUBLE_EQ(3.0, w.NDSCh.Zmierzony);
    EXPECT_DOUBLE_EQ(0.5, w.NDSCh.Krotnosc);
    EXPECT_DOUBLE_EQ(0.9, w.NDSP.Zmierzony);
    EXPECT_TRUE(w.CzyCzasNDSCh.isEmpty());
    EXPECT_TRUE(w.Raport.contains(u"|  3|  OK  |       3|    30|   6.0000|"_s));
    EXPECT_EQ(2, w.Raport.count(u"Wartość wskaźnika ekspozycji                  3.0000"_s) +
                     w.Raport.count(u"Wartość wskaźnika ekspozycji                  0.9000"_s));

    // version 2 with the same ceiling samples: the largest value, its own closing line
    const WynikKartyChem w2 = ObliczKarteChem(Karta(rows.mid(3), -1, -1, 1), 2);
    EXPECT_DOUBLE_EQ(0.9, w2.NDSP.Zmierzony);
    EXPECT_EQ(1, w2.Raport.count(u"Wartość wskaźnika narażenia                   0.9000"_s));
}

// Hours and minutes are printed without padding, so 8:05 reads 8:5. The spaces around them are
// part of the text: the report right-aligns it in a column of eight characters, which " 11:40  "
// fills exactly.
TEST(ChemicalCard, ReportTimesWithoutLeadingZeros) {
    EXPECT_EQ(u" 8:5  "_s, TekstGodzinyRaportu(Godz(8, 5)));
    EXPECT_EQ(u" 11:40  "_s, TekstGodzinyRaportu(Godz(11, 40)));
    EXPECT_EQ(u" 0:0  "_s, TekstGodzinyRaportu(0));
}
