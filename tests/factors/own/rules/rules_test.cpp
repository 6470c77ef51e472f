// The own-factor rules from tables of cases: identifiers, the probability intervals, criteria
// numbers, the five-step and fire-risk matrices, parameter numbering and checks, the point
// scales and their order check, and the Risk Score level texts.

#include "factors/own/rules/definitions.h"
#include "factors/own/rules/parameters.h"
#include "factors/own/rules/scales.h"
#include "support/printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::own;

// The argument is the largest own identifier in use, and the result is that number plus one. 7900
// itself may still be given out; after it there is no value, which a caller has to handle.
TEST(OwnRules, NewIdentifiersStartAt5900AndEndAt7900) {
    EXPECT_EQ(NastepneIdWlasne(std::nullopt), 5900) << "no own factor yet";
    EXPECT_EQ(NastepneIdWlasne(0), 5900) << "a 0 maximum reads as none";
    EXPECT_EQ(NastepneIdWlasne(5900), 5901);
    EXPECT_EQ(NastepneIdWlasne(7899), 7900);
    EXPECT_EQ(NastepneIdWlasne(7900), std::nullopt) << "7901 would leave the own range";
}

// A method has a list item, a class name and a number, and the item must not be used as the
// number: item 4 is method 5, item 5 is method 4.
TEST(OwnRules, MethodTableMapsItemsToClassesAndNumbers) {
    // Items and method numbers run in different orders; the point methods' type is number - 3.
    const struct {
        int item;
        const char16_t* klasa;
        // The type is 1 to 5 for the methods 4 to 8, for example 8 - 3 = 5 for TCzynnikATEX. The
        // others get 0, including method 9, where the subtraction would give 6.
        int rodzaj, typ;
    } cases[] = {{0, u"TCzynnik5Krok", 0, 0},     {2, u"TCzynnikNDN", 2, 0}, {3, u"TCzynnikRiskScore", 3, 0},
                 {4, u"TCzynnikPistow", 5, 2},    {5, u"TCzynnikIqP", 4, 1}, {6, u"TCzynnikATEX", 8, 5},
                 {7, u"TCzynnikTibex", 6, 3},     {8, u"TCzynnikCR", 7, 4},  {9, u"TCzynnikFR", 9, 0},
                 {10, u"TCzynnikBezOceny", 10, 0}};
    for (const auto& c : cases) {
        const MetodaOceny* m = MetodaPozycji(c.item);
        // Stops the test here, since the lines below dereference the pointer.
        ASSERT_NE(m, nullptr) << c.item;
        EXPECT_EQ(QString::fromUtf16(m->NazwaKlasy), QString::fromUtf16(c.klasa));
        EXPECT_EQ(m->RodzajMetody, c.rodzaj) << c.item;
        EXPECT_EQ(TypMetody(m->RodzajMetody), c.typ) << c.item;
    }
    EXPECT_EQ(TekstyMetod(false).size(), 4);
    // Eleven texts, as many as the items 0 to 10.
    EXPECT_EQ(TekstyMetod(true).size(), 11);
}

TEST(OwnRules, DeletingAFactorTakesItsMethodRows) {
    // Reduces the table definitions of a method to their names in the order returned, so the
    // comparisons below check that order too.
    const auto tabele = [](int rodzaj) {
        QStringList t;
        for (const TabelaDefinicji& d : TabeleDefinicji(rodzaj))
            t << QString::fromUtf16(d.Tabela);
        return t;
    };
    EXPECT_EQ(tabele(rm5Krok), QStringList{u"D5KROKWLCZYN"_s});
    EXPECT_EQ(tabele(rmFR), QStringList{u"D5KROKWLCZYN"_s}) << "fire risk keeps its defaults there too";
    EXPECT_EQ(tabele(rmKryteria), (QStringList{u"DPRWWLCZYN"_s, u"KWCzynnWl"_s}));
    EXPECT_EQ(tabele(rmNDN), QStringList{u"OCzynnWlParam"_s});
    // The five point methods keep their rows in one common table.
    for (int r : {rmKZU, rmPistow, rmTibex, rmCR, rmATEX})
        EXPECT_EQ(tabele(r), QStringList{u"OCzynnWl_IqPiTi"_s}) << r;
    // An empty list is a valid answer: these methods name no table of their own here.
    EXPECT_TRUE(tabele(rmRiskScore).isEmpty());
    EXPECT_TRUE(tabele(rmBezOceny).isEmpty());
}

