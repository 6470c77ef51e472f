/*
 * Checks the cards for harmful and onerous noise, from single measurement rows to the finished
 * report text. A builder supplies rows with plausible maximum and peak levels, ObliczKarteHalasFiz
 * or ObliczKarteHalasUc computes the card, and the tests compare its levels, exposure times, error
 * flag, message and report. The harmful card depends on the weekday and the rules version, the
 * onerous card on the version but not on the weekday. The entry checks for single fields are
 * tested last, apart from the cards.
 */
#include "factors/noise/rules/cards.h"

#include "support/printers.h"

#include <gtest/gtest.h>

using namespace kelm::noise;
using namespace Qt::Literals::StringLiterals;

namespace {

// A negative maximum or peak means "not given" and becomes L + 5 or L + 15, so 85 dB gets 90 and
// 100 and the row has its levels in rising order. An explicit 0 is kept, which the zero-level case
// relies on. The braces follow the field order of the row, with the time after the levels.
WierszHalasu wiersz(int id, double L, int T, int dzien = 1, double M = -1, double C = -1) {
    return {id, L, M < 0 ? L + 5 : M, C < 0 ? L + 15 : C, T, dzien};
}

// These six lines are the whole report when there are no rows; otherwise the first data row
// follows at index 6. The first line serves again as the closing frame below the rows.
const QStringList kNaglowekF = {
    u"===|======|==========|===========|=========|=====|====="_s,
    u"   |Status|Równoważny|Maksymalny |Szczytowy|Czas |Dzień"_s,
    u" # |danych|  poziom  |  poziom   |  poziom |eksp | tyg."_s,
    u"   |      |dźwięku A |dźwięku A  |dźwięku C|     |     "_s,
    u"   |      |   [dB]   |   [dB]    |   [dB]  |[min]|     "_s,
    u"===|======|==========|===========|=========|=====|====="_s,
};

} // namespace

TEST(NoiseCards, HarmfulNoiseWorkedExamples) {
    const struct {
        const char* przyklad;
        QList<WierszHalasu> wiersze;
        // Versions 1 and 2 round the exposure level up to whole decibels, versions 3 and 4 to the
        // nearest 0.01 dB. For 88 dB over 240 min, 88 + 10 log10(240 / 480) = 84.9897 becomes 85
        // or 84.99.
        int wersja;
        // On one day the energy is referred to 480 min: 90 and 80 dB for 240 min each give 87.40.
        // Over several weekdays it is divided by five days: 10 log10((10^8.5 + 10^8) / 5) = 79.20,
        // and five equal days of 85 dB give 85 again.
        double zmPoz;
        // 1 marks a weekly exposure and depends on the weekdays of the rows, not on their times:
        // two weekdays with zero minutes still give 1.
        int okresPom;
        // The plain sum of the minutes over all rows and days, not an average per day.
        int czasEksp;
    } cases[] = {
        {"85 dB for 480 min", {wiersz(1, 85, 480)}, 3, 85.00, 0, 480},
        {"the same in version 1", {wiersz(1, 85, 480)}, 1, 85, 0, 480},
        {"88 dB for 240 min", {wiersz(1, 88, 240)}, 4, 84.99, 0, 240},
        {"the same in version 2 rounds up", {wiersz(1, 88, 240)}, 2, 85, 0, 240},
        {"85 and 80 dB on two days", {wiersz(1, 85, 480, 1), wiersz(2, 80, 480, 2)}, 3, 79.20, 1, 960},
        {"90 and 80 dB on one day", {wiersz(1, 90, 240, 3), wiersz(2, 80, 240, 3)}, 3, 87.40, 0, 480},
        {"five days of 85 dB",
         {wiersz(1, 85, 480, 1), wiersz(2, 85, 480, 2), wiersz(3, 85, 480, 3), wiersz(4, 85, 480, 4),
          wiersz(5, 85, 480, 5)},
         3,
         85.00,
         1,
         2400},
        {"only zero times", {wiersz(1, 85, 0, 1), wiersz(2, 90, 0, 2)}, 3, 0, 1, 0},
        // Rounded to 0.01 dB before rounding up: 85.004 stays 85, 85.006 becomes 86.
        {"85.004 dB in version 1", {wiersz(1, 85.004, 480)}, 1, 85, 0, 480},
        {"85.006 dB in version 1", {wiersz(1, 85.006, 480)}, 1, 86, 0, 480},
        {"85.006 dB in version 3", {wiersz(1, 85.006, 480)}, 3, 85.01, 0, 480},
        {"a weekday outside 1..7 counts as weekday 1",
         {wiersz(1, 85, 240, 0), wiersz(2, 85, 240, 9)},
         3,
         85.00,
         0,
         480},
    };
    for (const auto& c : cases) {
        const KartaHalasu k = ObliczKarteHalasFiz(c.wiersze, c.wersja);
        // With so small a tolerance the rounding itself is under test; the unrounded 84.9897 would
        // not pass for 84.99.
        EXPECT_NEAR(c.zmPoz, k.ZmPoz, 1e-9) << c.przyklad;
        EXPECT_EQ(c.okresPom, k.OkresPom) << c.przyklad;
        EXPECT_EQ(c.czasEksp, k.CzasEksp) << c.przyklad;
        EXPECT_EQ(3, k.Status) << c.przyklad;
    }
}

