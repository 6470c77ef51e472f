// The proposed Z-10 figures: the sessions compared, the rows of each factor, the columns of
// section 1, the persons counted once in section 2, sections 3 and 4, the sums, and the field
// names of the stored row.

#include "reports/z10_proposal.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::reports;

namespace {

constexpr int Y = 2025;

PomiarZ10 pomiar(int czynn, float krotnosc, int flagi = 0) {
    PomiarZ10 m;
    m.IdCzynn = czynn;
    m.Krotnosc = krotnosc;
    m.Flagi = flagi;
    return m;
}

SesjaZ10 sesja(const QDate& data, const QList<PomiarZ10>& pomiary) {
    SesjaZ10 s;
    s.Data = data;
    s.Pomiary = pomiary;
    return s;
}

// A workstation of 10 persons (4 women), 6 the year before.
DaneStanowiskaZ10 stanowisko(std::optional<SesjaZ10> C, std::optional<SesjaZ10> P = std::nullopt) {
    DaneStanowiskaZ10 d;
    d.Rok = Y;
    d.Zatrudnieni = 10;
    d.Kobiety = 4;
    d.ZatrudnieniPoprz = 6;
    d.C = std::move(C);
    d.P = std::move(P);
    return d;
}

FiguryZ10 licz(const DaneStanowiskaZ10& d) {
    FiguryZ10 f;
    LiczStanowiskoZ10(f, d);
    SumujZ10(f);
    return f;
}

// Section 1 row as columns 1-5.
std::array<int, 5> wiersz(const FiguryZ10& f, int r) {
    return {f.Dzial1[size_t(r)][1], f.Dzial1[size_t(r)][2], f.Dzial1[size_t(r)][3], f.Dzial1[size_t(r)][4],
            f.Dzial1[size_t(r)][5]};
}
std::array<int, 4> dzial2(const FiguryZ10& f, int r) {
    return {f.Dzial2[size_t(r)][1], f.Dzial2[size_t(r)][2], f.Dzial2[size_t(r)][3], f.Dzial2[size_t(r)][4]};
}
using R = std::array<int, 5>;
using R2 = std::array<int, 4>;
const R kZero{};

TEST(Z10Rows, FactorsSelectTheirRowsAndGroups) {
    struct Przypadek {
        int czynn, flagi;
        QList<int> wiersze, kolumna5;
    };
    const Przypadek przypadki[] = {
        {150, 0, {2}, {2}},
        {8500, 0x1, {2, 3}, {2, 3}},
        {1200, 0x4002, {2, 3, 22}, {2, 3, 22}},
        {25010, 8, {4}, {4}},
        {25440, 8 | 2, {4, 5}, {4, 5}},
        {25100, 0x10, {6}, {6}},
        {30002, 0, {7}, {7}},
        {10200, 0, {8}, {8}},
        {50001, 0, {9}, {9}},
        {50002, 0, {10}, {10}},
        {10500, 0, {11}, {11}},
        {50010, 0, {12}, {12}},
        {50006, 0, {13}, {13}},
        {50005, 0, {14}, {14}},
        {50004, 0, {15}, {15}},
        {40007, 0, {16}, {16}},
        {40010, 0, {}, {}},
        {3012, 0, {17}, {17}},
        {3050, 0, {17}, {}},
        {50008, 0, {17}, {17}},
        {50003, 0, {19}, {19}},
        {2100, 0, {20}, {20}},
        {20004, 0, {21}, {21}},
        {30007, 0, {21}, {21}},
        {98, 0, {}, {}},
        {4000, 0, {}, {}},
        {5900, 0, {}, {}},
        {50007, 0, {}, {}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.czynn);
        EXPECT_EQ(WierszeCzynnikaZ10(p.czynn, p.flagi), p.wiersze);
        EXPECT_EQ(WierszeCzynnikaZ10(p.czynn, p.flagi, true), p.kolumna5);
    }
    EXPECT_EQ(GrupaWierszaZ10(2), 1);
    EXPECT_EQ(GrupaWierszaZ10(3), 0);
    EXPECT_EQ(GrupaWierszaZ10(22), 0);
    EXPECT_EQ(GrupaWierszaZ10(11), 2);
    EXPECT_EQ(GrupaWierszaZ10(21), 2);
    EXPECT_EQ(GrupaWierszaZ10(20), 3);
}

TEST(Z10Sessions, CurrentPreviousJulyAndDecember) {
    struct Przypadek {
        const char* opis;
        QList<QDate> daty; // newest first
        SesjeZ10 wynik;
    };
    const Przypadek przypadki[] = {
        // Two sessions on one day: the first in the list (the higher id).
        {"same day", {QDate(Y, 5, 1), QDate(Y, 5, 1), QDate(Y - 1, 3, 3)}, {0, 2, 1, 1}},
        // 10 March and 20 June: J is 10 March, and so is D without an autumn session.
        {"spring", {QDate(Y, 6, 20), QDate(Y, 3, 10)}, {0, -1, 1, 1}},
        // With C and nothing the year before: the latest before that year.
        {"older", {QDate(Y, 9, 1), QDate(Y - 3, 1, 1), QDate(Y - 4, 1, 1)}, {0, 1, -1, 0}},
        // Without C the older session is not taken.
        {"no current", {QDate(Y - 3, 1, 1)}, {-1, -1, -1, -1}},
        {"previous only", {QDate(Y - 1, 12, 31), QDate(Y - 1, 1, 1)}, {-1, 0, -1, -1}},
        // 16 December is neither J nor D; 1 August and 15 December are D.
        {"december", {QDate(Y, 12, 16), QDate(Y, 12, 15), QDate(Y, 8, 1), QDate(Y, 7, 31)}, {0, -1, 3, 2}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const SesjeZ10 s = WybierzSesjeZ10(p.daty, Y);
        EXPECT_EQ(s.C, p.wynik.C);
        EXPECT_EQ(s.P, p.wynik.P);
        EXPECT_EQ(s.J, p.wynik.J);
        EXPECT_EQ(s.D, p.wynik.D);
    }
}

TEST(Z10Counting, NoiseInTheOnlySessionOfTheYear) {
    auto d = stanowisko(sesja(QDate(Y, 4, 1), {pomiar(30001, 1.5)}));
    d.C->Pomiary[0].OcenaKomp = 20;
    d.C->Pomiary[0].DataPom = QDate(Y, 4, 2);
    const FiguryZ10 f = licz(d);
    EXPECT_EQ(wiersz(f, 7), (R{0, 0, 0, 10, 10}));
    EXPECT_EQ(wiersz(f, 1), (R{0, 0, 0, 10, 10}));
    EXPECT_EQ(wiersz(f, 18), kZero);
    EXPECT_EQ(dzial2(f, 1), (R2{10, 4, 10, 4}));
    EXPECT_EQ(dzial2(f, 2), R2{});
    EXPECT_EQ(f.Dzial3[1][1], 1);
    EXPECT_EQ(f.Dzial3[1][2], 10);
    EXPECT_EQ(f.Dzial3[2][1], 0);
    // Without a grade, or measured in another year, no assessment is counted; below the
    // limit nothing at all.
    d.C->Pomiary[0].DataPom = QDate(Y - 1, 12, 1);
    EXPECT_EQ(licz(d).Dzial3[1][1], 0);
    d.C->Pomiary[0].DataPom = QDate(Y, 4, 2);
    d.C->Pomiary[0].OcenaKomp = -1;
    EXPECT_EQ(licz(d).Dzial3[1][1], 0);
    d.C->Pomiary[0].Krotnosc = 1.0f;
    EXPECT_EQ(wiersz(licz(d), 7), kZero);
}

TEST(Z10Counting, ColumnsFromComparingTheTwoSessions) {
    struct Przypadek {
        const char* opis;
        QList<PomiarZ10> p, c;
        int zatrPoprz;
        R wynik; // row 07
    };
    const Przypadek przypadki[] = {
        // Lower multiple now: reduced (column 3), and column 4 with the growth of employment.
        {"reduced", {pomiar(30001, 3.0)}, {pomiar(30001, 2.0)}, 6, {10, 0, 10, 4, 10}},
        {"reduced, no growth", {pomiar(30001, 3.0)}, {pomiar(30001, 2.0)}, 10, {10, 0, 10, 0, 10}},
        // Higher multiple: only column 4 with the growth.
        {"higher", {pomiar(30001, 2.0)}, {pomiar(30001, 3.0)}, 6, {0, 0, 0, 4, 10}},
        // Exceeding before, not now: eliminated (column 2).
        {"eliminated", {pomiar(30001, 2.0)}, {pomiar(30001, 0.5)}, 6, {10, 10, 0, 0, 0}},
        // Only in P: column 2 of P's row.
        {"gone", {pomiar(30001, 2.0)}, {pomiar(50001, 0.5)}, 6, {10, 10, 0, 0, 0}},
        // Not exceeding before, exceeding now: revealed with every person.
        {"revealed", {pomiar(30001, 0.8)}, {pomiar(30001, 1.2)}, 6, {0, 0, 0, 10, 10}},
        // New factor.
        {"new", {pomiar(50001, 0.8)}, {pomiar(30001, 1.2)}, 6, {0, 0, 0, 10, 10}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        auto d = stanowisko(sesja(QDate(Y, 5, 1), p.c), sesja(QDate(Y - 1, 5, 1), p.p));
        d.ZatrudnieniPoprz = p.zatrPoprz;
        const FiguryZ10 f = licz(d);
        EXPECT_EQ(wiersz(f, 7), p.wynik);
        EXPECT_EQ(wiersz(f, 1), p.wynik);
    }
}

TEST(Z10Counting, SectionTwoCountsAPersonOnceAndTheOneFactorColumns) {
    struct Przypadek {
        const char* opis;
        QList<PomiarZ10> c;
        R2 g1, g2, g3;
        R wiersz2, wiersz7;
    };
    const Przypadek przypadki[] = {
        // Two chemicals: row 02 column 5 once, one row so one group-1 factor.
        {"two chemicals", {pomiar(150, 2), pomiar(160, 2)}, {10, 4, 10, 4}, {}, {}, {0, 0, 0, 10, 10}, kZero},
        // Chemical and noise: a second row of group 1 takes the one-factor columns out again.
        {"chemical and noise", {pomiar(150, 2), pomiar(30001, 2)}, {10, 4, 0, 0}, {}, {}, {0, 0, 0, 10, 10},
         {0, 0, 0, 10, 10}},
        // A carcinogenic chemical counts rows 02 and 03 but enters group 1 once.
        {"carcinogenic", {pomiar(150, 2, 1)}, {10, 4, 10, 4}, {}, {}, {0, 0, 0, 10, 10}, kZero},
        // Lighting: group 2.
        {"lighting", {pomiar(10300, 2)}, {}, {10, 4, 10, 4}, {}, kZero, kZero},
        // Environment and strenuousness: only group 1.
        {"environment first", {pomiar(30001, 2), pomiar(50003, 2)}, {10, 4, 10, 4}, {}, {}, kZero,
         {0, 0, 0, 10, 10}},
        {"strenuousness first", {pomiar(50003, 2), pomiar(30001, 2)}, {10, 4, 10, 4}, {}, {}, kZero,
         {0, 0, 0, 10, 10}},
        // Two rows of group 2: entered once, not one factor.
        {"two strenuous", {pomiar(50003, 2), pomiar(10300, 2)}, {}, {10, 4, 0, 0}, {}, kZero, kZero},
        // Mechanical takes group 2 out; environment takes mechanical out.
        {"mechanical", {pomiar(50003, 2), pomiar(2100, 2)}, {}, {}, {10, 4, 10, 4}, kZero, kZero},
        {"mechanical and noise", {pomiar(2100, 2), pomiar(30001, 2)}, {10, 4, 10, 4}, {}, {}, kZero,
         {0, 0, 0, 10, 10}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const FiguryZ10 f = licz(stanowisko(sesja(QDate(Y, 5, 1), p.c)));
        EXPECT_EQ(dzial2(f, 1), p.g1);
        EXPECT_EQ(dzial2(f, 2), p.g2);
        EXPECT_EQ(dzial2(f, 3), p.g3);
        EXPECT_EQ(wiersz(f, 2), p.wiersz2);
        EXPECT_EQ(wiersz(f, 7), p.wiersz7);
    }
    // Lighting: rows 11 and 18, not row 01.
    const FiguryZ10 f = licz(stanowisko(sesja(QDate(Y, 5, 1), {pomiar(10300, 2)})));
    EXPECT_EQ(wiersz(f, 11), (R{0, 0, 0, 10, 10}));
    EXPECT_EQ(wiersz(f, 18), (R{0, 0, 0, 10, 10}));
    EXPECT_EQ(wiersz(f, 1), kZero);
}

TEST(Z10Counting, BiologicalAndExcludedFactors) {
    // 3050 is counted in columns 2 to 4 but not in the state on 31 December.
    auto d = stanowisko(sesja(QDate(Y, 5, 1), {pomiar(3050, 2)}), sesja(QDate(Y - 1, 5, 1), {pomiar(3050, 3)}));
    EXPECT_EQ(wiersz(licz(d), 17), (R{10, 0, 10, 4, 0}));
    d = stanowisko(sesja(QDate(Y, 5, 1), {pomiar(3050, 0.5)}), sesja(QDate(Y - 1, 5, 1), {pomiar(3050, 3)}));
    EXPECT_EQ(wiersz(licz(d), 17), (R{10, 10, 0, 0, 0}));
    // 40010 never; 50008 in row 17.
    FiguryZ10 f = licz(stanowisko(sesja(QDate(Y, 5, 1), {pomiar(40010, 5)})));
    for (int r = 1; r <= 22; ++r) EXPECT_EQ(wiersz(f, r), kZero) << r;
    EXPECT_EQ(dzial2(f, 1), R2{});
    f = licz(stanowisko(sesja(QDate(Y, 5, 1), {pomiar(50008, 5)})));
    EXPECT_EQ(wiersz(f, 17), (R{0, 0, 0, 10, 10}));
    EXPECT_EQ(wiersz(f, 16), kZero);
}

TEST(Z10Counting, SectionThreeAndFour) {
    auto z = [](int czynn, int ocena, bool ochr = false) {
        PomiarZ10 m = pomiar(czynn, 0.5);
        m.OcenaKomp = ocena;
        m.OchrOsob = ochr;
        return m;
    };
    auto d = stanowisko(sesja(QDate(Y, 5, 1), {z(30001, 10), z(50001, 30)}),
                        sesja(QDate(Y - 1, 5, 1), {z(30001, 20, true), z(50001, 30)}));
    d.P->Profilaktyka.CzynnikiZZaleceniem = {30001};
    d.P->Profilaktyka.Ilosci[2] = 1;
    FiguryZ10 f = licz(d);
    for (int r = 2; r <= 5; ++r) {
        EXPECT_EQ(f.Dzial3[size_t(r)][1], 1) << r;
        EXPECT_EQ(f.Dzial3[size_t(r)][2], 10) << r;
    }
    // The recommendation, benefits and protection of a factor whose grade did not fall count
    // nothing; fewer measurements still count as eliminated or reduced.
    d.P->Profilaktyka.CzynnikiZZaleceniem = {50001};
    d.C->Pomiary[0].OcenaKomp = 20;
    d.C->Pomiary.removeLast();
    f = licz(d);
    EXPECT_EQ(f.Dzial3[2][1], 1);
    for (int r = 3; r <= 5; ++r) EXPECT_EQ(f.Dzial3[size_t(r)][1], 0) << r;

    // Section 4 from the July and December sessions (the same record when D is J).
    auto s = stanowisko(std::nullopt);
    s.J = sesja(QDate(Y, 3, 1), {});
    s.J->Profilaktyka.Ilosci = {1, 2, 0, 4, 0, 6, 7};
    s.D = s.J;
    f = licz(s);
    for (int r = 1; r <= 7; ++r) {
        EXPECT_EQ(f.Dzial4[size_t(r)][1], s.J->Profilaktyka.Ilosci[size_t(r - 1)]) << r;
        EXPECT_EQ(f.Dzial4[size_t(r)][2], s.J->Profilaktyka.Ilosci[size_t(r - 1)]) << r;
    }
}

TEST(Z10Counting, WorkstationsAddUp) {
    FiguryZ10 f;
    auto a = stanowisko(sesja(QDate(Y, 5, 1), {pomiar(30001, 2)}));
    auto b = stanowisko(sesja(QDate(Y, 6, 1), {pomiar(30003, 2), pomiar(10100, 2)}));
    b.Zatrudnieni = 3;
    b.Kobiety = 1;
    LiczStanowiskoZ10(f, a);
    LiczStanowiskoZ10(f, b);
    SumujZ10(f);
    EXPECT_EQ(wiersz(f, 7), (R{0, 0, 0, 13, 13}));
    EXPECT_EQ(wiersz(f, 8), (R{0, 0, 0, 3, 3}));
    EXPECT_EQ(wiersz(f, 1), (R{0, 0, 0, 16, 16}));
    // The first workstation one factor, the second two.
    EXPECT_EQ(dzial2(f, 1), (R2{13, 5, 10, 4}));
}

TEST(Z10Fields, NamesOfTheStoredRow) {
    const QStringList& p = PolaFigurZ10();
    EXPECT_EQ(p.size(), 110 + 12 + 1 + 10 + 14 + 6 + 7 + 3);
    EXPECT_EQ(p.first(), u"Dzial1_01_1"_s);
    EXPECT_TRUE(p.contains(u"Dzial1_22_5"_s));
    EXPECT_TRUE(p.contains(u"Zatr31XII"_s));
    EXPECT_FALSE(p.contains(u"Dzial5_1_1"_s));
    EXPECT_FALSE(p.contains(u"EMAIL"_s));
    FiguryZ10 f;
    UstawPoleZ10(f, u"dzial1_07_4"_s, 12);
    UstawPoleZ10(f, u"Dzial5_3_2"_s, 1.23456);
    UstawPoleZ10(f, u"AKTPRAW"_s, 4);
    EXPECT_EQ(f.Dzial1[7][4], 12);
    EXPECT_DOUBLE_EQ(f.Dzial5Koszt[3], 1.23456);
    EXPECT_EQ(f.AktPraw, 4);
    EXPECT_DOUBLE_EQ(WartoscPolaZ10(f, u"DZIAL5_3_2"_s), 1.23456);
    EXPECT_TRUE(PoleKwotyZ10(u"Dzial5_3_2"_s));
    EXPECT_FALSE(PoleKwotyZ10(u"Dzial5_3_1"_s));
}

} // namespace
