/*
 * Checks the rating of hot climates by WBGT, from the limit to the finished report. The limit
 * depends on the metabolic class, acclimatisation and, for two classes, air movement; the measured
 * value is then rated against it for four groups, with periods that change by date. The card tests
 * start one step earlier: they take the detailed rows, derive the type of environment from the
 * places and times measured, and combine the rows into the single WBGT used for the rating. The
 * same calculation also produces a status text and a fixed-width report.
 */
#include "factors/climate_load/rules/microclimate_hot.h"

#include "core/number_format.h"
#include "factors/climate_load/rules/microclimate_test_support.h"

#include <gtest/gtest.h>

using namespace kelm::climate_load;
using namespace Qt::StringLiterals;

TEST(MicroclimateHot, ReferenceWbgtByClassAcclimatisationAndAirMovement) {
    // The columns are class, air movement, acclimatised and limit. Classes -1 and 5 lie outside
    // the five table rows and get 18, the lowest limit among these cases.
    const struct {
        int mtbl;
        bool ruch, zaaklim;
        float wartDop;
    } cases[] = {
        {3, false, true, 25},  {4, true, false, 20}, {5, true, true, 18},   {-1, false, false, 18},
        {1, false, false, 29}, // a new measurement's reference
        {0, true, true, 33},   {2, true, false, 26}, {3, true, true, 26},   {3, false, false, 22},
        {4, true, true, 25},   {4, false, true, 23}, {4, false, false, 18},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.wartDop, DajWartDopWBGT(c.mtbl, c.ruch, c.zaaklim)) << c.mtbl << c.ruch << c.zaaklim;
    // Air movement changes the reference only for classes 3 and 4.
    for (int mtbl = -1; mtbl <= 5; ++mtbl)
        EXPECT_EQ(mtbl == 3 || mtbl == 4, RuchPowietrzaZmieniaWartDopWBGT(mtbl)) << mtbl;
    ASSERT_EQ(5u, TabelaWartDopWBGT().size());
}

TEST(MicroclimateHot, MultipleAsShown) {
    EXPECT_EQ(u"0.89"_s, kelm::core::FormatujLiczbe(KrotnoscMKlim(25.0f, 28.0f)));
    // A limit of 0 gives a multiple of 0 instead of an infinite one.
    EXPECT_EQ(0.0f, KrotnoscMKlim(25.0f, 0.0f));
}

TEST(MicroclimateHot, RatingLevelsAndPeriods) {
    const QDate brak;
    // W up to D - 3 rates 10, up to D 20, and above it 30. Juveniles, the fourth group, are held
    // to two thirds of D and go from 20 straight to 40: with D 28, a W of 20 is above 18.67 and
    // rates 40 for them but 10 for the first two groups.
    const struct {
        float w, d;
        QDate data;
        bool poprzedni;
        OcenyGrup oczek;
        QStringList pytania;
    } cases[] = {
        // Class 2, acclimatised: 25.0 <= 28 - 3; juveniles against 18.67.
        {25.0f, 28, brak, false, {10, 10, 40, 40}, {}},
        {28.0f, 28, brak, false, {20, 20, 40, 40}, {}},
        {28.5f, 28, brak, false, {30, 30, 40, 40}, {}},
        {15.0f, 28, brak, false, {10, 10, 40, 10}, {}}, // juveniles: 15 <= 18.67 - 3
        {16.0f, 28, brak, false, {10, 10, 40, 20}, {}},
        {25.0f, 28, QDate(2005, 5, 5), true, {10, 10, 40, 40}, {}},
        // From 2005-05-06 every code carries a period: the multiple 0.9 is above 0.5.
        {25.1f, 28, QDate(2006, 1, 1), true, {2012, 2012, 4012, 4012}, {}},
        {14.0f, 28, QDate(2006, 1, 1), true, {1024, 1024, 4012, 1024}, {}},
        // The shown multiple (0.100393 shown as 0.1) decides, and the previous measurement.
        {2.811f, 28, QDate(2011, 3, 2), true, {1099, 1099, 4012, 1099}, {u"0.1/0"_s}},
        {2.811f, 28, QDate(2011, 3, 2), false, {1024, 1024, 4012, 1024}, {u"0.1/0"_s}},
        // From 2011-03-03: 24 only when W <= D and the previous measurement qualifies.
        {20.0f, 28, QDate(2011, 3, 3), true, {1024, 1024, 4012, 4024}, {u"1/0"_s}},
        {20.0f, 28, QDate(2011, 3, 3), false, {1012, 1012, 4012, 4012}, {u"1/0"_s}},
        {29.0f, 28, QDate(2015, 6, 1), true, {3012, 3012, 4012, 4012}, {}},
    };
    // The juveniles' period follows W / D as well: 14 / 28 = 0.5 gives them 24, although 14 /
    // 18.67 is 0.75. A new lookup object per case keeps the recorded questions apart.
    for (const auto& c : cases) {
        PoprzedniPomiar poprz{c.poprzedni, {}};
        EXPECT_EQ(c.oczek, OcenRyzykoWBGT(c.w, c.d, c.data, poprz.Funkcja()))
            << c.w << " " << c.data.toString().toStdString();
        EXPECT_EQ(c.pytania, poprz.Pytania) << c.w;
    }
}