TEST(NoiseCards, HarmfulNoiseRowErrors) {
    const struct {
        WierszHalasu wiersz;
        // The six characters of the status column, padding included, because the test cuts them
        // out of the report by position.
        QString status;
    } cases[] = {
        {wiersz(1, 85, 480), u"  OK  "_s},
        {wiersz(1, 85, 0), u"Błąd 1"_s},
        {wiersz(1, 0, 0, 1, 0, 0), u"Błąd 2"_s},       // zero time and zero level: the higher number
        {wiersz(1, 90, 480, 1, 85, 130), u"Błąd 3"_s}, // maximum below the equivalent level
        {wiersz(1, 90, 480, 1, 95, 92), u"Błąd 3"_s},  // peak below the maximum
        {wiersz(1, 90, 480, 1, 90, 90), u"  OK  "_s},  // equal levels are in order
    };
    for (const auto& c : cases) {
        const KartaHalasu k = ObliczKarteHalasFiz({c.wiersz}, 3);
        // The row number takes characters 0 to 2 and a bar follows, so the status starts at 4.
        EXPECT_EQ(c.status, k.Raport[6].mid(4, 6)) << c.status.toStdString();
        // The flag, the legend and the closing sentence of the message must agree: all three
        // appear with an error and none of them without one.
        EXPECT_EQ(c.status != u"  OK  "_s, k.Blad);
        EXPECT_EQ(k.Blad, k.Raport.contains(u"Numery błędów"_s));
        EXPECT_EQ(k.Blad, k.Komunikat.endsWith(u"Stwierdzono błąd w danych pomiarowych.  "_s));
    }
    // Unrounded maximum and peak from version 3; rounded up below it.
    const KartaHalasu k = ObliczKarteHalasFiz({wiersz(1, 85, 480, 1, 101.2, 120.3)}, 3);
    EXPECT_DOUBLE_EQ(101.2, k.ZmMaks);
    EXPECT_DOUBLE_EQ(120.3, k.ZmSzcz);
    const KartaHalasu k2 = ObliczKarteHalasFiz({wiersz(1, 85, 480, 1, 101.2, 120.3)}, 2);
    EXPECT_EQ(102, k2.ZmMaks);
    EXPECT_EQ(121, k2.ZmSzcz);
}

TEST(NoiseCards, HarmfulNoiseWithoutRows) {
    const KartaHalasu k = ObliczKarteHalasFiz({}, 3);
    EXPECT_TRUE(k.BrakWierszy);
    EXPECT_EQ(u"Brak szczegółowych danych pomiarowych.  "_s, k.Komunikat);
    // The report stops after the heading, with neither a legend nor a summary of zeros.
    EXPECT_EQ(kNaglowekF, k.Raport);
    EXPECT_EQ(0, k.ZmPoz);
    EXPECT_EQ(0, k.ZmMaks);
    EXPECT_EQ(0, k.ZmSzcz);
    EXPECT_EQ(0, k.CzasEksp);
    EXPECT_EQ(0, k.OkresPom);
}

