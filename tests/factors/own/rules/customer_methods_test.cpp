// The customer methods' rules: points rated by method and measurement date, the points of list
// items and of measured values over the thresholds, the fire-risk matrix with its missing choices
// and item texts, and the ATEX admissible values, multiples and texts.

#include "factors/own/rules/customer_measurement.h"
#include "factors/own/rules/customer_methods.h"

#include "support/printers.h"

#include <gtest/gtest.h>

using namespace kelm::own;
using namespace Qt::StringLiterals;

namespace {

// Two adjacent days on either side of the 2017-01-01 rule change, so a comparison that is off by
// one day shows up in the dated rows.
const QDate kPrzed(2016, 12, 31), kOd(2017, 1, 1);

TEST(CustomerMethods, PointsRatedByMethodAndMeasurementDate) {
    struct Przypadek {
        int Typ, Pkt;
        QDate Data;
        int Kod;
    };
    // An invalid date is rated like kOd: 6 points of KZU give 20, not the 30 of the earlier rule.
    // ObliczKrotnKlienta goes the other way for KZU and divides as before 2017, so the two date
    // checks can't be merged without changing a result.
    const Przypadek przypadki[] = {
        // KZU: 3, 4 medium and 6, 9 large before 2017; from then 6 medium and 9 large.
        {tmKZU, 6, kPrzed, 30},
        {tmKZU, 6, kOd, 20},
        {tmKZU, 3, kPrzed, 20},
        {tmKZU, 3, kOd, 10},
        {tmKZU, 9, kOd, 30},
        {tmKZU, 1, kPrzed, 10},
        // ATEX: 2 small before 2017, medium from then; 5 and 6 large in both.
        {tmATEX, 2, kPrzed, 10},
        {tmATEX, 2, kOd, 20},
        {tmATEX, 4, kPrzed, 20},
        {tmATEX, 5, kPrzed, 30},
        {tmATEX, 6, kOd, 30},
        {tmATEX, 1, kOd, 10},
        // No date rule: Pistow 5-7 medium, 8-10 large; Tibex and CR 5 medium, 8 and 10 large.
        {tmPistow, 4, kOd, 10},
        {tmPistow, 5, kOd, 20},
        {tmPistow, 7, kPrzed, 20},
        {tmPistow, 8, kOd, 30},
        {tmPistow, 10, kPrzed, 30},
        {tmTibex, 3, kOd, 10},
        {tmTibex, 5, kOd, 20},
        {tmTibex, 8, kPrzed, 30},
        {tmTibex, 10, kOd, 30},
        {tmCR, 3, kOd, 10},
        {tmCR, 5, kOd, 20},
        {tmCR, 8, kOd, 30},
        {tmCR, 10, kPrzed, 30},
        // Another method, no points and a date that is not valid (the current rules).
        {0, 9, kOd, 10},
        {6, 9, kOd, 10},
        {tmKZU, 0, kOd, 10},
        {tmKZU, 6, QDate(), 20},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(OcenPkt(p.Typ, p.Pkt, p.Data), p.Kod)
            << p.Typ << " " << p.Pkt << " " << p.Data.toString(Qt::ISODate).toStdString();
}

// A list item passes through two steps: PunktyZPozycji turns its text into points and OcenPkt
// rates them. Text that can't be read becomes 0 points, which still rates 10, so the rating alone
// does not show that nothing was chosen.
TEST(CustomerMethods, PointsOfListItems) {
    EXPECT_EQ(PunktyZPozycji(tmCR, u"CR5"_s), 5);
    EXPECT_EQ(OcenPkt(tmCR, PunktyZPozycji(tmCR, u"CR5"_s), kOd), 20);
    EXPECT_EQ(PunktyZPozycji(tmCR, u"CR10"_s), 10);
    EXPECT_EQ(PunktyZPozycji(tmKZU, u"CR5"_s), 0) << "only chemical risk drops the prefix";
    EXPECT_EQ(PunktyZPozycji(tmATEX, u"x"_s), 0);
    EXPECT_EQ(OcenPkt(tmATEX, PunktyZPozycji(tmATEX, u"x"_s), kOd), 10)
        << "an item that is no number rates 10";
    EXPECT_EQ(PunktyZPozycji(tmATEX, QString()), 0);
    // TekstPunktow is the way back from points to item text and must put on the prefix that
    // PunktyZPozycji drops: 8 becomes CR8, which reads as 8 again.
    EXPECT_EQ(TekstPunktow(tmCR, 8), u"CR8"_s);
    EXPECT_EQ(TekstPunktow(tmTibex, 8), u"8"_s);
    // The items skip 5, 7 and 8, so an item's position differs from its points: the fifth item is
    // worth 6. There is one item more than the method's five threshold pairs.
    EXPECT_EQ(MetodaKlienta(tmKZU)->Pozycje, (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"6"_s, u"9"_s}));
    EXPECT_EQ(MetodaKlienta(tmATEX)->Pozycje.size(), 6);
    EXPECT_EQ(MetodaKlienta(tmCR)->Pozycje.first(), u"CR1"_s);
    // An unknown type gives a null pointer, so a caller that can't be sure of the type has to
    // check before dereferencing.
    EXPECT_EQ(MetodaKlienta(6), nullptr);
}

// The points are those of the item after the last threshold exceeded, not a count of thresholds.
// For KZU, 45 exceeds 10, 20, 30 and 40, which leads to the fifth item, 6; 51 exceeds 50 too and
// leads to the sixth, 9.
TEST(CustomerMethods, PointsOfAMeasuredValue) {
    using Progi = std::array<float, kMaksParSkali>;
    struct Przypadek {
        int Typ;
        double v;
        Progi P;
        int Pkt;
        const char* Co;
    };
    // Thresholds not listed in a row are filled with 0, which means no threshold. If zeros were
    // compared, 25 over {0, 20, 0, 0, 0} would exceed the fifth one and give 6 points instead of
    // 3. With {30, 20} the search must go on after 30 is not exceeded, because 20 further on is.
    const Przypadek przypadki[] = {
        {tmATEX, 10, {10, 20, 30, 40, 50}, 1, "equal to the first threshold: not reached"},
        {tmATEX, 10.5, {10, 20, 30, 40, 50}, 2, "above the first"},
        {tmATEX, 20.01, {10, 20, 30, 40, 50}, 3, ""},
        {tmATEX, 99, {10, 20, 30, 40, 50}, 6, "above the last"},
        {tmATEX, 99, {10, 20, 30, 40, 50, 60, 70}, 6, "pairs past the method's are not read"},
        {tmATEX, 25, {0, 20, 0, 0, 0}, 3, "zero thresholds skipped, a later one counts"},
        {tmATEX, 25, {30, 20, 0, 0, 0}, 3, "out of order: the last exceeded decides"},
        {tmATEX, 35, {30, 20, 0, 0, 0}, 3, "out of order: the last exceeded decides"},
        {tmATEX, 5, {0, 0, 0, 0, 0}, 1, "no thresholds"},
        {tmKZU, 45, {10, 20, 30, 40, 50}, 6, ""},
        {tmKZU, 51, {10, 20, 30, 40, 50}, 9, ""},
        {tmPistow, 100, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 10, ""},
        {tmPistow, 4.5, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 5, ""},
        {tmTibex, 25, {10, 20, 30, 40}, 5, ""},
        {tmCR, 45, {10, 20, 30, 40}, 10, ""},
        {0, 45, {10, 20, 30, 40}, 0, "another method: 0"},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(PunktyZWartosci(p.Typ, p.v, p.P), p.Pkt) << p.Typ << " " << p.v << " " << p.Co;
}

// The multiple comes from the admissible value passed as text, the points from the thresholds in
// the scale, and the rating from those points and the date. Here 25 / 50 gives 0.5, while 25
// exceeds 10 and 20 and so gets 3 points, rated 20.
TEST(CustomerMethods, ValuePanelMultiplesAndRatings) {
    TDaneSkali s;
    s.WartDopM = {10, 20, 30, 40, 50};
    s.WartDopK = {5, 10, 15, 20, 25};
    // One set of thresholds: women get the men's points; no women's multiple.
    OcenaWartosci o = OcenWartosc(tmATEX, 25, u"50"_s, u"25"_s, s, kOd);
    EXPECT_EQ(o.KrM, u"0.5"_s);
    // The women's text 25 is passed in this call as well, but it gives no multiple while
    // TypWartDop is 0.
    EXPECT_FALSE(o.KrK);
    EXPECT_EQ(o.PktM, 3);
    EXPECT_EQ(o.PktK, 3);
    EXPECT_EQ(o.KodM, 20);
    EXPECT_EQ(o.KodK, 20);
    // Separate women's thresholds.
    s.TypWartDop = 1;
    o = OcenWartosc(tmATEX, 25, u"50"_s, u"25"_s, s, kOd);
    EXPECT_EQ(o.KrK, u"1"_s);
    // 25 exceeds 5, 10, 15 and 20 but only equals the last threshold, so the women get 5 points
    // and not 6, although their multiple is already 1.
    EXPECT_EQ(o.PktK, 5);
    EXPECT_EQ(o.KodK, 30);
    EXPECT_EQ(o.KodM, 20);
    // A zero or missing admissible value: "0.00".
    EXPECT_EQ(KrotnoscPanelu(3, u"0.0"_s), u"0.00"_s);
    EXPECT_EQ(KrotnoscPanelu(3, QString()), u"0.00"_s);
    EXPECT_EQ(KrotnoscPanelu(3, u"1.5"_s), u"2"_s);
}

TEST(CustomerMethods, FireRiskMatrixAndItemTexts) {
    // Rows are the weight and columns the probability, both counted from 1. The table is not
    // symmetric: W5/P1 is 30 and W1/P5 is 10, so swapped arguments fail here.
    const int macierz[5][5] = {{10, 10, 10, 10, 10},
                               {10, 10, 10, 20, 20},
                               {10, 20, 20, 20, 30},
                               {20, 20, 30, 30, 30},
                               {30, 30, 30, 30, 30}};
    for (int w = 1; w <= 5; ++w)
        for (int p = 1; p <= 5; ++p)
            EXPECT_EQ(OcenaRyzykaPozarowego(w, p), macierz[w - 1][p - 1]) << "W" << w << "/P" << p;
    EXPECT_EQ(OcenaRyzykaPozarowego(3, 5), 30);
    EXPECT_EQ(OcenaRyzykaPozarowego(3, 1), 10);
    // Missing choices.
    for (int p = 0; p <= 5; ++p)
        EXPECT_EQ(OcenaRyzykaPozarowego(0, p), 10) << "no weight, P" << p;
    // These values equal the first column of the matrix: a missing probability rates like P1. In
    // the same way a missing weight rates like the W1 row, 10 throughout.
    const int bezPrawd[] = {10, 10, 10, 20, 30};
    for (int w = 1; w <= 5; ++w)
        EXPECT_EQ(OcenaRyzykaPozarowego(w, 0), bezPrawd[w - 1]) << "W" << w << " without probability";

    EXPECT_EQ(TekstWagiFR(1), u"mała"_s);
    EXPECT_EQ(TekstWagiFR(5), u"katastrofalna"_s);
    EXPECT_EQ(TekstPrawdFR(2), u"ekstremalne rzadkie"_s);
    EXPECT_EQ(TekstPrawdFR(5), u"bardzo częste"_s);
    EXPECT_TRUE(TekstWagiFR(0).isEmpty());
    EXPECT_TRUE(TekstPrawdFR(0).isEmpty());
    EXPECT_TRUE(TekstPrawdFR(-1).isEmpty());
}

// The dereference relies on tmATEX being a known type, since PomiarKlienta returns null for
// others.
const OpisPomiaruKlienta& opisATEX() {
    return *PomiarKlienta(tmATEX);
}

// TypDanych 0 makes WartOc a number of points, 1 a measured value. The women's thresholds are half
// the men's, so with TypWartDop 1 their multiple is twice as large: 5 / 10 is 0.5 and 5 / 5 is 1.
TDaneSkali atex(int TypDanych, float WartOc, int TypWartDop = 0) {
    TDaneSkali d;
    d.TypDanych = qint16(TypDanych);
    d.NazwaParam = u"Stężenie 'pyłu'"_s;
    d.Precyzja = 1;
    d.TypWartDop = qint16(TypWartDop);
    d.WartOc = WartOc;
    d.WartDopM = {2, 4, 6, 8, 10};
    d.WartDopK = {1, 2, 3, 4, 5};
    return d;
}

// Points are divided by 5 although the scale goes up to 6, so the top choice gives 1.2. An invalid
// date is passed throughout and does not disturb the ATEX results.
TEST(CustomerMethods, AtexMultiples) {
    // Points: divided by 5.
    EXPECT_FLOAT_EQ(ObliczKrotnKlienta(opisATEX(), atex(0, 5), QDate()).M, 1.0f);
    EXPECT_FLOAT_EQ(ObliczKrotnKlienta(opisATEX(), atex(0, 6), QDate()).K, 1.2f);
    EXPECT_FLOAT_EQ(DajMaxKrotnGrupKlienta(opisATEX(), atex(0, 6), false, false, QDate()), 1.2f)
        << "the flags are not used";
    EXPECT_FLOAT_EQ(ObliczKrotnKlienta(opisATEX(), atex(0, -1), QDate()).M, -0.2f) << "no points chosen";
    // A value over the largest threshold of each group.
    KrotnosciKlienta k = ObliczKrotnKlienta(opisATEX(), atex(1, 5), QDate());
    EXPECT_FLOAT_EQ(k.M, 0.5f);
    EXPECT_FLOAT_EQ(k.K, 0.5f) << "the men's thresholds serve both";
    k = ObliczKrotnKlienta(opisATEX(), atex(1, 5, 1), QDate());
    EXPECT_FLOAT_EQ(k.M, 0.5f);
    EXPECT_FLOAT_EQ(k.K, 1.0f);
    // With separate thresholds the flags choose whose multiples enter the maximum: both groups
    // give 1.0, men alone 0.5, neither 0. With points, or with one set of thresholds, the flags
    // have no effect.
    EXPECT_FLOAT_EQ(DajMaxKrotnGrupKlienta(opisATEX(), atex(1, 5, 1), true, true, QDate()), 1.0f);
    EXPECT_FLOAT_EQ(DajMaxKrotnGrupKlienta(opisATEX(), atex(1, 5, 1), true, false, QDate()), 0.5f);
    EXPECT_FLOAT_EQ(DajMaxKrotnGrupKlienta(opisATEX(), atex(1, 5, 1), false, false, QDate()), 0.f);
    // Every threshold 0: the admissible value is 0 and every division fails.
    TDaneSkali zero = atex(1, 5, 1);
    zero.WartDopM.fill(0);
    zero.WartDopK.fill(0);
    EXPECT_EQ(MaxProgu(opisATEX(), zero.WartDopM), 0.f);
    k = ObliczKrotnKlienta(opisATEX(), zero, QDate());
    EXPECT_EQ(k.M, -1.f);
    EXPECT_EQ(k.K, -1.f);
    EXPECT_EQ(DajMaxKrotnGrupKlienta(opisATEX(), zero, true, true, QDate()), -1.f);
    // With one set the women's multiple repeats the men's, the failure mark included.
    zero.TypWartDop = 0;
    EXPECT_EQ(ObliczKrotnKlienta(opisATEX(), zero, QDate()).K, -1.f);
    EXPECT_EQ(DajMaxKrotnGrupKlienta(opisATEX(), zero, true, true, QDate()), -1.f);
    EXPECT_EQ(WynikPomRapKlienta(opisATEX(), zero), u" ZM.     5.0\r\n Dop.    0.0\r\n"_s)
        << "no multiple lines";
    EXPECT_TRUE(WynikKrotnKlienta(opisATEX(), zero).isEmpty());
}

TEST(CustomerMethods, AtexTexts) {
    const TDaneSkali pkt = atex(0, 5);
    EXPECT_EQ(NazwaParamKlienta(pkt), u"Liczba punktów na skali"_s);
    EXPECT_EQ(WynikPomKlienta(opisATEX(), pkt), u"5"_s);
    // This is the top of the scale, not the divisor 5 used for the multiple.
    EXPECT_EQ(WynikNDSKlienta(opisATEX(), pkt), u"6"_s) << "the scale of points ends at 6";
    EXPECT_TRUE(WynikKrotnKlienta(opisATEX(), pkt).isEmpty());
    EXPECT_EQ(WynikPomRapKlienta(opisATEX(), pkt), u"Wyb.  5\r\nMaks. 6"_s);
    // The summary: every line in its column, the maximum too.
    EXPECT_EQ(ZbWynikPomRapKlienta(opisATEX(), pkt), u"Wyb.  5   \r\nMaks. 6   \r\n"_s);

    const TDaneSkali jedna = atex(1, 12.25f);
    EXPECT_EQ(NazwaParamKlienta(jedna), u"Stężenie 'pyłu'"_s);
    EXPECT_EQ(WynikPomKlienta(opisATEX(), jedna), u"12.3"_s);
    EXPECT_EQ(WynikNDSKlienta(opisATEX(), jedna), u"10.0"_s);
    // The same multiple, 1.225, is printed in two ways: here with the value's single decimal from
    // Precyzja, and in the report below as 1.23.
    EXPECT_EQ(WynikKrotnKlienta(opisATEX(), jedna), u"1.2"_s) << "12.25 / 10 with one decimal";
    EXPECT_EQ(WynikPomRapKlienta(opisATEX(), jedna), u" ZM.     12.3\r\n Dop.    10.0\r\n Kr.     1.23"_s);
    // The multiple is joined to the last admissible-value line, and every line is then padded to
    // the longest one plus three spaces, so that blocks can stand side by side.
    EXPECT_EQ(ZbWynikPomRapKlienta(opisATEX(), jedna),
              u" ZM.     12.3                \r\n Dop.    10.0 Kr.     1.23   \r\n"_s);

    const TDaneSkali dwie = atex(1, 6, 1);
    EXPECT_EQ(WynikNDSKlienta(opisATEX(), dwie), u"Mężczyźni: 10.0\r\nKobiety:   5.0"_s);
    // This text ends with a line break when there are two groups, unlike the admissible values
    // above and the report below; code that joins these texts has to allow for it.
    EXPECT_EQ(WynikKrotnKlienta(opisATEX(), dwie), u"Mężczyźni: 0.6\r\nKobiety:   1.2\r\n"_s);
    EXPECT_EQ(WynikPomRapKlienta(opisATEX(), dwie),
              u" ZM.     6.0\r\n Dop. M. 10.0\r\n Dop. K. 5.0\r\n Kr. M.  0.6\r\n Kr. K.  1.2"_s);
    // The men's multiple joins the women's admissible-value line because that is the last of its
    // kind; the women's multiple keeps a line of its own.
    EXPECT_EQ(ZbWynikPomRapKlienta(opisATEX(), dwie),
              u" ZM.     6.0               \r\n Dop. M. 10.0              \r\n"
              u" Dop. K. 5.0 Kr. M.  0.6   \r\n Kr. K.  1.2               \r\n"_s);
}

// The second argument is the number of pairs compared, so index 4 is the last that counts for five
// pairs and index 5 is ignored.
TEST(CustomerMethods, ScaleDefinitionCompared) {
    TDaneSkali a = atex(1, 7), b = atex(1, 3);
    EXPECT_FALSE(a.InnaDefinicja(b, 5)) << "the value is not part of the definition";
    b.WartDopK[4] = 6;
    EXPECT_TRUE(a.InnaDefinicja(b, 5));
    // Starting again from a fresh scale leaves the change at index 5 as the sole difference in the
    // thresholds.
    b = atex(1, 3);
    b.WartDopK[5] = 6;
    EXPECT_FALSE(a.InnaDefinicja(b, 5)) << "pairs past the method's";
    b.NazwaParam = u"Inny"_s;
    EXPECT_TRUE(a.InnaDefinicja(b, 5));
    // Taking over the definition replaces the name but keeps the measured value: it stays 7 and
    // does not become the 3 of the other scale.
    a.PrzejmijDefinicje(b);
    EXPECT_EQ(a.NazwaParam, u"Inny"_s);
    EXPECT_EQ(a.WartOc, 7.f);
}

} // namespace
