#include "factors/vibration_lighting/rules/lighting_ratings.h"

#include "support/printers.h"

#include <gtest/gtest.h>

using namespace kelm::lighting;
using namespace Qt::Literals::StringLiterals;

TEST(LightingRatings, IlluminanceVersion1RatesTheShownMultiple) {
    const struct {
        double e, dop;
        QString krotn;
        int kod;
    } cases[] = {
        {398, 500, u"0.8"_s, 10}, // 0.796 is shown as 0.8
        {397, 500, u"0.79"_s, 20},
        {500, 500, u"1"_s, 10},
        {300, 0, u"0"_s, 20}, // no requirement: "0", which is below 0.8
    };
    for (const auto& c : cases)
        EXPECT_EQ((OcenaProsta{c.krotn, c.kod}), OcenNatezenieV1(c.e, c.dop)) << c.e;
}

TEST(LightingRatings, IlluminanceVersion2) {
    const struct {
        PanelNatezeniaV2 p;
        QString kT, kO;
        double k;
        bool otoczenie;
        int kod;
        bool zaliczona;
    } cases[] = {
        // Task 500/500, surroundings 200/300: kO 0.67 below kT 1 is rated.
        {{500, 500, 200, 300}, u"1"_s, u"0.67"_s, 0.67, true, 20, true},
        // Task not measured: the surroundings' 0.9 is rated.
        {{0, 500, 270, 300}, u"0"_s, u"0.9"_s, 0.9, true, 10, true},
        // Both 0: code 10.
        {{0, 500, 0, 300}, u"0"_s, u"0"_s, 0, true, 10, true},
        // The surroundings above the task keep the task.
        {{350, 500, 290, 300}, u"0.7"_s, u"0.97"_s, 0.7, false, 20, true},
        // Requirement 250: no surroundings requirement, only the task is rated, nothing checked.
        {{40, 250, 10, 0, 100, true}, u"0.16"_s, u"0"_s, 0.16, false, 30, true},
        // 410 lx of 500 with 20 lx: u 0.04, classes of 0.82, 0.86, 0.78 differ.
        {{410, 500, 0, 300, 20, true}, u"0.82"_s, u"0"_s, 0.82, false, 10, false},
        // The same with the option off passes.
        {{410, 500, 0, 300, 20, false}, u"0.82"_s, u"0"_s, 0.82, false, 10, true},
        {{450, 500, 0, 300, 20, true}, u"0.9"_s, u"0"_s, 0.9, false, 10, true},
        // The uncertainty of the surroundings is taken against their requirement.
        {{500, 500, 57, 300, 6, true}, u"1"_s, u"0.19"_s, 0.19, true, 30, false},
    };
    for (const auto& c : cases) {
        const OcenaNatezeniaV2 w = OcenNatezenieV2(c.p);
        EXPECT_EQ(c.kT, w.KrotnoscZadania) << c.p.OswNatz;
        EXPECT_EQ(c.kO, w.KrotnoscOtoczenia) << c.p.OswNatz;
        EXPECT_DOUBLE_EQ(c.k, w.Krotnosc) << c.p.OswNatz;
        EXPECT_EQ(c.otoczenie, w.Otoczenie) << c.p.OswNatz;
        EXPECT_EQ(c.kod, w.Kod) << c.p.OswNatz;
        EXPECT_EQ(c.zaliczona, w.Zaliczona) << c.p.OswNatz;
    }
    // Darkness with a requirement (k = 0) is small, as the class rule has it.
    EXPECT_EQ(10, KlasaNatezeniaV2(0));
    EXPECT_EQ(30, KlasaNatezeniaV2(0.19));
    EXPECT_EQ(20, KlasaNatezeniaV2(0.2));
    EXPECT_EQ(20, KlasaNatezeniaV2(0.79));
    EXPECT_EQ(10, KlasaNatezeniaV2(0.8));
}

