/*
 * Checks how chemical and dust measurements become risk ratings: a date selects the card version,
 * concentrations become multiples of their limits, and the multiples with the agent's type bits
 * give four ratings. These stand in a fixed order, with men, women and pregnant women in the first
 * three places. Many rows sit on either side of a boundary, so moving a limit or changing its
 * comparison fails a row. The panel tests hand the rating a Poprzedni, whose fixed answer about
 * the previous measurement can change the period in the result.
 */
#include "factors/chemical/rules/dust_rating.h"

#include "support/printers.h"

#include <gtest/gtest.h>

using namespace kelm::chemical;
using namespace Qt::Literals::StringLiterals;

namespace {

// A check of the previous measurement that records its question and answers as told.
struct Poprzedni {
    explicit Poprzedni(bool Odpowiedz) : odpowiedz(Odpowiedz) {}
    bool odpowiedz;
    QString prog;
    // -1 here and an empty prog mean that no question was asked, so finding 6 and "0.1" later also
    // proves that the rating consulted the previous measurement.
    int miesiace = -1;
    // The returned function keeps a pointer to this object, so the object must stay alive and in
    // place until the rating has finished. The tests hold it in a named local for that reason.
    SprawdzPoprzPomiar f() {
        return [this](const QString& p, int m) {
            prog = p;
            miesiace = m;
            return odpowiedz;
        };
    }
};

// Lies after 2005-05-06, so ratings for this date carry a period, while rows with a null QDate()
// carry the bare level.
const QDate kZOkresem(2010, 1, 1);

} // namespace

TEST(ChemicalRating, CardVersionsByDate) {
    // The two functions agree for real dates and part ways only on the null date in the last row:
    // the session falls back to version 3, the measurement to 0. The day pairs pin the first day
    // of a version, for example 2003-06-19 for version 2.
    const struct {
        QDate data;
        int sesja, pomiar;
    } cases[] = {{QDate(2003, 6, 18), 1, 1},
                 {QDate(2003, 6, 19), 2, 2},
                 {QDate(2005, 3, 29), 2, 2},
                 {QDate(2005, 3, 30), 3, 3},
                 {QDate(), 3, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.sesja, WersjaKartyChem(c.data)) << c.data.toString().toStdString();
        EXPECT_EQ(c.pomiar, WersjaKartyChemPomiaru(c.data));
    }
}

TEST(ChemicalRating, LevelsAndUncertainty) {
    // The upper bounds belong to the lower level: 0.5 still gives 10 and 1.0 still gives 20, while
    // 0.51 and 1.01 move up. A negative multiple is not an error and gives 10.
    const struct {
        double m;
        int l;
    } cases[] = {{0, 10}, {0.5, 10}, {0.51, 20}, {1.0, 20}, {1.01, 30}, {-0.1, 10}};
    for (const auto& c : cases)
        EXPECT_EQ(c.l, PoziomKrotnosci(c.m)) << c.m;
    // 1 mg/m3 of uncertainty at a limit of 10 is 0.1 as a multiple
    EXPECT_TRUE(SprawdzNiepewnosc(0.9, 0.1));
    // The multiple and its uncertainty are added and compared with 1: 0.9 + 0.1 just reaches it
    // and passes, 0.95 + 0.1 = 1.05 does not.
    EXPECT_FALSE(SprawdzNiepewnosc(0.95, 0.1));

    // the largest multiple: NDSCh equal to NDS takes the lead and its check decides
    const MaksKrotnosc m = DajMaxKrotnosc({0.8, 0.1}, {0.8, 0.3}, {std::nullopt, 0}, 0.0, true);
    EXPECT_DOUBLE_EQ(0.8, m.Wartosc);
    // The tie matters here: NDS would pass with 0.8 + 0.1 = 0.9, but the leading NDSCh gives 0.8 +
    // 0.3 = 1.1, above 1.
    EXPECT_FALSE(m.Stabilna);
    // the sum leads only when larger, without a check of its own
    const MaksKrotnosc s = DajMaxKrotnosc({0.6, 0.5}, {}, {}, 0.9, true);
    EXPECT_DOUBLE_EQ(0.9, s.Wartosc);
    // The false comes from the agent's own pair, 0.6 + 0.5 = 1.1, although the value reported is
    // the sum's 0.9.
    EXPECT_FALSE(s.Stabilna);
    // The last argument switches the uncertainty check on; with false the same 0.6 and 0.5 count
    // as stable.
    EXPECT_TRUE(DajMaxKrotnosc({0.6, 0.5}, {}, {}, 0.9, false).Stabilna);
    // Without a single multiple the result is 0 and not an empty value, so callers can compare it
    // directly.
    EXPECT_DOUBLE_EQ(0.0, DajMaxKrotnosc({}, {}, {}, std::nullopt, true).Wartosc);
}

