// Biological agents: parameters by date, fixed ratings, the rating rule, texts and the chooser's
// listing condition.

#include "factors/climate_load/rules/biological.h"

#include "support/printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::climate_load;

namespace {

// Builds one parameter row: agent, start date, end date, hazard group and, when given, the flag
// that the group may be lowered.
ParametryBiol parametry(int id, QDate od, QDate do_, int grupa, int uszcz = 0) {
    ParametryBiol p;
    p.IdCzBiol = id;
    p.DataWpr = od;
    p.DataObow = do_;
    p.GrZagr = grupa;
    p.UszczGrZagr = uszcz;
    return p;
}

// Fills the measurement by position, so the order of the arguments must match the order of the
// fields in PomiarBiol.
PomiarBiol pomiar(int id, int grupa, int uszcz, int ogr, int wzbr) {
    return {id, grupa, uszcz, ogr, wzbr};
}

} // namespace

// The validity period is half open. When one period ends on the day the next begins, that day
// belongs to the later one alone.
TEST(Biological, ParametersValidFromTheirStartUpToButNotOnTheirEnd) {
    // Agent 3100 has two validity periods; 3200 ends.
    const QList<ParametryBiol> w = {
        parametry(3100, QDate(2000, 1, 1), QDate(2010, 1, 1), 2),
        parametry(3100, QDate(2010, 1, 1), QDate(9999, 12, 31), 3, 1),
        parametry(3200, QDate(2005, 5, 26), QDate(2008, 1, 1), 4),
    };
    // The dates stand on both sides of each boundary: 2009-12-31 still gives group 2, 2010-01-01
    // already gives 3. An unknown agent and a null date find no row.
    const struct {
        int id;
        QDate data;
        int grupa; // 0: no row
    } przypadki[] = {
        {3100, QDate(1999, 12, 31), 0}, {3100, QDate(2000, 1, 1), 2},
        {3100, QDate(2009, 12, 31), 2}, {3100, QDate(2010, 1, 1), 3},
        {3200, QDate(2005, 5, 25), 0},  {3200, QDate(2005, 5, 26), 4},
        {3200, QDate(2007, 12, 31), 4}, {3200, QDate(2008, 1, 1), 0},
        {3300, QDate(2006, 1, 1), 0},   {3100, QDate(), 0},
    };
    for (const auto& p : przypadki) {
        const std::optional<ParametryBiol> r = ParametryBiolWDniu(w, p.id, p.data);
        // A missing row is compared as 0, which works because no parameter row in this list has
        // group 0.
        EXPECT_EQ(p.grupa, r ? r->GrZagr : 0) << p.id << " " << p.data.toString().toStdString();
    }
    // A row without its bounds is never valid, as in the database.
    EXPECT_FALSE(ParametryBiolWazneWDniu(parametry(3100, QDate(), QDate(2010, 1, 1), 2), QDate(2005, 1, 1)));
    EXPECT_FALSE(ParametryBiolWazneWDniu(parametry(3100, QDate(2000, 1, 1), QDate(), 2), QDate(2005, 1, 1)));
    // The SQL condition has to state the same half-open rule as the function in memory. The
    // parameter name is passed without its colon.
    EXPECT_EQ(u"((DataWpr <= :DataSes) AND (DataObow > :DataSes))"_s,
              WarunekWaznosciParametrowBiol(u"DataSes"_s));

    // A new measurement takes the row of the session date; without one group 0, no lowering.
    const PomiarBiol n = NowyPomiarBiol(3100, ParametryBiolWDniu(w, 3100, QDate(2012, 3, 1)));
    EXPECT_EQ(3, n.GrZagr);
    EXPECT_EQ(1, n.UszczGrZagr);
    EXPECT_EQ(0, n.OgrZagr);
    EXPECT_EQ(0, n.PrWzbrKcMl);
    // Agent 3300 has no parameters, so the measurement starts at group 0 and rates 10 throughout,
    // even though the work concerns somebody.
    const PomiarBiol b = NowyPomiarBiol(3300, std::nullopt);
    EXPECT_EQ(0, b.GrZagr);
    EXPECT_EQ(0, b.UszczGrZagr);
    EXPECT_EQ((OcenyGrup{10, 10, 10, 10}), OcenyBiol(b.GrZagr, false, true));
}

