// The own factors' data-tab ratings: the five-step sums, the criteria table, one parameter's
// rating for one group, the group ratings of the parameters, the NDS/NDN multiples in max and
// min mode and the limit, multiple and report texts.

#include "factors/own/rules/own_ratings.h"

#include "support/printers.h"

#include <gtest/gtest.h>

using namespace kelm::own;
using namespace Qt::StringLiterals;

namespace {

// A parameter with the same limits 1 and 3 for every group.
TParametr parametr(int Typ, float v, float l1, float l3) {
    TParametr p;
    p.NrParam = 1;
    p.Nazwa = u"Stężenie"_s;
    p.Jednostka = u"mg/m3"_s;
    p.TypWartDop = qint16(Typ);
    p.Precyzja = 2;
    p.WartZm = v;
    p.WartDopM1 = p.WartDopK1 = p.WartDopKc1 = p.WartDopMl1 = l1;
    p.WartDopM3 = p.WartDopK3 = p.WartDopKc3 = p.WartDopMl3 = l3;
    return p;
}

} // namespace

TEST(OwnRatings, FiveStepSums) {
    const struct {
        int prawd, ciezk;
        int kod;
    } cases[] = {
        {-1, -1, 10}, {-1, 0, 10}, {-1, 2, 10}, {2, -1, 10}, // a list without a choice: 10
        {0, 0, 10},   {0, 1, 10},  {1, 1, 20}, {2, 0, 20},
        {2, 1, 30},   {2, 2, 30},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OcenaPieciuKrokow(c.prawd, c.ciezk), c.kod) << c.prawd << "/" << c.ciezk;
    EXPECT_EQ(PozycjePrawdopodobienstwa().value(2), u"wysoce prawdopodobne"_s);
    EXPECT_EQ(PozycjeCiezkosci().value(1), u"średnia"_s);
}

