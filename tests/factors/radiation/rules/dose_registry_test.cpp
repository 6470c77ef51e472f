// The personal dose registry's limits and ratings. Each row's comment says where its expected
// value comes from: the limits L = max(20, min(100 - S4, 50)) of an adult, the juvenile limits
// 6 / 50 / 150 / 150, and the rating bands <= 0.3, <= 1, above 1 of single-precision ratios.

#include "factors/radiation/rules/dose_registry.h"

#include "support/printers.h"

#include <QDate>
#include <gtest/gtest.h>
#include <limits>

using namespace kelm::radiation;
using namespace Qt::StringLiterals;

namespace {

// A year with default limits and no doses other than the two given. In the rating table below, the
// effective dose and the four-year sum are thus the sole cause of a result.
DawkiRoku rok(float SkutRok, float S4) {
    DawkiRoku d = DomyslneDawkiRoku();
    d.SkutRok = SkutRok;
    d.Skut4Lata = S4;
    return d;
}

} // namespace

TEST(DoseRegistry, DefaultsOfANewYear) {
    // The limits are part of the year's record, so the later tests take them from here. A changed
    // default would shift their expected ratings too.
    const DawkiRoku d = DomyslneDawkiRoku();
    // 0/20/6/100 effective, 0/150/50 eyes, 0/500/150 skin and extremities, 50 in one year.
    EXPECT_EQ(d.SkutRok, 0);
    EXPECT_EQ(d.DopSkutRok, 20);
    EXPECT_EQ(d.DopSkutRokMl, 6);
    EXPECT_EQ(d.DopSkutRokWar, 50);
    EXPECT_EQ(d.DopSkut5Lat, 100);
    EXPECT_EQ(d.Skut4Lata, 0);
    EXPECT_EQ(d.DopRownOczyRok, 150);
    EXPECT_EQ(d.DopRownOczyRokMl, 50);
    EXPECT_EQ(d.DopRownSkoraRok, 500);
    EXPECT_EQ(d.DopRownSkoraRokMl, 150);
    EXPECT_EQ(d.DopRownInneRok, 500);
    EXPECT_EQ(d.DopRownInneRokMl, 150);
    // Every member has its column, once, in the table's order.
    QStringList nazwy;
    for (const KolumnaDawki& k : KolumnyDawek())
        nazwy << QString::fromUtf16(k.Nazwa);
    EXPECT_EQ(nazwy.size(), 16);
    // removeDuplicates() returns how many entries it removed, so 0 means that no column name
    // occurs twice.
    EXPECT_EQ(nazwy.removeDuplicates(), 0);
    EXPECT_EQ(nazwy.first(), u"SkutRok"_s);
    EXPECT_EQ(nazwy.last(), u"DopRownInneRokMl"_s);
}

// Codes outside 1 to 5 are judged as adult but have no text. The category thus always exists,
// while an empty text shows an unknown code.
TEST(DoseRegistry, CategoriesAndTexts) {
    const struct {
        int plec;
        KategoriaOsoby k;
        QString tekst;
    } cases[] = {
        {1, KategoriaOsoby::Dorosly, u"mężczyzna"_s},     {2, KategoriaOsoby::Dorosly, u"kobieta"_s},
        {3, KategoriaOsoby::Ciezarna, u"kob. w ciąży"_s}, {4, KategoriaOsoby::Mlodociany, u"młodociany"_s},
        {5, KategoriaOsoby::Mlodociany, u"młodociana"_s}, {0, KategoriaOsoby::Dorosly, QString()},
        {6, KategoriaOsoby::Dorosly, QString()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KategoriaPlci(c.plec), c.k) << c.plec;
        EXPECT_EQ(TekstPlci(c.plec), c.tekst) << c.plec;
    }
    const struct {
        int ocena;
        QString tekst;
    } oceny[] = {{0, u"nieustalone"_s},       {10, u"małe"_s}, {20, u"średnie"_s}, {30, u"duże"_s},
                 {40, u"praca wzbroniona"_s}, {25, QString()}};
    // 25 lies between two valid ratings and gets no text: the codes are matched exactly, not by
    // range.
    for (const auto& o : oceny)
        EXPECT_EQ(TekstOcenyDawek(o.ocena), o.tekst) << o.ocena;
}

TEST(DoseRegistry, AdultEffectiveDoseLimit) {
    // The four-year sum is passed as an argument, and the one inside d stays 0. The function must
    // use the argument for the table to hold.
    const DawkiRoku d = DomyslneDawkiRoku();
    const struct {
        float s4, limit;
    } cases[] = {
        {0, 50},  // the five-year room 100 capped by 50
        {30, 50}, // min(70, 50)
        {60, 40}, // min(40, 50)
        {90, 20}, // min(10, 50) raised to the annual 20
        {99, 20},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LimitSkutRoczny(d, c.s4), c.limit) << c.s4;
}