// These agents take their ratings from a table by identifier, without regard to a hazard group.
TEST(Biological, FixedRatingsOfTheFirstTwentyAgents) {
    const struct {
        QList<int> id;
        OcenyGrup oceny;
    } przypadki[] = {
        {{3000, 3002, 3008}, {30, 30, 40, 40}},
        {{3001, 3010}, {20, 20, 40, 40}},
        {{3005, 3007}, {30, 30, 30, 40}},
        {{3006, 3009, 3011}, {20, 20, 20, 20}},
        {{3012}, {20, 20, 20, 40}},
        {{3003, 3004, 3013, 3014, 3015, 3016, 3017, 3018, 3019}, {10, 10, 10, 10}},
    };
    // Counts the identifiers checked, so that dropping one from the cases fails the test instead
    // of quietly narrowing it.
    int wierszy = 0;
    for (const auto& p : przypadki)
        for (int id : p.id) {
            EXPECT_EQ(p.oceny, OcenWgIdCzynn(id)) << id;
            EXPECT_TRUE(CzynnikBiolZOcenaStala(id));
            ++wierszy;
        }
    EXPECT_EQ(20, wierszy);
    EXPECT_EQ(20u, TabelaOcenStalychBiol().size());
    // The identifiers next to the range, 2999 and 3020, must give an empty result and not a
    // default rating.
    EXPECT_FALSE(OcenWgIdCzynn(3020));
    EXPECT_FALSE(OcenWgIdCzynn(2999));
    EXPECT_FALSE(CzynnikBiolZOcenaStala(3020));
    // Biological agents run from 3000 to 3998 inclusive, well past the twenty with fixed ratings.
    EXPECT_TRUE(CzynnikBiologiczny(3000));
    EXPECT_TRUE(CzynnikBiologiczny(3998));
    EXPECT_FALSE(CzynnikBiologiczny(3999));
    EXPECT_FALSE(CzynnikBiologiczny(2999));
}