TEST(LightingRatings, Uniformity) {
    EXPECT_EQ((OcenaProsta{u"1"_s, 20}), OcenRownomiernoscV1(0.4, DajWartDopRown(0))); // needs above 1
    EXPECT_EQ((OcenaProsta{u"1.1"_s, 10}), OcenRownomiernoscV1(0.44, DajWartDopRown(0)));
    EXPECT_EQ((OcenaProsta{u"0.92"_s, 20}), OcenRownomiernoscV1(0.6, DajWartDopRown(1)));

    const struct {
        PanelRownomiernosciV2 p;
        double x, prog;
        int kod;
        bool zaliczona;
    } cases[] = {
        // 0.45 and 0: against 0.5, code 20.
        {{0.45, 0.7, 0, 0.5}, 0.45, 0.5, 20, true},
        // 0.6 and 0.35: 1.2 > 0.875, the surroundings against 0.4, code 20.
        {{0.6, 0.7, 0.35, 0.5}, 0.35, 0.4, 20, true},
        {{0.15, 0.7, 0, 0.5}, 0.15, 0.5, 30, true},
        // Shown below its required 0.7 but rated against 0.5: code 10.
        {{0.55, 0.7, 0, 0.5}, 0.55, 0.5, 10, true},
        {{0, 0.7, 0.3, 0.5}, 0.3, 0.4, 20, true},
        {{0, 0.7, 0, 0.5}, 0, 0.5, 10, true},
        // The uncertainty in uniformity units: 0.52 +- 0.05 crosses 0.5.
        {{0.52, 0.7, 0, 0.5, 0.05, true}, 0.52, 0.5, 10, false},
        {{0.52, 0.7, 0, 0.5, 0.01, true}, 0.52, 0.5, 10, true},
    };
    for (const auto& c : cases) {
        const OcenaRownomiernosciV2 w = OcenRownomiernoscV2(c.p);
        EXPECT_DOUBLE_EQ(c.x, w.Wartosc) << c.p.OswRown << " " << c.p.OswRownOt;
        EXPECT_DOUBLE_EQ(c.prog, w.Prog) << c.p.OswRown << " " << c.p.OswRownOt;
        EXPECT_EQ(c.kod, w.Kod) << c.p.OswRown << " " << c.p.OswRownOt;
        EXPECT_EQ(c.zaliczona, w.Zaliczona) << c.p.OswRown << " " << c.p.OswRownOt;
    }
    const OcenaRownomiernosciV2 w = OcenRownomiernoscV2({0.6, 0.7, 0.35, 0.5});
    EXPECT_EQ(u"0.86"_s, w.KrotnoscZadania);
    EXPECT_EQ(u"0.7"_s, w.KrotnoscOtoczenia);
}

TEST(LightingRatings, Glare) {
    EXPECT_EQ((OcenaProsta{u"1.5"_s, 10}), OcenOlsnienieV1(3000, 2000));
    EXPECT_EQ((OcenaProsta{u"1.55"_s, 20}), OcenOlsnienieV1(3100, 2000));
    EXPECT_EQ((OcenaProsta{u"5"_s, 20}), OcenOlsnienieV1(10000, 2000)); // never 30

    const struct {
        double l, u;
        bool cnp;
        QString krotn;
        int kod;
        bool zaliczona;
    } cases[] = {
        {500, 0, false, u"1"_s, 30, true},
        {50, 0, false, u"0.1"_s, 20, true},
        {49, 0, false, u"0.098"_s, 10, true},
        {480, 30, true, u"0.96"_s, 20, false},
        {300, 30, true, u"0.6"_s, 20, true},
        {480, 30, false, u"0.96"_s, 20, true},
        // 0.1 counts to the small class in the check: 0.08 .. 0.12 straddles it.
        {50, 10, true, u"0.1"_s, 20, false},
    };
    for (const auto& c : cases) {
        const OcenaOlsnieniaV2Wynik w = OcenOlsnienieV2(c.l, kLuminancjaGranicznaV2, c.u, c.cnp);
        EXPECT_EQ(c.krotn, w.Krotnosc) << c.l;
        EXPECT_EQ(c.kod, w.Kod) << c.l;
        EXPECT_EQ(c.zaliczona, w.Zaliczona) << c.l;
    }
    // A stored limit of 0 rates the multiple 0 instead of dividing.
    EXPECT_EQ(u"0"_s, OcenOlsnienieV2(480, 0, 30, true).Krotnosc);
    EXPECT_EQ(10, OcenOlsnienieV2(480, 0, 30, true).Kod);
}

TEST(LightingRatings, ColourRendering) {
    EXPECT_EQ((OcenaProsta{u"1"_s, 20}), OcenBarwyV1(70, DajWartDopRa(1)));
    EXPECT_EQ((OcenaProsta{u"1.01"_s, 10}), OcenBarwyV1(71, DajWartDopRa(1)));

    const struct {
        double ra, wym;
        QString krotn;
        int kod;
    } cases[] = {
        {65, 80, u"0.81"_s, 10}, {55, 80, u"0.69"_s, 20}, {60, 80, u"0.75"_s, 10}, {89, 90, u"0.99"_s, 20},
        {90, 90, u"1"_s, 10},    {19, 20, u"0.95"_s, 20}, {20, 20, u"1"_s, 10},
    };
    for (const auto& c : cases)
        EXPECT_EQ((OcenaProsta{c.krotn, c.kod}), OcenBarwyV2(c.ra, c.wym)) << c.ra << c.wym;
    EXPECT_EQ(std::nullopt, OcenBarwyV2(65, 0));
}

