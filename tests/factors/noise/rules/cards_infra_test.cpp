/*
 * Checks the infrasound card calculations against levels worked out by hand, first for octave
 * bands and then for the G-weighted harmful and onerous cards. Small builders turn a few numbers
 * into measurement rows, an Oblicz function turns the rows into a card, and the tests read the
 * card's levels, times, flags, message and report lines. No state passes between tests, so each
 * one can be changed alone. Report rows are found by fixed position, after seven heading lines in
 * the octave card and nine in the G cards, so a change in heading height shifts those indexes.
 */
#include "factors/noise/rules/cards.h"

#include "support/printers.h"

#include <gtest/gtest.h>

using namespace kelm::noise;
using namespace Qt::Literals::StringLiterals;

namespace {

// One activity with the same average and maximum level in all four octave bands.
WierszInfraOktaw oktawy(int id, double sredni, double maks, int T) {
    WierszInfraOktaw w;
    // The id comes back as the number in the first report column, so the tests can recognise the
    // row by it.
    w.PomiarId = id;
    w.Spl.fill(sredni);
    w.SplMax.fill(maks);
    w.T = T;
    return w;
}

// The arguments are ordered by how often tests set them, while the braces follow the field order
// of the row: the peak moves ahead of the time. The default peak of 130 lies above the levels used
// here, so a row passes the peak check unless a test lowers it.
WierszInfraG g(int id, double pozG, int T, int dzien = 1, double szczyt = 130, int pracaKonc = 0) {
    return {id, pozG, szczyt, T, dzien, pracaKonc};
}

} // namespace

TEST(InfrasoundCards, OctaveBandsCloseAveragesTakeTheEnergyMean) {
    // 100 and 104 dB, 240 min each: 10 log10((10^10 + 10^10.4) / 2) = 102.45 dB for 480 min.
    const KartaInfraOktaw k =
        ObliczKarteInfraOktaw({oktawy(1, 100, 110, 240), oktawy(2, 104, 112, 240)}, false);
    // The band level is rounded up to a whole decibel: 102.45 gives 103, where rounding to the
    // nearest would give 102.
    EXPECT_EQ(103, k.ZmPoz[0]);
    EXPECT_EQ(103, k.ZmPoz[3]);
    // Maximum levels are not averaged over the rows; the higher of 110 and 112 is kept.
    EXPECT_EQ(112, k.ZmMaks[0]);
    // With averages this close both rows count towards the time, 240 + 240 = 480. The next test
    // shows the other case.
    EXPECT_EQ(480, k.TN[0]);
    EXPECT_EQ(480, k.CzasEksp);
    EXPECT_FALSE(k.Blad);
    // Each sentence of the message ends with two spaces, also the last one, so the comparison
    // needs the trailing blanks.
    EXPECT_EQ(u"Wykonano obliczenia na danych szczegółowych.  Wprowadzone dane są prawidłowe.  "_s,
              k.Komunikat);
    // The full list fixes the order and the column widths too. The first table shows the levels as
    // entered, the summary the values after rounding up, so 103.0 stands there and not 102.5.
    const QStringList oczekiwany = {
        u"|---|------|-------------------------------------------------------|-----|"_s,
        u"|   |      |  Poziomy ciśnienia akustycznego w pasmach oktawowych  |     |"_s,
        u"|Num|Status|---------------------------|---------------------------|Czas |"_s,
        u"|pom|danych|           średnie         |        maksymalne         |eksp.|"_s,
        u"|   |      |------|------|------|------|------|------|------|------|     |"_s,
        u"|   |      | 4 Hz | 8 Hz | 16 Hz|31.5Hz| 4 Hz | 8 Hz | 16 Hz|31.5Hz|[min]|"_s,
        u"|===|======|======|======|======|======|======|======|======|======|=====|"_s,
        u"|  1|  OK  | 100.0| 100.0| 100.0| 100.0| 110.0| 110.0| 110.0| 110.0|  240|"_s,
        u"|---|------|------|------|------|------|------|------|------|------|-----|"_s,
        u"|  2|  OK  | 104.0| 104.0| 104.0| 104.0| 112.0| 112.0| 112.0| 112.0|  240|"_s,
        u"|---|------|------|------|------|------|------|------|------|------|-----|"_s,
        QString(),
        QString(),
        u"Informacja podsumowująca (do oceny ryzyka)"_s,
        u"=========================================="_s,
        u"|-------------------------------------------------------|"_s,
        u"|  Poziomy ciśnienia akustycznego w pasmach oktawowych  |"_s,
        u"|---------------------------|---------------------------|"_s,
        u"|    średnie dla 8 godzin   |        maksymalne         |"_s,
        u"|------|------|------|------|------|------|------|------|"_s,
        u"| 4 Hz | 8 Hz | 16 Hz|31.5Hz| 4 Hz | 8 Hz | 16 Hz|31.5Hz|"_s,
        u"|======|======|======|======|======|======|======|======|"_s,
        u"| 103.0| 103.0| 103.0| 103.0| 112.0| 112.0| 112.0| 112.0|"_s,
        u"|------|------|------|------|------|------|------|------|"_s,
        u"|       Obliczone wartości czasów ekspozycji [min]      |"_s,
        u"|------|------|------|------|------|------|------|------|"_s,
        u"|   480|   480|   480|   480|   480|   480|   480|   480|"_s,
        u"|------|------|------|------|------|------|------|------|"_s,
    };
    EXPECT_EQ(oczekiwany, k.Raport);
    EXPECT_EQ(u"|pom|danych|          średnie          |        maksymalne         |eksp.|"_s,
              ObliczKarteInfraOktaw({oktawy(1, 100, 110, 240)}, true).Raport[3]);
}

