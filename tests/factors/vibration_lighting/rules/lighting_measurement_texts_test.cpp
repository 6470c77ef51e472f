/*
 * Checks the texts and the multiples shown for a stored lighting measurement. Each kind of
 * measurement has its own struct, and functions of the same name are chosen by its type: the title
 * and parameter name, the measured value, the limit, their quotient, and the report text that
 * joins the last three. The first member is the version, which selects the wording and, for
 * illuminance and uniformity, whether task field and surroundings appear as a) and b). Cases with
 * a requirement of 0 show where text and number treat the missing limit differently.
 */
#include "factors/vibration_lighting/rules/lighting_measurement_texts.h"

#include "support/printers.h"

#include <gtest/gtest.h>

using namespace kelm::lighting;
using namespace Qt::Literals::StringLiterals;

TEST(LightingMeasurementTexts, IlluminanceVersion2) {
    // The members are the version, the task value and its requirement, the surroundings value and
    // its requirement, and the uncertainty. The flag passed to the text functions switches the
    // uncertainty on.
    const PomiarNatezenia p{2, 500, 500, 200, 300, 20};
    EXPECT_EQ(
        u" Natężenie oświetlenia [lx]\r\n a) Pole zadania \r\n b) Pole bezpośredniego otoczenia oraz strefy "
        u"komunikacyjne "_s,
        DajNazweParamIJedn(p));
    EXPECT_EQ(u"Wartość średnia (Oświetlenie-parametr: natężenie oświetlenia)"_s, DajWynikTytul(p));
    EXPECT_EQ(u"a) 500 ± 20\r\nb) 200 ± 20"_s, DajWynikPom(p, true));
    EXPECT_EQ(u"a) 500\r\nb) 200"_s, DajWynikPom(p, false));
    EXPECT_EQ(u"a) 500\r\nb) 300"_s, DajWynikNDS(p));
    // The multiple is measured over required: 500 / 500 = 1 and 200 / 300, shown as 0.67.
    EXPECT_EQ(u"a) 1\r\nb) 0.67"_s, DajWynikKrotn(p));
    EXPECT_EQ(u"a)ZM. 500 ± 20\r\n  DP. 500\r\n  KR. 1\r\nb)ZM. 200 ± 20\r\n  DP. 300\r\n  KR. 0.67\r\n"_s,
              DajWynikPomRap(p, true));
    // The number used for the rating is the lower of the two multiples and is not rounded to two
    // places as the text is.
    EXPECT_NEAR(0.6667, KrotnoscPomiaru(p), 1e-4);

    // Task not measured: no uncertainty after a 0, the surroundings' multiple is rated.
    const PomiarNatezenia brakZadania{2, 0, 500, 270, 300, 20};
    EXPECT_EQ(u"a) 0\r\nb) 270 ± 20"_s, DajWynikPom(brakZadania, true));
    // With a task of 0 the rating uses 270 / 300 alone; otherwise the lower multiple would be 0.
    EXPECT_DOUBLE_EQ(0.9, KrotnoscPomiaru(brakZadania));

    // Requirement 250: no surroundings requirement; texts "0", the division fails (-1).
    const PomiarNatezenia bezOtoczenia{2, 200, 250, 100, 0, 0};
    // The task gives 200 / 250 = 0.8. The missing requirement of the surroundings appears as 0 in
    // the text, but as -1 in the rating below.
    EXPECT_EQ(u"a) 0.8\r\nb) 0"_s, DajWynikKrotn(bezOtoczenia));
    EXPECT_EQ(u"a)ZM. 200\r\n  DP. 250\r\n  KR. 0.8\r\nb)ZM. 100\r\n  DP. 0\r\n  KR. 0"_s,
              DajWynikPomRap(bezOtoczenia, true));
    EXPECT_EQ(-1, KrotnoscPomiaru(bezOtoczenia));
    EXPECT_EQ(-1, KrotnoscObliczona(PomiarNatezenia{2, 0, 0, 0, 0, 0})); // a new measurement
}

