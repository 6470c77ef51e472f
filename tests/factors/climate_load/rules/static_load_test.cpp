// Static load: posture-time classes, the panel's ratings, the measurement's texts and multiples.

#include "factors/climate_load/rules/static_load.h"

#include "support/printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::climate_load;

namespace {

// Cell positions within one group: forced categories 1 to 4, then unforced categories 1 and 2.
constexpr int W1 = 0, W2 = 1, W3 = 2, W4 = 3, N1 = 4, N2 = 5;

// Sets the listed cells and leaves the others at 0, which the rules treat as no time in that
// category.
CzasyPozycji czasy(std::initializer_list<std::tuple<int, int, float>> Komorki) {
    CzasyPozycji c{};
    for (const auto& [grupa, komorka, czas] : Komorki)
        c[IndeksCzasu(grupa, komorka)] = czas;
    return c;
}

} // namespace

// In categories 1 and 2 a bound belongs to the lower class: forced 1 at exactly 70 % is 20 and
// just above it 30. Forced 3 and 4 work differently: only exactly 0 is class 10, so even -1 gives
// 20, and 30 % already counts as 30. Combinations without a cell return 0.
TEST(StaticLoad, PostureTimeClassBoundsBelongToTheClassNamedWithThem) {
    const struct {
        bool wymuszona;
        int kategoria;
        float czas;
        int klasa;
    } przypadki[] = {
        {true, 1, 50, 10},  {true, 1, 70, 20},      {true, 1, 70.01f, 30}, //
        {true, 2, 30, 10},  {true, 2, 50, 20},      {true, 2, 50.01f, 30}, //
        {true, 3, 0, 10},   {true, 3, 29.9f, 20},   {true, 3, 30, 30},      {true, 3, -1, 20},
        {true, 4, 0, 10},   {true, 4, 0.1f, 20},    {true, 4, 30, 30},      //
        {false, 1, 70, 10}, {false, 1, 70.01f, 20}, {false, 1, 100, 20},    // never large
        {false, 2, 50, 10}, {false, 2, 70, 20},     {false, 2, 70.01f, 30}, //
        {false, 3, 90, 0},  {false, 4, 90, 0},      {true, 5, 90, 0},       {true, 0, 90, 0},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(p.klasa, KlasaCzasuPozycji(p.wymuszona, p.kategoria, p.czas))
            << (p.wymuszona ? "forced " : "unforced ") << p.kategoria << " at " << p.czas;
}

TEST(StaticLoad, TimeColumnsInStoredOrder) {
    const QStringList k = KolumnyCzasowPozycji();
    // Three groups of six cells each; the last letter of a column name tells the group, so
    // position 6 starts the women's columns and position 17 ends the juveniles'.
    ASSERT_EQ(18, k.size());
    EXPECT_EQ(u"CZASW1M"_s, k[0]);
    EXPECT_EQ(u"CZASW4M"_s, k[3]);
    EXPECT_EQ(u"CZASN1M"_s, k[4]);
    EXPECT_EQ(u"CZASN2M"_s, k[5]);
    EXPECT_EQ(u"CZASW1K"_s, k[6]);
    EXPECT_EQ(u"CZASN2D"_s, k[17]);
}

// The women's cells give the second and third ratings alike. The fourth depends on the head
// counts: with both boys and girls the larger of the K and D ratings, with girls only D, and
// without girls K, even when there are no juveniles at all.
TEST(StaticLoad, PanelRatingsAndTheJuvenilesByTheWorkstationsCounts) {
    // All zero: every row rates 10.
    EXPECT_EQ((OcenyGrup{10, 10, 10, 10}), OcenyObcStat(CzasyPozycji{}, 0, 0));

    // K medium, D large; then K large, D medium.
    const CzasyPozycji dWieksze = czasy({{gsMezczyzni, W1, 75}, {gsKobiety, W1, 60}, {gsMlodociane, W1, 80}});
    const CzasyPozycji kWieksze = czasy({{gsKobiety, W2, 51}, {gsMlodociane, N2, 60}});
    const struct {
        const CzasyPozycji& czasy;
        int mlodociani, dziewczeta;
        OcenyGrup oceny;
    } przypadki[] = {
        {dWieksze, 3, 2, {30, 20, 20, 30}}, // two girls and a boy: the larger of K and D
        {dWieksze, 2, 2, {30, 20, 20, 30}}, // girls only: D
        {dWieksze, 1, 0, {30, 20, 20, 20}}, // no girls: K
        {kWieksze, 3, 2, {10, 30, 30, 30}}, {kWieksze, 2, 2, {10, 30, 30, 20}},
        {kWieksze, 0, 0, {10, 30, 30, 30}},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(p.oceny, OcenyObcStat(p.czasy, p.mlodociani, p.dziewczeta))
            << p.mlodociani << '/' << p.dziewczeta;

    // An unforced posture of category 1 never rates the group above medium.
    EXPECT_EQ(20, OcenaGrupyObcStat(czasy({{gsMezczyzni, N1, 100}}), gsMezczyzni));
}

// One line per group, in the order men, women, juveniles, each closed by a line break; a group
// whose cells are all 0 gets no line.
TEST(StaticLoad, DecisivePostureTexts) {
    const struct {
        CzasyPozycji czasy;
        QString tekst;
    } przypadki[] = {
        {czasy({{gsMezczyzni, W1, 40}}), u"Mężczyzni: Pozycja wymuszona, Kat.1, Czas = 40\r\n"_s},
        // The class decides before the time: forced 4 at 55 (30) before unforced 1 at 80 (20).
        {czasy({{gsKobiety, W4, 55}, {gsKobiety, N1, 80}}),
         u"Kobiety i młodociani: Pozycja wymuszona, Kat.4, Czas = 55\r\n"_s},
        // The first nonzero cell of the largest class; cells at 0 rate 10 but are passed over.
        {czasy({{gsMlodociane, N1, 30}, {gsMlodociane, N2, 20}}),
         u"Młodociane: Pozycja niewymuszona, Kat.1, Czas = 30\r\n"_s},
        {czasy({{gsMezczyzni, W2, 35}, {gsMlodociane, N2, 72.5f}}),
         u"Mężczyzni: Pozycja wymuszona, Kat.2, Czas = 35\r\nMłodociane: Pozycja niewymuszona, Kat.2, Czas = 72.5\r\n"_s},
        {CzasyPozycji{}, QString()},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(p.tekst, WynikPomObcStat(p.czasy));
}

// A group's multiple is its largest cell divided by 100, without regard to category: men have 40
// and 60, so 0.6. The women's value fills both the second and the third place.
TEST(StaticLoad, MultiplesPerGroupAndOverTheChosenGroups) {
    const CzasyPozycji c =
        czasy({{gsMezczyzni, W1, 40}, {gsMezczyzni, N2, 60}, {gsKobiety, W3, 80}, {gsMlodociane, W2, 90}});
    const KrotnosciPomiaru k = KrotnosciObcStat(c);
    EXPECT_EQ((kelm::core::KrotnosciGrup{0.6f, 0.8f, 0.8f, 0.9f}), k.Maks);
    EXPECT_EQ(k.Maks, k.Wyb);

    // The result is the largest multiple among the groups whose flag is 1; a flag of -1 does not
    // choose the group, and with no group chosen the result is 0.
    const struct {
        FlagiGrup flagi;
        float krotnosc;
    } przypadki[] = {
        {{0, 0, 0, 0}, 0},    {{1, 0, 0, 0}, 0.6f}, {{0, 0, 1, 0}, 0.8f},
        {{1, 1, 0, 0}, 0.8f}, {{0, 0, 0, 1}, 0.9f}, {{-1, 0, 0, 0}, 0},
    };
    for (const auto& p : przypadki)
        EXPECT_FLOAT_EQ(p.krotnosc, DajMaxKrotnGrupObcStat(c, p.flagi))
            << p.flagi.M << p.flagi.K << p.flagi.KC << p.flagi.Ml;

    const KrotnosciPomiaru zero = KrotnosciObcStat(CzasyPozycji{});
    EXPECT_EQ((kelm::core::KrotnosciGrup{}), zero.Maks);
}