TEST(ChemicalRating, PanelRatingsWithPeriods) {
    // Bits of the agent's type. In the rows below the first raises men and women, 0x100 raises
    // pregnant women above 0.66, and 0x400 puts the last two groups at 40 whatever the multiple.
    const int rakotworczy = 1, rozpuszczalnik = 0x100, zakazany = 0x400;
    const struct {
        DaneOcenyChem d;
        bool poprzedni;
        // With a period, a rating is the digits of the level followed by the text of the period:
        // 10 and "24" give 1024, 30 and "3" give 303, 10 and "01" give 1001. It is therefore not
        // level * 100 + months, and the number of digits varies.
        OcenyGrup oceny;
    } cases[] = {
        // plain levels without a date or before 2005-05-06
        {{0.5, 0.5, 0.5, {}, false, false, 0, 3, QDate()}, false, {10, 10, 10, 10}},
        {{1.01, 1.01, 1.01, {}, false, false, 0, 3, QDate(2005, 5, 5)}, false, {30, 30, 30, 30}},
        // a carcinogen with 0.6 and no NDSP limit: 12 months become 3
        {{0.6, 0.6, 0.6, {}, false, false, rakotworczy, 3, kZOkresem}, false, {303, 303, 203, 203}},
        // carcinogen, version 3: below 0.1 men and women 20, at 0.1 30
        {{0.05, 0.05, 0.05, {}, false, false, rakotworczy, 3, QDate()}, false, {20, 20, 10, 10}},
        {{0.1, 0.1, 0.1, {}, false, false, rakotworczy, 3, QDate()}, false, {30, 30, 10, 10}},
        {{0.05, 0.05, 0.05, {}, false, false, rakotworczy, 2, QDate()}, false, {30, 30, 10, 10}},
        // an agent with an NDSP limit: period 01
        {{0.3, 0.3, 0.3, {}, false, true, 0, 3, kZOkresem}, false, {1001, 1001, 1001, 1001}},
        // the NDSCh conditions at a multiple of 1
        {{1.0, 1.0, 0.5, 1.0, true, false, 0, 3, QDate()}, false, {30, 30, 30, 30}},
        {{1.0, 1.0, 0.5, 0.99, true, false, 0, 3, QDate()}, false, {20, 20, 20, 20}},
        // an organic solvent: pregnant women 30 above 0.66
        {{0.65, 0.65, 0.65, {}, false, false, rozpuszczalnik, 3, QDate()}, false, {20, 20, 20, 20}},
        {{0.67, 0.67, 0.67, {}, false, false, rozpuszczalnik, 3, QDate()}, false, {20, 20, 30, 20}},
        {{0.2, 0.2, 0.2, {}, false, false, zakazany, 3, QDate()}, false, {10, 10, 40, 40}},
        // the sum rates, the period follows the agent's own multiple
        {{0.9, 0.6, 0.6, {}, false, false, 0, 3, kZOkresem}, false, {2012, 2012, 2012, 2012}},
        // small multiples with an accepted previous measurement: no further measurement
        {{0.08, 0.08, 0.08, {}, false, false, 0, 3, kZOkresem}, true, {1099, 1099, 1099, 1099}},
        {{0.08, 0.08, 0.08, {}, false, false, 0, 3, kZOkresem}, false, {1024, 1024, 1024, 1024}},
    };
    for (const auto& c : cases) {
        // A fresh object for each row, so a question recorded for one row cannot be taken for the
        // next one's.
        Poprzedni p(c.poprzedni);
        EXPECT_EQ(c.oceny, UstawOcenyRyzyka(c.d, p.f())) << c.d.Krotnosc << " " << c.d.TypCzyn;
    }
    Poprzedni p(true);
    // The ratings are ignored here, because the point is the question itself: for a carcinogen at
    // 0.08 the previous measurement is asked about with the threshold "0.1" and 6 months.
    UstawOcenyRyzyka({0.08, 0.08, 0.08, {}, false, false, rakotworczy, 3, kZOkresem}, p.f());
    EXPECT_EQ(u"0.1"_s, p.prog);
    EXPECT_EQ(6, p.miesiace);
}