// The group sets all four ratings: 2 gives 20, 3 and 4 give 30, anything else here gives 10. The
// last two rise to 40 only if the work is forbidden and concerns somebody; group 1 then becomes
// 10, 10, 40, 40.
TEST(Biological, RatingByHazardGroupLoweringAndForbiddenWork) {
    const struct {
        int grupa;
        bool wzbroniona, dotyczy;
        OcenyGrup oceny;
    } przypadki[] = {
        {0, false, false, {10, 10, 10, 10}}, {1, false, false, {10, 10, 10, 10}},
        {2, false, false, {20, 20, 20, 20}}, {3, false, false, {30, 30, 30, 30}},
        {4, false, false, {30, 30, 30, 30}}, {5, false, false, {10, 10, 10, 10}},
        {2, true, true, {20, 20, 40, 40}},   {1, true, true, {10, 10, 40, 40}},
        {3, true, false, {30, 30, 30, 30}}, // nobody it concerns
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(p.oceny, OcenyBiol(p.grupa, p.wzbroniona, p.dotyczy))
            << p.grupa << p.wzbroniona << p.dotyczy;

    // Group 3 lowered becomes 2 (medium), unlowered again 3 (large); group 4 lowered stays large.
    EXPECT_EQ(2, GrupaPoZmianieObnizenia(3, true));
    EXPECT_EQ(20, OcenyBiol(GrupaPoZmianieObnizenia(3, true), false, false).M);
    // The function takes the current group, not the original one, so undoing the lowering starts
    // from 2 and must lead back to 3.
    EXPECT_EQ(30, OcenyBiol(GrupaPoZmianieObnizenia(2, false), false, false).M);
    EXPECT_EQ(30, OcenyBiol(GrupaPoZmianieObnizenia(4, true), false, false).M);

    // One nonzero count out of the three is enough for the question of forbidden work to arise.
    EXPECT_TRUE(PracaWzbronionaDotyczy(1, 0, 0));
    EXPECT_TRUE(PracaWzbronionaDotyczy(0, 1, 0));
    EXPECT_TRUE(PracaWzbronionaDotyczy(0, 0, 1));
    EXPECT_FALSE(PracaWzbronionaDotyczy(0, 0, 0));
    // The first argument says whether the work concerns anybody, the second whether it is
    // forbidden, the reverse of the order in OcenyBiol. The code is 0 for nobody concerned, 1 for
    // not forbidden and 2 for forbidden.
    EXPECT_EQ(0, KodPracyWzbronionej(false, true));
    EXPECT_EQ(2, KodPracyWzbronionej(true, true));
    EXPECT_EQ(1, KodPracyWzbronionej(true, false));
    // A title longer than 50 characters is cut: 60 go in, 50 come out.
    EXPECT_EQ(QString(50, u'x'), TytulPaneluBiol(QString(60, u'x')));
}

// Letters go only to the questions asked, so forbidden work is c) after the manual-work line but
// b) without it. The names and the results must be lettered alike. An agent with fixed ratings,
// such as 3019, gets two empty texts.
TEST(Biological, MeasurementTextsLetteredByWhatWasAsked) {
    const struct {
        PomiarBiol p;
        QString nazwa, wynik;
    } przypadki[] = {
        {pomiar(3100, 2, 1, 0, 2),
         u"a) grupa zagrożenia\r\nb) pracownik nie wykonuje czynności manualnych\r\n"
         u"c) prace wzbronione wykonywane przez młodocianych i kobiety w ciąży"_s,
         u"a) 2\r\nb) Nie\r\nc) Tak"_s},
        {pomiar(3100, 2, 1, 1, 0), u"a) grupa zagrożenia\r\nb) pracownik nie wykonuje czynności manualnych"_s,
         u"a) 2\r\nb) Tak"_s},
        {pomiar(3100, 3, 0, 0, 1),
         u"a) grupa zagrożenia\r\nb) prace wzbronione wykonywane przez młodocianych i kobiety w ciąży"_s,
         u"a) 3\r\nb) Nie"_s},
        // Nobody to ask about forbidden work: no line for it.
        {pomiar(3100, 4, 0, 0, 0), u"a) grupa zagrożenia"_s, u"a) 4"_s},
        {pomiar(3019, 4, 1, 1, 2), QString(), QString()},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(p.nazwa, NazwaParamBiol(p.p)) << p.p.IdCzynn;
        EXPECT_EQ(p.wynik, WynikPomBiol(p.p)) << p.p.IdCzynn;
    }
}

TEST(Biological, ChooserKindsAndListingCondition) {
    EXPECT_FALSE(FiltrRodzajowBiolWidoczny(QDate(2005, 5, 25)));
    EXPECT_TRUE(FiltrRodzajowBiolWidoczny(QDate(2005, 5, 26)));
    const auto r = RodzajeCzynnikowBiol();
    // An assertion that stops the test, because r[2] and r[3] are read next.
    ASSERT_EQ(5u, r.size());
    EXPECT_EQ(u"cbGrzyby"_s, r[2].Pole);
    EXPECT_EQ(u"Pasożyty"_s, r[3].Opis);

    // Fungi come after parasites in this list but before them in the expected text (4, then 3):
    // the order follows the table of kinds, not the caller's list.
    const QList<int> wszystkie = {rbBakterie, rbWirusy, rbPasozyty, rbGrzyby, rbPozostale};
    EXPECT_EQ(u"( TypCzynnika IN ( -1,1,2,4,3,5,-2))"_s, WarunekRodzajowBiol(wszystkie, false));
    // With kinds chosen the flag narrows the listing through AND; with none chosen, as in the next
    // check, it widens it through OR.
    EXPECT_EQ(u"( TypCzynnika IN ( -1,2,3,-2) AND Typ = 1 )"_s,
              WarunekRodzajowBiol({rbPasozyty, rbWirusy}, true));
    EXPECT_EQ(u"( TypCzynnika IN ( -1,-2) OR Typ = 1 )"_s, WarunekRodzajowBiol({}, true));
    // Anything that is not one of the kinds never reaches the statement.
    EXPECT_EQ(u"( TypCzynnika IN ( -1,-2))"_s, WarunekRodzajowBiol({0, 6, -1}, false));
}