TEST(OwnRatings, FiveStepGradeNamesAndTexts) {
    const struct {
        int prawd, ciezk;
        QString wynik;
    } cases[] = {
        {3, 2, u"a) wysoce prawdopodobne\r\nb) średnia"_s},
        {1, 3, u"a) mało prawdopodobne\r\nb) duża"_s},
        {2, 1, u"a) prawdopodobne\r\nb) mała"_s},
        {0, 4, u"a) \r\nb) "_s}, // outside 1..3: no name
        {-1, -1, u"a) \r\nb) "_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WynikPom5Krok(c.prawd, c.ciezk), c.wynik) << c.prawd << "/" << c.ciezk;
    // The summary block: the probability and the severity side by side, both laid out.
    EXPECT_EQ(ZbWynikPomRap5Krok(3, 2), u"a) wysoce prawdopodobne   b) średnia   \r\n"_s);
}

TEST(OwnRatings, CriteriaTableWithTheThresholdsInTheHigherClass) {
    const float P1 = 0.4f, P2 = 0.6f;
    const int table[3][3] = {{10, 10, 20}, {10, 20, 30}, {20, 30, 30}};
    const float x[3] = {0.39f, P1, P2}; // x = P1: medium; x = P2: high
    for (int n = 1; n <= 3; ++n)
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(OcenaKryterialna(n, x[k], P1, P2), table[n - 1][k]) << n << " " << x[k];
}

TEST(OwnRatings, OneParameterForOneGroup) {
    const struct {
        int biezaca, typ;
        float v, l1, l3;
        int wynik;
    } cases[] = {
        {10, 0, 99, 0, 0, 10},   // both limits 0
        {10, 0, 4.99f, 5, 10, 10}, {10, 0, 5, 5, 10, 20}, {10, 0, 9.99f, 5, 10, 20}, {10, 0, 10, 5, 10, 30},
        {10, 1, 0, 5, 2, 10},    // a "min" value 0 rates 10
        {10, 1, 5.01f, 5, 2, 10}, {10, 1, 5, 5, 2, 20}, {10, 1, 2.01f, 5, 2, 20}, {10, 1, 2, 5, 2, 30},
        {20, 0, 5, 5, 10, 10},   // 20 is not above the current 20: 10 (the caller keeps the larger)
        {20, 0, 10, 5, 10, 30},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OcenWartParam(c.biezaca, c.typ, c.v, c.l1, c.l3), c.wynik)
            << c.biezaca << " " << c.typ << " " << c.v << " " << c.l1 << " " << c.l3;
}

TEST(OwnRatings, GroupRatingsOfTheParameters) {
    EXPECT_EQ(OcenyNDN({}), (std::array<int, 4>{10, 10, 10, 10})) << "no parameters";
    TParametr p = parametr(0, 7, 5, 10);
    p.WartDopKc1 = 8;
    p.WartDopMl3 = 6;
    p.WzbronionaK = 1;
    EXPECT_EQ(OcenyNDN({p}), (std::array<int, 4>{20, 40, 10, 30}));
    // More than ten rows are never read.
    QList<TParametr> jedenascie(10, parametr(0, 1, 5, 10));
    jedenascie << parametr(0, 50, 5, 10);
    EXPECT_EQ(OcenyNDN(jedenascie), (std::array<int, 4>{10, 10, 10, 10}));
}

TEST(OwnRatings, MultiplesInMaxAndMinMode) {
    // Max mode: the largest multiple; a limit 0 counts 0.
    TParametr a = parametr(0, 6, 0, 10), b = parametr(1, 3, 0, 2);
    b.WartDopK3 = 0;
    KrotnosciNDN k = ObliczKrotnosciNDN({a, b});
    EXPECT_TRUE(k.TrybMax);
    EXPECT_FLOAT_EQ(k.Grupy[0], 1.5f);
    EXPECT_FLOAT_EQ(k.Grupy[1], 0.6f);
    // Min mode: the smallest that is not 0; a limit 0 gives 0 and the next parameter replaces it.
    TParametr c = parametr(1, 4, 0, 0), d = parametr(1, 3, 0, 2), e = parametr(1, 8, 0, 2);
    k = ObliczKrotnosciNDN({c, e, d});
    EXPECT_FALSE(k.TrybMax);
    EXPECT_TRUE(k.JestMin);
    EXPECT_FLOAT_EQ(k.Grupy[0], 1.5f);
    EXPECT_FLOAT_EQ(MaxKrotnGrupNDN({c, e, d}, true, true, true, true), 1.5f);
    EXPECT_FLOAT_EQ(MaxKrotnGrupNDN({c, e, d}, true, false, true, true), 0.f) << "min mode, a group not chosen";
    EXPECT_FLOAT_EQ(MaxKrotnGrupNDN({a, b}, false, true, false, false), 0.6f);
    EXPECT_EQ(ObliczKrotnosciNDN({}).Grupy, (std::array<float, 4>{0, 0, 0, 0}));
}

TEST(OwnRatings, LimitMultipleAndReportTexts) {
    TParametr rowne = parametr(0, 5, 1, 10);
    EXPECT_EQ(WynikNDSNDN({rowne}), u"a) 10.00\r\n"_s) << "equal limits: one line";
    EXPECT_EQ(WynikKrotnNDN({rowne}), u"a) 0.5\r\n"_s);
    EXPECT_EQ(WynikPomNDN({rowne}), u"a) 5.00\r\n"_s);
    EXPECT_EQ(NazwaParamNDN({rowne}), u"a) Stężenie [mg/m3]\r\n"_s);

    TParametr kKc = parametr(0, 5, 1, 10);
    kKc.WartDopK3 = kKc.WartDopKc3 = 4; // K = Kc, both different from M
    EXPECT_EQ(WynikNDSNDN({kKc}), u"a) 10.00\r\nK,Kc 4.00\r\n"_s);
    TParametr rozne = parametr(0, 5, 1, 10);
    rozne.WartDopK3 = 5;
    rozne.WartDopKc3 = 2;
    rozne.WartDopMl3 = 2;
    EXPECT_EQ(WynikNDSNDN({rozne}), u"a) 10.00\r\nK 5.00\r\nKc,Mł 2.00\r\n"_s);
    EXPECT_EQ(WynikKrotnNDN({rozne}), u"a) 0.5\r\nK 1\r\nKc,Mł 2.5\r\n"_s);

    EXPECT_EQ(WynikPomRapNDN({kKc}),
              u"a) Zm.  5.00\r\n   Dop. M,Ml 10.00\r\n   Kr.  M,Ml 0.5\r\n   Dop. K,Kc 4.00\r\n   Kr.  K,Kc 1.25\r\n"_s);
    TParametr wspolna = rozne;
    wspolna.RODZWARTDOP = 1;
    EXPECT_EQ(WynikPomRapNDN({wspolna}), u"a) Zm.  5.00\r\n   Dop. 10.00\r\n   Kr.  0.5\r\n"_s);
    EXPECT_EQ(WynikPomRapNDN({rowne}), u"a) Zm.  5.00\r\n   Dop. 10.00\r\n   Kr.  0.5\r\n"_s);

    const QString zb = ZbWynikPomRapNDN({kKc, rowne});
    EXPECT_TRUE(zb.contains(u"K, Kc 4.00"_s)) << zb.toStdString();
    EXPECT_TRUE(zb.contains(u"b) Zm.  5.00"_s)) << zb.toStdString();
    EXPECT_FALSE(zb.contains(u'$'));
    for (const auto& t : {WynikNDSNDN({}), WynikKrotnNDN({}), WynikPomRapNDN({}), ZbWynikPomRapNDN({})})
        EXPECT_TRUE(t.isEmpty()) << "no parameters: no text";
    EXPECT_EQ(OpisParametru(rowne), u"1. Stężenie [mg/m3]"_s);
}