// One function turns a list index into a group identifier, the other turns it back. They mark
// failure differently: no choice (-1) gives the identifier 0, while an unknown identifier such as
// 70 gives the index -1.
TEST(OwnRules, GroupsMapBothWays) {
    EXPECT_EQ(DajIdGrupy(0), 10);
    EXPECT_EQ(DajIdGrupy(5), 150);
    EXPECT_EQ(DajIdGrupy(-1), 0);
    EXPECT_EQ(UstawGrupe(60), 3);
    EXPECT_EQ(UstawGrupe(70), -1);
}

// Both bounds have to be numbers with 0 < P1 < P2 < 1, all strictly, so 0, 1 and equal bounds
// fail. A missing leading zero, as in ".3", is accepted.
TEST(OwnRules, ProbabilityIntervals) {
    const struct {
        const char16_t *p1, *p2;
        bool ok;
    } cases[] = {{u"0.4", u"0.6", true}, {u"0.5", u"0.5", false}, {u"0", u"0.6", false},
                 {u"0.4", u"1", false},  {u"", u"0.6", false},    {u".3", u".7", true},
                 {u"0.4", u"x", false},  {u"0.7", u"0.6", false}};
    for (const auto& c : cases)
        EXPECT_EQ(PoprawnePrzedzialy(QString::fromUtf16(c.p1), QString::fromUtf16(c.p2)), c.ok)
            << QString::fromUtf16(c.p1).toStdString() << " / " << QString::fromUtf16(c.p2).toStdString();
}

// The next number is one above the largest in use and at least 100.
TEST(OwnRules, CriteriaAreNumberedFrom100) {
    EXPECT_EQ(NastepnyNumerKryterium({}), 100);
    EXPECT_EQ(NastepnyNumerKryterium({100}), 101);
    // The freed 100 is not given out again, because only the largest number counts.
    EXPECT_EQ(NastepnyNumerKryterium({101}), 102) << "after the deletion of 100";
    EXPECT_EQ(NastepnyNumerKryterium({1, 2}), 100) << "lower numbers are raised to 100";
}

TEST(OwnRules, MatricesRateAsTheirCaptions) {
    // Five-step: probability rows, severity columns.
    const int piec[3][3] = {{10, 10, 20}, {10, 20, 30}, {20, 30, 30}};
    // Both arguments are zero-based list indexes, so row 0 is the lowest probability.
    for (int p = 0; p < 3; ++p)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(Ocena5Krok(p, c), piec[p][c]) << p << "," << c;
    // 0 means not rated and stays distinct from 10, the lowest rating.
    EXPECT_EQ(Ocena5Krok(-1, 2), 0) << "no choice";
    // Indexes again, the weight first: 2 and 4 stand for weight 3 and probability 5.
    EXPECT_EQ(OcenaFR(2, 4), 30) << "weight 3, probability 5";
    EXPECT_EQ(OcenaFR(2, 0), 10) << "weight 3, probability 1";
    EXPECT_EQ(OcenaFR(1, 3), 20);
    // Weight 5 rates 30 even at the lowest probability.
    EXPECT_EQ(OcenaFR(4, 0), 30);
    EXPECT_EQ(OcenaFR(0, -1), 0);
    EXPECT_EQ(OpisOceny(20), u"średnie"_s);
}