TEST(InfrasoundCards, OctaveBandsDistantAveragesKeepTheHighestRow) {
    // 90 dB for 400 min and 105 dB for 20 min: the averages differ by 15 dB; 89.2 and 91.2 dB
    // referred to 8 h; the second row wins with TN 20.
    const KartaInfraOktaw k = ObliczKarteInfraOktaw({oktawy(1, 90, 100, 400), oktawy(2, 105, 110, 20)}, true);
    // 105 + 10 log10(20 / 480) = 91.2 dB, rounded up to 92. An energy mean of both rows would come
    // out higher, at about 93.3 dB, so 92 shows that the rows are not combined.
    EXPECT_EQ(92, k.ZmPoz[1]);
    EXPECT_EQ(20, k.TN[1]);
    // The total exposure time still covers both rows, 400 + 20, although only the second one
    // decides the level.
    EXPECT_EQ(420, k.CzasEksp);
}

TEST(InfrasoundCards, OctaveBandsErrorsAndNoRows) {
    WierszInfraOktaw w = oktawy(1, 100, 110, 240);
    // One bad band is enough to mark the whole row; the other three keep a maximum of 110 over an
    // average of 100.
    w.SplMax[2] = 95; // maximum below the average in the 16 Hz band
    KartaInfraOktaw k = ObliczKarteInfraOktaw({w}, false);
    EXPECT_TRUE(k.Raport[7].startsWith(u"|  1|Błąd 4|"_s));
    EXPECT_TRUE(k.Blad);
    // The legend explaining the error number is part of the report itself, apart from the short
    // notice in the message.
    EXPECT_TRUE(k.Raport.contains(u"4 - zła relacja pomiędzy poziomem średnim i maksymalnym"_s));
    EXPECT_TRUE(k.Komunikat.endsWith(u"Stwierdzono błąd w danych pomiarowych.  "_s));
    // An average of 0 also lies below the maximum of 110, so the relation check is satisfied and
    // error 3 comes from the zero alone.
    EXPECT_TRUE(
        ObliczKarteInfraOktaw({oktawy(1, 0, 110, 240)}, false).Raport[7].startsWith(u"|  1|Błąd 3|"_s));
    // Zero time, zero maxima and zero averages: the last finding stands.
    EXPECT_TRUE(ObliczKarteInfraOktaw({oktawy(1, 0, 0, 0)}, false).Raport[7].startsWith(u"|  1|Błąd 3|"_s));

    // Without rows the computed columns are cleared.
    k = ObliczKarteInfraOktaw({}, false);
    EXPECT_TRUE(k.BrakWierszy);
    EXPECT_EQ(u"Brak szczegółowych danych pomiarowych.  "_s, k.Komunikat);
    // The empty braces give an array of four zeros. The extra parentheses keep the comma between
    // the template arguments from splitting the macro's arguments.
    EXPECT_EQ((std::array<double, 4>{}), k.ZmPoz);
    EXPECT_EQ((std::array<double, 4>{}), k.ZmMaks);
    EXPECT_EQ(0, k.CzasEksp);
    EXPECT_EQ(8, k.Raport.size()); // the heading and an empty line

    // An empty text means that the value is accepted. Zero passes this check, while a row with a
    // zero average gets error 3 in the card.
    EXPECT_EQ(QString(), BladPoziomuInfraOktaw(0, false));
    EXPECT_EQ(u"Wartość poziomu ciśnienia akustycznego powinna być większa od zera"_s,
              BladPoziomuInfraOktaw(-1, false));
    // The flag only selects the wording, for an average or for a maximum level; the rejected value
    // is the same.
    EXPECT_EQ(u"Wartość maksymalnego poziomu ciśnienia akustycznego powinna być większa od zera"_s,
              BladPoziomuInfraOktaw(-1, true));
    EXPECT_EQ(u"Czas ekspozycji nie może być ujemny"_s, BladCzasuInfraOktaw(-1));
}