TEST(LightingMeasurementTexts, IlluminanceVersion1) {
    // The members left out are 0, so there is no surroundings field and no uncertainty.
    const PomiarNatezenia p{1, 398, 500};
    EXPECT_EQ(u" Najmniejsze dopuszczalne średnie natężenie oświetlenia [lx]"_s, DajNazweParamIJedn(p));
    EXPECT_EQ(u"398"_s, DajWynikPom(p, true));
    // 398 / 500 is 0.796, which rounds to 0.80 and is shown without the trailing zero.
    EXPECT_EQ(u"0.8"_s, DajWynikKrotn(p));
    EXPECT_EQ(u" ZM. 398\r\n DP. 500\r\n KR. 0.8\r\n"_s, DajWynikPomRap(p, true));
    // Version 0 gets the same layout as version 1 here. Without a requirement the report text ends
    // right after the 0, while the one with a multiple ends with a line break.
    const PomiarNatezenia bez{0, 398, 0};
    EXPECT_EQ(u"0"_s, DajWynikKrotn(bez));
    EXPECT_EQ(u" ZM. 398\r\n DP. 0\r\n KR. 0"_s, DajWynikPomRap(bez, false));
    EXPECT_EQ(0, KrotnoscPomiaru(bez)); // no requirement: 0 without dividing
}

TEST(LightingMeasurementTexts, Uniformity) {
    // The order is the same as for illuminance: version, task and its limit, surroundings and
    // their limit, uncertainty.
    const PomiarRownomiernosci v2{2, 0.6f, 0.7f, 0.35f, 0.5f, 0.05f};
    EXPECT_EQ(
        u" Równomierność  oświetlenia [-]\r\n a) Pole zadania \r\n b) Pole bezpośredniego otoczenia oraz "
        u"strefy komunikacyjne"_s,
        DajNazweParamIJedn(v2));
    EXPECT_EQ(u"Wartość średnia (Oświetlenie-parametr: równomierność oświetlenia)"_s, DajWynikTytul(v2));
    EXPECT_EQ(u"a) 0.6 ± 0.05\r\nb) 0.35 ± 0.05"_s, DajWynikPom(v2, true));
    EXPECT_EQ(u"a) 0.7\r\nb) 0.5"_s, DajWynikNDS(v2));
    // 0.6 / 0.7 is about 0.857 and shown as 0.86; 0.35 / 0.5 is 0.7, the lower one, and so becomes
    // the rating.
    EXPECT_EQ(u"a) 0.86\r\nb) 0.7"_s, DajWynikKrotn(v2));
    EXPECT_EQ(
        u"a) ZM. 0.6 ± 0.05\r\n   DP. 0.7\r\n   KR. 0.86\r\nb) ZM. 0.35 ± 0.05\r\n   DP. 0.5\r\n   KR. 0.7"_s,
        DajWynikPomRap(v2, true));
    // The members are floats, so the quotient only comes close to 0.7.
    EXPECT_NEAR(0.7, KrotnoscPomiaru(v2), 1e-6);

    const PomiarRownomiernosci v1{1, 0.4f, 0.4f};
    EXPECT_EQ(u" Równomierność  oświetlenia [-]\r\n"_s, DajNazweParamIJedn(v1));
    EXPECT_EQ(u" ZM. 0.4\r\n DP. 0.4\r\n KR. 1\r\n"_s, DajWynikPomRap(v1, true));
    // A stored row without a requirement shows the multiple 0 and rates -1.
    const PomiarRownomiernosci bez{1, 0.4f, 0};
    EXPECT_EQ(u"0"_s, DajWynikKrotn(bez));
    EXPECT_EQ(-1, KrotnoscObliczona(bez));
}

TEST(LightingMeasurementTexts, Glare) {
    // The members are the version, the measured luminance, its limit and the uncertainty; 480 /
    // 500 gives the multiple 0.96.
    const PomiarOlsnienia v2{2, 480, 500, 30};
    EXPECT_EQ(u" Luminancja  źródła światła L [kcd/m2] "_s, DajNazweParamIJedn(v2));
    EXPECT_EQ(u"Wartość graniczna (Oświetlenie-parametr: olśnienie )"_s, DajWynikTytul(v2));
    EXPECT_EQ(u" ZM. 480 ± 30\r\n DP. 500\r\n KR. 0.96\r\n"_s, DajWynikPomRap(v2, true));
    // Glare shows the uncertainty even after a 0, unlike the task field of illuminance.
    EXPECT_EQ(u"0 ± 30"_s, DajWynikPom(PomiarOlsnienia{2, 0, 500, 30}, true));
    EXPECT_DOUBLE_EQ(0.96, KrotnoscPomiaru(v2));

    // Version 1 is labelled in cd/m2 and version 2 in kcd/m2. The numbers are shown as stored, and
    // 3100 / 2000 gives 1.55.
    const PomiarOlsnienia v1{1, 3100, 2000, 0};
    EXPECT_EQ(u" Luminancja opraw  oświetleniowych oraz nieosłoniętych źródeł światła  [cd/m2]"_s,
              DajNazweParamIJedn(v1));
    EXPECT_EQ(u"Wartość średnia (Oświetlenie-parametr: olśnienie oświetlenia)"_s, DajWynikTytul(v1));
    EXPECT_EQ(u" ZM. 3100\r\n DP. 2000\r\n KR. 1.55\r\n"_s, DajWynikPomRap(v1, true));
    EXPECT_EQ(-1, KrotnoscObliczona(PomiarOlsnienia{1, 3100, 0, 0}));
}

