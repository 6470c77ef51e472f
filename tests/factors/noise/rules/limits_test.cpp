/*
 * Checks the limits, in dB, that new noise records receive for their date and, for the onerous
 * kinds, their room type, and how stored thresholds and room types are refreshed later. The tests
 * that build a record from a date also check the Wersja chosen for it, because the version decides
 * which limits apply. Several dates sit on the two sides of a version change, so a boundary moved
 * by one day fails. The tests share no state, but the refresh functions change the record passed
 * in, so the order of calls within a test matters.
 */
#include "factors/noise/rules/limits.h"

#include "core/delphi.h"
#include "support/printers.h"
#include "support/test_values.h"

#include <gtest/gtest.h>

using namespace kelm::noise;
using kelm::test::d;
using namespace Qt::Literals::StringLiterals;

TEST(NoiseLimits, HarmfulNoiseNewMeasurement) {
    const DaneHalasFiz h = NowyHalasFiz(d(2010, 1, 1));
    EXPECT_EQ(4, h.Wersja);
    EXPECT_EQ(0, h.ZmPoz);
    // 85, 65, 80, 135, 115, 130, 110 dB in the column order of PHalF; thresholds 80 and 135.
    const float limity[] = {h.DopPoz, h.DopPozK, h.DopPozM, h.DopSzcz, h.DopMaks, h.DopSzczKM, h.DopMaksKM};
    const float oczekiwane[] = {85, 65, 80, 135, 115, 130, 110};
    // The limits are whole numbers that float holds exactly, so no tolerance is needed. The
    // printed index counts from 0: a failure at 3 means DopSzcz.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(oczekiwane[i], limity[i]) << i;
    EXPECT_EQ(80, h.ProgDzPoz);
    EXPECT_EQ(135, h.ProgDzSzcz);
    EXPECT_EQ(1, NowyHalasFiz(d(2001, 7, 22)).Wersja);
}

// The defaults apply to the pair, not to each field: correcting the fields one by one would turn
// {0, 130} into 80 and 130.
TEST(NoiseLimits, StoredActionThresholds) {
    const struct {
        float poz, szcz, oczekPoz, oczekSzcz;
    } cases[] = {
        {0, 0, 80, 135},  // both 0 read as 80 and 135
        {0, 130, 0, 130}, // only one of them 0 keeps that 0
        {78, 0, 78, 0},
        {82, 137, 82, 137},
    };
    for (const auto& c : cases) {
        DaneHalasFiz h;
        h.ProgDzPoz = c.poz;
        h.ProgDzSzcz = c.szcz;
        PoprawProgiHalasFiz(h);
        EXPECT_EQ(c.oczekPoz, h.ProgDzPoz);
        EXPECT_EQ(c.oczekSzcz, h.ProgDzSzcz);
    }
}

TEST(NoiseLimits, OnerousNoiseRoomTypes) {
    const struct {
        int typPom;
        float dopPoz;
    } cases[] = {{0, 75}, {1, 65}, {2, 55}};
    for (const auto& c : cases) {
        const DaneHalasUc u = NowyHalasUc(d(2012, 5, 1), c.typPom);
        EXPECT_EQ(c.dopPoz, u.DopPoz) << c.typPom;
        EXPECT_EQ(c.typPom, u.TypPom);
        EXPECT_EQ(3, u.Wersja);
        // Only DopPoz varies with the room type, so these four limits are constants here instead
        // of table columns.
        EXPECT_EQ(135, u.DopSzcz);
        EXPECT_EQ(115, u.DopMaks);
        EXPECT_EQ(130, u.DopSzczKM);
        EXPECT_EQ(110, u.DopMaksKM);
    }
    // The workstation's room type wins over the stored one; an unknown type leaves DopPoz.
    DaneHalasUc u = NowyHalasUc(d(2012, 5, 1), 0);
    UaktLimityHalasUc(u, 2);
    EXPECT_EQ(55, u.DopPoz);
    EXPECT_EQ(2, u.TypPom);
    // Type 7 is still stored in TypPom, so the record now holds it beside the 55 left by the
    // previous call with type 2.
    UaktLimityHalasUc(u, 7);
    EXPECT_EQ(55, u.DopPoz);
    EXPECT_EQ(7, u.TypPom);
}

TEST(NoiseLimits, RoomDescriptions) {
    EXPECT_TRUE(OpisPomieszczeniaHalasUc(0).startsWith(u"Kabiny bezpośredniego sterowania"_s));
    EXPECT_TRUE(OpisPomieszczeniaHalasUc(2).startsWith(u"Pomieszczenia : administracyjne ,"_s));
    EXPECT_TRUE(OpisPomieszczeniaInfraUc(1).startsWith(u"Pomieszczenia,administracyjne ,"_s));
    // The valid types are 0 to 2; 3 and -1 lie just outside each end.
    for (int typ : {3, -1}) {
        try {
            OpisPomieszczeniaHalasUc(typ);
            // Reached only if nothing was thrown; without it a normal return would pass unnoticed.
            ADD_FAILURE() << typ;
        } catch (const kelm::core::Exception& e) {
            EXPECT_EQ(u" Cos dziwnego - nie zaznaczono pomieszczenia dla czynnika halas!!"_s, e.Message());
        }
    }
    // The infrasound list ends earlier: type 2, valid for noise above, already throws here.
    EXPECT_THROW(OpisPomieszczeniaInfraUc(2), kelm::core::Exception);
}