TEST(DoseRegistry, RatingsOfAYear) {
    // Sets the eye dose and leaves the effective dose at 0, so a rating above 10 can come from the
    // eyes alone.
    const auto oczy = [](float dawka) {
        DawkiRoku d = DomyslneDawkiRoku();
        d.RownOczyRok = dawka;
        return d;
    };
    // The effective ratio is listed apart from the rating because the rating takes other organs
    // into account as well: in the eye rows the ratio is 0 and the rating still reaches 20 or 30.
    // In each row the exceeded flag goes with a rating of 30 or 40.
    const struct {
        int plec;
        DawkiRoku d;
        float stosunekSkut;
        int ocena;
        bool przekroczenie;
        const char* skad;
    } cases[] = {
        {1, rok(0, 0), 0, 10, false, "no dose, S4 below 100"},
        {1, rok(20, 0), 0.4f, 20, false, "S4 0: L 50, 20 / 50"},
        {1, rok(51, 0), 1.02f, 30, true, "S4 0: 51 / 50"},
        {2, rok(15, 0), 0.3f, 20, false, "15 / 50 is a float just above 0.3"},
        {1, rok(6, 90), 0.3f, 20, false, "S4 90: L 20, 6 / 20 as a float above 0.3"},
        {1, rok(15, 90), 0.75f, 20, false, "S4 90: L 20, 15 / 20"},
        {1, rok(50, 0), 1.0f, 20, false, "exactly 1 still rates 20"},
        {1, rok(0, 100), kStosunekPoWyczerpaniu, 30, true, "S4 100: five-year limit used up"},
        {2, rok(0, 120), kStosunekPoWyczerpaniu, 30, true, "S4 above 100"},
        {4, rok(1.5f, 0), 0.25f, 10, false, "juvenile 1.5 / 6"},
        {5, rok(3, 0), 0.5f, 20, false, "juvenile 3 / 6"},
        {4, rok(6, 0), 1.0f, 20, false, "juvenile 6 / 6"},
        {5, rok(6.5f, 0), 6.5f / 6, 30, true, "juvenile 6.5 / 6"},
        {4, rok(0, 100), kStosunekPoWyczerpaniu, 30, true, "a juvenile's five years used up too"},
        {3, rok(0, 0), 0.0f, 40, true, "pregnant: work forbidden whatever the doses"},
        {0, rok(20, 0), 0.4f, 20, false, "category 0 is judged as an adult"},
        {0, rok(51, 0), 1.02f, 30, true, "category 0 above the adult limit"},
        {1, oczy(45), 0, 20, false, "eyes 45 / 150 = 0.3 as a float above 0.3"},
        {4, oczy(45), 0, 20, false, "a juvenile's eyes 45 / 50 = 0.9"},
        {5, oczy(55), 0, 30, true, "a juvenile's eyes 55 / 50"},
        {1, oczy(160), 0, 30, true, "eyes above 150"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skad);
        // For a pregnant woman the rating is 40 without regard to any ratio, so no ratio is
        // compared.
        if (c.plec != 3) {
            EXPECT_FLOAT_EQ(StosunekSkut(KategoriaPlci(c.plec), c.d), c.stosunekSkut);
        }
        // The rating gets the raw code and not the category, so the mapping of codes such as 0 is
        // covered here too.
        EXPECT_EQ(OcenaRoku(c.plec, c.d), c.ocena);
        EXPECT_EQ(JestPrzekroczenie(c.plec, c.d), c.przekroczenie);
    }
}

TEST(DoseRegistry, RatingBandsInDoublePrecision) {
    // The bounds are compared in double precision. 0.3f widens to a value slightly above 0.3 and
    // falls in the middle band, while the next float below it stays in the low one. A comparison
    // in float would rate 0.3f as 10.
    EXPECT_EQ(OcenaStosunku(0.0f), 10);
    EXPECT_EQ(OcenaStosunku(0.25f), 10);
    EXPECT_EQ(OcenaStosunku(0.3f), 20) << "0.3f is 0.30000001";
    EXPECT_EQ(OcenaStosunku(0.29999998f), 10);
    EXPECT_EQ(OcenaStosunku(1.0f), 20);
    EXPECT_EQ(OcenaStosunku(1.0000001f), 30);
    // An infinite ratio has to land in the top band and not slip through the comparisons.
    EXPECT_EQ(OcenaStosunku(std::numeric_limits<float>::infinity()), 30);
    // A limit of 0: nothing received is no ratio, anything received is above it.
    EXPECT_EQ(Stosunek(0, 0), 0);
    EXPECT_EQ(OcenaStosunku(Stosunek(1, 0)), 30);
}