TEST(LightingMeasurementTexts, ColourRendering) {
    const PomiarBarw p{2, 65, 80};
    EXPECT_EQ(u" Wskaźnik oddawania barw Ra []"_s, DajNazweParamIJedn(p));
    EXPECT_EQ(u"Wskaźnik oddawania barw"_s, DajWynikTytul(p));
    EXPECT_EQ(u"Wartość średnia (Oświetlenie - parametr: współczynnik oddawania barw)"_s,
              DajWynikTytul(PomiarBarw{1, 65, 80}));
    EXPECT_EQ(u" ZM. 65\r\n DP. 80\r\n KR. 0.81\r\n"_s, DajWynikPomRap(p));
    // 65 / 80 is 0.8125; the text above shows it as 0.81, while the rating keeps all digits.
    EXPECT_DOUBLE_EQ(0.8125, KrotnoscPomiaru(p));

    const PomiarBarw bez{2, 65, 0};
    // Without a requirement the multiple alone is an empty text, but the report shows a fixed "
    // 0.0" in its place.
    EXPECT_EQ(QString(), DajWynikKrotn(bez));
    EXPECT_EQ(u" ZM. 65\r\n DP. 0\r\n KR.  0.0"_s, DajWynikPomRap(bez));
    // The two functions differ without a requirement: KrotnoscPomiaru gives 0 and
    // KrotnoscObliczona gives -1.
    EXPECT_EQ(0, KrotnoscPomiaru(bez));
    EXPECT_EQ(-1, KrotnoscObliczona(bez));
}

TEST(LightingMeasurementTexts, Flicker) {
    // Flicker has no measured number. The second member is the index of the chosen description, so
    // the multiple is only a dash and the limit is empty.
    const PomiarTetnienia v1{1, 4};
    EXPECT_EQ(u" Tętnienie i zmiany  \r\n aperiodyczne strumienia \r\n świetlnego  [-]"_s,
              DajNazweParamIJedn(v1));
    EXPECT_EQ(u"Wartość średnia (Oswietlenie-parametr: tętnienie strumienia świetlnego)"_s,
              DajWynikTytul(v1));
    EXPECT_EQ(u"Inne maszyny: brak postrzeganie tętnienia"_s, DajWynikPom(v1));
    EXPECT_EQ(u"Inne maszyny: brak postrzeganie tętnienia"_s, DajWynikPomRap(v1));
    EXPECT_EQ(u"-"_s, DajWynikKrotn(v1));
    EXPECT_EQ(QString(), DajWynikNDS(v1));

    // Every version other than 1 has the newer wording, version 0 too.
    for (int wersja : {0, 2}) {
        const PomiarTetnienia p{wersja, 2};
        EXPECT_EQ(u" Migotanie i efekty stroboskopowe [-]"_s, DajNazweParamIJedn(p));
        EXPECT_EQ(u"Wartość średnia (Oswietlenie-parametr: migotanie i efekty stroboskopowe (tętnienie))"_s,
                  DajWynikTytul(p));
        EXPECT_EQ(
            u"Maszyny z ruchem obrotowym lub postępowo-zwrotnym: \r\nbrak postrzegania migotania bez efektu "
            u"stroboskopowego"_s,
            DajWynikPom(p));
    }
    // An index with no description gives an empty text.
    EXPECT_EQ(QString(), DajWynikPom(PomiarTetnienia{2, 7}));
}