TEST(ChemicalRating, HazardCategoryAndVolatility) {
    // The columns d and v are not interchangeable: category B with q 2 rates 20 for a 1 in d, but
    // 10 for a 1 in v. Category E rates 30 even with -1 in all three columns.
    const struct {
        QString kat;
        int q, d, v, typ;
        // Empty only for the row without a category, where no rating can be given; that differs
        // from a rating of 0.
        std::optional<OcenyGrup> oceny;
    } cases[] = {
        {u"A"_s, 2, 2, -1, 0, OcenyGrup{10, 10, 10, 10}},
        {u"B"_s, 2, 1, -1, 0, OcenyGrup{20, 20, 20, 20}},
        {u"B"_s, 2, -1, 1, 0, OcenyGrup{10, 10, 10, 10}},
        {u"C"_s, 2, 0, -1, 0, OcenyGrup{10, 10, 10, 10}},
        {u"C"_s, 2, -1, 1, 0, OcenyGrup{30, 30, 30, 30}},
        {u"C"_s, 1, 1, -1, 0, OcenyGrup{20, 20, 20, 20}},
        {u"D"_s, 0, 1, -1, 0, OcenyGrup{10, 10, 10, 10}},
        {u"D"_s, 1, 0, -1, 0, OcenyGrup{20, 20, 20, 20}},
        {u"D"_s, 0, 2, -1, 0, OcenyGrup{20, 20, 20, 20}},
        {u"E"_s, -1, -1, -1, 0, OcenyGrup{30, 30, 30, 30}},
        {u"A"_s, 0, 0, -1, 2, OcenyGrup{30, 30, 10, 10}},
        {u"A"_s, 0, 0, -1, 0x200, OcenyGrup{10, 10, 40, 40}},
        {QString(), 2, 2, 2, 0, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.oceny, OcenRyzykoKategorii(c.kat, c.q, c.d, c.v, c.typ))
            << c.kat.toStdString() << c.q << c.d << c.v;

    // At 20 the bounds 50 and 150 belong to the higher class, so 50 still gives 2 and 150 still
    // gives 1. A missing first value gives -1, the same mark the table above uses.
    EXPECT_EQ(2, LotnoscCieczy(45, 20));
    EXPECT_EQ(2, LotnoscCieczy(50, 20));
    EXPECT_EQ(1, LotnoscCieczy(150, 20));
    EXPECT_EQ(0, LotnoscCieczy(151, 20));
    EXPECT_EQ(-1, LotnoscCieczy(std::nullopt, 20));
}

TEST(ChemicalRating, StoredMeasurementMultiplesAndRatings) {
    PomiarChem p;
    p.NDSWz = 10;
    p.NDSZm = 6;
    p.CzySum = u"T"_s;
    p.NDSLaczKrot = 0.9;
    p.Wersja = 3;
    // 6 / 10 = 0.6 is the agent's own multiple; the stored combined 0.9 enters only in the group
    // maximum on the next line.
    EXPECT_DOUBLE_EQ(0.6, DajKrotnChem(p));
    EXPECT_DOUBLE_EQ(0.9, DajMaxKrotnGrupChem(p));
    EXPECT_EQ((OcenyGrup{20, 20, 20, 20}), ObliczRyzykoChem(p));
    // the combined exposure counts only for a summed agent
    p.NDSLaczKrot = 1.2;
    EXPECT_EQ((OcenyGrup{30, 30, 30, 30}), ObliczRyzykoChem(p));
    p.CzySum = u"N"_s;
    EXPECT_EQ((OcenyGrup{20, 20, 20, 20}), ObliczRyzykoChem(p));
    EXPECT_DOUBLE_EQ(0.6, DajMaxKrotnGrupChem(p));
    // unmeasured NDS: its negative quotient
    p.NDSZm = -1;
    EXPECT_DOUBLE_EQ(-0.1, DajKrotnChem(p));
    // a limit of 0 gives no multiple (never the concentration itself)
    PomiarChem z;
    // With this limit at 0 the NDS pair is skipped, and 1 / 2 = 0.5 from NDSCh remains.
    z.NDSWz = 0;
    z.NDSZm = 5;
    z.NDSChWz = 2;
    z.NDSChZm = 1;
    EXPECT_DOUBLE_EQ(0.5, DajKrotnChem(z));
    // only NDSCh 5 of 5 with the interval mark
    PomiarChem ch;
    ch.NDSChWz = 5;
    ch.NDSChZm = 5;
    // 5 / 5 is exactly 1, which the plain levels would rate 20; this mark lifts it to 30.
    ch.CzyCzasNDSCh = u"T"_s;
    ch.Wersja = 3;
    EXPECT_EQ((OcenyGrup{30, 30, 30, 30}), ObliczRyzykoChem(ch));
    // a carcinogen in version 3 below 0.1
    PomiarChem r;
    r.NDSWz = 1;
    r.NDSZm = 0.05;
    // Another bit than the 1 used in the panel rows, yet it rates as a carcinogen too.
    r.TypCzyn = 0x4000;
    r.Wersja = 3;
    EXPECT_EQ((OcenyGrup{20, 20, 10, 10}), ObliczRyzykoChem(r));

    // One entry for each group in the order of the ratings; a group with 0 is left out. With women
    // alone the result is their 20, although other groups rate 30 and 40, and with nobody it is 0.
    const int nikt[4] = {0, 0, 0, 0}, kobiety[4] = {0, 1, 0, 0};
    EXPECT_EQ(0, OcenaKompleksowa({30, 20, 40, 40}, nikt));
    EXPECT_EQ(20, OcenaKompleksowa({30, 20, 40, 40}, kobiety));
}

TEST(DustRating, CardVersionsAndFlags) {
    // Version 4 depends on the agent as well as the date: 25110 is still at 3 in 2019, while 25230
    // has 4 in 2017. A null date gives version 1, unlike the chemical card.
    const struct {
        QDate data;
        int id, wersja;
    } wersje[] = {{QDate(2003, 6, 18), 25110, 1}, {QDate(2003, 6, 19), 25110, 2},
                  {QDate(2005, 3, 30), 25110, 3}, {QDate(2017, 5, 1), 25230, 4},
                  {QDate(2019, 1, 1), 25110, 3},  {QDate(2018, 8, 21), 25420, 4},
                  {QDate(2004, 1, 1), 25420, 2},  {QDate(), 25010, 1}};
    for (const auto& c : wersje)
        EXPECT_EQ(c.wersja, WersjaKartyPylu(c.data, c.id)) << c.id;

    const struct {
        int id;
        QString zakres, atryb;
        // The flags are a sum of bits: 42 is 2 + 8 + 32 and 25 is 1 + 8 + 16. The same agent may
        // get other bits in another version, so version and attribute must both be passed.
        int wersja, flagi;
    } flagi[] = {
        {25020, u"Poniżej 2%"_s, {}, 3, 0},
        {25020, u"Poniżej 2%"_s, {}, 1, 0},
        {25020, u"Od 2% do 10%"_s, {}, 3, 8},
        {25020, u"Od 2% do 10%"_s, {}, 2, 42},
        {25020, {}, {}, 2, 0},
        {25040, u"Powyżej 2%"_s, {}, 3, 8},
        {25010, {}, {}, 3, 0},
        {25010, {}, u"rbBuk"_s, 3, 17},
        {25010, {}, u"rbNieBuk"_s, 1, 0},
        {25030, {}, {}, 3, 0},
        {25030, {}, {}, 2, 34},
        {25050, {}, {}, 3, 12},
        {25050, {}, {}, 1, 4},
        {25070, {}, {}, 3, 8},
        {25070, {}, u"rbTlkZWloknami"_s, 3, 25},
        {25080, {}, {}, 2, 46},
        {25110, {}, {}, 3, 8},
        {25110, {}, u"x"_s, 3, 0},
        {25110, {}, {}, 1, 42},
        {25130, {}, u"rbKrzemKal"_s, 3, 8},
        {25130, {}, u"rbKrzemKal"_s, 2, 34},
        {25130, {}, u"rbKrzemSynt"_s, 2, 0},
        {25140, {}, {}, 3, 18},
        {25170, {}, {}, 3, 0},
        {25200, {}, {}, 3, 8},
        {25200, {}, {}, 2, 26},
        {25200, {}, u"rbSztWlkn"_s, 1, 8},
        {25200, {}, u"rbCerWlkn"_s, 3, 25},
        {25300, {}, {}, 4, 0},
    };
    for (const auto& c : flagi)
        EXPECT_EQ(c.flagi, DajTypCzynnikaPyly(c.id, c.zakres, c.atryb, c.wersja)) << c.id << " v" << c.wersja;
    EXPECT_TRUE(CzyPylWylaczonyZSumy(1));
    // 42 contains bit 8, which alone does not exclude a dust, so one of the other bits does it.
    EXPECT_TRUE(CzyPylWylaczonyZSumy(42));
    EXPECT_FALSE(CzyPylWylaczonyZSumy(8));
}

TEST(DustRating, PanelRatings) {
    const struct {
        DaneOcenyPylu d;
        bool poprzedni;
        OcenyGrup oceny;
        // Stability is separate from the level: 0.8 with 0.3 reaches 1.1 and is unstable, but its
        // rating stays 20.
        bool stabilna;
    } cases[] = {
        // inhalable 3/4 and respirable 0.5/1: the panel rates 20
        {{0.5, 0, 0.75, 0, 0, 0, 3, 25050, QDate()}, false, {20, 20, 20, 20}, true},
        {{std::nullopt, 0, 0.5, 0, 0, 0, 3, 25050, QDate()}, false, {10, 10, 10, 10}, true},
        {{std::nullopt, 0, 1.0, 0, 0, 0, 3, 25050, QDate()}, false, {20, 20, 20, 20}, true},
        // 0.8 with an uncertainty of 0.3 may be above 1
        {{std::nullopt, 0, 0.8, 0.3, 0, 0, 3, 25050, QDate()}, false, {20, 20, 20, 20}, false},
        // ceramic fibres (bits 2 and 16) dated 2010-01-01
        {{0.3, 0, 0.05, 0, 0, 18, 3, 25140, kZOkresem}, false, {306, 306, 406, 406}, true},
        // asbestos from 2011-03-03: periods "06" and "03"
        {{0.3, 0, std::nullopt, 0, 0, 25, 3, 25100, QDate(2012, 5, 5)}, true, {3006, 3006, 4006, 4006}, true},
        {{0.3, 0, std::nullopt, 0, 0, 25, 3, 25100, QDate(2012, 5, 5)},
         false,
         {3003, 3003, 4003, 4003},
         true},
        // the summed exposure raises the panel
        {{std::nullopt, 0, 0.2, 0, 0.7, 0, 3, 25050, QDate()}, false, {20, 20, 20, 20}, true},
        {{std::nullopt, 0, 0.2, 0, 1.2, 0, 3, 25050, QDate()}, false, {30, 30, 30, 30}, true},
        // bits 2 and 32: no forced 30; small multiples in version 3 rate 20
        {{0.3, 0, 0.3, 0, 0, 42, 3, 25020, QDate()}, false, {10, 10, 40, 40}, true},
        {{0.05, 0, 0.05, 0, 0, 42, 3, 25020, QDate()}, false, {20, 20, 40, 40}, true},
        // bit 8 above 0.66
        {{0.7, 0, std::nullopt, 0, 0, 8, 3, 25070, QDate()}, false, {20, 20, 20, 40}, true},
        // a date before the periods: plain levels
        {{std::nullopt, 0, 1.5, 0, 0, 0, 3, 25050, QDate(2004, 12, 31)}, false, {30, 30, 30, 30}, true},
        // no values from 2005-05-06: level 10 with a period
        {{std::nullopt, 0, std::nullopt, 0, 0, 0, 3, 25050, kZOkresem}, true, {1099, 1099, 1099, 1099}, true},
    };
    for (const auto& c : cases) {
        Poprzedni p(c.poprzedni);
        const OcenaPylu o = ObliczOcenePylu(c.d, p.f());
        EXPECT_EQ(c.oceny, o.Oceny) << c.d.IdCzynn << " " << c.d.TypCzynnika;
        EXPECT_EQ(c.stabilna, o.Stabilna) << c.d.IdCzynn;
    }
}

TEST(DustRating, StoredMeasurement) {
    PomiarPylu p;
    p.PomCalk = 0;
    p.NDSCalk = 4;
    p.PomResp = 0;
    p.NDSResp = 1;
    p.Wersja = 3;
    // an inhalable 0 has no level, a respirable 0 rates 10
    EXPECT_EQ((OcenyGrup{10, 10, 10, 10}), ObliczRyzykoPylu(p));
    p.PomResp = -1;
    // With neither fraction giving a level the ratings are 0, a value below the lowest real level
    // 10.
    EXPECT_EQ((OcenyGrup{0, 0, 0, 0}), ObliczRyzykoPylu(p));

    PomiarPylu f25;
    f25.PomCalk = 0.05;
    f25.NDSCalk = 1;
    f25.TypCzynnika = 25;
    f25.Wersja = 3;
    EXPECT_EQ((OcenyGrup{20, 20, 40, 40}), ObliczRyzykoPylu(f25));

    PomiarPylu f42;
    f42.PomCalk = 0.3;
    f42.NDSCalk = 1;
    f42.PomResp = 0.3;
    f42.NDSResp = 1;
    f42.TypCzynnika = 42;
    f42.Wersja = 3;
    EXPECT_EQ((OcenyGrup{10, 10, 40, 40}), ObliczRyzykoPylu(f42));
    // Both fractions must drop together, otherwise the 0.3 left in one of them would still take
    // part in the rating.
    f42.PomCalk = f42.PomResp = 0.05;
    EXPECT_EQ((OcenyGrup{20, 20, 40, 40}), ObliczRyzykoPylu(f42));

    PomiarPylu s;
    s.PomCalk = 0.4;
    s.NDSCalk = 1;
    s.NDSLaczKrot = 1.1;
    s.CzySum = u"T"_s;
    EXPECT_DOUBLE_EQ(1.1, DajMaxKrotnGrupPylu(s));
    s.CzySum = u"N"_s;
    EXPECT_DOUBLE_EQ(0.4, DajMaxKrotnGrupPylu(s));
    EXPECT_DOUBLE_EQ(0.4, DajKrotnPylu(s));

    // The rows hold both ends of the ranges: 0 to 3 points give 10, 4 to 11 give 20, and 12 gives
    // 30.
    const struct { int punkty, ocena; } punkty[] = {{0, 10}, {3, 10}, {4, 20}, {11, 20}, {12, 30}};
    for (const auto& c : punkty)
        EXPECT_EQ(c.ocena, OcenaPunktow(c.punkty)) << c.punkty;
}