TEST(DoseRegistry, FourPrecedingYearsAndTheFollowingYears) {
    // Builds a row from an id, a year and an effective dose. The stored four-year sum is 0 unless
    // given, and none of the rows below gives one, so the sums expected here must come from the
    // doses.
    const auto w = [](int id, int r, float skut, float s4 = 0) {
        WierszRoku x{id, r, DomyslneDawkiRoku()};
        x.Dawki.SkutRok = skut;
        x.Dawki.Skut4Lata = s4;
        return x;
    };
    // 2015 is five years before 2020 and counts for no year from 2020 on.
    const QList<WierszRoku> osoba{w(1, 2015, 40), w(2, 2016, 30), w(3, 2017, 20), w(4, 2019, 25),
                                  w(5, 2020, 30), w(6, 2021, 10), w(7, 2024, 5),  w(8, 2025, 1)};
    // The window is the four years before the given one, without that year itself: 30 + 20 + 25 =
    // 75. The missing 2018 counts as nothing, and the 30 of 2020 is left out.
    EXPECT_FLOAT_EQ(SumaCzterechLat(osoba, 2020), 75); // 2016 + 2017 + 2019
    EXPECT_FLOAT_EQ(SumaCzterechLat(osoba, 2016), 40); // 2015
    EXPECT_FLOAT_EQ(SumaCzterechLat(osoba, 2015), 0);  // none before
    EXPECT_FLOAT_EQ(SumaCzterechLat(osoba, 2030), 0);  // 2026..2029: none

    // Saving 2020 rewrites 2021..2024 (not 2025, not the earlier years).
    const QList<NowaOcenaRoku> nowe = PrzeliczNastepneLata(1, 2020, osoba);
    // Only years that have a row are returned. 2022 and 2023 have none, which leaves 2021 and 2024
    // out of the four. The first member of each result is the id of the row to be rewritten.
    ASSERT_EQ(nowe.size(), 2);
    // 2021: S4 = 2017 + 2019 + 2020 = 75, L = max(20, min(25, 50)) = 25, 10 / 25 = 0.4 -> 20.
    EXPECT_EQ(nowe[0], (NowaOcenaRoku{6, 75, 20}));
    // 2024: S4 = 2020 + 2021 = 40, L = 50, 5 / 50 -> 10.
    EXPECT_EQ(nowe[1], (NowaOcenaRoku{7, 40, 10}));

    // A pregnant woman's following years are rated 40 as her shown year is; a used-up five-year
    // limit rates 30.
    EXPECT_EQ(PrzeliczNastepneLata(3, 2020, osoba).value(0).OcenaRyz, 40);
    // The sum for 2021 is 60 + 45 = 105, above the five-year limit of 100, so the year rates 30
    // although its own dose is 0.
    const QList<WierszRoku> duzo{w(1, 2019, 60), w(2, 2020, 45), w(3, 2021, 0)};
    EXPECT_EQ(PrzeliczNastepneLata(1, 2020, duzo), (QList<NowaOcenaRoku>{{3, 105, 30}}));
}

TEST(DoseRegistry, QuartersAndCodes) {
    // An empty year offers 1, 2, 3, 4 and then 4 again; after quarters 1 and 2 it offers 3.
    int k = 0;
    // Each answer is fed back in as the last quarter, starting from 0 for an empty year. The fifth
    // round shows that the sequence stops at 4.
    QList<int> oferowane;
    for (int i = 0; i < 5; ++i)
        oferowane << (k = NastepnyKwartal(k));
    EXPECT_EQ(oferowane, (QList<int>{1, 2, 3, 4, 4}));
    EXPECT_EQ(NastepnyKwartal(2), 3);
    // 0 is accepted along with 1 to 4, although each legend below has just four entries.
    for (int v : {0, 1, 2, 3, 4})
        EXPECT_TRUE(PoprawnyKod(v)) << v;
    for (int v : {5, -1, 10})
        EXPECT_FALSE(PoprawnyKod(v)) << v;
    EXPECT_EQ(LegendaOkolicznosci().size(), 4);
    EXPECT_EQ(LegendaSposobuOceny().size(), 4);
    // Index 2 is the third entry of the legend.
    EXPECT_TRUE(LegendaOkolicznosci().at(2).contains(u"art. 19 ust. w ustawy"_s));
}

TEST(DoseRegistry, YearsAndRangeTexts) {
    // Blanks around the year are ignored. The refused texts mark the range: 0 and 10000 lie just
    // outside 1 to 9999, and signs, letters and decimals do not pass either.
    EXPECT_EQ(RokZTekstu(u"2021"_s), 2021);
    EXPECT_EQ(RokZTekstu(u" 2021 "_s), 2021);
    for (const QString& zly : {u""_s, u"20x1"_s, u"0"_s, u"10000"_s, u"-5"_s, u"2021.5"_s})
        EXPECT_FALSE(RokZTekstu(zly).has_value()) << zly.toStdString();
    // 29 February of the reference date in a year without it.
    EXPECT_EQ(DataWRoku(2023, QDate(2024, 2, 29)), QDate(2023, 2, 28));
    // 2028 is a leap year, so the 29th stays; in 2023 the day had to be drawn back to the 28th and
    // not moved on to 1 March.
    EXPECT_EQ(DataWRoku(2028, QDate(2024, 2, 29)), QDate(2028, 2, 29));
    EXPECT_EQ(DataWRoku(2021, QDate(2024, 6, 30)), QDate(2021, 6, 30));
    // Equal bounds give the wording for one year, different bounds the wording for a span. The
    // leading space is part of both texts.
    EXPECT_EQ(TekstZakresuLat(2021, 2021), u" dla roku : 2021"_s);
    EXPECT_EQ(TekstZakresuLat(2019, 2021), u" w latach : 2019 - 2021"_s);
}
