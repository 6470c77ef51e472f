// Physical effort: limits by version and group, ratings, multiples, texts, the panel's rules,
// the energy-expenditure card and its printouts' multiples.

#include "factors/climate_load/rules/physical_effort.h"

#include "support/printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::climate_load;

namespace {

// One bit per group, so that a case can name a combination such as M | KC in a single argument. 18
// marks juveniles of 16 to 18, 16 those under 16.
enum Grupa { M = 1, K = 2, KC = 4, Ch18 = 8, Dz18 = 16, Ch16 = 32, Dz16 = 64 };

GrupyWysilku grupy(int g) {
    GrupyWysilku w;
    w.Mezczyzni = g & M;
    w.Kobiety = g & K;
    w.KobCiez = g & KC;
    w.Chlpc18 = g & Ch18;
    w.Dziewcz18 = g & Dz18;
    w.Chlpc16 = g & Ch16;
    w.Dziewcz16 = g & Dz16;
    return w;
}

// Builds a measurement as the program would hold it, measured values together with their limits. A
// case that needs a limit of 0 has to overwrite it afterwards.
PomiarWysilku pomiar(int wersja, int g, float zmiana, float min = 0, float h6 = 0) {
    PomiarWysilku p;
    p.Wersja = wersja;
    p.Grupy = grupy(g);
    p.WartZmNaZmRob = zmiana;
    p.WartZmNaMin = min;
    p.WartZmNa6h = h6;
    // Has to come after Wersja and Grupy are set, because the limits follow from these two.
    UaktWartDopWysilku(p);
    return p;
}

// t is in minutes and wemin is the expenditure per minute, so t x wemin is the activity's share of
// the shift.
CzynnoscWysilku czynnosc(int id, const QString& nazwa, int t, double wemin) {
    CzynnoscWysilku c;
    c.POMIARID = id;
    c.CZYNNOSC = nazwa;
    c.T = t;
    c.WEMIN = wemin;
    return c;
}

} // namespace

