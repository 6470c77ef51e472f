// Ultraviolet and infrared measurements without windows: their texts byte for byte, the largest
// and stored multiples, the exposure time of a version-1 infrared measurement, and the four groups'
// ratings the entry panels pass, from tables of cases.

#include "factors/radiation/rules/uv_ir_measurement.h"
#include "support/summary_lines.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::radiation;

namespace {

// Only the version and the two value and limit pairs are set, eye before skin; the other fields
// keep the struct's defaults, so a case that needs an unrepeated exposure sets EkspPowt to false
// itself. uv1(9, 18, 45, 30) gives the multiples 9 / 18 = 0.5 and 45 / 30 = 1.5.
PomiarNadfioletu uv1(float Kon, float DopKon, float Eryt, float DopEryt) {
    PomiarNadfioletu p;
    p.Wersja = 1;
    p.WartZmNaprKon = Kon;
    p.WartDopNaprKon = DopKon;
    p.WartZmNaprEryt = Eryt;
    p.WartDopNaprEryt = DopEryt;
    return p;
}

// The face, hands and eyes share the limit L, and the 315 to 400 nm band has its own limit U. With
// the defaults, uv2(6, 3, 0, 2500) gives 0.2, 0.1, 0 and 0.25; against a quarter of each limit
// (7.5 and 2500) the same values give 0.8, 0.4, 0 and 1.
PomiarNadfioletu uv2(float Twarz, float Rece, float Oczy, float Pasmo, float L = 30, float U = 10000) {
    PomiarNadfioletu p;
    p.Wersja = 2;
    p.WartPorNaprSk_t = Twarz;
    p.WartPorNaprSk_r = Rece;
    p.WartPorNaprSk = Oczy;
    p.WartPorNaprUVA = Pasmo;
    p.WartDopNaprSk = L;
    p.WartDopNaprUVA = U;
    return p;
}

// Each value comes before its limit, eye then skin. The exposure times are left at their defaults,
// so a case that depends on the 60 s switch or on the deciding time has to set them after the
// call.
PomiarPodczerwieni ir1(float Oko, float DopOko, float Skora, float DopSkora) {
    PomiarPodczerwieni p;
    p.Wersja = 1;
    p.WartZmNaprOko = Oko;
    p.WartDopNapOko = DopOko;
    p.WartZmNaprSkora = Skora;
    p.WartDopNapSk = DopSkora;
    return p;
}

// Serves version 3 as well as version 2, through the first argument. Both arrays run retina,
// cornea, face skin, hand skin, the order of items a) to d) in the texts, so index 3 is the hands.
// An empty {} gives four zeros, which as limits mean that no limit is set.
PomiarPodczerwieni ir2(int Wersja, std::array<float, 4> Zm, std::array<float, 4> Dop) {
    PomiarPodczerwieni p;
    p.Wersja = qint16(Wersja);
    p.WartPorSiatkowki = Zm[0];
    p.WartPorRogowki = Zm[1];
    p.WartPorSkory = Zm[2];
    p.WartPorSkory_r = Zm[3];
    p.WartDopSiatkowki = Dop[0];
    p.WartDopRogowki = Dop[1];
    p.WartDopSkory = Dop[2];
    p.WartDopSkory_r = Dop[3];
    return p;
}

// Two details are easy to break here: report texts part their lines with a bare \r while the
// others use \r\n, and a multiple whose limit is 0 prints "0.00" while a zero value against a real
// limit prints "0".
TEST(UvIrTexts, ByteForByte) {
    const struct {
        const char* what;
        // The text is produced while the table is being built, so the loop below only compares
        // finished strings.
        QString text, expected;
    } cases[] = {
        {"UV 1 multiples 0.5 and 1.5", WynikKrotnNadfioletu(uv1(9, 18, 45, 30)),
         u"Koniunktywalne: (oko) 0.5\r\nErytemalne: (skóra) 1.5"_s},
        {"UV 1 values", WynikPomNadfioletu(uv1(9, 18, 45, 30)),
         u"Koniunktywalne: (oko) 9 J/m2\r\nErytemalne: (skóra) 45 J/m2"_s},
        {"UV 1 report text, a zero limit", WynikPomRapNadfioletu(uv1(9, 0, 45, 30)),
         u"Koniunktywalne: (oko)\rZm. - 9 J/m2\rDp. - 0 J/m2\rKr. - 0.00\rErytemalne: (skóra)\rZm. - 45 J/m2\r"
         u"Dp. - 30 J/m2\rKr. - 1.5"_s},
        {"UV 1 quantities", NazwaParamNadfioletu(uv1(0, 18, 0, 30)),
         u"Napromienienie koniunktywalne N [J/m2]\r\nNapromienienie erytemalne N [J/m2]"_s},
        {"UV 2 limits with the pregnant women's quarter", WynikNDSNadfioletu(uv2(6, 3, 0, 2500)),
         u"a) Napromienienie skuteczne - twarz 30 J/m2\r\n    Kc. 7.5 J/m2\r\n"
         u"b) Napromienienie skuteczne - ręce 30 J/m2\r\n    Kc. 7.5 J/m2\r\n"
         u"c) Napromienienie skuteczne - oczy 30 J/m2\r\n    Kc. 7.5 J/m2\r\n"
         u"d) Napromienienie pasmem 315 ÷ 400 nm 10000 J/m2\r\n    Kc. 2500 J/m2"_s},
        {"UV 2 multiples m 0.25, mc 1", WynikKrotnNadfioletu(uv2(6, 3, 0, 2500)),
         u"a) Napromienienie skuteczne - twarz: 0.2\r\n    Kc: 0.8\r\n"
         u"b) Napromienienie skuteczne - ręce: 0.1\r\n    Kc: 0.4\r\n"
         u"c) Napromienienie skuteczne - oczy: 0\r\n    Kc: 0\r\n"
         u"d) Napromienienie pasmem 315 ÷ 400 nm: 0.25\r\n    Kc: 1"_s},
        {"UV 2 report text, band limit 0", WynikPomRapNadfioletu(uv2(6, 0, 0, 5, 30, 0)),
         u"a) Napromienienie skuteczne - twarz: \r   Zm. - 6 J/m2\r   Dp. - 30 J/m2\r    Kc. - 7.5 J/m2\r"
         u"   Kr. - 0.2\r    Kc. - 0.8\r"
         u"b) Napromienienie skuteczne - ręce: \r   Zm. - 0 J/m2\r   Dp. - 30 J/m2\r    Kc. - 7.5 J/m2\r"
         u"   Kr. - 0\r    Kc. - 0\r"
         u"c) Napromienienie skuteczne - oczy: \r   Zm. - 0 J/m2\r   Dp. - 30 J/m2\r    Kc. - 7.5 J/m2\r"
         u"   Kr. - 0\r    Kc. - 0\r"
         u"d) Napromienienie pasmem 315 ÷ 400 nm\r   Zm. - 5 J/m2\r   Dp. - 0 J/m2\r    Kc. - 0 J/m2\r"
         u"   Kr. - 0.00\r    Kc. - 0.00"_s},
        {"IR 1 at 60 s an instantaneous value", WynikPomRapPodczerwieni([] {
             // The times are set on a copy because ir1 does not take them. 60 s and 61 s sit on
             // the two sides of the switch, so one text shows both the instantaneous and the
             // average wording; the eye's multiple is 100 / 200 = 0.5.
             auto p = ir1(100, 200, 0, 700);
             p.CzasEkspOko = 60;
             p.CzasEkspSkora = 61;
             return p;
         }()),
         u"Oko:\rwartość chwilowa\r(czas eksp. < 60 s)\rOko:\rZm. - 100 W/m^2\rDp. - 200 W/m^2\rKr. - 0.5\r"
         u"Skóra:\rwartość średnia\r(czas eksp. > 60 s)\rZm. - 0 W/m^2\rDp. - 700 W/m^2\rKr. - 0"_s},
        {"IR 2 hands 0.75", WynikKrotnPodczerwieni(ir2(2, {0, 0, 0, 1500}, {0, 100, 1000, 2000})),
         u"a) Zagrożenie termiczne siatkówki:\r\n   Kr. - 0.00\r\n"
         u"b) Zagrożenie termiczne rogówki i soczewki:\r\n   Kr. - 0\r\n"
         u"c) Zagrożenie termiczne skóry twarzy:\r\n   Kr. - 0\r\n"
         u"d) Zagrożenie termiczne skóry rąk:\r\n   Kr. - 0.75"_s},
        {"IR 3 values", WynikPomPodczerwieni(ir2(3, {2, 3, 4, 5}, {1, 1, 1, 1})),
         u"a) Zagrożenie termiczne siatkówki:\r\n   Zm. - 2 W*m^-2*sr^-1\r\n"
         u"b) Zagrożenie termiczne rogówki i soczewki:\r\n   Zm. - 3 W/m^2\r\n"
         u"c) Zagrożenie termiczne skóry twarzy:\r\n   Zm. - 4 J/m^2\r\n"
         u"d) Zagrożenie termiczne skóry rąk:\r\n   Zm. - 5 J/m^2"_s},
        {"IR 2 report text", WynikPomRapPodczerwieni(ir2(2, {1, 0, 0, 1500}, {2, 0, 0, 2000})),
         u"a)   Zm. - 1 W*cm^-2*sr^-1\r   Dp. - 2 W*cm^-2*sr^-1\r   Kr. - 0.5\r"
         u"b)   Zm. - 0 W/m^2\r   Dp. - 0 W/m^2\r   Kr. - 0.00\r"
         u"c)   Zm. - 0 J/m^2\r   Dp. - 0 J/m^2\r   Kr. - 0.00\r"
         u"d)   Zm. - 1500 J/m^2\r   Dp. - 2000 J/m^2\r   Kr. - 0.75"_s},
        {"IR 2 quantities", NazwaParamPodczerwieni(ir2(2, {}, {})),
         u"a) Skuteczna luminancja energetyczna Ls [W*cm^-2*sr^-1]\r\nb) Natężenie napromienienia Ec [W/m^2]\r\n"
         u"c) Napromienienie Nc [J/m^2] \r\nd) Napromienienie Nc [J/m^2]"_s},
        {"IR 3 quantities", NazwaParamPodczerwieni(ir2(3, {}, {})),
         u"a) Skuteczna luminancja energetyczna Lr [W*m^-2*sr^-1] \r\nb) Natężenie napromienienia Eir [W/m^2]\r\n"
         u"c) Napromienienie Hskóra [J/m^2]\r\nd) Napromienienie Hskóra [J/m^2]"_s},
        {"IR 1 title over 60 s", WynikTytulPodczerwieni([] {
             // Only the eye's time is raised above 60 s. The skin keeps its default time, and the
             // title still becomes the average value.
             auto p = ir1(0, 150, 0, 700);
             p.CzasEkspOko = 61;
             return p;
         }()),
         u"wartość średnia"_s},
        {"IR 2 title", WynikTytulPodczerwieni(ir2(2, {}, {})), u"wartość maksymalna"_s},
    };
    // Blanks inside the literals count too: item c) of the version 2 quantities ends with a space
    // before its line end and item d) does not.
    for (const auto& c : cases) EXPECT_EQ(c.text, c.expected) << c.what;
}

// The summary texts lay their "$" blocks out side by side.
TEST(UvIrTexts, SummaryBlocksStandSideBySide) {
    // left and right are the headings of two neighbouring blocks, which must meet on one line in
    // this order.
    const struct {
        const char* what;
        QString text, left, right;
    } cases[] = {
        {"UV 1", ZbWynikPomRapNadfioletu(uv1(9, 18, 45, 30)), u"Koniunktywalne: (oko)"_s, u"Erytemalne: (skóra)"_s},
        {"UV 2", ZbWynikPomRapNadfioletu(uv2(6, 3, 0, 2500)), u"a) Napromienienie skuteczne - twarz:"_s,
         u"b) Napromienienie skuteczne - ręce:"_s},
        {"IR 1", ZbWynikPomRapPodczerwieni(ir1(1, 2, 3, 4)), u"wartość chwilowa"_s, u"Zm. - 1 W/m^2"_s},
        {"IR 3", ZbWynikPomRapPodczerwieni(ir2(3, {1, 2, 3, 4}, {2, 2, 2, 0})),
         u"a) Zagrożenie termiczne siatkówki:"_s, u"b) Zagrożenie termiczne rogówki i soczewki:"_s},
    };
    for (const auto& c : cases) {
        // The "$" only marks where blocks part, so none may be left once they are laid out.
        EXPECT_FALSE(c.text.contains(u'$')) << c.what;
        bool obok = false;
        // Both contains() checks are needed before the positions are compared: indexOf gives -1
        // for a missing heading, and -1 would pass as standing to the left. One matching line is
        // enough to set the flag.
        for (const QString& l : c.text.split(u"\r\n"_s))
            obok = obok || (l.contains(c.left) && l.contains(c.right) && l.indexOf(c.left) < l.indexOf(c.right));
        EXPECT_TRUE(obok) << c.what << "\n" << c.text.toStdString();
    }
    // Every line of the result reaches the summary, the last one included.
    EXPECT_TRUE(kelm::test::everyLineLaidOut(WynikPomRapNadfioletu(uv1(9, 18, 45, 30)),
                                             ZbWynikPomRapNadfioletu(uv1(9, 18, 45, 30))));
    // Version 2 adds the pregnant women's lines, so its blocks are longer than those of version 1
    // and are checked separately.
    EXPECT_TRUE(kelm::test::everyLineLaidOut(WynikPomRapNadfioletu(uv2(6, 3, 0, 2500)),
                                             ZbWynikPomRapNadfioletu(uv2(6, 3, 0, 2500))));
    EXPECT_TRUE(kelm::test::everyLineLaidOut(WynikPomRapPodczerwieni(ir1(1, 2, 3, 4)),
                                             ZbWynikPomRapPodczerwieni(ir1(1, 2, 3, 4))));
    // A last quantity without a limit ends its text without a line end, its multiple printed all the same.
    const QString ir3 = ZbWynikPomRapPodczerwieni(ir2(3, {1, 2, 3, 4}, {2, 2, 2, 0}));
    // Index 8 is the ninth line, so the layout must have at least nine. The hands have the value 4
    // and the limit 0, hence "0.00" rather than a quotient.
    EXPECT_TRUE(ir3.split(u"\r\n"_s).at(8).contains(u"Kr. - 0.00"_s)) << ir3.toStdString();
}

// Compares the largest multiple, asked for directly, with the two sets of four that are stored per
// measurement. The third place in a set follows the pregnant women's limit: for uv2(6, 3, 0, 2500)
// it holds 2500 / 2500 = 1 while the other three hold 2500 / 10000 = 0.25.
TEST(UvIrMultiples, LargestAndStored) {
    using kelm::core::KrotnosciPomiaru;
    const struct {
        const char* what;
        // The second argument of MaksKrotnNadfioletu selects the limits: 0 the full ones, 1 the
        // pregnant women's. Version 1 gives 1.5 either way, since its limits are not quartered.
        float maks, maksCiezarne;
        // The first set holds the largest multiple and the second that of the chosen quantity.
        // They part in the IR 2 case: the hands give 1500 / 2000 = 0.75, but the retina is chosen
        // with 1 / 5 = 0.2.
        KrotnosciPomiaru stored, expected;
        float expMaks, expMaksCiezarne;
    } cases[] = {
        {"UV 1: 0.5 and 1.5", MaksKrotnNadfioletu(uv1(9, 18, 45, 30), 0), MaksKrotnNadfioletu(uv1(9, 18, 45, 30), 1),
         KrotnosciNadfioletu(uv1(9, 18, 45, 30)), {{1.5f, 1.5f, 1.5f, 1.5f}, {1.5f, 1.5f, 1.5f, 1.5f}}, 1.5f, 1.5f},
        {"UV 2: m 0.25, mc 1", MaksKrotnNadfioletu(uv2(6, 3, 0, 2500), 0), MaksKrotnNadfioletu(uv2(6, 3, 0, 2500), 1),
         KrotnosciNadfioletu(uv2(6, 3, 0, 2500)), {{0.25f, 0.25f, 1, 0.25f}, {0.25f, 0.25f, 1, 0.25f}}, 0.25f, 1},
        {"UV 2: a zero band limit counts 0", MaksKrotnNadfioletu(uv2(0, 0, 0, 5, 30, 0), 1), 0,
         KrotnosciNadfioletu(uv2(0, 0, 0, 5, 30, 0)), {}, 0, 0},
        {"IR 1: eye chosen", MaksKrotnPodczerwieni(ir1(100, 200, 350, 700)), 0,
         KrotnosciPodczerwieni(ir1(100, 200, 175, 700)), {{0.5f, 0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f, 0.5f}}, 0.5f, 0},
        {"IR 2: hands 0.75, retina chosen", MaksKrotnPodczerwieni(ir2(2, {1, 0, 0, 1500}, {5, 100, 1000, 2000})), 0,
         KrotnosciPodczerwieni(ir2(2, {1, 0, 0, 1500}, {5, 100, 1000, 2000})),
         {{0.75f, 0.75f, 0.75f, 0.75f}, {0.2f, 0.2f, 0.2f, 0.2f}}, 0.75f, 0},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(c.maks, c.expMaks) << c.what;
        // The infrared rows carry a literal 0 here, because MaksKrotnPodczerwieni is called
        // without a choice of limits.
        EXPECT_FLOAT_EQ(c.maksCiezarne, c.expMaksCiezarne) << c.what;
        EXPECT_EQ(c.stored, c.expected) << c.what;
    }
}

// In version 1 the eye and the skin have separate times, and the one with the larger multiple
// supplies CzasEksp. A tie, 40 / 100 on both sides, goes to the skin.
TEST(UvIrMultiples, VersionOneTimeOfTheDecidingExposure) {
    const struct {
        const char* what;
        PomiarPodczerwieni p;
        float czas;
    } cases[] = {
        {"equal multiples: the skin's time", ir1(40, 100, 40, 100), 7},
        {"the eye's larger multiple: its time", ir1(50, 100, 40, 100), 3},
        {"the skin's larger multiple", ir1(10, 100, 40, 100), 7},
    };
    // Taken by value because the table is const and UstawCzasEkspV1 writes into the measurement it
    // is given.
    for (auto c : cases) {
        // The two times differ, so the result tells which exposure was taken.
        c.p.CzasEkspOko = 3;
        c.p.CzasEkspSkora = 7;
        UstawCzasEkspV1(c.p);
        EXPECT_FLOAT_EQ(c.p.CzasEksp, c.czas) << c.what;
    }
    PomiarPodczerwieni v2 = ir2(2, {}, {});
    // The value is set beforehand to show that the call leaves it alone; a version 2 measurement
    // has one time for the four quantities.
    v2.CzasEksp = 5;
    UstawCzasEkspV1(v2);
    EXPECT_FLOAT_EQ(v2.CzasEksp, 5) << "versions 2 and 3 keep their time";
}

// Old rules give ratings such as 10 to 40, and the rules from 2005-05-06 give four-digit codes. A
// limit of 0 does not count as exceeded under either: four values of 1 against zero limits rate 10
// in 2004 and 1024 in 2012.
TEST(UvIrRatings, GroupsByVersionDateAndPreviousMeasurement) {
    using kelm::core::OcenyGrup;
    // One date on each side of 2005-05-06, so the same measurement can be rated under both sets of
    // rules.
    const QDate d2004(2004, 6, 1), d2012(2012, 6, 1);
    int pytania = 0;
    // Answers that the previous measurement does not pass, and counts how often it is asked. The
    // counter is captured by reference, so it must outlive the calls made while the table is
    // built.
    const TSprawdzPoprzPomiar nie = [&pytania](const QString&, int) {
        ++pytania;
        return false;
    };
    // With this answer a group moves from 1024 to 1099. Ultraviolet takes two such checks, and
    // passing only the first lifts the first two groups but leaves the third at 1024.
    const TSprawdzPoprzPomiar tak = [](const QString&, int) { return true; };
    // 20 is over the limit 18 of a repeated exposure but under 30, so the rating falls from 30 to
    // 10.
    PomiarNadfioletu niepowt = uv1(20, 30, 0, 30);
    niepowt.EkspPowt = false;
    const struct {
        const char* what;
        // The third group is held to the quarter limit of version 2. A face value of 10 against 30
        // leaves the first two at 10, but 10 / 7.5 = 1.33 puts the third at 40; with 7 it is 7 /
        // 7.5 = 0.93 and the rating 20.
        OcenyGrup oceny, expected;
    } cases[] = {
        {"UV 1: 20 of 18 (repeated)", OcenyNadfioletu(uv1(20, 18, 0, 30), d2004, false, nie, nie), {30, 30, 30, 30}},
        {"UV 1: 20 of 30 (not repeated)", OcenyNadfioletu(niepowt, d2012, false, nie, nie), {10, 10, 10, 30}},
        {"UV 2 before 2005-05-06: face 10 of 30", OcenyNadfioletu(uv2(10, 0, 0, 0), d2004, false, nie, nie),
         {10, 10, 40, 40}},
        {"UV 2 before 2005-05-06: face 7 of 30", OcenyNadfioletu(uv2(7, 0, 0, 0), d2004, false, nie, nie),
         {10, 10, 20, 40}},
        {"UV 2 in 2012, all 0, check False", OcenyNadfioletu(uv2(0, 0, 0, 0), d2012, false, nie, nie),
         {1024, 1024, 1024, 4012}},
        {"UV 2 in 2012, all 0, adults pass", OcenyNadfioletu(uv2(0, 0, 0, 0), d2012, false, tak, nie),
         {1099, 1099, 1024, 4012}},
        {"UV 2 in 2012, face over the quarter", OcenyNadfioletu(uv2(10, 0, 0, 0), d2012, false, nie, nie),
         {1024, 1024, 3012, 4012}},
        {"IR 1 E = 0.8 L", OcenyPodczerwieni(ir1(80, 100, 0, 700), d2004, false, nie), {10, 10, 10, 40}},
        {"IR 1 E = L", OcenyPodczerwieni(ir1(100, 100, 0, 700), d2004, false, nie), {20, 20, 20, 40}},
        {"IR 1 E above L", OcenyPodczerwieni(ir1(101, 100, 0, 700), d2004, false, nie), {30, 30, 30, 40}},
        {"IR 1 under the rules from 2005: codes", OcenyPodczerwieni(ir1(0, 1200, 0, 5600), d2012, false, nie),
         {1024, 1024, 1024, 4012}},
        {"IR 2 zero limits, old rules", OcenyPodczerwieni(ir2(2, {1, 1, 1, 1}, {}), d2004, false, nie),
         {10, 10, 10, 40}},
        {"IR 2 zero limits, new rules", OcenyPodczerwieni(ir2(2, {1, 1, 1, 1}, {}), d2012, false, nie),
         {1024, 1024, 1024, 4012}},
        {"IR 3 all pass the check", OcenyPodczerwieni(ir2(3, {0, 0, 0, 0}, {1, 1, 1, 1}), d2012, false, tak),
         {1099, 1099, 1099, 4012}},
        {"IR 3 retina over", OcenyPodczerwieni(ir2(3, {2, 0, 0, 0}, {1, 1, 1, 1}), d2012, false, nie),
         {3012, 3012, 3012, 4012}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.oceny, c.expected) << c.what;
    // The ratings were worked out when the table was built, so the counter is final here. Without
    // this check, code that ignored the callback could still return the 1024 rows.
    EXPECT_GT(pytania, 0);
}

} // namespace
