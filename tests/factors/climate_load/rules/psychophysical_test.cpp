// Psychophysical load: points, ratings, multiples, texts and the questionnaire card.

#include "factors/climate_load/rules/psychophysical.h"

#include "support/printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::climate_load;

// The rows sit on both sides of the rating bounds: 3 points still rate 10, 4 to 11 rate 20, and 12
// or more rate 30. The multiple is points divided by 12, so 3 gives 0.25 and 20 gives 1.6667. It
// is not held at zero: -2 points give -2/12.
TEST(Psychophysical, PointsRatingsAndMultiples) {
    const struct {
        int punkty;
        int ocena;
        float krotnosc;
    } przypadki[] = {
        {0, 10, 0},  {3, 10, 0.25f},    {4, 20, 4.0f / 12},   {11, 20, 0.9167f},
        {12, 30, 1}, {20, 30, 1.6667f}, {-2, 10, -2.0f / 12},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(p.ocena, OcenaPunktowPsych(p.punkty)) << p.punkty;
        EXPECT_NEAR(p.krotnosc, KrotnoscPsych(p.punkty), 1e-4) << p.punkty;
        // The panel route must agree with the integer route and put one rating in all four groups;
        // the -2 row also shows that a minus sign is read as part of the number.
        EXPECT_EQ((OcenyGrup{p.ocena, p.ocena, p.ocena, p.ocena}), OcenyPsych(QString::number(p.punkty)));
    }
    const KrotnosciPomiaru k = KrotnosciPsych(6);
    EXPECT_EQ((kelm::core::KrotnosciGrup{0.5f, 0.5f, 0.5f, 0.5f}), k.Maks);
    EXPECT_EQ(k.Maks, k.Wyb);
}

// An empty result means there is no rating to pass on. The text has to be a whole number, so "4.5"
// and "1a" are refused entirely rather than read up to the first bad character, while a leading
// blank is accepted.
TEST(Psychophysical, PanelTextThatIsNoNumberSendsNothing) {
    EXPECT_FALSE(OcenyPsych(QString()));
    EXPECT_FALSE(OcenyPsych(u"-"_s));
    EXPECT_FALSE(OcenyPsych(u"4.5"_s));
    EXPECT_FALSE(OcenyPsych(u"1a"_s));
    EXPECT_EQ((OcenyGrup{20, 20, 20, 20}), OcenyPsych(u" 4"_s));
}

TEST(Psychophysical, MeasurementTexts) {
    EXPECT_EQ(u"Liczba punktów []"_s, NazwaParamPsych());
    EXPECT_EQ(u"7"_s, WynikPomPsych(7));
    EXPECT_EQ(u"ZM. 7"_s, WynikPomRapPsych(7));
}

TEST(PsychophysicalCard, CriteriaInTheEditorAndOnThePrintout) {
    // The two lists are kept apart because the wording differs at index 10 (a double space) and
    // index 17 (a plural).
    const QStringList e = KryteriaPsych(), w = KryteriaPsychWydruk();
    ASSERT_EQ(20, e.size());
    ASSERT_EQ(20, w.size());
    EXPECT_EQ(u"Praca o krótkich cyklach (poniżej 90s)"_s, e[0]);
    EXPECT_EQ(u"Dużo konfliktów w pracy"_s, e[19]);
    EXPECT_EQ(u"Częste problemy ze sprzętem, maszynami, przyrządami itp."_s, e[10]);
    EXPECT_EQ(u"Częste  problemy ze sprzętem, maszynami, przyrządami itp."_s, w[10]);
    EXPECT_EQ(u"Utrudniony kontakt z przełożonym w razie problemów"_s, e[17]);
    EXPECT_EQ(u"Utrudniony kontakt z przełożonymi w razie problemów"_s, w[17]);
    for (int i = 0; i < 20; ++i) {
        if (i == 10 || i == 17) continue;
        EXPECT_EQ(e[i], w[i]) << i;
    }
    const QStringList k = KolumnyOdpowiedziPsych();
    EXPECT_EQ(u"OBC1"_s, k.first());
    EXPECT_EQ(u"OBC20"_s, k.last());
}

TEST(PsychophysicalCard, TickedBoxesAreThePoints) {
    // Empty columns open unchecked; the first click writes all twenty.
    OdpowiedziPsych o = OdpowiedziZKolumn(QStringList(20));
    EXPECT_EQ(OdpowiedziPsych{}, o);
    // Three ticks are the last count that rates 10; the tick added at index 7 below makes four and
    // moves the rating to 20.
    o[0] = o[4] = o[19] = true;
    KartaPsych k = ObliczKartePsych(o);
    ASSERT_EQ(20, k.OBC.size());
    EXPECT_EQ(3, k.LICZBAPKT);
    EXPECT_EQ(10, OcenaPunktowPsych(k.LICZBAPKT));
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ((i == 0 || i == 4 || i == 19) ? u"T"_s : u"N"_s, k.OBC[i]) << i;
    o[7] = true;
    k = ObliczKartePsych(o);
    EXPECT_EQ(4, k.LICZBAPKT);
    EXPECT_EQ(20, OcenaPunktowPsych(k.LICZBAPKT));
    EXPECT_EQ(3, k.StatusPomiaru);

    // Only "T" ticks a box: a stored "x", "t" or a missing column opens unchecked and saves "N".
    QStringList zapisane(20, u"N"_s);
    zapisane[1] = u"x"_s;
    zapisane[2] = u"t"_s;
    zapisane[3] = u"T"_s;
    // Nineteen entries remain, so index 19 has no column to read and must come out unchecked.
    zapisane.removeLast();
    const OdpowiedziPsych z = OdpowiedziZKolumn(zapisane);
    EXPECT_FALSE(z[1]);
    EXPECT_FALSE(z[2]);
    EXPECT_TRUE(z[3]);
    EXPECT_FALSE(z[19]);
    const KartaPsych zk = ObliczKartePsych(z);
    EXPECT_EQ(u"N"_s, zk.OBC[1]);
    EXPECT_EQ(1, zk.LICZBAPKT);
}
