// Ionizing radiation rated by risk points: device and substance points, the activity class by the
// isotope group, the levels and the code the session window gets, the card's combined class of
// substances of different groups, and the lettered texts of a measurement.

#include "factors/radiation/rules/ionizing_points.h"

#include "support/printers.h"

#include <gtest/gtest.h>

using namespace kelm::radiation;
using namespace Qt::StringLiterals;

TEST(IonizingPoints, DevicePointsAndLevel) {
    const struct {
        int emax, imax, blokada, punkty, poziom;
    } cases[] = {
        {-1, -1, -1, 0, 10}, // a new measurement: no device, nothing chosen
        {2, 2, 1, 5, 20},    // ">= 70 oraz < 200 keV", ">= 150 oraz < 500 mA", "Pełna osłonność"
        {3, 3, 1, 7, 30},
        {2, 2, 0, 4, 10},    // the last points of level 10
        {3, 2, 1, 6, 20},    // 6: the admissible points still level 20
        {3, 3, 3, 9, 30},
    };
    for (const auto& c : cases) {
        const int p = PunktyUrzadzenia(c.emax, c.imax, c.blokada);
        EXPECT_EQ(p, c.punkty) << c.emax << c.imax << c.blokada;
        EXPECT_EQ(PoziomUrzadzenia(p), c.poziom) << p;
    }
}

TEST(IonizingPoints, ActivityClassByGroupWithTheThresholdInTheHigherClass) {
    const struct {
        int grupa;
        double aktyw;
        int klasa;
    } cases[] = {
        {0, 1, 2},          // group 1 at exactly 1 MBq
        {1, 1, 1},          // group 2 at 1 MBq
        {3, 99.9, 0},       // group 4 just below 100
        {0, 0.0999, 0},     {0, 0.1, 1},   {0, 999.9, 2}, {0, 1000, 3},
        {2, 100000, 3},     {2, 99999, 2}, {3, 1e6, 3},   {3, 100, 1},
        {-1, 5000, 0},      // no group chosen
        {0, double(0.1f), 1}, // the single-precision activity of a stored row
    };
    for (const auto& c : cases)
        EXPECT_EQ(KlasaAktywnosci(c.grupa, c.aktyw), c.klasa) << c.grupa << " " << c.aktyw;
}

TEST(IonizingPoints, SubstancePointsLevelsAndTheCodeSent) {
    EXPECT_EQ(PunktySubstancji(3, {3, 3, 3, 3, 3, 3}), 21);
    EXPECT_EQ(PunktySubstancji(0, {-1, -1, -1, -1, -1, -1}), 0);
    EXPECT_EQ(PunktySubstancji(2, {3, 3, 3, 3, 3, 1}), 18);
    const struct {
        int p, s, kod;
    } cases[] = {
        {0, 0, 1099},   // nothing described: never below level 10
        {0, 21, 3099},  // 21 substance points
        {0, 18, 2099},  // 18: level 20
        {0, 14, 1099},  {0, 15, 2099}, {0, 19, 3099},
        {5, 18, 2099},  // equal codes: that code
        {7, 0, 3099},   // the device's level is the larger
    };
    for (const auto& c : cases)
        EXPECT_EQ(KodOcenyPomiaruJon(c.p, c.s), c.kod) << c.p << "/" << c.s;
}

TEST(IonizingPoints, SubstancesOfDifferentGroupsTakeOneCombinedClass) {
    // Groups 1 (0.5 MBq, class 1) and 3 (60 MBq, class 1): C = 0.5 + 0.6 = 1.1, class 2 in both
    // rows, each row's points moved by the difference to its own class.
    QList<ZrodloJon> z{{1, 7, -1, 0, -1}, {2, 10, 0, 0.5, 1}, {2, 12, 2, 60, 1}};
    ASSERT_TRUE(PolaczSubstancje(z));
    EXPECT_EQ(z[0].WartRyzyka, 7) << "a device is not touched";
    EXPECT_EQ(z[1].AktywPrzedz, 2);
    EXPECT_EQ(z[1].WartRyzyka, 11);
    EXPECT_EQ(z[2].AktywPrzedz, 2);
    EXPECT_EQ(z[2].WartRyzyka, 13);

    // Two substances of one group keep the class of their own activity.
    QList<ZrodloJon> jednaGrupa{{2, 10, 1, 5, 1}, {2, 11, 1, 8, 1}};
    EXPECT_FALSE(PolaczSubstancje(jednaGrupa));
    EXPECT_EQ(jednaGrupa[0].WartRyzyka, 10);
    QList<ZrodloJon> bezSubstancji{{1, 5, -1, 0, -1}};
    EXPECT_FALSE(PolaczSubstancje(bezSubstancji));

    const struct {
        double c;
        int klasa;
    } klasy[] = {{0.0999, 0}, {0.1, 1}, {0.99, 1}, {1.1, 2}, {999, 2}, {1000, 3}};
    for (const auto& k : klasy)
        EXPECT_EQ(KlasaAktywnosciLacznej(k.c), k.klasa) << k.c;
}

