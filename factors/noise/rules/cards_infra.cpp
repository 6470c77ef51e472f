// Card computations of infrasound: octave bands (version 1) and G-weighted levels (later versions).

#include "factors/noise/rules/card_helpers.h"
#include "factors/noise/rules/cards.h"
#include "factors/noise/rules/versions.h"

#include "core/utils.h"

#include <algorithm>
#include <cmath>

namespace kelm::noise {

using namespace karty;

// ---------------------------------------------------------------------------------------
// Octave bands

namespace {

// The column widths 3, 6, eight times 6 and 5 repeat those of the row format in
// ObliczKarteInfraOktaw. MeasInfo is shown in Courier, so a change of one width must be made in
// the heading, the row format and this line together.
const QString kSeparatorOktaw =
    QStringLiteral("|---|------|------|------|------|------|------|------|------|------|-----|");
// Eight columns of 6 characters, the four bands of the average levels followed by the four of the
// maximum levels. Both the level table and the exposure-time table of the summary use it.
const QString kKreskiPodsumowania =
    QStringLiteral("|------|------|------|------|------|------|------|------|");

} // namespace

// The first row seeds the per-band extremes, then one pass over the rows writes the table, checks
// each row and collects maxima, spread and energy. After the pass each band chooses between its
// highest single row and the mean of the rows. Rows marked with an error still take part in the
// results; Blad only makes the editor ask before saving.
KartaInfraOktaw ObliczKarteInfraOktaw(const QList<WierszInfraOktaw>& wiersze, bool Uciazliwy) {
    constexpr int n = 4;
    KartaInfraOktaw k;
    QStringList& r = k.Raport;
    // Per band: N8 is the highest 8-hour level of a single row, MX the highest maximum level, AMAX
    // and AMIN the range of the averages, ES the sum of their energies. TN goes with N8 and must
    // be changed whenever N8 is.
    std::array<double, n> N8{}, MX{}, AMAX{}, AMIN{}, ES{};
    std::array<int, n> TN{};
    // Seeding from the first row rather than from zero matters for AMIN, which would otherwise
    // stay at 0 and make the spread as large as the level itself. It also gives N8 a real row to
    // start from, with TN holding that row's time.
    if (!wiersze.isEmpty()) {
        const WierszInfraOktaw& w = wiersze.front();
        for (int i = 0; i < n; ++i) {
            MX[i] = w.SplMax[i];
            N8[i] = core::PoziomNa8h(w.T, w.Spl[i]);
            TN[i] = w.T;
            AMAX[i] = AMIN[i] = w.Spl[i];
        }
    }
    r << QStringLiteral("|---|------|-------------------------------------------------------|-----|")
      << QStringLiteral("|   |      |  Poziomy ciśnienia akustycznego w pasmach oktawowych  |     |")
      << QStringLiteral("|Num|Status|---------------------------|---------------------------|Czas |")
      << (Uciazliwy
              ? QStringLiteral("|pom|danych|          średnie          |        maksymalne         |eksp.|")
              : QStringLiteral("|pom|danych|           średnie         |        maksymalne         |eksp.|"))
      << QStringLiteral("|   |      |------|------|------|------|------|------|------|------|     |")
      << QStringLiteral("|   |      | 4 Hz | 8 Hz | 16 Hz|31.5Hz| 4 Hz | 8 Hz | 16 Hz|31.5Hz|[min]|")
      << QStringLiteral("|===|======|======|======|======|======|======|======|======|======|=====|");

    int czas = 0;
    for (const WierszInfraOktaw& w : wiersze) {
        // One code is kept per row, and a later failing check replaces an earlier one. A row with
        // zero time and a zero average level in some band therefore shows 3, not 1. As the checks
        // run band by band, a later band can also replace the code set by an earlier one.
        QString status = kWierszOk;
        if (w.T == 0) status = karty::blad(1);
        for (int i = 0; i < n; ++i) {
            if (w.SplMax[i] == 0) status = karty::blad(2);
            if (w.Spl[i] == 0) status = karty::blad(3);
            if (w.Spl[i] > w.SplMax[i]) status = karty::blad(4);
        }
        if (status != kWierszOk) k.Blad = true;
        for (int i = 0; i < n; ++i) {
            const double v = core::PoziomNa8h(w.T, w.Spl[i]);
            // The strict comparison keeps the earlier row on a tie, so TN then stays the time of
            // the first row that reached this level.
            if (v > N8[i]) {
                N8[i] = v;
                TN[i] = w.T;
            }
            MX[i] = std::max(MX[i], w.SplMax[i]);
            // The else branch is enough because AMAX and AMIN both start at the first row's level,
            // so a value cannot be a new highest and a new lowest at once.
            if (w.Spl[i] > AMAX[i])
                AMAX[i] = w.Spl[i];
            else if (w.Spl[i] < AMIN[i])
                AMIN[i] = w.Spl[i];
            // The energy is added without the row's time, so a row of 10 minutes weighs as much as
            // one of 400 in the mean formed after the loop.
            ES[i] += core::DbNaMoc(w.Spl[i]);
        }
        czas += w.T;
        r << F(QStringLiteral("|%3d|%6s|%6.1f|%6.1f|%6.1f|%6.1f|%6.1f|%6.1f|%6.1f|%6.1f|%5d|"),
               {w.PomiarId, status, w.Spl[0], w.Spl[1], w.Spl[2], w.Spl[3], w.SplMax[0], w.SplMax[1],
                w.SplMax[2], w.SplMax[3], w.T})
          << kSeparatorOktaw;
    }
    r << QString();
    if (k.Blad)
        r << kNumeryBledow << kBladCzasu << QStringLiteral("2 - zerowa wartość poziomu maksymalnego")
          << QStringLiteral("3 - zerowa wartość poziomu średniego")
          << QStringLiteral("4 - zła relacja pomiędzy poziomem średnim i maksymalnym");

    // This return has to stay ahead of the band loop, which divides by the number of rows. The
    // report then ends after the table heading, without a summary.
    if (wiersze.isEmpty()) {
        // The computed columns are cleared, so that a card whose rows were deleted keeps no
        // results of them.
        k.BrakWierszy = true;
        k.Komunikat = kBrakDanych;
        return k;
    }
    for (int i = 0; i < n; ++i) {
        // The energy mean of the rows, not weighted by their durations.
        const double LM = 10.0 * std::log10(ES[i] / wiersze.size());
        // The spread decides per band, so one card can mix both methods. Averages of 90 and 84 dB
        // differ by 6, and the band takes the mean with the total time; 90 and 80 differ by
        // exactly 10, and it keeps the highest single-row level with that row's time. A card with
        // one row has a spread of 0 and takes the mean, which is the row itself.
        if (AMAX[i] - AMIN[i] < 10) {
            N8[i] = core::PoziomNa8h(czas, LM);
            TN[i] = czas;
        }
        // Rounding up comes last, after the choice of method, so the spread and the mean work on
        // unrounded values. The summary table prints these rounded levels.
        k.ZmPoz[i] = WGore(N8[i]);
        k.ZmMaks[i] = WGore(MX[i]);
    }
    // The local times are copied only here, after the band loop may have replaced a row's time by
    // the total. The summary prints them under the average levels, while the maximum levels all
    // show the total time.
    k.TN = TN;
    k.CzasEksp = czas;
    r << QString() << QStringLiteral("Informacja podsumowująca (do oceny ryzyka)")
      << QStringLiteral("==========================================")
      << QStringLiteral("|-------------------------------------------------------|")
      << QStringLiteral("|  Poziomy ciśnienia akustycznego w pasmach oktawowych  |")
      << QStringLiteral("|---------------------------|---------------------------|")
      << QStringLiteral("|    średnie dla 8 godzin   |        maksymalne         |") << kKreskiPodsumowania
      << QStringLiteral("| 4 Hz | 8 Hz | 16 Hz|31.5Hz| 4 Hz | 8 Hz | 16 Hz|31.5Hz|")
      << QStringLiteral("|======|======|======|======|======|======|======|======|")
      << F(QStringLiteral("|%6.1f|%6.1f|%6.1f|%6.1f|%6.1f|%6.1f|%6.1f|%6.1f|"),
           {k.ZmPoz[0], k.ZmPoz[1], k.ZmPoz[2], k.ZmPoz[3], k.ZmMaks[0], k.ZmMaks[1], k.ZmMaks[2],
            k.ZmMaks[3]})
      << kKreskiPodsumowania << QStringLiteral("|       Obliczone wartości czasów ekspozycji [min]      |")
      << kKreskiPodsumowania
      << F(QStringLiteral("|%6d|%6d|%6d|%6d|%6d|%6d|%6d|%6d|"),
           {TN[0], TN[1], TN[2], TN[3], czas, czas, czas, czas})
      << kKreskiPodsumowania;
    k.Komunikat =
        kWykonanoNaDanych + (k.Blad ? kStwierdzonoBlad : QStringLiteral("Wprowadzone dane są prawidłowe.  "));
    return k;
}

// ---------------------------------------------------------------------------------------
// G-weighted levels

namespace {

// The first half of a label that is split over two report lines. The line added after it continues
// the sentence and carries the number.
const QString kRownowaznyG = QStringLiteral("Równoważny poziom ciśnienia akustycznego ");
const QString kCzasDniaG = QStringLiteral("Czas ekspozycji w ciągu dnia roboczego         %3d   [min]");

// The last entry is the closing rule as well: ObliczKarteInfraFizG takes it with back() to end the
// table. It must stay a rule line if the heading is edited.
const QStringList kNaglowekFiz = {
    QStringLiteral("===|======|============ =====|============|=====|====="),
    QStringLiteral("   |Status|Równoważny poziom |Szczytowy   |Czas |Dzień"),
    QStringLiteral(" # |danych|ciśn.akustycznego |nieskoryg.  |eksp.|tyg. "),
    QStringLiteral("   |      |skorygowany       |poziom      |[min]|     "),
    QStringLiteral("   |      |charakterystyką   |ciśnienia   |     |     "),
    QStringLiteral("   |      |częstotliwościową |akustycznego|     |     "),
    QStringLiteral("   |      |G w czasie eksp.  |            |     |     "),
    QStringLiteral("   |      |       [dB]       |     [dB]   |     |     "),
    QStringLiteral("===|======|==================|============|=====|====="),
};

// The heading without the peak-level column, as the onerous card does not use SzczPoz. Here too
// the last entry is reused to close the table.
const QStringList kNaglowekUc = {
    QStringLiteral("===|======|============ =====|=====|====="),
    QStringLiteral("   |Status|Równoważny poziom |Czas |Dzień"),
    QStringLiteral(" # |danych|ciśn.akustycznego |eksp.|tyg. "),
    QStringLiteral("   |      |skorygowany       |[min]|     "),
    QStringLiteral("   |      |charakterystyką   |     |     "),
    QStringLiteral("   |      |częstotliwościową |     |     "),
    QStringLiteral("   |      |G w czasie eksp.  |     |     "),
    QStringLiteral("   |      |       [dB]       |     |     "),
    QStringLiteral("===|======|==================|=====|====="),
};

// The days of a G-weighted card: energy and time per weekday, the level over the exposure time
// LG and the level referred to 8 hours LEX.
struct DniG {
    // Slots 1 to 7 are the weekdays and slot 0 is not used. The order of calls is dodaj for each
    // row, then oblicz once, then poziom and tydzien, which read what oblicz left in LG and LEX.
    // Days without time keep 0 in both.
    Dni E{}, T{}, LG{}, LEX{};
    double czas = 0;

