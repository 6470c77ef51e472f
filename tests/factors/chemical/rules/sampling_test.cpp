/*
 * Checks how a list of samples is reduced to a measurement scheme. PrzegladProbek filters the rows
 * by purpose and gathers their count, method and periods; the three scheme functions then turn
 * that summary into a code. Code 0 means no samples, a positive number names the scheme, and -1
 * means that the samples fit none. The Student table is tested apart, since it depends only on the
 * sample count and the table length.
 */
#include "factors/chemical/rules/sampling.h"

#include "sample_rows.h"
#include "support/printers.h"

#include <gtest/gtest.h>

using namespace kelm::chemical;
using namespace kelm::chemical::test;
using namespace Qt::Literals::StringLiterals;

TEST(ChemicalSampling, StudentTableAsListedAndItsLastValueBeyondTheEnd) {
    // The first column is the number of samples, not the degrees of freedom: 2 samples give
    // 12.706, the value for one degree. A single sample gives 0.
    const struct {
        int n, maxN;
        double t;
    } cases[] = {
        {1, 57, 0},
        {2, 57, 12.706},
        {4, 57, 3.1825},
        {5, 57, 2.7764},
        {16, 57, 2.1315},
        {30, 57, 2.0452},
        {31, 57, 2.0423},
        {57, 57, 2.0032},
        // beyond the end the last value stands
        {58, 57, 2.0032},
        {200, 57, 2.0032},
        // the first card versions end at 30
        {30, 30, 2.0452},
        {31, 30, 2.0452},
        {4, 30, 3.1825},
    };
    // Compared exactly, because the values are read from a table and not computed.
    for (const auto& c : cases)
        EXPECT_EQ(c.t, TablicaStudenta(c.n, c.maxN)) << c.n << "/" << c.maxN;
}

TEST(ChemicalSampling, SurveyKeepsPeriodsInOrderWithLongestTimesAndGrowsPast50) {
    // Period 2 comes before period 1 on purpose, and the personal sample joins the same period, so
    // order, count and longest time can be told apart. The last two rows have other purposes and
    // must not be counted.
    QList<Probka> rows = {P(1, kNDS, kStacj, 2, 100, 1), P(2, kNDS, kStacj, 1, 30, 1),
                          P(3, kNDS, kDozym, 2, 200, 1), P(4, kNDSCh, kStacj, 1, 15, 1),
                          P(5, u"XYZ"_s, kStacj, 1, 15, 1)};
    const GrupaProbek g = PrzegladProbek(rows, kNDS);
    EXPECT_EQ(3, g.N());
    // The method is that of the first matching row; Mieszana below reports that another one
    // follows.
    EXPECT_EQ(kStacj, g.Metoda);
    EXPECT_TRUE(g.Mieszana);
    ASSERT_EQ(2, g.TabelaOkresow.size());
    EXPECT_EQ(2, g.TabelaOkresow[0].Numer);
    EXPECT_EQ(2, g.TabelaOkresow[0].LiczbaProbek);
    EXPECT_EQ(200, g.TabelaOkresow[0].MaxCzas);
    EXPECT_EQ(1, g.TabelaOkresow[1].Numer);
    EXPECT_EQ(0, PrzegladProbek(rows, QString()).N()); // an empty fraction name selects nothing

    QList<Probka> many;
    for (int okres = 1; okres <= 60; ++okres)
        many.append(P(okres, kNDS, kStacj, okres, 10, 1));
    EXPECT_EQ(60, PrzegladProbek(many, kNDS).LiczbaOkresow());
}