// Renumbering and sorting are two steps: the first only assigns new numbers, the second puts the
// rows in their order.
TEST(OwnRules, RenumberingMovesTheCurrentParameter) {
    // 1, 2, 3: the third becomes 1 -> former third, first, second; the first becomes 3 -> former
    // second, third, first.
    const struct {
        // biezacy is a zero-based row, n the one-based number it is to get.
        int biezacy, n;
        QStringList wynik;
    } cases[] = {
        {2, 1, {u"c"_s, u"a"_s, u"b"_s}}, {0, 3, {u"b"_s, u"c"_s, u"a"_s}}, {1, 2, {u"a"_s, u"b"_s, u"c"_s}}};
    for (const auto& c : cases) {
        QStringList lista{u"a"_s, u"b"_s, u"c"_s};
        // For row 2 moved to number 1 the numbers become 2, 3, 1: the moved row takes 1 and the
        // two before it shift up by one.
        QList<int> numery = PrzenumerujParametry({1, 2, 3}, c.biezacy, c.n);
        // The callback receives each swap made in the numbers, so the parallel list follows them;
        // without it the names would stay behind.
        SortujParametry(numery, [&](int i, int j) { lista.swapItemsAt(i, j); });
        EXPECT_EQ(lista, c.wynik) << c.biezacy << " -> " << c.n;
        EXPECT_EQ(numery, (QList<int>{1, 2, 3}));
    }
    // The equal numbers need not be neighbours, and a gap, as in 1, 3, 4, is no repetition.
    EXPECT_TRUE(PowtorzoneNumery({1, 2, 1}));
    EXPECT_FALSE(PowtorzoneNumery({1, 3, 4}));
}

// The first argument is the limit type, then W1 and W2. Type 0 (max) needs W1 <= W2; type 1 (min)
// turns the order round, so 4 and 3 pass.
TEST(OwnRules, AdmissibleValuesKeepTheirOrder) {
    EXPECT_TRUE(RelacjaPoprawna(0, 5, 5)) << "max with W1 = W2";
    EXPECT_FALSE(RelacjaPoprawna(1, 3, 4)) << "min with W2 > W1";
    EXPECT_TRUE(RelacjaPoprawna(1, 4, 3));
    EXPECT_TRUE(RelacjaPoprawna(-1, 9, 1)) << "no choice checks nothing";
    // In min mode a value equal to a limit belongs to the lower interval: with W1 = 4 and W2 = 3,
    // 4 falls in the middle one and 3 in the first.
    EXPECT_EQ(TekstyPrzedzialow(1), (QStringList{u"w <= W2"_s, u"W2 < w <= W1"_s, u"W1 < w"_s}));
    EXPECT_EQ(KomunikatRelacji(gpKobietyWCiazy),
              u" Złe relacje pomiedzy zestawem wartości dopuszczalnych dla kobiet w ciąży !!!"_s);
}

TEST(OwnRules, ScalesByMethodAndDate) {
    // The last day of the old scales and the first day of the new ones.
    const QDate przed(2016, 12, 31), od(2017, 1, 1);
    // LiczbaWierszy is one more than the number of scale labels, hence the - 1.
    EXPECT_EQ(UstawSkale(rmKZU, przed).LiczbaWierszy - 1, 5);
    EXPECT_EQ(UstawSkale(rmKZU, od).LiczbaWierszy - 1, 6);
    const UstawienieSkali tibex = UstawSkale(rmTibex, od);
    EXPECT_EQ(tibex.Tytul, u"Metoda oceny Tibex"_s);
    // The labels are cut to the rows in use before comparing; each one begins with a space.
    EXPECT_EQ(tibex.Etykiety.mid(0, tibex.LiczbaWierszy - 1),
              (QStringList{u" 1"_s, u" 3"_s, u" 5"_s, u" 8"_s}));
    EXPECT_EQ(UstawSkale(rmPistow, od).LiczbaWierszy, 10);
    // Without a rating there are no rows at all, so here the count must not be reduced by 1.
    EXPECT_EQ(UstawSkale(rmBezOceny, od).LiczbaWierszy, 0);
    // Colour bands (green, yellow, red) of rows 1..6.
    const struct {
        int rodzaj;
        QDate data;
        QList<int> kolory;
    } cases[] = {
        {rmKZU,
         przed,
         {kKolorZielony, kKolorZielony, kKolorZolty, kKolorZolty, kKolorCzerwony, kKolorCzerwony}},
        {rmKZU,
         od,
         {kKolorZielony, kKolorZielony, kKolorZielony, kKolorZielony, kKolorZolty, kKolorCzerwony}},
        {rmATEX,
         przed,
         {kKolorZielony, kKolorZolty, kKolorZolty, kKolorZolty, kKolorCzerwony, kKolorCzerwony}},
        {rmATEX,
         od,
         {kKolorZielony, kKolorZielony, kKolorZolty, kKolorZolty, kKolorCzerwony, kKolorCzerwony}},
        {rmTibex,
         od,
         {kKolorZielony, kKolorZielony, kKolorZolty, kKolorCzerwony, kKolorCzerwony, kKolorCzerwony}},
    };
    // Rows are one-based, the expected list zero-based. From 2017 rmKZU turns rows 3 and 4 from
    // yellow to green and row 5 from red to yellow. rmTibex has only four labels, yet rows 5 and 6
    // still give red.
    for (const auto& c : cases)
        for (int w = 1; w <= 6; ++w)
            EXPECT_EQ(KolorWierszaSkali(c.rodzaj, c.data, w), c.kolory[w - 1]) << c.rodzaj << " row " << w;
}