TEST(IonizingPoints, LetteredTexts) {
    const WynikJon oba{u"RTG"_s, 5, u"Co-60"_s, 12, 1};
    EXPECT_EQ(WynikPomJon(oba), u"a) 5\r\nb) 12\r\nc) TAK\r\n"_s);
    EXPECT_EQ(WynikNDSJon(oba), u"a) 6\r\nb) 18\r\n"_s);
    EXPECT_EQ(WynikTytulJon(oba), u" Wartość ryzyka od urządzenia \r\n -  Wartość ryzyka od substancji\r\n -  "
                                  u"Przekroczenie dawki u pracowników\r\n"_s);
    EXPECT_EQ(NazwaParamJon(oba), u"a)  Wartość ryzyka od urządzenia\r\nb)  Wartość ryzyka od substancji\r\nc)  "
                                  u"Przekroczenie dawki u pracowników\r\n"_s);
    EXPECT_EQ(WynikPomRapJon(oba), u"a) Wyl. 5\r\n   Dop. 6\r\nb) Wyl. 12\r\n   Dop. 18\r\nc) TAK\r\n"_s);

    const WynikJon substancja{QString(), 0, u"Cs-137"_s, 16, 0};
    EXPECT_EQ(WynikPomJon(substancja), u"a) 16\r\nb) NIE\r\n"_s);
    EXPECT_EQ(WynikTytulJon(substancja),
              u" Wartość ryzyka od substancji\r\n -  Przekroczenie dawki u pracowników\r\n"_s);

    const WynikJon urzadzenie{u"RTG"_s, 3, QString(), 0, 0};
    EXPECT_EQ(NazwaParamJon(urzadzenie),
              u"a)  Wartość ryzyka od urządzenia\r\nb)  Przekroczenie dawki u pracowników\r\n"_s);

    const WynikJon nic{};
    EXPECT_EQ(NazwaParamJon(nic), u"a)  Przekroczenie dawki u pracowników\r\n"_s);
    EXPECT_EQ(WynikNDSJon(nic), u"a) "_s);
    EXPECT_EQ(WynikTytulJon(nic), u" Przekroczenie dawki u pracowników\r\n"_s);

    // The summary text: the blocks side by side.
    const QString zb = ZbWynikPomRapJon(oba);
    EXPECT_TRUE(zb.startsWith(u"a) Wyl. 5"_s)) << zb.toStdString();
    EXPECT_TRUE(zb.contains(u"b) Wyl. 12"_s)) << zb.toStdString();
    EXPECT_FALSE(zb.contains(u'$')) << zb.toStdString();
    EXPECT_EQ(KrotnoscJon(oba), 12.f);
}

TEST(IonizingPoints, ItemTexts) {
    EXPECT_EQ(TekstWyboruJon(ListaJon::Imax, -1), QString());
    EXPECT_EQ(TekstWyboruJon(ListaJon::Imax, 1), u">= 5 oraz < 150 mA"_s);
    EXPECT_EQ(TekstWyboruJon(ListaJon::MaxZasiegPrmBeta, 3), u">=  4 m"_s);
    EXPECT_EQ(TekstWyboruJon(ListaJon::Grupa, 4), QString());
    for (int l = 0; l <= int(ListaJon::MaxZasiegPrmBeta); ++l)
        EXPECT_EQ(PozycjeJon(ListaJon(l)).size(), 4) << l;
}