TEST(ChemicalSampling, SchemeCodesPerPurposeAndVersion) {
    // The first number is the least count of stationary samples in a single period, the second the
    // count for direct reading, where 0 means that the card has no such scheme.
    const RegulySchematuNDS chem2{5, 6}, chem1{4, 0}, dust{4, 0};
    const auto stacj = [](int n, int okres = 1) {
        QList<Probka> l;
        for (int i = 0; i < n; ++i)
            l.append(P(i + 1, kNDS, kStacj, okres, 60, 1));
        return l;
    };
    const auto kod = [](const QList<Probka>& rows, const RegulySchematuNDS& r) {
        return SchematPomiaruNDS(PrzegladProbek(rows, kNDS), r);
    };
    EXPECT_EQ(0, kod({}, chem2));
    EXPECT_EQ(1, kod({P(1, kNDS, kDozym, 1, 240, 2)}, chem2));
    EXPECT_EQ(2, kod({P(1, kNDS, kDozym, 1, 300, 1), P(2, kNDS, kDozym, 1, 300, 3)}, chem2));
    // The same two personal samples that gave code 2 fit no scheme once they lie in different
    // periods.
    EXPECT_EQ(-1, kod({P(1, kNDS, kDozym, 1, 300, 1), P(2, kNDS, kDozym, 2, 300, 3)}, chem2));
    EXPECT_EQ(-1, kod({P(1, kNDS, kStacj, 1, 300, 1)}, chem2)); // one stationary sample
    // a homogeneous stationary scheme: five samples in version 2, four in the first version and for dusts
    EXPECT_EQ(-1, kod(stacj(4), chem2));
    EXPECT_EQ(3, kod(stacj(5), chem2));
    EXPECT_EQ(3, kod(stacj(4), chem1));
    EXPECT_EQ(3, kod(stacj(4), dust));
    EXPECT_EQ(-1, kod(stacj(3), dust));
    // several periods need four samples each; period 0 counts as a period but need not be full
    EXPECT_EQ(4, kod(stacj(4, 1) + stacj(4, 2), chem2));
    // The 5 samples of period 2 do not make up for the 3 of period 1.
    EXPECT_EQ(-1, kod(stacj(3, 1) + stacj(5, 2), dust));
    EXPECT_EQ(4, kod(stacj(4, 1) + stacj(1, 0), dust));
    // mixed methods
    EXPECT_EQ(-1, kod(stacj(5) + QList<Probka>{P(9, kNDS, kDozym, 1, 60, 1)}, chem2));
    // direct reading: six samples in one full period, only where the card has the scheme
    QList<Probka> bezp;
    for (int i = 1; i <= 6; ++i)
        bezp.append(P(i, kNDS, kBezp, 1, 60, 1));
    EXPECT_EQ(5, kod(bezp, chem2));
    EXPECT_EQ(-1, kod(bezp.mid(0, 5), chem2));
    // The six readings that gave code 5 fail here solely because of the rules passed.
    EXPECT_EQ(-1, kod(bezp, chem1));

    const auto ndsch = [](const QList<Probka>& rows, bool bezposredni) {
        return SchematPomiaruNDSCh(PrzegladProbek(rows, kNDSCh), bezposredni);
    };
    EXPECT_EQ(0, ndsch({}, true));
    EXPECT_EQ(1, ndsch({P(1, kNDSCh, kDozym, 1, 15, 1)}, true));
    EXPECT_EQ(2, ndsch({P(1, kNDSCh, kStacj, 1, 15, 1)}, true));
    EXPECT_EQ(3, ndsch({P(1, kNDSCh, kStacj, 1, 15, 1), P(2, kNDSCh, kStacj, 2, 15, 1)}, true));
    QList<Probka> odczyty;
    for (int i = 1; i <= 7; ++i)
        odczyty.append(P(i, kNDSCh, kBezp, 1, 5, 1));
    EXPECT_EQ(-1, ndsch(odczyty, true)); // 7 is not divisible by 3
    EXPECT_EQ(4, ndsch(odczyty.mid(0, 6), true));
    // Six readings are enough for code 4, so the -1 comes from the flag that rules out direct
    // reading.
    EXPECT_EQ(-1, ndsch(odczyty.mid(0, 6), false));

    const auto ndsp = [](const QList<Probka>& rows) {
        return SchematPomiaruNDSP(PrzegladProbek(rows, kNDSP));
    };
    EXPECT_EQ(0, ndsp({}));
    EXPECT_EQ(1, ndsp({P(1, kNDSP, kStacj, 1, 15, 1)}));
    // Periods 1 and 3 are not adjacent; what counts is that there is more than one.
    EXPECT_EQ(2, ndsp({P(1, kNDSP, kStacj, 1, 15, 1), P(2, kNDSP, kStacj, 3, 15, 1)}));
    EXPECT_EQ(-1, ndsp({P(1, kNDSP, kStacj, 1, 15, 1), P(2, kNDSP, kDozym, 1, 15, 1)}));
}