TEST(MicroclimateHot, RowWbgtFormulaChosenByAirTemperature) {
    // An air temperature of 0 selects the two-term formula, 14 + 9 = 23. With 25 the globe's share
    // drops to 0.2 and the air adds 0.1, so 14 + 6 + 2.5 = 22.5.
    EXPECT_DOUBLE_EQ(0.7 * 20 + 0.3 * 30, WBGTWiersza(20, 30, 0));
    EXPECT_DOUBLE_EQ(0.7 * 20 + 0.2 * 30 + 0.1 * 25, WBGTWiersza(20, 30, 25));
}

namespace {

WierszWBGT Wiersz(int Nr, const QString& Miejsce, double Wbgt, double Tpom) {
    // The card averages the WBGT given in each row, so the single temperatures and M can stay
    // unset; the report test fills them in because the table prints them.
    WierszWBGT w;
    w.POMIARID = Nr;
    w.MIEJSCE = Miejsce;
    w.WBGT = Wbgt;
    w.TPOM = Tpom;
    return w;
}

const QString kNiekompletne =
    u"Aktualnie wprowadzone dane są niekompletne. Uniemożliwiają wykonanie obliczeń podsumowujących. "_s;

} // namespace

TEST(MicroclimateHotCard, EnvironmentTypeAndCardWbgt) {
    const QString G = MiejsceGlowa(), B = MiejsceBrzuch(), K = MiejsceKostki(), C = MiejsceCaleCialo();
    // Type 1 is a single whole-body row, 2 one row per place, 3 several whole-body rows, 4 several
    // rows per place, and 5 incomplete data. Row times weight the means in types 3 and 4; in types
    // 1 and 2 they leave the result unchanged.
    const struct {
        const char* opis;
        QList<WierszWBGT> wiersze;
        int przypadek;
        double wartZm;
        QString status;
    } cases[] = {
        {"one head row",
         {Wiersz(1, G, 30, 60)},
         5,
         0,
         kNiekompletne +
             u"Liczba pomiarów dla poszczególnych części ciała (głowa, brzuch, kostki nóg) nie jest równa"_s},
        {"one whole-body row",
         {Wiersz(1, C, 27.5, 15)},
         1,
         27.5,
         u"Wprowadzone dane odpowiadają środowisku jednorodnemu o parametrach niezmiennych w czasie."_s},
        {"head, abdomen, ankles",
         {Wiersz(1, G, 30, 5), Wiersz(2, B, 28, 7), Wiersz(3, K, 26, 1)},
         2,
         28.0,
         u"Wprowadzone dane dotyczą środowiska niejednorodnego o parametrach niezmiennych w czasie."_s},
        {"whole body over 60 min",
         {Wiersz(1, C, 27, 30), Wiersz(2, C, 29, 30)},
         3,
         28.0,
         u"Wprowadzone dane odpowiadają środowisku jednorodnemu o parametrach zmiennych w czasie."_s},
        {"whole body over 50 min",
         {Wiersz(1, C, 27, 30), Wiersz(2, C, 29, 20)},
         5,
         0,
         kNiekompletne + u"Sumaryczny czas pomiaru nie jest równy 60 minut. "_s},
        {"two rows per place over 120 min",
         {Wiersz(1, G, 30, 20), Wiersz(2, G, 33, 20), Wiersz(3, B, 28, 20), Wiersz(4, B, 28, 20),
          Wiersz(5, K, 26, 20), Wiersz(6, K, 26, 20)},
         4,
         (1260.0 / 40 + 2 * 1120.0 / 40 + 1040.0 / 40) / 4, // each place's mean over its 40 minutes
         u"Wprowadzone dane odpowiadają środowisku niejednorodnemu o parametrach zmiennych w czasie."_s},
        {"a uniform 30 in two rows per place",
         {Wiersz(1, G, 30, 20), Wiersz(2, G, 30, 20), Wiersz(3, B, 30, 20), Wiersz(4, B, 30, 20),
          Wiersz(5, K, 30, 20), Wiersz(6, K, 30, 20)},
         4,
         30.0,
         u"Wprowadzone dane odpowiadają środowisku niejednorodnemu o parametrach zmiennych w czasie."_s},
        {"a uniform 30 in four rows per place",
         {Wiersz(1, G, 30, 10), Wiersz(2, G, 30, 30), Wiersz(3, G, 30, 20), Wiersz(4, G, 30, 20),
          Wiersz(5, B, 30, 20), Wiersz(6, B, 30, 20), Wiersz(7, B, 30, 20), Wiersz(8, B, 30, 20),
          Wiersz(9, K, 30, 30), Wiersz(10, K, 30, 30), Wiersz(11, K, 30, 10), Wiersz(12, K, 30, 10)},
         4,
         30.0,
         u"Wprowadzone dane odpowiadają środowisku niejednorodnemu o parametrach zmiennych w czasie."_s},
        // Three rows of 20 minutes per place: each place's time-weighted mean.
        {"three rows per place over 180 min",
         {Wiersz(1, G, 30, 20), Wiersz(2, G, 33, 20), Wiersz(3, G, 36, 20), Wiersz(4, B, 28, 20),
          Wiersz(5, B, 28, 20), Wiersz(6, B, 28, 20), Wiersz(7, K, 20, 30), Wiersz(8, K, 26, 10),
          Wiersz(9, K, 26, 20)},
         4,
         (33.0 + 2 * 28.0 + 23.0) / 4,
         u"Wprowadzone dane odpowiadają środowisku niejednorodnemu o parametrach zmiennych w czasie."_s},
        {"no rows", {}, 5, 0, kNiekompletne + u"Sumaryczny czas pomiaru nie jest równy 60 minut. "_s},
    };
    // The places combine as (head + 2 * abdomen + ankles) / 4, so 30, 28 and 26 give 112 / 4 = 28.
    // In type 4 each place is first averaged over its own minutes: ankles of 20, 26 and 26 over
    // 30, 10 and 20 minutes give 1380 / 60 = 23. Dividing by a fixed 60 would turn a uniform 30
    // over 40 minutes into 20.
    for (const auto& c : cases) {
        const KartaWBGT k = ObliczKarteWBGT(c.wiersze);
        // The total of 60 minutes is demanded of several whole-body rows, while rows per place
        // pass with 120, 180 or 240. The lone head row does have 60 minutes and fails because the
        // places have unequal counts.
        EXPECT_EQ(c.przypadek, k.Przypadek) << c.opis;
        EXPECT_NEAR(c.wartZm, k.WARTZM, 1e-9) << c.opis;
        EXPECT_EQ(c.status, k.Status) << c.opis;
        // The value is 3 for incomplete cards too, so it cannot show whether the WBGT is usable;
        // type 5 does.
        EXPECT_EQ(3, k.StatusPomiaru) << c.opis;
    }
}