TEST(PhysicalEffort, VersionByDateAndItsLimits) {
    // The rules change between 30 April and 1 May 2017. An invalid date has no version at all,
    // which differs from version 0.
    const struct {
        QDate data;
        std::optional<int> wersja;
    } przypadki[] = {
        {QDate(1999, 1, 1), 1}, {QDate(2017, 4, 30), 1}, {QDate(2017, 5, 1), 2},
        {QDate(2030, 1, 1), 2}, {QDate(), {}},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(p.wersja, WersjaWysilku(p.data)) << p.data.toString().toStdString();
    // Without a valid date the measurement keeps the version it was stored with; with one, the
    // date decides and the stored version is ignored.
    EXPECT_EQ(1, WersjaWysilkuPomiaru(QDate(), 1));
    EXPECT_EQ(2, WersjaWysilkuPomiaru(QDate(2017, 5, 1), 1));

    EXPECT_EQ(8300, LimityWersjiWysilku(1).ZmianaM);
    // -1 means that version 1 has no minute limit for men. It is a marker, not a number to divide
    // by.
    EXPECT_EQ(-1, LimityWersjiWysilku(1).MinM);
    EXPECT_EQ(8400, LimityWersjiWysilku(2).ZmianaM);
    EXPECT_EQ(30, LimityWersjiWysilku(2).MinM);
    // An unknown version gets the limits of version 2 here. The printout's LimityWydrukuWysilku
    // goes the other way and gives version 1's.
    EXPECT_EQ(8400, LimityWersjiWysilku(0).ZmianaM);

    // A change of the date to version 2 asks; to version 1, or without a changed date, it does not.
    EXPECT_TRUE(PytajOZmianeWersjiWysilku(1, 2, true));
    EXPECT_FALSE(PytajOZmianeWersjiWysilku(2, 1, true));
    EXPECT_FALSE(PytajOZmianeWersjiWysilku(1, 2, false));
    EXPECT_FALSE(PytajOZmianeWersjiWysilku(2, 2, true));
    EXPECT_EQ(
        u"Uwaga: zmieniły się wartości dopuszczalne dla kobiet w ciąży,\r\noraz parametry oceny i wartości "
        u"dopuszczalne dla mężczyzn.\r\nCzy aktualizować czynnik?"_s,
        PytanieZmianaWersjiWysilku());
}

TEST(PhysicalEffort, LimitsOfTheChosenGroupsLaterGroupsOverride) {
    const LimityWysilku& v1 = LimityWersjiWysilku(1);
    const LimityWysilku& v2 = LimityWersjiWysilku(2);
    // The groups are gone through in a fixed order and each chosen one replaces the limit before
    // it, whether lower or higher: pregnant women's 7.5 per minute gives way to the 12.6 of boys
    // 16-18. With no group that sets a limit, the values are 2900, 9.2 and 3030. Men in version 1
    // end on 9.2 per minute for that reason, as their own limit is the -1 marker.
    const struct {
        const LimityWysilku& l;
        int g;
        float zmiana, min, h6;
    } przypadki[] = {
        {v2, 0, 2900, 9.2f, 3030},
        {v1, M, 8300, 9.2f, 3030}, // no men's minute limit in version 1
        {v2, M, 8400, 30, 3030},
        {v2, M | K, 5000, 20, 3030},
        {v2, K | KC, 2900, 7.5f, 3030},
        {v2, KC | Ch18, 2900, 12.6f, 3030},
        {v2, Ch18 | Dz16, 2900, 9.2f, 1800}, // girls under 16 with boys 16-18
        {v2, Ch18 | Ch16, 2900, 11.3f, 2600},
        {v2, Ch16 | Dz18, 2900, 10.5f, 2300},
        {v2, Dz18, 2900, 10.5f, 2300},
    };
    for (const auto& p : przypadki) {
        const GrupyWysilku g = grupy(p.g);
        EXPECT_FLOAT_EQ(p.zmiana, DajWartDopZmiany(p.l, g)) << p.g;
        EXPECT_FLOAT_EQ(p.min, DajWartDopMin(p.l, g)) << p.g;
        EXPECT_FLOAT_EQ(p.h6, DajWartDop6h(p.l, g)) << p.g;
    }
    // Start of the medium shift rating: 6300 for men, 4200 for women, 2500 with no flag set. When
    // the flags of both are set, the 4200 applies.
    EXPECT_EQ(6300, DajProgSredni(v2, false, false, true));
    EXPECT_EQ(4200, DajProgSredni(v2, true, false, false));
    EXPECT_EQ(4200, DajProgSredni(v2, true, false, true));
    EXPECT_EQ(2500, DajProgSredni(v2, false, false, false));
}

// Ratings stand in the order men, women, pregnant women, juveniles, and all four are worked out
// whether the group is chosen or not: 6300 kJ with only men chosen is 10 for men and 30 for both
// groups of women. Men and women have a medium step of 20; pregnant women go straight from 10 to
// 30, juveniles from 10 to 40. A value equal to its limit still gets the better rating, as 8400
// and 8401 show for men.
TEST(PhysicalEffort, RatingsOfEveryGroup) {
    const struct {
        PomiarWysilku p;
        OcenyGrup oceny;
    } przypadki[] = {
        // men
        {pomiar(2, M, 6300), {10, 30, 30, 10}},
        {pomiar(2, M, 6301), {20, 30, 30, 10}},
        {pomiar(2, M, 8400), {20, 30, 30, 10}},
        {pomiar(2, M, 8401), {30, 30, 30, 10}},
        {pomiar(1, M, 8300), {20, 30, 30, 10}},
        {pomiar(1, M, 8301), {30, 30, 30, 10}},
        {pomiar(2, M, 0, 30.1f), {30, 30, 30, 40}}, // version 2 judges men per minute too
        {pomiar(1, M, 0, 30.1f), {10, 30, 30, 40}},
        // women
        {pomiar(2, K, 4200), {10, 10, 30, 10}},
        {pomiar(2, K, 4201), {10, 20, 30, 10}},
        {pomiar(2, K, 5001), {10, 30, 30, 10}},
        {pomiar(2, K, 0, 21), {10, 30, 30, 40}},
        // pregnant women
        {pomiar(2, KC, 2900, 7.5f), {10, 10, 10, 10}},
        {pomiar(2, KC, 2900, 7.6f), {10, 10, 30, 10}},
        // juveniles: the limits of the chosen categories
        {pomiar(2, Ch18, 0, 0, 3030), {10, 10, 10, 10}},
        {pomiar(2, Ch18, 0, 0, 3031), {10, 10, 10, 40}},
        {pomiar(2, Ch18 | Dz16, 0, 0, 1801), {10, 10, 10, 40}},
        {pomiar(2, Ch18 | Dz16, 0, 9.2f), {10, 10, 30, 10}},
        {pomiar(2, Ch18 | Dz16, 0, 9.3f), {10, 10, 30, 40}},
        {pomiar(2, M | Ch18, 0, 12.6f), {10, 10, 30, 10}},
        {pomiar(2, K, 0, 15), {10, 10, 30, 40}}, // no category chosen: not the women's minute limit
    };
    // The failure text gives version and measured values but not the groups, so several cases with
    // the same numbers can only be told apart by their expected ratings.
    for (const auto& p : przypadki)
        EXPECT_EQ(p.oceny, OcenyWysilku(p.p)) << "v" << p.p.Wersja << " " << p.p.WartZmNaZmRob << " "
                                              << p.p.WartZmNaMin << " " << p.p.WartZmNa6h;
}

TEST(PhysicalEffort, NewMeasurementFromTheEmployees) {
    // The first number is the employee's group: 1 becomes men, 3 pregnant women. An invalid
    // leaving date means still employed.
    const QList<ZatrudnionyWysilek> z = {
        {1, QDate()},
        {2, QDate(2017, 4, 29)}, // left before the measurement
        {3, QDate(2017, 4, 30)}, // leaves on its day: still counts
    };
    const PomiarWysilku p = NowyPomiarWysilku(QDate(2017, 4, 30), z);
    // Women are not set, because the only one left the day before.
    EXPECT_EQ(grupy(M | KC), p.Grupy);
    EXPECT_EQ(1, p.Wersja);
    // Men come first with 8300, then pregnant women replace it with 2900; the minute limit ends on
    // 7.5 in the same way.
    EXPECT_EQ(2900, p.WartDopNaZmRob);
    EXPECT_FLOAT_EQ(7.5f, p.WartDopNaMin);
    EXPECT_EQ(3030, p.WartDopNa6h);
    EXPECT_EQ(0, p.WartZmNaZmRob);
    // One day later the version is 2, and an empty list of employees is accepted.
    EXPECT_EQ(2, NowyPomiarWysilku(QDate(2017, 5, 1), {}).Wersja);
}

TEST(PhysicalEffort, StoredMultiples) {
    // Each group takes the larger of its quotients. Men: 8400 / 8400 = 1 against 20 / 30. Women:
    // 8400 / 5000 = 1.68 against 20 / 20. Pregnant women: 8400 / 2900 = 2.90 against 20 / 7.5 =
    // 2.67. Juveniles: 20 / 12.6 = 1.59 against 1515 / 3030 = 0.5. Men and pregnant women get
    // their multiples although neither is chosen.
    const KrotnosciPomiaru k = KrotnosciWysilku(pomiar(2, K | Ch18, 8400, 20, 1515));
    EXPECT_FLOAT_EQ(1, k.Maks.M);
    EXPECT_FLOAT_EQ(1.68f, k.Maks.K);
    EXPECT_FLOAT_EQ(8400.0f / 2900, k.Maks.KC);
    EXPECT_FLOAT_EQ(20 / 12.6f, k.Maks.Ml);
    EXPECT_FLOAT_EQ(1, k.Wyb.M);
    EXPECT_FLOAT_EQ(1.68f, k.Wyb.K);
    EXPECT_FLOAT_EQ(8400.0f / 2900, k.Wyb.KC);
    EXPECT_FLOAT_EQ(k.Maks.Ml, k.Wyb.Ml); // never left stale
    EXPECT_FLOAT_EQ(8300.0f / 8300, KrotnosciWysilku(pomiar(1, M, 8300)).Maks.M);

    // A limit of 0 (a row stored without its limits) makes every multiple -1.
    PomiarWysilku bezLimitu = pomiar(2, K, 4000);
    // Only the 6-hour limit is cleared, yet the women's multiple becomes -1 as well, although it
    // does not use that limit.
    bezLimitu.WartDopNa6h = 0;
    const kelm::core::KrotnosciGrup brak{-1, -1, -1, -1};
    EXPECT_EQ(brak, KrotnosciWysilku(bezLimitu).Maks);
    EXPECT_EQ(brak, KrotnosciWysilku(bezLimitu).Wyb);
}

TEST(PhysicalEffort, LargestMultipleOfTheGroupsAskedFor) {
    // Men only with boys 16-18 chosen: the minute limit stored is the boys' 12.6, the adults'
    // minute multiple is taken against the men's 30.
    const PomiarWysilku mCh = pomiar(2, M | Ch18, 4200, 33, 1515);
    // Shows why the stored limit cannot serve the adults: 33 / 12.6 would be 2.62, while the men's
    // own limit gives 33 / 30 = 1.1.
    EXPECT_FLOAT_EQ(12.6f, mCh.WartDopNaMin);
    // The flags ask for men, women, pregnant women and juveniles, in that order. Juveniles are
    // judged by the 6-hour value alone here: 1515 / 3030 = 0.5, although 33 per minute is far over
    // their 12.6. With several flags the largest multiple counts, and with none the result is 0.
    // In version 1 the men's 33 per minute is left out and 4150 / 8300 = 0.5 remains, while women
    // get 30 / 20 = 1.5.
    const struct {
        const PomiarWysilku p;
        FlagiGrup flagi;
        float krotnosc;
    } przypadki[] = {
        {mCh, {1, 0, 0, 0}, 33.0f / 30},
        {mCh, {0, 0, 0, 1}, 0.5f},
        {mCh, {1, 0, 0, 1}, 33.0f / 30},
        {mCh, {0, 0, 0, 0}, 0},
        {pomiar(1, M, 4150, 33), {1, 0, 0, 0}, 0.5f}, // version 1: minute only for women
        {pomiar(1, K, 2500, 30), {0, 1, 0, 0}, 1.5f},
        {pomiar(2, M, 4200, 0, 3000), {0, 0, 0, 1}, 0}, // no juvenile category chosen
    };
    for (const auto& p : przypadki)
        EXPECT_FLOAT_EQ(p.krotnosc, DajMaxKrotnGrupWysilku(p.p, p.flagi))
            << p.flagi.M << p.flagi.K << p.flagi.KC << p.flagi.Ml;

    PomiarWysilku bezLimitu = pomiar(2, M, 4200);
    bezLimitu.WartDopNaZmRob = 0;
    // -1 means that no multiple can be formed, as distinct from the 0 of a group with nothing to
    // compare.
    EXPECT_EQ(-1, DajMaxKrotnGrupWysilku(bezLimitu, {1, 0, 0, 0}));
}

TEST(PhysicalEffort, MeasurementTexts) {
    // Men bring in the shift line and boys 16-18 the 6-hour line, so all three lines appear. The
    // multiples use the stored limits: 4800 / 8400 = 0.57, 10 / 12.6 = 0.79 and 3600 / 3030 =
    // 1.19. The minute line is thus divided by the boys' limit, not by the men's 30.
    const PomiarWysilku p = pomiar(2, M | Ch18, 4800, 10, 3600);
    EXPECT_EQ(u"Praca na zmianę roboczą - 4800 kJ\r\nPraca na min. - 10 kJ\r\nPraca na 6 godz. - 3600 kJ"_s,
              WynikPomWysilku(p));
    EXPECT_EQ(u"Praca na zmianę roboczą - 8400 kJ\r\nPraca na min. - 12.6 kJ\r\nPraca na 6 godz. - 3030 kJ"_s,
              WynikNDSWysilku(p));
    EXPECT_EQ(u"Praca na zmianę roboczą - 0.57\r\nPraca na min. - 0.79\r\nPraca na 6 godz. - 1.19"_s,
              WynikKrotnWysilku(p));
    EXPECT_EQ(u"Praca na zmianę roboczą (8h)- 4800 kJ\rDp. - 8400 kJ\rKr. - 0.57\rPraca na min. - 10 kJ\r"
              u"Dp. - 12.6 kJ\rKr. - 0.79\rPraca na 6 godz. - 3600 kJ\rDp. - 3030 kJ\rKr. - 1.19"_s,
              WynikPomRapWysilku(p));
    // Side by side, the last block's last line included.
    const QString zb = ZbWynikPomRapWysilku(p);
    // Looked up piece by piece, since the padding between the columns is not fixed here.
    for (const QString& czesc : {u"Praca na zmianę roboczą (8h)- 4800 kJ"_s, u"Kr. - 0.57"_s, u"Kr. - 0.79"_s,
                                 u"Praca na 6 godz. - 3600 kJ"_s, u"Kr. - 1.19"_s})
        EXPECT_TRUE(zb.contains(czesc)) << czesc.toStdString() << " in " << zb.toStdString();
    // The minute block starting on the very first line proves that the blocks stand beside each
    // other and not below.
    EXPECT_TRUE(zb.split(u"\r\n"_s).first().contains(u"Praca na min. - 10 kJ"_s)) << zb.toStdString();

    // Version 1 gives the minute line for women only; juveniles alone the 6-hour line.
    EXPECT_EQ(u"Praca na zmianę roboczą - 4800 kJ"_s, WynikPomWysilku(pomiar(1, M, 4800, 10)));
    EXPECT_EQ(u"Praca na zmianę roboczą - 4800 kJ\r\nPraca na min. - 10 kJ"_s,
              WynikPomWysilku(pomiar(1, K, 4800, 10)));
    // Shift and minute values are set as well, but with juveniles alone neither is printed.
    EXPECT_EQ(u"Praca na 6 godz. - 3600 kJ"_s, WynikPomWysilku(pomiar(2, Dz16, 4800, 10, 3600)));
    EXPECT_EQ(u"Kr. - 1.19"_s,
              ZbWynikPomRapWysilku(pomiar(2, Ch18, 0, 0, 3600)).split(u"\r\n"_s).value(2).trimmed());
    // With no group chosen there is no text, even though a shift value was measured.
    EXPECT_TRUE(WynikPomWysilku(pomiar(2, 0, 4800)).isEmpty());
}

TEST(PhysicalEffort, PanelMultiplesEnablingAndJuvenileCategories) {
    // The shift multiple uses the last chosen group's limit: 5800 / 2900 = 2 with pregnant women,
    // 5800 / 8400 with men alone. Per minute the order differs from DajWartDopMin: for women
    // together with pregnant women the panel shows 15 / 20 = 0.75, while the stored limit is 7.5.
    // In version 1 the minute multiple of men and pregnant women is 0. Boys 16-18 with girls under
    // 16 take the girls' limits, 4.6 / 9.2 and 900 / 1800.
    const struct {
        PomiarWysilku p;
        float zmiana, min, h6;
    } przypadki[] = {
        {pomiar(2, M | KC, 5800, 15), 2, 2, 0},
        {pomiar(2, M, 5800, 15), 5800.0f / 8400, 0.5f, 0},
        {pomiar(1, M | KC, 5800, 15), 2, 0, 0},
        {pomiar(2, K | KC, 5800, 15), 2, 0.75f, 0}, // women after pregnant women per minute
        {pomiar(2, Ch18 | Dz16, 0, 4.6f, 900), 0, 0.5f, 0.5f},
    };
    for (const auto& p : przypadki) {
        const KrotnosciPaneluWysilku k = ObliczKrotnosciPaneluWysilku(p.p);
        EXPECT_FLOAT_EQ(p.zmiana, k.Zmiana);
        EXPECT_FLOAT_EQ(p.min, k.Min);
        EXPECT_FLOAT_EQ(p.h6, k.H6);
    }

    // The shift field belongs to adults and the 6-hour field to juveniles. The minute field is
    // open to women in version 1, and in version 2 also to men and juveniles. Without a group all
    // three are closed.
    const struct {
        int wersja, g;
        bool zmiana, min, h6;
    } dostepnosc[] = {
        {1, M, true, false, false}, {2, M, true, true, false},    {1, KC, true, false, false},
        {1, K, true, true, false},  {2, Ch16, false, true, true}, {2, 0, false, false, false},
    };
    for (const auto& d : dostepnosc) {
        const DostepnoscPaneluWysilku w = DostepnoscPolWysilku(pomiar(d.wersja, d.g, 0));
        EXPECT_EQ(d.zmiana, w.Zmiana) << d.wersja << " " << d.g;
        EXPECT_EQ(d.min, w.Min) << d.wersja << " " << d.g;
        EXPECT_EQ(d.h6, w.H6) << d.wersja << " " << d.g;
    }

    // The flags follow the window's counts.
    GrupyWysilku g;
    // Counts stand in the order men, women, pregnant women, juveniles. Two juveniles without a
    // chosen category switch on boys 16-18 as the default. The return value tells whether a flag
    // changed, so the same counts a second time give false.
    EXPECT_TRUE(UzgodnijGrupyWysilku(g, {1, 0, 0, 2}));
    EXPECT_EQ(grupy(M | Ch18), g);
    EXPECT_FALSE(UzgodnijGrupyWysilku(g, {1, 0, 0, 2}));
    g = grupy(Dz16);
    // A juvenile category that is already chosen is kept and not replaced by the default.
    EXPECT_TRUE(UzgodnijGrupyWysilku(g, {0, 1, 1, 1}));
    EXPECT_EQ(grupy(K | KC | Dz16), g);
    // With no juveniles left, their category is cleared; this alone counts as a change.
    EXPECT_TRUE(UzgodnijGrupyWysilku(g, {0, 1, 1, 0}));
    EXPECT_EQ(grupy(K | KC), g);

    // The last juvenile box stays checked while juveniles are employed.
    EXPECT_TRUE(PrzywrocKategorieMlodocianych(grupy(M), true));
    // A box is put back only if no category is chosen and juveniles are employed; each of these
    // two calls breaks one of the conditions.
    EXPECT_FALSE(PrzywrocKategorieMlodocianych(grupy(M), false));
    EXPECT_FALSE(PrzywrocKategorieMlodocianych(grupy(Dz18), true));
}

TEST(PhysicalEffort, ProphylacticBenefits) {
    const QString napojeM = u"Świadczenia profilaktyczne dla mężczyzn : napoje"_s;
    const QString posilkiM =
        napojeM + u" ,\n\r                                                          posiłki"_s;
    const QString napojeK = u"Świadczenia profilaktyczne dla kobiet : napoje"_s;
    const QString posilkiK =
        napojeK + u" ,\n\r                                                     posiłki"_s;
    const QString rozp = u" zgodnie z Rozporządzeniem RM z dn. 28.05.1996 r. Dz.U. Nr 60/1996 r."_s;
    // Men get nothing up to 6300, drinks at 7000 and 8300, drinks and meals at 8400. Women get
    // nothing up to 4200, drinks at 4300, drinks and meals at 4601. Both are judged by the same
    // shift value, so at 5000 women get meals and men nothing.
    const struct {
        bool m, k;
        float zmiana;
        bool mikro;
        QString lM, lK, lRozp;
        bool mikroM, mikroK;
    } przypadki[] = {
        {true, false, 7000, true, napojeM, u" "_s, rozp, true, false},
        {true, false, 8400, true, posilkiM, u" "_s, rozp, false, false},
        {true, false, 8300, false, napojeM, u" "_s, rozp, false, false},
        {true, false, 6300, true, u" Mężczyzni - nie dotyczy"_s, u" "_s, QString(), false, false},
        {false, false, 9000, true, u" Nie dotyczy"_s, u" "_s, QString(), false, false},
        {false, true, 4300, true, u" "_s, napojeK, rozp, false, true},
        {false, true, 4601, true, u" "_s, posilkiK, rozp, false, false},
        {true, true, 5000, false, u" Mężczyzni - nie dotyczy"_s, posilkiK, rozp, false, false},
        {true, true, 4200, true, u" Mężczyzni - nie dotyczy"_s, u" Kobiet - nie dotyczy"_s, QString(), false,
         false},
    };
    // The line naming the regulation appears as soon as one group gets a benefit. The microclimate
    // marks need the microclimate flag and a group that gets drinks without meals: at 8400 the
    // mark is off although the flag is set. If neither group is present, the men's label carries
    // the general "Nie dotyczy" and the women's a single space.
    for (const auto& p : przypadki) {
        const SwiadczeniaWysilku s = SwiadczeniaProfilaktyczne(p.m, p.k, p.zmiana, p.mikro);
        EXPECT_EQ(p.lM, s.lMezczyzni) << p.zmiana;
        EXPECT_EQ(p.lK, s.lKobiety) << p.zmiana;
        EXPECT_EQ(p.lRozp, s.lRozp) << p.zmiana;
        EXPECT_EQ(p.mikroM, s.lMikroM) << p.zmiana;
        EXPECT_EQ(p.mikroK, s.lMikroK) << p.zmiana;
    }
    EXPECT_TRUE(MikroklimatDlaSwiadczen(50001));
    EXPECT_TRUE(MikroklimatDlaSwiadczen(50002));
    EXPECT_FALSE(MikroklimatDlaSwiadczen(50003));
}

TEST(PhysicalEffortCard, SumsOfTheActivities) {
    // 480 min x 10 = 4800 for the shift, and the 6-hour value is the same rate over 360 min, 3600.
    const KartaWysilku k = ObliczKarteWysilku({czynnosc(1, u"Kopanie"_s, 480, 10)}, jwKJ);
    EXPECT_DOUBLE_EQ(4800, k.WARTZMNAZMROB);
    EXPECT_DOUBLE_EQ(3600, k.WARTZMNA6H);
    EXPECT_DOUBLE_EQ(10, k.WARTZMNAMIN);
    EXPECT_EQ(u"Kopanie"_s, k.CZYNNOSC);
    EXPECT_FALSE(k.Bledne);
    EXPECT_EQ(u"Zestaw wprowadzonych szczegółowych danych pomiarowych jest poprawny. "_s, k.Status);
    EXPECT_EQ(3, k.StatusPomiaru);

    // The activity of the largest shift expenditure (the first on a tie), cut to 40 characters;
    // the largest per-minute expenditure may come from another one.
    const QString dluga = QString(45, u'x');
    const KartaWysilku r = ObliczKarteWysilku(
        {czynnosc(1, u"a"_s, 100, 20), czynnosc(2, dluga, 400, 10), czynnosc(3, u"c"_s, 200, 20)}, jwKJ);
    // The three activities come to 2000, 4000 and 4000. The second and third tie, so the second
    // gives the name, while the largest rate of 20 comes from the others.
    EXPECT_EQ(dluga.left(40), r.CZYNNOSC);
    EXPECT_DOUBLE_EQ(20, r.WARTZMNAMIN);
    EXPECT_DOUBLE_EQ(10000, r.WARTZMNAZMROB);
    // With a shift expenditure of 0 no activity stands out, so the name stays empty.
    EXPECT_TRUE(ObliczKarteWysilku({czynnosc(1, u"a"_s, 0, 5)}, jwKJ).CZYNNOSC.isEmpty());

    // A duration of 0 is accepted by the field check and reported by the calculation.
    EXPECT_FALSE(SprawdzCzasCzynnosci(0));
    EXPECT_EQ(u"Wartość czasu nie może być ujemna."_s, SprawdzCzasCzynnosci(-1));
    // As with the duration, 0 passes the field check and is only reported by the calculation.
    EXPECT_FALSE(SprawdzWEMIN(0));
    EXPECT_EQ(u"Do tabeli wprowadzono błędną wartość wydatku energetycznego."_s, SprawdzWEMIN(-0.1));
    const KartaWysilku b = ObliczKarteWysilku({czynnosc(1, u"a"_s, 0, 5), czynnosc(2, u"b"_s, 60, 5)}, jwKJ);
    // One bad activity marks the whole card, even though the second one is in order.
    EXPECT_TRUE(b.Bledne);
    EXPECT_EQ(u"Dla jednej z czynności roboczej podano niewłaściwy czas wykonania lub błędną wartość wydatku "
              u"energetycznego. "_s,
              b.Status);
    EXPECT_TRUE(ObliczKarteWysilku({czynnosc(1, u"a"_s, 60, 0)}, jwKJ).Bledne);
}

TEST(PhysicalEffortCard, UnitsAreConvertedBackToKilojoulesBeforeSaving) {
    EXPECT_DOUBLE_EQ(10 / 4.1855, PrzeliczWydatek(10, jwKJ, jwKcal));
    EXPECT_DOUBLE_EQ(10 * 4.1855, PrzeliczWydatek(10, jwKcal, jwKJ));
    EXPECT_EQ(10, PrzeliczWydatek(10, jwKJ, jwKJ));
    // A unit that is neither kJ nor kcal leaves the value as it is.
    EXPECT_EQ(10, PrzeliczWydatek(10, 2, jwKJ));

    // kJ -> kcal in the editor, then the save converts back and recalculates in kJ.
    QList<CzynnoscWysilku> c = {czynnosc(1, u"a"_s, 480, 10)};
    for (CzynnoscWysilku& x : c)
        x.WEMIN = PrzeliczWydatek(x.WEMIN, jwKJ, jwKcal);
    // The card keeps the unit it was calculated in, so the values have to be in that unit before
    // the call.
    EXPECT_EQ(jwKcal, ObliczKarteWysilku(c, jwKcal).JEDNOSTKA);
    for (CzynnoscWysilku& x : c)
        x.WEMIN = PrzeliczWydatek(x.WEMIN, jwKcal, jwKJ);
    const KartaWysilku k = ObliczKarteWysilku(c, jwKJ);
    EXPECT_EQ(jwKJ, k.JEDNOSTKA);
    // Dividing by 4.1855 and multiplying again need not give exactly 10, hence the tolerance.
    EXPECT_NEAR(4800, k.WARTZMNAZMROB, 1e-9);

    EXPECT_EQ(jwKJ, JednostkaKartyWysilku(0));
    EXPECT_EQ(jwKcal, JednostkaKartyWysilku(1));
    EXPECT_EQ(jwKJ, JednostkaKartyWysilku(7)); // neither: opens as kJ
    EXPECT_EQ(u"[kJ]"_s, JednPomiaruWysilku(0));
    EXPECT_EQ(u"[kCal]"_s, JednPomiaruWysilku(1));
}

TEST(PhysicalEffortCard, PrintoutMultiplesAndMarks) {
    // Arguments are version, shift, minute and 6-hour value. The minute value of 15 is set against
    // each group's own limit: 15 / 30 for men, 15 / 7.5 for pregnant women, 15 / 20 for women.
    const KrotnosciWydrukuWysilku v2 = ObliczKrotnosciWydrukuWysilku(2, 8500, 15, 1515);
    EXPECT_GT(v2.Zm8M, 1);
    EXPECT_TRUE(ZnakKrotnosciWysilku(v2.Zm8M));
    EXPECT_DOUBLE_EQ(0.5, v2.MinM);
    EXPECT_DOUBLE_EQ(2, v2.MinKc);
    EXPECT_DOUBLE_EQ(0.75, v2.Min);
    EXPECT_DOUBLE_EQ(0.5, v2.Zm6Ch18);

    // On the printout version 0 counts as version 1, so both have to give the same multiples.
    for (int wersja : {0, 1}) {
        const KrotnosciWydrukuWysilku v1 = ObliczKrotnosciWydrukuWysilku(wersja, 8300, 15, 0);
        EXPECT_EQ(1, v1.Zm8M);
        // The mark appears only above 1: 8300 / 8300 is exactly 1 and stays unmarked.
        EXPECT_FALSE(ZnakKrotnosciWysilku(v1.Zm8M));
        EXPECT_EQ(0, v1.MinM);  // no men's minute multiple on the first printout
        EXPECT_EQ(0, v1.MinKc); // nor the pregnant women's
        EXPECT_NEAR(15 / 9.2, v1.Dz16Min, 1e-6);
        EXPECT_EQ(0, v1.Zm6Dz16); // nothing measured
    }
    EXPECT_EQ(8300, LimityWydrukuWysilku(0).ZmianaM);
    EXPECT_EQ(8400, LimityWydrukuWysilku(2).ZmianaM);

    // Pregnant women alone are enough for the women's band, and one juvenile category for the
    // juveniles' band.
    const PasmaWydrukuWysilku p = DajPasmaWydrukuWysilku(grupy(KC | Dz18));
    EXPECT_FALSE(p.Mezczyzni);
    EXPECT_TRUE(p.Kobiety);
    EXPECT_TRUE(p.Mlodociani);
}
