// The decisions of the low-voltage input window without its widgets: the variant tables, the
// dependent lists, the voltage rule and the completeness check.

#include "factors/electrical/rules/low_voltage_engine.h"
#include "factors/electrical/rules/low_voltage_input.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kelm::electrical;

namespace {

// Codes as listed (1-based); the functions take them minus 1.
int urz(int Uklad, int Fazy, int Klasa, int Rozw, int Uziem) {
    return WariantUrzadzenia(Uklad - 1, Fazy - 1, Klasa - 1, Rozw - 1, Uziem - 1);
}
int obw(int Uklad, int Fazy, int Czesc, int Rozw, int Uziem) {
    return WariantObwodu(Uklad - 1, Fazy - 1, Czesc - 1, Rozw - 1, Uziem - 1);
}

// The class column holds list codes, one above the class itself: 1 is class 0 and 4 is class III.
// An expected 0 means that the combination has no variant. Phases are varied where they decide the
// number, as in 1 against 2 for TN-C, and in a few rows where they must not matter.
TEST(LowVoltageVariantChoice, DevicesByNetworkClassPhasesAndEarthing) {
    const struct {
        int uklad, fazy, klasa, rozw, uziem, wariant;
    } przypadki[] = {
        // TN networks: class 0, I by phases, II, III none.
        {ukTNC, 1, 1, 1, 1, 28},
        {ukTNC, 1, 2, 1, 1, 1},
        {ukTNC, 2, 2, 1, 1, 2},
        {ukTNC, 1, 3, 1, 1, 30},
        {ukTNC, 1, 4, 1, 1, 0},
        {ukTNCS, 1, 1, 1, 1, 29},
        {ukTNCS, 1, 2, 1, 1, 3},
        {ukTNCS, 2, 2, 1, 1, 4},
        {ukTNCS, 2, 3, 1, 1, 14},
        {ukTNS, 1, 1, 1, 1, 29},
        {ukTNS, 2, 2, 1, 1, 5},
        {ukTNS, 1, 3, 1, 1, 14},
        // TT: class I by earthing 5, 7, 8; class 0 and II whatever the earthing.
        {ukTT, 1, 2, 1, 5, 10},
        {ukTT, 1, 2, 1, 7, 12},
        {ukTT, 1, 2, 1, 8, 13},
        {ukTT, 1, 2, 1, 6, 0},
        {ukTT, 1, 2, 1, 1, 0},
        {ukTT, 1, 1, 1, 7, 29},
        {ukTT, 2, 3, 1, 5, 14},
        {ukTT, 1, 4, 1, 1, 0},
        // TT with another measure (not offered): class I, earthing 6.
        {ukTT, 1, 2, 2, 6, 11},
        // IT.
        {ukIT, 1, 1, 1, 1, 31},
        {ukIT, 1, 2, 1, 2, 6},
        {ukIT, 1, 2, 1, 3, 7},
        {ukIT, 2, 2, 1, 4, 8},
        {ukIT, 1, 2, 1, 1, 0},
        {ukIT, 1, 3, 1, 1, 9},
        // "---" by measure.
        {ukBrak, 1, 1, 2, 1, 32},
        {ukBrak, 1, 2, 2, 9, 15},
        {ukBrak, 1, 2, 2, 10, 16},
        {ukBrak, 1, 2, 2, 11, 17},
        {ukBrak, 1, 2, 2, 1, 0},
        {ukBrak, 1, 3, 2, 1, 18},
        {ukBrak, 1, 4, 2, 1, 0},
        {ukBrak, 1, 1, 3, 1, 33},
        {ukBrak, 1, 2, 3, 1, 19},
        {ukBrak, 1, 3, 3, 1, 34},
        {ukBrak, 1, 4, 3, 1, 0},
        {ukBrak, 1, 1, 4, 1, 20},
        {ukBrak, 2, 4, 4, 1, 20},
        {ukBrak, 1, 1, 5, 1, 21},
        {ukBrak, 1, 4, 5, 1, 21},
        {ukBrak, 1, 1, 6, 1, 0},
        {ukBrak, 1, 2, 6, 1, 22},
        {ukBrak, 1, 3, 6, 1, 23},
        {ukBrak, 1, 4, 6, 1, 24},
        {ukBrak, 1, 1, 7, 1, 0},
        {ukBrak, 1, 2, 7, 12, 25},
        {ukBrak, 1, 2, 7, 13, 26},
        {ukBrak, 1, 2, 7, 1, 0},
        {ukBrak, 1, 3, 7, 1, 27},
        // Automatic disconnection without a network: none.
        {ukBrak, 1, 2, 1, 1, 0},
    };
    // The message spells out the row, because two differing variant numbers alone would not tell
    // which combination failed.
    for (const auto& p : przypadki)
        EXPECT_EQ(urz(p.uklad, p.fazy, p.klasa, p.rozw, p.uziem), p.wariant)
            << "network " << p.uklad << " phases " << p.fazy << " class " << p.klasa << " measure " << p.rozw
            << " earthing " << p.uziem;
}

// For circuits the third column is the code of the conductive parts instead of the protection
// class. Where a network is given it is 1 or 2; the rows without a network use 3. The expected
// numbers start at 101.
TEST(LowVoltageVariantChoice, CircuitsAndKindsOfWork) {
    const struct {
        int uklad, fazy, czesc, rozw, uziem, wariant;
    } przypadki[] = {
        {ukTNC, 1, 1, 1, 1, 101},   {ukTNC, 2, 1, 1, 1, 102},   {ukTNC, 1, 2, 1, 1, 130},
        {ukTNCS, 1, 1, 1, 1, 103},  {ukTNCS, 2, 1, 1, 1, 104},  {ukTNCS, 1, 2, 1, 1, 114},
        {ukTNS, 2, 1, 1, 1, 105},   {ukTNS, 1, 2, 1, 1, 114},   {ukTT, 1, 1, 1, 5, 110},
        {ukTT, 1, 1, 1, 7, 112},    {ukTT, 1, 1, 1, 8, 113},    {ukTT, 1, 1, 1, 1, 0},
        {ukTT, 1, 2, 1, 1, 114},    {ukTT, 1, 1, 3, 6, 111},    {ukIT, 1, 1, 1, 2, 106},
        {ukIT, 1, 1, 1, 3, 107},    {ukIT, 1, 1, 1, 4, 108},    {ukIT, 1, 2, 1, 1, 109},
        {ukBrak, 1, 3, 2, 9, 115},  {ukBrak, 1, 3, 2, 10, 116}, {ukBrak, 1, 3, 2, 11, 117},
        {ukBrak, 1, 3, 2, 12, 118}, {ukBrak, 1, 3, 2, 18, 132}, {ukBrak, 1, 3, 3, 1, 119},
        {ukBrak, 1, 3, 4, 1, 120},  {ukBrak, 1, 3, 5, 13, 121}, {ukBrak, 1, 3, 6, 14, 122},
        {ukBrak, 1, 3, 6, 15, 123}, {ukBrak, 1, 3, 6, 13, 124}, {ukBrak, 1, 3, 7, 16, 125},
        {ukBrak, 1, 3, 7, 17, 126}, {ukBrak, 1, 3, 7, 15, 127}, {ukBrak, 1, 3, 1, 1, 0},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(obw(p.uklad, p.fazy, p.czesc, p.rozw, p.uziem), p.wariant)
            << "network " << p.uklad << " phases " << p.fazy << " parts " << p.czesc << " measure " << p.rozw
            << " earthing " << p.uziem;
    // The kind of work is a list position counted from 0, so 0 to 3 give 201 to 204. The positions
    // on either side of the list, -1 and 4, give 0 and not a neighbouring number.
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(WariantPracy(r), 201 + r);
    EXPECT_EQ(WariantPracy(-1), 0);
    EXPECT_EQ(WariantPracy(4), 0);
    // Every variant the tables give is one the engine computes.
    for (int u = 1; u <= 6; ++u)
        for (int f = 1; f <= 2; ++f)
            for (int k = 1; k <= 4; ++k)
                for (int r = 1; r <= 7; ++r)
                    for (int z = 1; z <= 18; ++z)
                        for (int v : {z <= 13 ? urz(u, f, k, r, z) : 0, k <= 3 ? obw(u, f, k, r, z) : 0}) {
                            // A 0 is either a combination without a variant or a code past the end
                            // of the shorter list: devices have 13 earthing codes against 18 for
                            // circuits, and conductive parts have 3 codes against 4 classes.
                            if (v == 0) continue;
                            // An empty optional here would mean that the window can choose a
                            // number the engine has no criteria and event counts for.
                            EXPECT_TRUE(DajLiczbyWariantu(v).has_value()) << v;
                        }
}

// The lists narrow in the order network, measure, class. For TT devices the network offers
// earthing 1, 5, 6, 7 and 8, automatic disconnection reduces that to 5, 7 and 8, and the class
// then either keeps those three or leaves only 1. The first argument is true for a circuit.
TEST(LowVoltageInputLists, EachChoiceOffersTheListsOfItsTable) {
    using L = QList<int>;
    EXPECT_EQ(ListyPoUkladzie(false, ukTT).Uziemienia, (L{1, 5, 6, 7, 8}));
    EXPECT_EQ(ListyPoUkladzie(false, ukTNS).Klasy, (L{1, 2, 3}));
    EXPECT_EQ(ListyPoUkladzie(false, ukBrak).Rozwiazania, (L{2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(ListyPoUkladzie(false, ukBrak).Klasy, (L{1, 2, 3, 4}));
    EXPECT_EQ(ListyPoUkladzie(true, ukIT).Klasy, (L{1, 2}));
    EXPECT_EQ(ListyPoUkladzie(true, ukBrak).Uziemienia, (L{1, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}));
    // Without a network a circuit has the single parts code 3, the same code the variant table
    // uses for those rows.
    EXPECT_EQ(ListyPoUkladzie(true, ukBrak).Klasy, (L{3}));

    // An empty optional means that the lists on screen stay as they are, which is different from a
    // list that is empty.
    EXPECT_FALSE(ListyPoRozwiazaniu(false, ukIT, roWylaczenie)) << "other networks keep their lists";
    EXPECT_EQ(ListyPoRozwiazaniu(false, ukTT, roWylaczenie)->Uziemienia, (L{5, 7, 8}));
    const struct {
        bool obwod;
        int rozw;
        L klasy, uziem;
    } brak[] = {{false, roSeparacja, {1, 2, 3}, {1, 9, 10, 11}},
                {false, roNieuziemnione, {2}, {1}},
                {false, roSELV, {4}, {1}},
                {false, roPELV, {2, 3, 4}, {1}},
                {false, roFELV, {2, 3}, {1, 12, 13}},
                {true, roSeparacja, {3}, {9, 10, 11, 12, 18}},
                {true, roIzolowanie, {3}, {1}},
                {true, roPELV, {3}, {13, 14, 15}},
                {true, roFELV, {3}, {15, 16, 17}}};
    for (const auto& b : brak) {
        const auto l = ListyPoRozwiazaniu(b.obwod, ukBrak, b.rozw);
        // Must stop the test: the lines below dereference the optional, which is undefined when it
        // is empty.
        ASSERT_TRUE(l);
        EXPECT_EQ(l->Klasy, b.klasy) << b.rozw;
        EXPECT_EQ(l->Uziemienia, b.uziem) << b.rozw;
    }

    EXPECT_FALSE(UziemieniaPoKlasie(false, ukTNC, roWylaczenie, 2)) << "TN keeps \"---\"";
    EXPECT_EQ(*UziemieniaPoKlasie(false, ukTT, roWylaczenie, 2), (L{5, 7, 8}));
    EXPECT_EQ(*UziemieniaPoKlasie(false, ukTT, roWylaczenie, 3), (L{1}));
    EXPECT_EQ(*UziemieniaPoKlasie(false, ukIT, roWylaczenie, 2), (L{2, 3, 4}));
    EXPECT_EQ(*UziemieniaPoKlasie(false, ukBrak, roSeparacja, 2), (L{9, 10, 11}));
    // The measure alone left earthing 1, 12 and 13. The class splits them: code 2 gets 12 and 13,
    // code 3 gets only 1, so each class sees just the entries that lead to a variant.
    EXPECT_EQ(*UziemieniaPoKlasie(false, ukBrak, roFELV, 2), (L{12, 13}));
    EXPECT_EQ(*UziemieniaPoKlasie(false, ukBrak, roFELV, 3), (L{1}));
    EXPECT_EQ(*UziemieniaPoKlasie(true, ukTT, roWylaczenie, 1), (L{5, 7, 8}));
    EXPECT_EQ(*UziemieniaPoKlasie(true, ukIT, roWylaczenie, 2), (L{1}));
    EXPECT_EQ(*UziemieniaPoKlasie(true, ukBrak, roSELV, 3), (L{13}));
    EXPECT_EQ(*UziemieniaPoKlasie(true, ukBrak, roNieuziemnione, 3), (L{1}));

    // Pozycje picks entries by their code and not by their index in the full list: 12 and 18 are
    // the last digits of the circuit numbers 118 and 132 only by table, not by arithmetic.
    const QList<PozycjaListy> p = Pozycje(UziemieniaObwodu(), {12, 18});
    ASSERT_EQ(p.size(), 2);
    EXPECT_EQ(p[0].Nazwa, QStringLiteral("Obwód separowany z odbiornikiem II klasy ochronności"));
    EXPECT_EQ(p[1].Nazwa, QStringLiteral("Obwód separowany z odbiornikiem klasy ochronności 0"));
    // These sizes are the same 13 and 18 that bound the earthing codes in the sweep over the
    // variant tables; a longer list needs a wider sweep.
    EXPECT_EQ(UziemieniaUrzadzenia().size(), 13);
    EXPECT_EQ(UziemieniaObwodu().size(), 18);
}

TEST(LowVoltageInputState, VoltageTouchesAndCompleteness) {
    EXPECT_EQ(NapiecieZTekstu(QStringLiteral("230"), false, true), 230);
    // Only with both flags set is the voltage multiplied by the square root of 3: 230 * 1.73205 =
    // 398.37. The next line shows that the first flag alone leaves it at 230.
    EXPECT_NEAR(NapiecieZTekstu(QStringLiteral("230"), true, true), 398.37, 0.005);
    EXPECT_EQ(NapiecieZTekstu(QStringLiteral("230"), true, false), 230);
    for (const char* zly : {"", "230 V", "2.5", "abc"})
        EXPECT_EQ(NapiecieZTekstu(QString::fromLatin1(zly), true, true), -1) << zly;
    EXPECT_EQ(CzestoscDotykuZPozycji(0), 500);
    EXPECT_EQ(CzestoscDotykuZPozycji(3), 1);
    // Positions count from 0, and one outside the list gives -1, the same mark that stands for a
    // value not entered.
    EXPECT_EQ(CzestoscDotykuZPozycji(4), -1);
    EXPECT_EQ(CzasDotykuZPozycji(2), 0.000002);
    EXPECT_EQ(CzasDotykuZPozycji(-1), -1);

    DaneWePradNis d;
    d.Nazwa = QStringLiteral("Wiertarka");
    d.Napiecie = 230;
    d.WarRaz = 0;
    d.RodzPrac = 1;
    EXPECT_TRUE(d.Kompletne(RodzajZrodla::Praca, true));
    EXPECT_FALSE(d.Kompletne(RodzajZrodla::Praca, false)) << "no room kind";
    EXPECT_FALSE(d.Kompletne(RodzajZrodla::Urzadzenie, true));
    // 0 is a valid choice, the first entry of a list, and must count as entered. That is why the
    // mark for a missing value is -1.
    d.TypUkl = 0, d.LiczFaz = 0, d.SposUzytk = 0, d.RozwOchr = 0, d.RodzUziem = 0, d.CzestoscDotyku = 1,
    d.CzasDotyku = 0.0001, d.KlasOchr = 1;
    EXPECT_TRUE(d.Kompletne(RodzajZrodla::Urzadzenie, true));
    EXPECT_FALSE(d.Kompletne(RodzajZrodla::Obwod, true)) << "a circuit needs the conductive parts";
    d.Zapisano = true;
    d.Wyczysc();
    EXPECT_EQ(d.Napiecie, -1);
    EXPECT_EQ(d.KlasOchr, -1);
    EXPECT_TRUE(d.Nazwa.isEmpty());
    EXPECT_TRUE(d.Zapisano) << "only the window's opening clears it";
}

TEST(LowVoltageInputState, TheRememberedInputsStartTheEngine) {
    DaneWeKryt k;
    k.Rodzaj = RodzajZrodla::Urzadzenie;
    // The fields hold codes minus 1, so class 1 and earthing 1 here are the codes 2 and 2 of the
    // IT row that gives variant 6. The number of phases differs from that row and does not change
    // the variant.
    k.WarRaz = 2, k.TypUkl = ukIT - 1, k.LiczFaz = 1, k.KlasOchr = 1, k.RozwOchr = 0, k.RodzUziem = 1;
    k.Napiecie = NapiecieZTekstu(QStringLiteral("230"), true, true), k.CzestoscDotyku = 50,
    k.CzasDotyku = 0.0001;
    k.SposUzytk = 1;
    EXPECT_EQ(k.Wariant(), 6);
    SilnikPradNis s;
    k.UstawSilnik(s);
    EXPECT_NEAR(s.Uo, 398.37, 0.005);
    EXPECT_EQ(s.WR, 2);
    EXPECT_EQ(s.Ld, 50);
    EXPECT_EQ(s.Td, 0.0001);
    EXPECT_EQ(s.Sposob, 1);
    // Only the kind of source and the kind of work change. The device fields keep their values and
    // must no longer count: the variant is 201 + 2.
    k.Rodzaj = RodzajZrodla::Praca;
    k.RodzPrac = 2;
    EXPECT_EQ(k.Wariant(), 203);
}

} // namespace