TEST(NoiseCards, HarmfulNoiseWeeklyReport) {
    // The third row has no time and a maximum below its equivalent level. Both error 1 and error 3
    // apply, and the higher number is shown.
    const KartaHalasu k = ObliczKarteHalasFiz(
        {wiersz(1, 85, 480, 1, 90, 100), wiersz(2, 80, 480, 2, 85, 95), wiersz(3, 90, 0, 2, 85, 130)}, 3);
    // A copy is extended, so the shared heading stays as it is for the other tests.
    QStringList oczekiwany = kNaglowekF;
    // The legend lists all three error numbers although only error 3 occurs. Weekday 2 shows 80.0
    // dB for 480 min because the 90 dB row without time adds no energy.
    oczekiwany << u"  1|  OK  |    85.0  |    90.0   |   100.0 | 480 |  1"_s
               << u"  2|  OK  |    80.0  |    85.0   |    95.0 | 480 |  2"_s
               << u"  3|Błąd 3|    90.0  |    85.0   |   130.0 |   0 |  2"_s << kNaglowekF[0] << QString()
               << u"Numery błędów"_s << u"1 - zerowa wartość czasu ekspozycji"_s
               << u"2 - zerowa wartość poziomu"_s << u"3 - złe relacje pomiędzy poziomami"_s << QString()
               << u"Dane odnoszą się do ekspozycji tygodniowej"_s << QString()
               << u"|==========|============|===========|"_s << u"|  Dzień   |  Poziom    |    Czas   |"_s
               << u"| tygodnia | ekspozycji | ekspozycji|"_s << u"|          |    [dB]    |    [min]  |"_s
               << u"|==========|============|===========|"_s << u"|    1     |    85.0    |     480   |"_s
               << u"|    2     |    80.0    |     480   |"_s;
    // The table always runs through all seven weekdays; those without rows appear with zeros.
    for (int d = 3; d <= 7; ++d)
        oczekiwany << u"|    %1     |     0.0    |       0   |"_s.arg(d);
    // The peak of 130.0 comes from the third row, so a row with an error and no time still counts
    // for the highest levels, though not for the exposure level.
    oczekiwany << u"|==========|============|===========|"_s << QString()
               << u"Poziom ekspozycji na hałas                79.2 [dB]"_s
               << u"Maksymalny poziom dźwięku A               90.0 [dB]"_s
               << u"Szczytowy poziom dźwięku C               130.0 [dB]"_s;
    EXPECT_EQ(oczekiwany, k.Raport);
    EXPECT_EQ(
        u"Wykonano obliczenia na podstawie danych szczegółowych.  Stwierdzono błąd w danych pomiarowych.  "_s,
        k.Komunikat);
    EXPECT_EQ(1, k.OkresPom);
    EXPECT_DOUBLE_EQ(79.2, k.ZmPoz);
}

TEST(NoiseCards, HarmfulNoiseDailyBlock) {
    // A single weekday, whatever its number, makes the exposure daily, and the day table is left
    // out of the closing block.
    const KartaHalasu k = ObliczKarteHalasFiz({wiersz(1, 88, 240, 4, 90, 100)}, 3);
    const QStringList koniec = k.Raport.mid(k.Raport.size() - 6);
    // The equivalent level covers the 240 min actually worked, 88.0 dB; the exposure level refers
    // the same energy to 8 hours, 84.99 dB, printed as 85.0.
    EXPECT_EQ((QStringList{u"Dane odnoszą się do ekspozycji dziennej"_s,
                           u"Czas ekspozycji w ciągu dnia roboczego   240   [min]"_s,
                           u"Równoważny poziom dźwięku A               88.0 [dB]"_s,
                           u"Poziom ekspozycji na hałas                85.0 [dB]"_s,
                           u"Maksymalny poziom dźwięku A               90.0 [dB]"_s,
                           u"Szczytowy poziom dźwięku C               100.0 [dB]"_s}),
              koniec);
    EXPECT_EQ(u"Wykonano obliczenia na podstawie danych szczegółowych.  "_s, k.Komunikat);
}