// Values must rise strictly down a column. Blank cells are skipped, not taken as 0: in 5, blank, 4
// the 4 is compared with the 5. A column with only blanks, spaces included, gives BrakWartosci.
// The second column counts only when dwie is set, as the last two cases show.
TEST(OwnRules, ScaleOrderCheck) {
    const struct {
        QStringList k1, k2;
        bool dwie;
        KolejnoscSkali wynik;
    } cases[] = {
        {{u"5"_s, u""_s, u"4"_s}, {}, false, KolejnoscSkali::Zla},
        {{u"5"_s, u""_s, u"6"_s}, {}, false, KolejnoscSkali::Dobra},
        {{u"5"_s, u"5"_s}, {}, false, KolejnoscSkali::Zla},
        {{u""_s, u" "_s}, {}, false, KolejnoscSkali::BrakWartosci},
        {{u"1"_s, u"2"_s}, {u""_s, u""_s}, true, KolejnoscSkali::BrakWartosci},
        {{u"1"_s, u"2"_s}, {u"3"_s, u"2"_s}, true, KolejnoscSkali::Zla},
        {{u"1"_s, u"2"_s}, {u"3"_s, u"2"_s}, false, KolejnoscSkali::Dobra},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SprawdzWartosciDop(c.k1, c.k2, c.dwie), c.wynik) << c.k1.join(u',').toStdString();
}

TEST(OwnRules, ScaleValuesStored) {
    // Type 0 means points; both value lists are then ignored.
    const auto punkty = WartosciSkali(0, true, {u"1"_s}, {u"2"_s});
    for (const ParaWartosci& p : punkty)
        EXPECT_FALSE(p.M || p.K) << "points store no values";
    // With false as the second argument the women's list is not read, so its 9 appears nowhere.
    const auto wspolne = WartosciSkali(1, false, {u"1.5"_s, u""_s, u"3"_s}, {u"9"_s});
    EXPECT_EQ(wspolne[0].M, 1.5);
    EXPECT_EQ(wspolne[0].K, 1.5) << "the women's value repeats the men's";
    // A blank cell stays without a value instead of becoming 0, and the 3 after it keeps its own
    // row.
    EXPECT_FALSE(wspolne[1].M);
    EXPECT_EQ(wspolne[2].M, 3.0);
    // With true each column supplies its own values.
    const auto osobne = WartosciSkali(1, true, {u"1"_s}, {u"2"_s});
    EXPECT_EQ(osobne[0].K, 2.0);
}

// The level is one-based here, unlike the index from PoziomRiskScore. Level 1 shows only its upper
// bound T2, level 3 runs from T3 to T4, and level 5 has only its lower bound T5.
TEST(OwnRules, RiskScoreLevels) {
    const std::array<double, 5> progi{0, 20, 70, 200, 400};
    EXPECT_EQ(ZakresPoziomuRiskScore(1, progi), u"Poniżej 20"_s);
    EXPECT_EQ(ZakresPoziomuRiskScore(3, progi), u"70 - 200"_s);
    EXPECT_EQ(ZakresPoziomuRiskScore(5, progi), u"Powyżej 400"_s);
    // The colour is chosen by the risk text, and an empty text has a colour of its own.
    EXPECT_EQ(KolorRyzykaRiskScore(u"Praca wzbroniona"_s), 7829503);
    EXPECT_EQ(KolorRyzykaRiskScore(u"Średnie"_s), 11796479);
    EXPECT_EQ(KolorRyzykaRiskScore(u"Małe"_s), 9632428);
    EXPECT_EQ(KolorRyzykaRiskScore(QString()), 14680063);
}