TEST(MicroclimateHotCard, CalculationReport) {
    WierszWBGT a = Wiersz(1, MiejsceCaleCialo(), 27, 30);
    // The report prints the given WBGT and does not recompute it: the row formula would make 17.5
    // + 7 + 3 = 27.5 from these temperatures, but the table shows 27.0.
    a.TG = 35;
    a.TNW = 25;
    a.TA = 30;
    a.M = 150;
    WierszWBGT b = Wiersz(2, MiejsceCaleCialo(), 29, 30);
    b.TG = 37;
    b.TNW = 26.5;
    b.TA = 31;
    b.M = 150;
    const QStringList oczekiwany = {
        u"Określenie typu środowiska"_s,
        u"=========================="_s,
        u"Liczba pomiarów dla całego ciała   2"_s,
        u"Liczba pomiarów dla głowy          0"_s,
        u"Liczba pomiarów dla brzucha        0"_s,
        u"Liczba pomiarów dla kostek nóg     0"_s,
        u"Całkowita liczba pomiarów          2"_s,
        u"Sumaryczny czas pomiarów          60.0 [min]"_s,
        u""_s,
        u"Dane dla środowiska jednorodnego o parametrach"_s,
        u"zmiennych w czasie"_s,
        u"|---|------|----------|------|------|------|------|-------|-----|"_s,
        u"|Num|Status|  Miejsce |  Tg  | Tnw  |  Ta  | WBGT |   M   | Czas|"_s,
        u"|pom|danych|  pomiaru | [oC] | [oC] | [oC] | [oC] |[W/m^2]|[min]|"_s,
        u"|===|======|==========|======|======|======|======|=======|=====|"_s,
        u"|  1|  OK  |całe ciało|  35.0|  25.0|  30.0|  27.0|  150.0| 30.0|"_s,
        u"|  2|  OK  |całe ciało|  37.0|  26.5|  31.0|  29.0|  150.0| 30.0|"_s,
        u"|---|------|----------|------|------|------|------|-------|-----|"_s,
        u""_s,
        u"Informacja podsumowująca (do oceny ryzyka)"_s,
        u"=========================================="_s,
        u"Wartość wskaźnika WBGT   28.0 [oC]"_s,
    };
    // The whole list is compared, so a changed column width, blank line or line order fails here.
    EXPECT_EQ(oczekiwany, ObliczKarteWBGT({a, b}).MeasInfo);

    // Incomplete data: one memo line for the type, the table without rows, WBGT 0.
    const QStringList niekompletna = ObliczKarteWBGT({Wiersz(1, MiejsceGlowa(), 30, 60)}).MeasInfo;
    // The full report has 22 lines; one line less for the type and two missing data rows leave 19.
    // The size is asserted first because the fixed indexes below would run past the end of a
    // shorter list.
    ASSERT_EQ(19, niekompletna.size());
    EXPECT_EQ(u"Błędne dane szczegółowe"_s, niekompletna[9]);
    EXPECT_EQ(u"|===|======|==========|======|======|======|======|=======|=====|"_s, niekompletna[13]);
    EXPECT_EQ(u"|---|------|----------|------|------|------|------|-------|-----|"_s, niekompletna[14]);
    EXPECT_EQ(u"Wartość wskaźnika WBGT    0.0 [oC]"_s, niekompletna[18]);
}
