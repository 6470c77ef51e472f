// Explosion and fire hazard: the activity's p by zone, the working-time rule, the zone extents of
// open spaces and closed rooms with their texts, and the card's final index with the shares.

#include "factors/electrical/rules/explosion.h"

#include "core/number_format.h"

#include "support/printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::electrical;

namespace {

// With criteria {w, a}, N = sum(w * a) / (2 * sum(w)) and p = 1 - N * 1.3^-t * (1 - pz), where t
// is eksp over the resulting CzasPracy and pz belongs to the zone: 1 for zone 0, 0.1 for zone 1,
// 0.001 for zone 2. For {2, 1}, {1, 0} in zone 1, N = 2 / 6 and t = 1, so p = 1 - 0.3333 * 0.9 /
// 1.3 = 0.769. N = 1 and zone none skip the formula and give 0.
TEST(ExplosionActivity, ProbabilityByZoneCriteriaAndTimes) {
    const struct {
        const char* why;
        QList<Kryterium> kryteria;
        int praca, eksp, strefa;
        double p;
        int czasPracy;
    } cases[] = {
        {"a new activity: no criteria, zone none", {}, 480, 480, kStrefaBrak, 0.0, 480},
        {"every criterion at 2: W = Z", {{2, 2}, {1, 2}}, 480, 480, 1, 0.0, 480},
        {"w 2 a 1, w 1 a 0, zone 1, t 1", {{2, 1}, {1, 0}}, 480, 480, 1, 1 - (1.0 / 3) * 0.9 / 1.3, 480},
        {"zone 0 gives 1", {{2, 1}}, 480, 240, 0, 1.0, 480},
        {"zone 3 gives 0", {{2, 1}}, 480, 240, kStrefaBrak, 0.0, 480},
        {"500 / 520 raised to 520", {{2, 1}}, 500, 520, 2, 1 - 0.5 / 1.3 * (1 - double(0.001f)), 520},
        {"400 / 450 kept",
         {{2, 1}},
         400,
         450,
         2,
         1 - 0.5 * std::pow(1.3, -450.0 / 400) * (1 - double(0.001f)),
         400},
    };
    // CzasPracy is checked beside p because it feeds t: 500 with 520 becomes 520, so t = 1, while
    // 400 with 450 stays and t = 1.125.
    for (const auto& c : cases) {
        const WynikCzynnosci w = ObliczCzynnosc(c.kryteria, c.praca, c.eksp, c.strefa);
        EXPECT_NEAR(w.p, c.p, 1e-9) << c.why;
        EXPECT_EQ(w.CzasPracy, c.czasPracy) << c.why;
    }
    EXPECT_NEAR(ObliczCzynnosc({{2, 1}, {1, 0}}, 480, 480, 1).p, 0.769, 5e-4);
    // p recomputed from the stored N = 1 by a zone click after W = Z: zone 1, t 1.
    EXPECT_NEAR(PrawdStrefy(1.0, 1.0, 1), 0.308, 5e-4);
    EXPECT_EQ(NumerStrefy(3), u"brak"_s);
    EXPECT_EQ(NumerStrefy(1), u"1"_s);
    EXPECT_EQ(StrefaWydruku(2), u" Z2"_s);
    EXPECT_EQ(StrefaWydruku(3), u" Brak  "_s);
}

TEST(ExplosionZones, OpenSpaces) {
    // The circle's area is expected with pi as 3.14: 3.14 * 25 * 25 / 4 = 490.625. The full value
    // of pi would give about 490.87 and fail here.
    EXPECT_DOUBLE_EQ(PowierzchniaOtworu(25), 490.625);
    EXPECT_NEAR(PromienKulisty(25, 0.1, 490.625), 0.33 * std::sqrt(0.2 * 490.625), 1e-12);
    EXPECT_NEAR(PromienKulisty(25, 0.1, 490.625), 3.268, 1e-3);
    // A second argument of 0 and an area of 1 make the square-root term far smaller than 3.25, so
    // the value that does not come from the area wins. In the call above, the root term is 3.269
    // and wins instead.
    EXPECT_DOUBLE_EQ(PromienKulisty(25, 0.0, 1), 3.25) << "the larger of the two";
    EXPECT_DOUBLE_EQ(PromienStozka(25), 4.375);
    const struct {
        double x, r;
    } pr2[] = {{0.05, 0.4 * std::pow(0.05, 0.275)}, {0.07, 0.20387}, {0.1, 0.6 * std::pow(0.2, 0.55)}};
    // The three inputs fall on different pieces of the function, so a change to one formula or its
    // limits shows up in its own row.
    for (const auto& c : pr2)
        EXPECT_NEAR(PromienPolaczen(c.x), c.r, 1e-12) << c.x;
    EXPECT_NEAR(PromienPolaczen(0.05), 0.1755, 5e-5);
    EXPECT_NEAR(PromienPolaczen(0.1), 0.2476, 5e-5);
}

TEST(ExplosionZones, ClosedRooms) {
    EXPECT_NEAR(PromienLokalny(0.07), 0.4087, 5e-5);
    EXPECT_NEAR(Wyciek(0.07), 0.01001 * 0.07 + 0.00000580339, 1e-15) << "the slope kept";
    // With 2 walls the third argument must not matter, hence the absurd 99; a wall count of 5 has
    // no coefficient and gives an empty optional.
    EXPECT_EQ(WspolczynnikWentylacji(2, 3, 99), 2.0) << "2 walls: whatever HW held";
    EXPECT_FALSE(WspolczynnikWentylacji(5, 3, 1).has_value());

    // PrMax up to and including 0.0015 means no hazard, decided before the room's dimensions are
    // looked at. PolRozl 0 has the same effect even at 0.0016, where the missing dimensions would
    // otherwise be reported.
    DanePomieszczenia brak;
    brak.PrMax = 0.0015;
    EXPECT_TRUE(StrefyZamkniete(brak).BrakZagrozenia);
    brak.PrMax = 0.0016;
    EXPECT_FALSE(StrefyZamkniete(brak).BrakZagrozenia);
    EXPECT_TRUE(StrefyZamkniete(brak).ZaMaloDanych) << "no room dimensions";
    brak.PolRozl = 0;
    EXPECT_TRUE(StrefyZamkniete(brak).BrakZagrozenia);

    // G = V exactly: the local zones.
    DanePomieszczenia p;
    p.PrMax = 0.07;
    const double c = Wyciek(0.07);
    // Two sides of 1 make the volume equal to Wys, so it matches the gas volume without rounding
    // and the test sits exactly on the limit, which belongs to the local zones.
    p.Szer = 1;
    p.Dlug = 1;
    p.Wys = ObjetoscGazu(c);
    StrefyPomieszczenia s = StrefyZamkniete(p);
    ASSERT_TRUE(s.Tekst.has_value());
    EXPECT_EQ(
        *s.Tekst,
        u"Wewnątrz pomieszczenia lokalne strefy 2 \n\rwokół źródeł emisji gazu o zasięgu : "_s +
            kelm::core::FormatujLiczbe(PromienLokalny(0.07)) +
            u"\n\rBrak stref zewnętrznych wokół otworów \n\rprowadzących z pomieszczenia na zewnątrz"_s);
    // Rz is filled even though this text reports no outer zones, and it is not the radius printed
    // above: about 0.71 against 0.409.
    EXPECT_NEAR(*s.Rz, 38.4 * std::pow(c, 0.55), 1e-12);

    // A small room: the ventilation decides.
    p.Wys = 1;
    // From here p is changed step by step and each call relies on the fields set before it, so the
    // order of the blocks matters.
    s = StrefyZamkniete(p);
    EXPECT_TRUE(s.ZaMaloDanych) << "no openings given";
    p.WentMech = true;
    p.QWent = 1e6;
    s = StrefyZamkniete(p);
    ASSERT_TRUE(s.Tekst.has_value());
    EXPECT_TRUE(s.Tekst->startsWith(
        u"Wewnątrz pomieszczenia lokalne strefy 2 \n\rwokół źródeł emisji gazu o zasięgu :0"_s))
        << s.Tekst->toStdString();
    // A fan that is too weak does not settle the matter; the rule goes on to the openings, which
    // need FWent, IlSc and, for one wall, Hw.
    p.QWent = 1;
    s = StrefyZamkniete(p);
    EXPECT_TRUE(s.ZaMaloDanych) << "the fan is too small and there are no openings";
    p.FWent = 1000;
    p.IlSc = 1;
    s = StrefyZamkniete(p);
    EXPECT_TRUE(s.ZaMaloDanych) << "one wall needs the ventilators' height";
    p.Hw = 2;
    s = StrefyZamkniete(p);
    EXPECT_EQ(
        *s.Tekst,
        u"Całe pomieszczenie - strefa 2 \n\rBrak stref zewnętrznych wokół otworów prowadzących z pomieszczenia na zewnątrz"_s);
    // Only the opening area differs from the step above: 1000 keeps the room at zone 2, while
    // 0.001 makes it zone 1 with outer zones reaching Rz.
    p.FWent = 0.001;
    s = StrefyZamkniete(p);
    EXPECT_EQ(*s.Tekst,
              u"Całe pomieszczenie strefa 1 \n\rWokół otworów prowadzących z pomieszczenia na zewnątrz - "
              u"strefy 2 (zewnętrzne) o zasięgu : "_s +
                  kelm::core::FormatujLiczbe(*s.Rz));
    p.IlSc = 7;
    EXPECT_TRUE(StrefyZamkniete(p).ZaMaloDanych) << "walls outside 1 to 4 count as missing data";
}

TEST(ExplosionZones, PrintedMemoUsesTheWindowsFunctions) {
    DaneStrefOtwartych o{25.0, 0.1, 490.625, 0.07};
    // The first argument picks the part of the memo: 0 describes open spaces from o, 1 the closed
    // room from p.
    const QString t = OpisStrefWydruku(0, o, {});
    EXPECT_TRUE(t.contains(u"o promieniu: "_s + kelm::core::FormatujLiczbe(PromienKulisty(25, 0.1, 490.625)) +
                           u" [m] "_s))
        << t.toStdString();
    EXPECT_TRUE(t.contains(u"dolną część strefy zagrożenia wybuchem: "_s + kelm::core::FormatujLiczbe(4.375) +
                           u" [mm] "_s))
        << "the radius in metres, not 4375: " << t.toStdString();
    EXPECT_TRUE(t.contains(u"Połączenia rozłączne"_s));
    EXPECT_TRUE(t.contains(kelm::core::FormatujLiczbe(0.20387) + u" [m] "_s)) << "the window's middle piece";
    // One missing open-space value empties the whole memo, not just the paragraph that uses it.
    o.F.reset();
    EXPECT_TRUE(OpisStrefWydruku(0, o, {}).isEmpty());
    DanePomieszczenia p;
    p.PolRozl = 0;
    EXPECT_EQ(OpisStrefWydruku(1, o, p), u"Uwaga: \n\rPrzestrzenie zamknięte. Brak zagrożenia wybuchem"_s);
    p.PolRozl = 1;
    p.PrMax = 0.07;
    EXPECT_TRUE(OpisStrefWydruku(1, o, p).isEmpty()) << "missing room data: nothing";
}

// The hours are the weights: (0.2 * 3 + 0.6 * 1) / 4 = 0.3. Without any hours there is no divisor,
// so both functions return an empty optional, not 0.
TEST(ExplosionCard, FinalIndexIsTheTimeWeightedMean) {
    const auto w = ObliczKarteWybuchu({{0.2f, 3}, {0.6f, 1}});
    ASSERT_TRUE(w.has_value());
    EXPECT_FLOAT_EQ(w->PrawdKonc, 0.3f);
    EXPECT_FLOAT_EQ(w->SumCzasPrac, 4.0f);
    EXPECT_DOUBLE_EQ(*UdzialCzasu(3, 4), 0.75);
    EXPECT_DOUBLE_EQ(*UdzialCzasu(1, 4), 0.25);
    EXPECT_FALSE(ObliczKarteWybuchu({{0.2f, 0}, {0.6f, 0}}).has_value())
        << "all hours 0: the card keeps its values";
    EXPECT_FALSE(ObliczKarteWybuchu({}).has_value());
    EXPECT_FALSE(UdzialCzasu(1, 0).has_value());
}

} // namespace