TEST(NoiseLimits, HarmfulInfrasound) {
    const DaneHalasInfraFiz f = NowyHalasInfraFiz(d(2005, 3, 29));
    EXPECT_EQ(2, f.Wersja);
    EXPECT_EQ(3, NowyHalasInfraFiz(d(2005, 3, 30)).Wersja);
    // The last band is 5 dB stricter in each row: 105 against 110, 80 against 85 and 132 against
    // 137.
    const float dopPoz[] = {110, 110, 110, 105}, dopKM[] = {85, 85, 85, 80}, dopMaks[] = {137, 137, 137, 132};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(dopPoz[i], f.Pasma[i].DopPoz) << i;
        EXPECT_EQ(dopKM[i], f.Pasma[i].DopPozKM) << i;
        EXPECT_EQ(dopMaks[i], f.Pasma[i].DopMaks) << i;
    }
    // A version 2 record carries these overall limits as well as the band limits checked above.
    EXPECT_EQ(102, f.DopRPozG);
    EXPECT_EQ(86, f.DopRPGKM);
    EXPECT_EQ(145, f.DopSzcz);
    EXPECT_EQ(135, f.DopSzczKM);
}

TEST(NoiseLimits, OnerousInfrasoundByVersionAndRoom) {
    const struct {
        QDate data;
        int typPom;
        int wersja;
        float dopPoz4, dopPoz31, dopG8h, dopG8hKM, dopGTe;
    } cases[] = {
        {d(2001, 7, 22), 0, 1, 90, 85, 0, 0, 0},
        {d(2001, 7, 22), 1, 1, 85, 80, 0, 0, 0},
        {d(2005, 1, 1), 0, 0, 0, 0, 0, 0, 0}, // version 0: every level limit 0
        {d(2009, 7, 17), 1, 2, 0, 0, 102, 86, 86},
    };
    // The rows show which limits go together: version 1 fills the bands and leaves the G limits 0,
    // version 2 does the reverse.
    for (const auto& c : cases) {
        const DaneHalasInfraUc u = NowyHalasInfraUc(c.data, c.typPom);
        EXPECT_EQ(c.wersja, u.Wersja);
        EXPECT_EQ(c.typPom, u.RodzPomieszcz);
        EXPECT_EQ(c.dopPoz4, u.Pasma[0].DopPoz);
        EXPECT_EQ(c.dopPoz31, u.Pasma[3].DopPoz);
        EXPECT_EQ(c.dopG8h, u.DopRPozG8h);
        EXPECT_EQ(c.dopG8hKM, u.DopRPozG8hKM);
        EXPECT_EQ(c.dopGTe, u.DopRPozGTe);
        EXPECT_EQ(137, u.Pasma[0].DopMaks); // the maximum-level limits for every date
        EXPECT_EQ(132, u.Pasma[3].DopMaks);
    }
    // Refreshing a version-0 measurement sets the band limits of its room type.
    DaneHalasInfraUc u = NowyHalasInfraUc(d(2005, 1, 1), 1);
    // The room type comes from the record itself, here 1, so the bands go from 0 to 85 and 80, as
    // in a new version 1 record.
    UaktLimityHalasInfraUc(u);
    EXPECT_EQ(85, u.Pasma[0].DopPoz);
    EXPECT_EQ(80, u.Pasma[3].DopPoz);
}

TEST(NoiseLimits, UltrasoundBandsByVersion) {
    // DopPozK: 77 and 107 up to version 3, 75 and 105 in version 4 (10 kHz and 100 kHz bands).
    const DaneHalasUltra v3 = NowyHalasUltra(d(2017, 4, 30));
    const DaneHalasUltra v4 = NowyHalasUltra(d(2017, 5, 1));
    EXPECT_EQ(3, v3.Wersja);
    EXPECT_EQ(4, v4.Wersja);
    EXPECT_EQ(480, v3.CzasCzyn);
    EXPECT_EQ(77, v3.Pasma[0].DopPozK);
    EXPECT_EQ(107, v3.Pasma[10].DopPozK);
    EXPECT_EQ(75, v4.Pasma[0].DopPozK);
    EXPECT_EQ(105, v4.Pasma[10].DopPozK);
    // Every band of the table, in every version.
    const struct {
        int pasmo;
        float czest, dopPoz, dopPozM, dopPozK3, dopPozK4, dopMaks, dopMaksK;
    } cases[] = {
        {0, 10, 80, 75, 77, 75, 100, 95},      {1, 12.5f, 80, 75, 77, 75, 100, 95},
        {2, 16, 80, 75, 77, 75, 100, 95},      {3, 20, 90, 85, 87, 85, 110, 105},
        {4, 25, 105, 100, 102, 100, 125, 120}, {5, 31.5f, 110, 105, 107, 105, 130, 125},
        {6, 40, 110, 105, 107, 105, 130, 125}, {10, 100, 110, 105, 107, 105, 130, 125},
    };
    // pasmo is the index into Pasma, not the row number: the table goes from 6 to 10.
    for (const auto& c : cases) {
        const PasmoTercjowe& p3 = v3.Pasma[c.pasmo];
        EXPECT_EQ(c.czest, p3.Czest);
        EXPECT_EQ(c.dopPoz, p3.DopPoz) << c.czest;
        EXPECT_EQ(c.dopPozM, p3.DopPozM) << c.czest;
        EXPECT_EQ(c.dopPozK3, p3.DopPozK) << c.czest;
        EXPECT_EQ(c.dopPozK4, v4.Pasma[c.pasmo].DopPozK) << c.czest;
        EXPECT_EQ(c.dopMaks, p3.DopMaks) << c.czest;
        EXPECT_EQ(c.dopMaksK, p3.DopMaksK) << c.czest;
    }
    // The suffix drops the fraction: band 5 is 31.5 kHz and gives 31.
    EXPECT_EQ(u"31"_s, SufiksTercji(5));
    EXPECT_EQ(u"100"_s, SufiksTercji(10));
}