    // The weekday goes through dzien before it is used as an index, so an empty or odd value lands
    // on day 1 instead of outside the arrays. The report rows still print the value as entered.
    void dodaj(const WierszInfraG& w) {
        const int d = dzien(w.Dzien);
        E[d] += energia(w.PozG, w.T);
        T[d] += w.T;
    }
    // The time check keeps days without exposure out of the division and the logarithms. A second
    // call would add the days' times to czas again.
    void oblicz() {
        for (int d = 1; d <= 7; ++d) {
            czas += T[d];
            if (T[d] > 0) {
                LG[d] = 10.0 * std::log10(E[d] / T[d]);
                // The level is moved from the day's own exposure time to 480 minutes. With LG of
                // 90 dB, 240 minutes give 90 - 3.01 = 86.99 dB and 960 minutes give 93.01 dB.
                LEX[d] = LG[d] + 10.0 * std::log10(T[d] / 480.0);
            }
        }
    }
    // The level of the only day with data, or the weekly level of them all.
    double poziom(int jeden) const {
        // A number above 0 picks that day's 8-hour level; 0 stands for the weekly case. The sum
        // below tests the time, because an empty day has LEX 0 and would otherwise add 10^0 = 1 to
        // it.
        if (jeden > 0) return LEX[jeden];
        double S = 0;
        for (int d = 1; d <= 7; ++d)
            if (T[d] > 0) S += std::pow(10.0, 0.1 * LEX[d]);
        return poziomTygodnia(S);
    }
    // The weekly block; Liczba is the number format of the levels.
    void tydzien(QStringList& r, const QString& liczba, double poziomTyg) const {
        // The table lists LG, the level during the exposure, while the weekly level under it is
        // built from the LEX values. The two therefore cannot be compared directly.
        r << kDaneTygodniowe << QString() << kTabelaTygodnia
          << QStringLiteral("|  Dzień   |Równoważny  |    Czas   |")
          << QStringLiteral("| tygodnia |  poziom    | ekspozycji|")
          << QStringLiteral("|          |ciśnienia   |           |")
          << QStringLiteral("|          |akustycznego|           |")
          << QStringLiteral("|          |skorygowany |           |")
          << QStringLiteral("|          |charakterys.|           |")
          << QStringLiteral("|          |częstotli-  |           |")
          << QStringLiteral("|          |wościową G  |           |")
          << QStringLiteral("|          |  w czasie  |           |")
          << QStringLiteral("|          | ekspozycji |           |")
          << QStringLiteral("|          |    [dB]    |    [min]  |") << kTabelaTygodnia;
        // All seven days are printed, those without data as zeros, so the table has a fixed
        // length.
        for (int d = 1; d <= 7; ++d)
            r << F(QStringLiteral("|    %1d     |   ") + liczba + QStringLiteral("    |     %3d   |"),
                   {d, LG[d], int(T[d])});
        r << kTabelaTygodnia << QString() << kRownowaznyG
          << F(QStringLiteral("skorygowany charakterystyką częstotliwościową G odniesiony do tygodnia     ") +
                   liczba + QStringLiteral(" [dB]"),
               {poziomTyg});
    }
};

// A later check replaces an earlier code, so a row with zero time and zero level shows 2. The peak
// check is left out for the onerous card by szczyt. The flag blad is raised here but not cleared,
// so one faulty row marks the whole card.
QString statusG(const WierszInfraG& w, bool szczyt, bool& blad) {
    QString status = kWierszOk;
    if (w.T == 0) status = karty::blad(1);
    if (w.PozG == 0) status = karty::blad(2);
    if (szczyt && w.SzczPoz < w.PozG) status = karty::blad(3);
    if (status != kWierszOk) blad = true;
    return status;
}

} // namespace

// The rows are summed into DniG while the table is written, and the level is formed once all rows
// are in. Rounding is applied to the stored results alone; the report prints the unrounded values
// to one decimal, so 85.3 in the report can stand beside 86 in the card.
KartaInfraFizG ObliczKarteInfraFizG(const QList<WierszInfraG>& wiersze, int Wersja) {
    KartaInfraFizG k;
    QStringList& r = k.Raport;
    DniG dni;
    double szczyt = 0;
    k.Komunikat = kWykonano;
    r << kNaglowekFiz;
    for (const WierszInfraG& w : wiersze) {
        szczyt = std::max(szczyt, w.SzczPoz);
        dni.dodaj(w);
        const QString status = statusG(w, true, k.Blad);
        r << F(QStringLiteral("%3d|%6s|     %5.1f        |    %5.1f   | %3d |  %1d"),
               {w.PomiarId, status, w.PozG, w.SzczPoz, w.T, w.Dzien});
    }

    double poziom = 0;
    // Without rows oblicz is not called, so the level, the peak and the exposure time stay 0 and
    // the report holds just the heading.
    if (wiersze.isEmpty()) {
        k.BrakWierszy = true;
        k.Komunikat = kBrakDanych;
    } else {
        r << kNaglowekFiz.back() << QString();
        if (k.Blad) legendaPoziomow(r);
        // This call must precede jedynyDzien and poziom, as both depend on the LEX values it
        // computes.
        dni.oblicz();
        const int jeden = jedynyDzien(dni.LEX);
        poziom = dni.poziom(jeden);
        if (jeden > 0)
            r << kDaneDzienne << F(kCzasDniaG, {int(dni.T[jeden])}) << kRownowaznyG
              << F(QStringLiteral(
                       "skorygowany charakterystyką częstotliwościową G w czasie eksp.   %5.1f [dB]"),
                   {dni.LG[jeden]})
              << kRownowaznyG
              << F(QStringLiteral(
                       "skorygowany charakterystyką częstotliwościową G odniesiony do 8 godz.  %5.1f [dB]"),
                   {dni.LEX[jeden]});
        else
            dni.tydzien(r, QStringLiteral("%5.1f"), poziom);
        r << F(QStringLiteral("Szczytowy nieskorygowany poziom ciśnienia akustycznego %5.1f [dB]"), {szczyt});
        k.OkresPom = jeden > 0 ? 0 : 1;
    }

    // The level is brought to two decimals before a possible rounding up. A computed 85.004 is
    // already 85.00 when it reaches WGore, so the tiny excess does not count as a further decibel.
    const double zaokraglony = dwaMiejsca(poziom);
    const bool wGore = ZaokraglajWGore(RodzajHalasu::HalasInfraFiz, MiejsceZaokraglenia::Karta, Wersja);
    k.RPozG = wGore ? WGore(zaokraglony) : zaokraglony;
    k.SzczPoz = wGore ? WGore(szczyt) : szczyt;
    if (k.Blad) k.Komunikat += kStwierdzonoBlad;
    k.CzasEksp = int(dni.czas);
    return k;
}

// Two sets of sums run side by side: dni takes all rows and gives the 8-hour or weekly level,
// while EK and TK take just the concentration activities and give their level per day. There is no
// version argument, and no result is rounded up.
KartaInfraUcG ObliczKarteInfraUcG(const QList<WierszInfraG>& wiersze) {
    KartaInfraUcG k;
    QStringList& r = k.Raport;
    DniG dni;
    Dni EK{}, TK{}, LK{};
    k.Komunikat = kWykonano;
    r << kNaglowekUc;
    for (const WierszInfraG& w : wiersze) {
        dni.dodaj(w);
        // A concentration row is counted in dni as well, so the general level covers it too.
        // Values other than 1 are treated as no concentration.
        if (w.PracaKonc == 1) {
            const int d = dzien(w.Dzien);
            EK[d] += energia(w.PozG, w.T);
            TK[d] += w.T;
            k.Koncentracja = true;
        }
        const QString status = statusG(w, false, k.Blad);
        r << F(QStringLiteral("%3d|%6s|     %5f       | %3d |  %1d"),
               {w.PomiarId, status, w.PozG, w.T, w.Dzien});
    }

    double poziom = 0;
    bool tygodniowa = false;
    if (wiersze.isEmpty()) {
        k.BrakWierszy = true;
        k.Komunikat = kBrakDanych;
    } else {
        r << kNaglowekUc.back() << QString();
        if (k.Blad) legendaPoziomow(r);
        dni.oblicz();
        // The energy is divided by the time of the concentration activities, not by the day's
        // whole time. Days without such time keep LK at 0.
        for (int d = 1; d <= 7; ++d)
            if (dni.T[d] > 0 && TK[d] > 0) LK[d] = 10.0 * std::log10(EK[d] / TK[d]);
        const int jeden = jedynyDzien(dni.LEX);
        poziom = dni.poziom(jeden);
        tygodniowa = jeden == 0;
        if (jeden > 0)
            r << F(kCzasDniaG, {int(dni.T[jeden])}) << kRownowaznyG
              << F(QStringLiteral(
                       "skorygowany charakterystyką częstotliwościową G w czasie eksp.   %5f [dB]"),
                   {LK[jeden]})
              << kRownowaznyG
              << F(QStringLiteral(
                       "skorygowany charakterystyką częstotliwościową G odniesiony do 8 godz.  %5f [dB]"),
                   {dni.LEX[jeden]});
        else
            dni.tydzien(r, QStringLiteral("%5f"), poziom);
        k.OkresPom = tygodniowa ? 1 : 0;
    }

    k.RPozG8h = dwaMiejsca(poziom);
    if (k.Koncentracja) {
        // The search starts at slot 1, the first weekday. It takes the highest day rather than a
        // mean: days of 80 and 86 dB give 86. As days without such activities hold 0, the result
        // is not below 0.
        k.RPozGTe = *std::max_element(LK.begin() + 1, LK.end());
        k.PracaKonc = 1;
    }
    if (k.Blad) k.Komunikat += kStwierdzonoBlad;
    // Only the weekly case needs this block, because the daily branch above has already printed
    // the level during the exposure and the time.
    if (k.RPozGTe != 0 && k.PracaKonc == 1 && tygodniowa)
        r << kRownowaznyG
          << F(QStringLiteral("skorygowany charakterystyką częstotliwościową G w czasie eksp.   %5f [dB]"),
               {k.RPozGTe})
          << F(QStringLiteral("Czas ekspozycji                           %3d   [min]"), {int(dni.czas)});
    k.CzasEksp = int(dni.czas);
    return k;
}

// ---------------------------------------------------------------------------------------
// Field checks of the octave-band editors

QString BladPoziomuInfraOktaw(double L, bool Maks) {
    // Zero is accepted at entry; the card computation then marks it in the row's status. A value
    // that is not a number fails this comparison and gets the error text.
    if (L >= 0) return {};
    return Maks ? QStringLiteral(
                      "Wartość maksymalnego poziomu ciśnienia akustycznego powinna być większa od zera")
                : QStringLiteral("Wartość poziomu ciśnienia akustycznego powinna być większa od zera");
}

QString BladCzasuInfraOktaw(int T) {
    // A time of 0 passes and is reported later as error 1 of the row.
    return T < 0 ? QStringLiteral("Czas ekspozycji nie może być ujemny") : QString();
}

} // namespace kelm::noise
