// High-voltage numbers: Pc of a C/P region and of the whole table, the criteria marks and Or, Pw,
// the stored snapshot of a table and the mark texts.

#include "factors/electrical/rules/high_voltage.h"

#include "support/printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::electrical;

namespace {

// A table filled with one value.
TabelaCP wypelniona(int v) {
    TabelaCP T;
    for (auto& w : T)
        w.fill(v);
    return T;
}

// A region is {first column, first row, last column, last row} counted from 1, while the table is
// indexed [row][column] from 0. Cells of -1 are left out of the mean: {1, 1, 3, 1} reads 0, -1, 2,
// so the mean is 1 and Pc = 1 - 1 / 2 = 0.5. With no value to average, the result is -1.
TEST(HighVoltageRules, PcOfARegionIsOneMinusHalfTheMeanOfItsCellsWithAValue) {
    TabelaCP mieszana = PustaTabelaCP();
    mieszana[0][0] = 0; // C-1a P-1
    mieszana[0][1] = -1;
    mieszana[0][2] = 2; // C-1a P-2b
    mieszana[5][4] = 1; // C-5 P-4
    const struct {
        const char* opis;
        TabelaCP tab;
        ObszarCP obszar;
        float pc;
    } przypadki[] = {
        {"risky cells", wypelniona(0), {1, 1, 2, 3}, 1.0f},
        {"intermediate cells", wypelniona(1), {2, 2, 5, 6}, 0.5f},
        {"safe cells", wypelniona(2), {1, 1, 5, 6}, 0.0f},
        {"0 and 2 with one '-'", mieszana, {1, 1, 3, 1}, 0.5f},
        {"one cell counts the whole table", mieszana, {1, 1, 1, 1}, 0.5f},
        {"no region counts the whole table", mieszana, {}, 0.5f},
        {"a region of '-' only", mieszana, {2, 2, 4, 5}, -1.0f},
        {"an empty table", PustaTabelaCP(), {1, 1, 5, 6}, -1.0f},
    };
    for (const auto& p : przypadki)
        EXPECT_FLOAT_EQ(ObliczPc(p.tab, p.obszar), p.pc) << p.opis;
    EXPECT_FLOAT_EQ(WyliczTab(mieszana), 0.5f);
    EXPECT_FLOAT_EQ(WyliczTab(PustaTabelaCP()), -1.0f) << "every cell empty";
    // This matches ObliczPc, which treats one selected cell as no selection; cell {1, 1, 1, 1}
    // alone holds 0 and would give 1, not 0.5.
    EXPECT_EQ(ObszarZaznaczenia({3, 4, 3, 4}), kCalaTabelaCP) << "a single cell stores the whole table";
    EXPECT_EQ(ObszarZaznaczenia({2, 3, 3, 4}), (ObszarCP{2, 3, 3, 4}));
}

// Each value is followed by a bar, the last one too, so 30 cells give 30 bars. The sixth value in
// the expected start is already the second row, which fixes the order as rows of five.
TEST(HighVoltageRules, TheSnapshotHoldsThirtyValuesRowByRowBothWays) {
    TabelaCP T = PustaTabelaCP();
    T[0][0] = 0;
    T[0][4] = 2;
    T[5][0] = 1;
    const QString s = TabCPNaTekst(T);
    EXPECT_EQ(s.count(u'|'), 30);
    EXPECT_TRUE(s.startsWith(u"0|-1|-1|-1|2|-1|"_s)) << s.toStdString();
    EXPECT_TRUE(s.endsWith(u"|1|-1|-1|-1|-1|"_s));
    // Thirty cells of "-1|" take 3 characters each, 90 in all.
    EXPECT_GE(TabCPNaTekst(PustaTabelaCP()).size(), 90) << "the longest snapshot";
    EXPECT_LE(TabCPNaTekst(PustaTabelaCP()).size(), 120) << "fits the column";
    EXPECT_EQ(TabCPZTekstu(s), T);
    EXPECT_FALSE(TabCPZTekstu(QString()));
    EXPECT_FALSE(TabCPZTekstu(u"1|2|3|"_s));
    // The last "-1|" is swapped for "x|", so the count of 30 still holds and only the unreadable
    // value can cause the refusal.
    EXPECT_FALSE(TabCPZTekstu(s.left(s.size() - 3) + u"x|"_s));
}

// Marks other than 0, "-" and empty become 1, whereas an unknown table cell becomes "-".
TEST(HighVoltageRules, MarksTheirProductsOrAndPw) {
    const struct {
        QString wpisane, poprawione;
    } oceny[] = {{u"x"_s, u"1"_s}, {u"7"_s, u"1"_s}, {u"0"_s, u"0"_s}, {u"-"_s, u"-"_s}, {u""_s, u""_s}};
    for (const auto& o : oceny)
        EXPECT_EQ(PoprawOcene(o.wpisane), o.poprawione) << o.wpisane.toStdString();
    const struct {
        QString wpisane, poprawione;
    } komorki[] = {{u"3"_s, u"-"_s}, {u"a"_s, u"-"_s}, {u"2"_s, u"2"_s}, {u"0"_s, u"0"_s}, {u""_s, u""_s}};
    for (const auto& k : komorki)
        EXPECT_EQ(PoprawKomorkeCP(k.wpisane), k.poprawione) << k.wpisane.toStdString();

    // The product starts at 1 and skips "-" and empty marks, so a list with nothing applicable
    // counts as met.
    EXPECT_EQ(IloczynOcen({u"1"_s, u"-"_s, u"1"_s}), 1);
    EXPECT_EQ(IloczynOcen({u"1"_s, u"0"_s, u"-"_s}), 0) << "one 0 among the applicable marks";
    EXPECT_EQ(IloczynOcen({u"-"_s, u"-"_s, u""_s}), 1) << "nothing applicable";
    // Or is 1 minus the product of the four results, so a single 0 raises it to 1. Pw is the mean
    // of its two inputs: (0.5 + 1) / 2 = 0.75.
    EXPECT_FLOAT_EQ(ObliczOr(1, 1, 1, 1), 0.0f);
    EXPECT_FLOAT_EQ(ObliczOr(1, 0, 1, 1), 1.0f);
    EXPECT_FLOAT_EQ(ObliczPw(0.5f, 1.0f), 0.75f);
    EXPECT_FLOAT_EQ(ObliczPw(WartoscWskaznika(u"0.3"_s), WartoscWskaznika(u"abc"_s)), 0.15f)
        << "a text that is not a number counts as 0";

    EXPECT_EQ(DajLicz(u"-"_s), u"-1"_s);
    EXPECT_EQ(DajLicz(u"0"_s), u"0"_s);
    EXPECT_EQ(DajTekst(-1), u"-"_s);
    EXPECT_EQ(DajTekst(1), u"1"_s);
    // An empty mark has the same number as "-", so the two cannot be told apart after conversion.
    EXPECT_EQ(WartoscOceny(u"-"_s), -1);
    EXPECT_EQ(WartoscOceny(u""_s), -1);
    EXPECT_EQ(WartoscOceny(u"0"_s), 0);
}

} // namespace