TEST(NoiseCards, OnerousNoise) {
    // The rows lie on weekdays 1 and 5, which would make the harmful card weekly.
    const QList<WierszHalasu> wiersze = {wiersz(1, 70, 60, 1, 75, 90), wiersz(2, 60, 420, 5, 65, 80)};
    const KartaHalasu k = ObliczKarteHalasUc(wiersze, 2);
    // Two different equivalent levels appear: the risk summary takes the highest row, 70.0 dB, and
    // the supplementary part the energy mean over the exposure time, 63.3 dB.
    const QStringList oczekiwany = {
        u"|---|------|----------|-----------|---------|-----|"_s,
        u"|Num|Status|Równoważny|Maksymalny |Szczytowy|Czas |"_s,
        u"|pom|danych|  poziom  |  poziom   |  poziom |eksp |"_s,
        u"|   |      |dźwięku A |dźwięku A  |dźwięku C|     |"_s,
        u"|   |      |   [dB]   |   [dB]    |   [dB]  |[min]|"_s,
        u"|===|======|==========|===========|=========|=====|"_s,
        u"|  1|  OK  |    70.0  |    75.0   |    90.0 |   60|"_s,
        u"|  2|  OK  |    60.0  |    65.0   |    80.0 |  420|"_s,
        u"|---|------|----------|-----------|---------|-----|"_s,
        QString(),
        QString(),
        u"Informacje podsumowujące (do oceny ryzyka)"_s,
        u"=========================================="_s,
        u"Równoważny poziom dźwięku A               70.0 [dB]"_s,
        u"Maksymalny poziom dźwięku A               75.0 [dB]"_s,
        u"Szczytowy poziom dźwięku C                90.0 [dB]"_s,
        QString(),
        u"Informacje uzupełniające"_s,
        u"========================"_s,
        u"Czas ekspozycji w ciągu dnia roboczego   480   [min]"_s,
        u"Równoważny poziom dźwięku A"_s,
        u"obliczony za czas ekspozycji              63.3 [dB]"_s,
    };
    EXPECT_EQ(oczekiwany, k.Raport);
    // LAeq,Te = 10 log10((60 * 10^7 + 420 * 10^6) / 480), unrounded; the weekday plays no part.
    EXPECT_NEAR(63.2736, k.ZmPoz, 1e-4);
    EXPECT_EQ(0, k.OkresPom);
    // Both days are added together, 60 + 420, and the report calls the sum the time of one working
    // day.
    EXPECT_EQ(480, k.CzasEksp);
    EXPECT_DOUBLE_EQ(75, k.ZmMaks);
    // 63.27 becomes 64 in version 1. Version 2 leaves the level unrounded here, although it rounds
    // up in the harmful card.
    EXPECT_EQ(64, ObliczKarteHalasUc(wiersze, 1).ZmPoz); // version 1 rounds up

    // The equivalent level for the risk assessment ignores rows without time.
    const KartaHalasu z = ObliczKarteHalasUc({wiersz(1, 70, 60), wiersz(2, 95, 0)}, 3);
    EXPECT_TRUE(z.Raport.contains(u"Równoważny poziom dźwięku A               70.0 [dB]"_s));
    EXPECT_TRUE(z.Blad);

    const KartaHalasu pusta = ObliczKarteHalasUc({}, 3);
    // The six heading lines stand alone, without the summary sections.
    EXPECT_EQ(6, pusta.Raport.size());
    EXPECT_EQ(u"Brak szczegółowych danych pomiarowych.  "_s, pusta.Komunikat);
    EXPECT_EQ(0, pusta.ZmPoz);
}

TEST(NoiseCards, FieldChecks) {
    // An empty text means that the value is accepted. Both limits, 0 and 200 dB, belong to the
    // allowed range.
    EXPECT_EQ(QString(), BladPoziomu(0));
    EXPECT_EQ(QString(), BladPoziomu(200));
    EXPECT_EQ(u"Nierealna wartość poziomu."_s, BladPoziomu(200.1));
    EXPECT_EQ(u"Nierealna wartość poziomu."_s, BladPoziomu(-0.1));
    // Zero minutes may be entered, but the card later marks such a row with error 1.
    EXPECT_EQ(QString(), BladCzasu(0));
    EXPECT_EQ(u"Czas nie może być ujemny."_s, BladCzasu(-1));
    // The entry check refuses weekdays outside 1 to 7, whereas the harmful card counts them as
    // weekday 1 if they reach it.
    EXPECT_EQ(QString(), BladDnia(7));
    EXPECT_EQ(u"Błędny numer dnia tygodnia."_s, BladDnia(0));
    EXPECT_EQ(u"Błędny numer dnia tygodnia."_s, BladDnia(8));
}