TEST(InfrasoundCards, GWeightedHarmful) {
    const struct {
        const char* przyklad;
        QList<WierszInfraG> wiersze;
        // Version 2 rounds levels up to whole decibels and version 3 keeps 0.01 dB for the G
        // level, so 94.466 becomes 95 or 94.47. The peak of 120.4 becomes 121 in version 2 and
        // stays as entered in version 3.
        int wersja;
        double rPozG;
        double szczPoz;
        // 0 stands for a daily and 1 for a weekly exposure. Two weekdays make it weekly, and the
        // energy is then divided by five days: 10 log10((10^10 + 10^9.6) / 5) = 94.47 dB.
        int okresPom;
    } cases[] = {
        {"100 dB for 480 min, version 2", {g(1, 100, 480, 1, 120.4)}, 2, 100, 121, 0},
        {"the same, version 3", {g(1, 100, 480, 1, 120.4)}, 3, 100.00, 120.4, 0},
        {"100 and 96 dB on two days", {g(1, 100, 480, 1), g(2, 96, 480, 2)}, 3, 94.47, 130, 1},
        {"the same, version 2", {g(1, 100, 480, 1), g(2, 96, 480, 2)}, 2, 95, 130, 1},
        {"no rows", {}, 3, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const KartaInfraFizG k = ObliczKarteInfraFizG(c.wiersze, c.wersja);
        // The tolerance is far below 0.01 dB, so a result left unrounded would fail here.
        EXPECT_NEAR(c.rPozG, k.RPozG, 1e-9) << c.przyklad;
        EXPECT_NEAR(c.szczPoz, k.SzczPoz, 1e-9) << c.przyklad;
        EXPECT_EQ(c.okresPom, k.OkresPom) << c.przyklad;
    }

    const KartaInfraFizG k = ObliczKarteInfraFizG({g(1, 100, 480, 1, 120)}, 3);
    // Skips the nine heading lines, so the list starts with the first data row.
    const QStringList koniec = k.Raport.mid(9);
    // At 480 min the level over the exposure time and the level referred to 8 hours coincide,
    // hence 100.0 twice. The parentheses protect the commas inside the braces from the macro.
    EXPECT_EQ((QStringList{
                  u"  1|  OK  |     100.0        |    120.0   | 480 |  1"_s,
                  u"===|======|==================|============|=====|====="_s,
                  QString(),
                  u"Dane odnoszą się do ekspozycji dziennej"_s,
                  u"Czas ekspozycji w ciągu dnia roboczego         480   [min]"_s,
                  u"Równoważny poziom ciśnienia akustycznego "_s,
                  u"skorygowany charakterystyką częstotliwościową G w czasie eksp.   100.0 [dB]"_s,
                  u"Równoważny poziom ciśnienia akustycznego "_s,
                  u"skorygowany charakterystyką częstotliwościową G odniesiony do 8 godz.  100.0 [dB]"_s,
                  u"Szczytowy nieskorygowany poziom ciśnienia akustycznego 120.0 [dB]"_s,
              }),
              koniec);
    EXPECT_EQ(u"===|======|============ =====|============|=====|====="_s, k.Raport[0]);

    // A peak below the G level is error 3.
    const KartaInfraFizG b = ObliczKarteInfraFizG({g(1, 100, 480, 1, 99)}, 3);
    EXPECT_TRUE(b.Raport[9].startsWith(u"  1|Błąd 3|"_s));
    EXPECT_TRUE(b.Blad);

    // Weekly: the day lines show the level over the exposure time and the weekly level.
    const KartaInfraFizG t = ObliczKarteInfraFizG({g(1, 100, 480, 1), g(2, 96, 240, 2)}, 3);
    EXPECT_TRUE(t.Raport.contains(u"|    2     |    96.0    |     240   |"_s));
    EXPECT_TRUE(t.Raport.contains(
        u"skorygowany charakterystyką częstotliwościową G odniesiony do tygodnia      93.8 [dB]"_s));
}

TEST(InfrasoundCards, GWeightedOnerousConcentrationWork) {
    // 100 dB for 120 min with concentration and 90 dB for 360 min without, on one day.
    const KartaInfraUcG k = ObliczKarteInfraUcG({g(1, 100, 120, 1, 0, 1), g(2, 90, 360, 1, 0, 0)});
    // All rows enter the 8-hour level: 10 log10((120 * 10^10 + 360 * 10^9) / 480) = 95.12 dB,
    // rounded to 0.01 dB.
    EXPECT_DOUBLE_EQ(95.12, k.RPozG8h);
    // Only the row with concentration work enters this level, so it stays at 100 whatever the
    // second row holds.
    EXPECT_NEAR(100, k.RPozGTe, 1e-9);
    EXPECT_EQ(1, k.PracaKonc);
    EXPECT_TRUE(k.Koncentracja);
    EXPECT_EQ(0, k.OkresPom);
    EXPECT_EQ(480, k.CzasEksp);
    // The level printed for the exposure time is the one for concentration work, 100.00, not the
    // mean over all 480 min. Levels have two decimals here, against one in the harmful card.
    EXPECT_EQ((QStringList{
                  u"  1|  OK  |     100.00       | 120 |  1"_s,
                  u"  2|  OK  |     90.00       | 360 |  1"_s,
                  u"===|======|==================|=====|====="_s,
                  QString(),
                  u"Czas ekspozycji w ciągu dnia roboczego         480   [min]"_s,
                  u"Równoważny poziom ciśnienia akustycznego "_s,
                  u"skorygowany charakterystyką częstotliwościową G w czasie eksp.   100.00 [dB]"_s,
                  u"Równoważny poziom ciśnienia akustycznego "_s,
                  u"skorygowany charakterystyką częstotliwościową G odniesiony do 8 godz.  95.12 [dB]"_s,
              }),
              k.Raport.mid(9));

    // Without concentration rows: 0, 0 and the concentration widgets hidden.
    const KartaInfraUcG bez = ObliczKarteInfraUcG({g(1, 100, 480)});
    EXPECT_EQ(0, bez.RPozGTe);
    EXPECT_EQ(0, bez.PracaKonc);
    EXPECT_FALSE(bez.Koncentracja);
    EXPECT_DOUBLE_EQ(100, bez.RPozG8h);

    // Weekly exposure with concentration work adds the concentration level and the total time.
    const KartaInfraUcG t = ObliczKarteInfraUcG({g(1, 100, 480, 1, 0, 1), g(2, 90, 480, 2)});
    // Two weekdays make the exposure weekly. The level in the last lines still comes from the
    // first row alone, while the 960 min are the sum of both rows.
    EXPECT_EQ(1, t.OkresPom);
    EXPECT_EQ((QStringList{u"Równoważny poziom ciśnienia akustycznego "_s,
                           u"skorygowany charakterystyką częstotliwościową G w czasie eksp.   100.00 [dB]"_s,
                           u"Czas ekspozycji                           960   [min]"_s}),
              t.Raport.mid(t.Raport.size() - 3));

    const KartaInfraUcG pusta = ObliczKarteInfraUcG({});
    EXPECT_EQ(u"Brak szczegółowych danych pomiarowych.  "_s, pusta.Komunikat);
    EXPECT_EQ(0, pusta.RPozG8h);
    // Only the nine heading lines remain; unlike in the octave card, no empty line follows them.
    EXPECT_EQ(9, pusta.Raport.size());
}