TEST(LightingRatings, FlickerEffects) {
    const struct {
        int kod;
        std::optional<int> poziom;
        QString tekst;
        WyborEfektu wybor;
    } cases[] = {
        {0, 20, u"Ryzyko średnie"_s, {0, 0}}, {1, 30, u"Ryzyko duże"_s, {0, 1}},
        {2, 10, u"Ryzyko małe"_s, {0, 2}},    {3, 20, u"Ryzyko średnie"_s, {1, 0}},
        {4, 10, u"Ryzyko małe"_s, {1, 1}},    {5, std::nullopt, {}, {0, -1}},
        {-1, std::nullopt, {}, {0, -1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.poziom, OcenaTetnienia(c.kod)) << c.kod;
        EXPECT_EQ(c.tekst, OpisOcenyTetnienia(c.kod)) << c.kod;
        EXPECT_EQ(c.wybor, WyborZEfektu(c.kod)) << c.kod;
        if (c.poziom) {
            EXPECT_EQ(c.kod, EfektZWyboru(c.wybor)) << c.kod;
        }
    }
    // A group without a choice leaves the stored effect.
    EXPECT_EQ(std::nullopt, EfektZWyboru({0, -1}));
    EXPECT_EQ(std::nullopt, EfektZWyboru({1, -1}));
    EXPECT_EQ(std::nullopt, EfektZWyboru({1, 2}));

    // A new version-2 measurement (effect 0) rates 20; choosing "Inna" with no effect chosen
    // selects "Postrzeganie migotania" (effect 3), 20.
    EXPECT_EQ(20, OcenaTetnienia(*EfektZWyboru(WyborZEfektu(0))));
    const WyborEfektu inna = WybierzRodzajMaszyny(1, -1, false);
    EXPECT_EQ((WyborEfektu{1, 0}), inna);
    EXPECT_EQ(20, OcenaTetnienia(*EfektZWyboru(inna)));
    // The panel leaves the rotating machines' group without a choice; the card selects its first.
    EXPECT_EQ((WyborEfektu{0, -1}), WybierzRodzajMaszyny(0, -1, false));
    EXPECT_EQ((WyborEfektu{0, 0}), WybierzRodzajMaszyny(0, -1, true));
    EXPECT_EQ((WyborEfektu{1, 1}), WybierzRodzajMaszyny(1, 1, true));
}

TEST(LightingRatings, UncertaintyOutcomeAndEntries) {
    const struct {
        bool aktywne, cnp, zKontrolki, ponow, zaliczona;
        SkutekNiepewnosci oczek;
    } cases[] = {
        {true, true, true, false, true, {0, false}}, {true, true, true, false, false, {1, true}},
        {true, true, false, true, false, {1, true}}, {true, true, false, false, false, {}},
        {false, true, true, true, false, {}},        {true, false, true, true, false, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.oczek,
                  SkutekSprawdzeniaNiepewnosci(c.aktywne, c.cnp, c.zKontrolki, c.ponow, c.zaliczona));
    EXPECT_EQ(
        u"Należy powtórzyć pomiary, stosując metodę o mniejszej niepewności,\n\rgdyż bezwzględna różnica "
        u"pomiędzy wartością zmierzoną parametru\n\ra wartością kryterialną jest mniejsza od niepewności."_s,
        KomunikatNiepewnosci());

    EXPECT_EQ(13, NiepewnoscCalkowita(u"12.2"_s));
    EXPECT_EQ(12, NiepewnoscCalkowita(u"12"_s));
    EXPECT_EQ(0, NiepewnoscCalkowita(u"0"_s));
    EXPECT_EQ(std::nullopt, NiepewnoscCalkowita(u"12,2"_s));
    EXPECT_EQ(std::nullopt, NiepewnoscCalkowita(QString()));
    EXPECT_EQ(u"Niepoprawny format danych w polu: Niepewność. Wymagana liczba całkowita"_s,
              KomunikatNiepewnoscCalkowita());
    // A uniformity uncertainty of 1.5 warns and is kept.
    EXPECT_EQ(1.5, NiepewnoscRownomiernosci(u"1.5"_s));
    EXPECT_EQ(std::nullopt, NiepewnoscRownomiernosci(u"x"_s));
    EXPECT_EQ(u" Zakres niepewności nie powinien przekroczyć: 1.00"_s, OstrzezenieZakresuNiepewnosciRown());
}
