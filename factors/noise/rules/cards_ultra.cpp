// Card computations of ultrasound: eleven bands (version 1) and seven bands per weekday
// (versions 2 to 4).

#include "factors/noise/rules/card_helpers.h"
#include "factors/noise/rules/cards.h"

#include "core/utils.h"

#include <algorithm>
#include <cmath>

namespace kelm::noise {

using namespace karty;

// ---------------------------------------------------------------------------------------
// Version 1

namespace {

// The two literals form one line with columns of 3, 6, eleven times 7 and 4 characters. The widths
// follow the row format, which is put together from a prefix, pasma11 and the time.
const QString kLiniaUltra = QStringLiteral("|---|------|-------|-------|-------|-------|-------|-------|-----"
                                           "--|-------|-------|-------|-------|----|");
const QString kKreskiUltra = QStringLiteral(
    "|-------|-------|-------|-------|-------|-------|-------|-------|-------|-------|-------|");

// Eleven values formatted "%7.1f" between bars.
QString pasma11(const std::array<double, 11>& v) {
    // The text starts and ends with a bar. A prefix placed before it must therefore not end with
    // one, and text placed after it must not begin with one.
    QString s = QStringLiteral("|");
    for (double x : v)
        s += F(QStringLiteral("%7.1f|"), {x});
    return s;
}

} // namespace

// The index is the band index of Spl and SplMax, so the order of the values has to follow theirs.
// The array is static, which keeps the returned reference valid after the call.
const std::array<double, 11>& PoziomyOdniesieniaUltra() {
    static const std::array<double, 11> ref = {100, 100, 100, 110, 125, 130, 130, 130, 130, 130, 130};
    return ref;
}

// One row and several rows are handled differently. A single row is referred to 8 hours directly
// and supplies the maximum levels and the duration; with several rows the energies are summed per
// band and one activity is selected for the maximum levels. An empty card runs through to the end
// as well, giving zeros and a summary of zeros.
KartaUltra ObliczKarteUltra(const QList<WierszUltra>& wiersze) {
    constexpr int n = 11;
    KartaUltra k;
    QStringList& r = k.Raport;
    std::array<double, n> E{}, N8{}, X{};
    // The start value lies far below the possible differences: with levels from 0 to 200 dB the
    // lowest is 0 - 130 = -130. The first row compared is thus taken in any case.
    double D = -1000;
    int TS = 0, czas = 0;
    const auto& ref = PoziomyOdniesieniaUltra();
    if (!wiersze.isEmpty()) {
        const WierszUltra& w = wiersze.front();
        for (int i = 0; i < n; ++i)
            if (w.Spl[i] != 0) N8[i] = core::PoziomNa8h(w.T, w.Spl[i]);
    }
    r << kLiniaUltra
      << QStringLiteral(
             "|Num|Status|  Średnie wartości poziomów ciśnienia akustycznego w pasmach tercjowych w [dB] |")
      << QStringLiteral("|pom|danych|-------|-------|-------|-------|-------|-------|-------|-------|-------|"
                        "-------|-------|----|")
      << QStringLiteral("|   |      | 10kHz |12.5kHz| 16kHz | 20kHz | 25kHz |31.5kHz| 40kHz | 50kHz | 63kHz "
                        "| 80kHz | 100kHz|    |")
      << QStringLiteral("|===|======|=======|=======|=======|=======|=======|=======|=======|=======|=======|"
                        "=======|=======|====|");

    bool blad1 = false, blad2 = false;
    for (const WierszUltra& w : wiersze) {
        QString status = kWierszOk;
        if (w.T == 0) status = karty::blad(1);
        if (std::any_of(w.Spl.begin(), w.Spl.end(), [](double x) { return x == 0; })) status = karty::blad(2);
        // The flags follow the code finally shown. A row with both zero time and a zero level ends
        // as 2 and raises blad2 alone, so the legend explains just the codes that appear in the
        // table.
        blad1 = blad1 || status == karty::blad(1);
        blad2 = blad2 || status == karty::blad(2);
        if (wiersze.size() > 1) {
            // The activity whose maximum level comes closest to, or goes furthest above, the
            // band's reference: its maximum levels and duration go into the card.
            for (int i = 0; i < n; ++i) {
                // All eleven maximum levels come from the selected row; they are not the highest
                // of each band. If the best band of one row is 95 dB at 10 kHz (95 - 100 = -5) and
                // that of the next is 108 dB at 20 kHz (108 - 110 = -2), the second row is taken
                // with its duration. The strict comparison keeps the earlier row on a tie.
                if (w.SplMax[i] - ref[i] > D) {
                    X = w.SplMax;
                    D = w.SplMax[i] - ref[i];
                    TS = w.T;
                }
                // Zero levels are left out so that a band with nothing but zeros keeps an energy
                // of exactly 0, which the test before the logarithm relies on.
                if (w.Spl[i] != 0) E[i] += energia(w.Spl[i], w.T);
            }
        } else {
            // With one row there is nothing to compare, so it is the selected activity whatever
            // its distance from the reference levels.
            for (int i = 0; i < n; ++i)
                if (w.Spl[i] != 0) N8[i] = core::PoziomNa8h(w.T, w.Spl[i]);
            X = w.SplMax;
            TS = w.T;
        }
        czas += w.T;
        r << F(QStringLiteral("|%3d|%6s"), {w.PomiarId, status}) + pasma11(w.Spl) +
                 F(QStringLiteral("%4d|"), {w.T})
          << kLiniaUltra;
    }
    k.Blad = blad1 || blad2;
    r << QString();
    if (k.Blad) {
        r << kNumeryBledow;
        if (blad1) r << kBladCzasu;
        if (blad2) r << QStringLiteral("2 - zerowa wartość poziomu średniego");
    }
    if (wiersze.isEmpty()) {
        k.BrakWierszy = true;
        k.Komunikat = kBrakDanych;
    } else {
        k.Komunikat = kWykonanoNaDanych;
        // Dividing the summed energy by 480 instead of the exposure time gives the 8-hour level in
        // one step, the same as averaging over the time and then adding 10*log10(T/480). Bands
        // without energy are skipped, since the logarithm of 0 is minus infinity.
        if (wiersze.size() > 1)
            for (int i = 0; i < n; ++i)
                if (E[i] != 0) N8[i] = 10.0 * std::log10(E[i] / 480.0);
    }
    k.ZmPoz = N8;
    k.ZmMaks = X;
    // The duration of the selected activity alone, while CzasEksp below holds the sum over all
    // rows. The two agree for a card with one row.
    k.CzasCzyn = TS;
    k.CzasEksp = czas;
    r << QString() << QStringLiteral("Informacja podsumowująca (do oceny ryzyka)")
      << QStringLiteral("==========================================")
      << QStringLiteral(
             "|---------------------------------------------------------------------------------------|")
      << QStringLiteral("| Wartości równoważne za 8h poziomów ciśnienia akustycznego w [dB] |")
      << kKreskiUltra
      << QStringLiteral(
             "| 10kHz |12.5kHz| 16kHz | 20kHz | 25kHz |31.5kHz| 40kHz | 50kHz | 63kHz | 80kHz | 100kHz|")
      << QStringLiteral(
             "|=======|=======|=======|=======|=======|=======|=======|=======|=======|=======|=======|")
      << pasma11(N8) << kKreskiUltra << QString()
      << F(QStringLiteral("Sumaryczny czas ekspozycji %4d[min]"), {czas});
    // The error text is appended to the message set above, so it has to come after that
    // assignment. An empty card has no faulty rows and keeps the no-data message alone.
    if (k.Blad) k.Komunikat += QStringLiteral("We wprowadzonych danych wystąpił błąd.  ");
    return k;
}

// ---------------------------------------------------------------------------------------
// Versions 2 to 4

namespace {

// The same line ends the heading and closes the table after the last row. The double bar in the
// middle separates the equivalent levels from the maximum levels.
const QString kZamkniecieUltra2 =
    QStringLiteral("|===|======|======|======|======|======|======|======|======||======|======|======|======"
                   "|======|======|======|=====|========");
// The seven band columns are 6 characters wide to fit the output of pasma7 between the weekday and
// the time.
const QString kTabelaTygodniaUltra =
    QStringLiteral("|==========|======|======|======|======|======|======|======|===========|");
const QString kRamkaUltra = QStringLiteral(" |================================================|");
const QString kPasmaUltra = QStringLiteral(" |  10  | 12.5 |  16  |  20  |  25  | 31.5 |  40  |");
const QString kKreskiPasmUltra = QStringLiteral(" |======|======|======|======|======|======|======|");

// Seven values formatted "%6.1f" after a bar each.
QString pasma7(const std::array<double, 7>& v) {
    // Unlike pasma11 the text has no closing bar, so the caller adds it. In the detail rows the
    // bar added after Leqt and the one that opens Lmax together make the double bar of the
    // heading.
    QString s;
    for (double x : v)
        s += F(QStringLiteral("|%6.1f"), {x});
    return s;
}

} // namespace

// The rows are collected per weekday and band, then turned into 8-hour levels, and these give
// either the levels of the single day or a weekly level for each band. The maximum levels are
// taken over the whole card without regard to the day. No result is rounded; the report shows one
// decimal.
KartaUltra2 ObliczKarteUltra2(const QList<WierszUltra2>& wiersze) {
    constexpr int n = 7;
    KartaUltra2 k;
    QStringList& r = k.Raport;
    // Eight slots let the weekday number serve as the index; slot 0 is not used.
    std::array<std::array<double, n>, 8> E{}; // per weekday (1 to 7) and band; later the 8-hour levels
    Dni T{};
    std::array<double, n> MX{}, LQ{};
    r << QStringLiteral("|---|------|------------------------------------------------||----------------------"
                        "--------------------------|-----|-------")
      << QStringLiteral("|Num|Status|  Poziomy ciśnienia akustycznego  [dB] Leqt     ||  Maks.poziomy "
                        "ciśnienia akustycznego [dB] Lmax |Czas | Dzień")
      << QStringLiteral("|pom|danych|  w pasmach tercjowych w kHz                    ||  w pasmach "
                        "tercjowych w kHz                    |eksp.| tyg.")
      << QStringLiteral("|   |      "
                        "|------------------------------------------------||---------------------------------"
                        "---------------|[min]|")
      << QStringLiteral("|   |      |  10  | 12.5 |  16  |  20  |  25  | 31.5 |  40  ||  10  | 12.5 |  16  | "
                        " 20  |  25  | 31.5 |  40  |     |")
      << kZamkniecieUltra2;
    for (const WierszUltra2& w : wiersze) {
        // The weekday is brought into 1 to 7 before it indexes E and T. The table prints the value
        // from the row.
        const int d = dzien(w.Dzien);
        QString status = kWierszOk;
        if (w.T == 0) status = karty::blad(1);
        for (int b = 0; b < n; ++b) {
            E[d][b] += energia(w.Leqt[b], w.T);
            MX[b] = std::max(MX[b], w.Lmax[b]);
            // Both checks run for each band, and the last one that fails sets the code. A row with
            // zero time shows 1 only if none of its seven bands fails.
            if (w.Leqt[b] == 0 || w.Lmax[b] == 0) status = karty::blad(2);
            if (w.Leqt[b] > w.Lmax[b]) status = karty::blad(3);
        }
        T[d] += w.T;
        if (status != kWierszOk) k.Blad = true;
        r << F(QStringLiteral("|%3d|%6s"), {w.PomiarId, status}) + pasma7(w.Leqt) + QStringLiteral("|") +
                 pasma7(w.Lmax) + F(QStringLiteral("|%5d|  %1d"), {w.T, w.Dzien});
    }

    // The return comes before the day tables, so the report keeps just the heading and the results
    // stay at their zero defaults.
    if (wiersze.isEmpty()) {
        k.BrakWierszy = true;
        k.Komunikat = kBrakDanych;
        return k;
    }
    r << kZamkniecieUltra2 << QString();
    if (k.Blad)
        r << kNumeryBledow << kBladCzasu
          << QStringLiteral("2 - zerowa wartość poziomu ciśnienia akustycznego lub poziomu maksymalnego ")
          << QStringLiteral("3 - złe realcje pomiędzy poziomami");
    int czas = 0;
    Dni L8_10{};
    // The energies are overwritten by levels in the same array, so this loop must follow the last
    // row and run once. Dividing by 480 refers the day to 8 hours directly, whatever its exposure
    // time.
    for (int d = 1; d <= 7; ++d) {
        czas += int(T[d]);
        if (T[d] > 0)
            for (int b = 0; b < n; ++b)
                E[d][b] = 10.0 * std::log10(E[d][b] / 480.0);
        else
            E[d].fill(0);
        // The days are judged by an array with one value per weekday, so one band has to stand for
        // the day; band 0 is the 10 kHz band.
        L8_10[d] = E[d][0];
    }
    // The name marks the change of meaning: from here on the array holds 8-hour levels in dB, no
    // longer energies. It is a reference to the same storage, not a copy.
    const auto& L8 = E;
    const int jeden = jedynyDzien(L8_10);
    // With one day its levels are taken over unchanged, without passing through the weekly
    // formula.
    if (jeden > 0) {
        LQ = L8[jeden];
        r << QString() << kRamkaUltra << QStringLiteral(" |  Równoważne poziomy ciśnienia akustycznego     |")
          << QStringLiteral(" |  w pasmach tercjowych w kHz                    |")
          << QStringLiteral(" |  w odniesieniu do dnia pracy                   |")
          << QStringLiteral(" |                    [dB]                        |")
          << QStringLiteral(" |------------------------------------------------|") << kPasmaUltra
          << kKreskiPasmUltra << QStringLiteral(" ") + pasma7(LQ) + QStringLiteral("|") << kKreskiPasmUltra
          << QString() << QString()
          << F(QStringLiteral("Czas ekspozycji w ciągu dnia roboczego   %3d   [min]"), {int(T[jeden])});
    } else {
        // Each band is summed over the days separately. The test is on the level, so a day at 80
        // dB adds 10^8, while a day without data, which holds 0, adds nothing instead of 10^0 = 1.
        for (int b = 0; b < n; ++b) {
            double S = 0;
            for (int d = 1; d <= 7; ++d)
                if (L8[d][b] > 0) S += std::pow(10.0, 0.1 * L8[d][b]);
            LQ[b] = poziomTygodnia(S);
        }
        r << QString()
          << QStringLiteral("|==========|================================================|===========|")
          << QStringLiteral("|  Dzień   |  Równoważne poziomy ciśnienia akustycznego     |    Czas   |")
          << QStringLiteral("| tygodnia |  w pasmach tercjowych w kHz                    | ekspozycji|")
          << QStringLiteral("|          |  w odniesieniu do tygodnia pracy               |           |")
          << QStringLiteral("|          |                    [dB]                        |    [min]  |")
          << QStringLiteral("|          |------------------------------------------------|           |")
          << QStringLiteral("|          |  10  | 12.5 |  16  |  20  |  25  | 31.5 |  40  |           |")
          << kTabelaTygodniaUltra;
        // The seven days are all listed, with zeros for those without time, and the weekly levels
        // follow in the same columns.
        for (int d = 1; d <= 7; ++d)
            r << F(QStringLiteral("|    %1d     "), {d}) + pasma7(L8[d]) +
                     F(QStringLiteral("|     %3d   |"), {int(T[d])});
        r << QStringLiteral(
                 "Równoważne wartości poziomu ciśnienia akustycznego w odniesieniu do tygodnia pracy:")
          << QStringLiteral("|          ") + pasma7(LQ) + QStringLiteral("|           |")
          << kTabelaTygodniaUltra;
    }
    r << QString() << kRamkaUltra << QStringLiteral(" |  Maksymalne poziomy ciśnienia akustycznego     |")
      << QStringLiteral(" |  w pasmach tercjowych w kHz                    |")
      << QStringLiteral(" |                    [dB]                        |")
      << QStringLiteral(" |------------------------------------------------|") << kPasmaUltra
      << kKreskiPasmUltra << QStringLiteral(" ") + pasma7(MX) + QStringLiteral("|") << kKreskiPasmUltra;
    k.Leq = LQ;
    k.LMaks = MX;
    // 0 marks a daily and 1 a weekly result, the same choice that decided between the two tables
    // above.
    k.OkresPom = jeden > 0 ? 0 : 1;
    // For a card with rows and no errors Komunikat stays empty, so nothing is added to the
    // editor's pending status text.
    if (k.Blad) k.Komunikat += kStwierdzonoBlad;
    k.CzasEksp = czas;
    return k;
}

// ---------------------------------------------------------------------------------------
// Field checks of the first version

QString BladPoziomuUltra(double L, int Pasmo, bool Maks) {
    // The labels are in the order of the bands in WierszUltra, so Pasmo is the index into Spl or
    // SplMax.
    static const char16_t* const etykiety[11] = {u"10kHz", u"12.5kHz", u"16kHz", u"20kHz",
                                                 u"25kHz", u"31.5kHz", u"40kHz", u"50kHz",
                                                 u"63kHz", u"80kHz",   u"100kHz"};
    // The band number is checked before it is used as an index. A number outside 0 to 10 gives an
    // empty text, the same as an accepted value, so a caller must pass a valid band to have the
    // level checked. The limits 0 and 200 themselves are accepted.
    if (!(L < 0 || L > 200) || Pasmo < 0 || Pasmo >= 11) return {};
    // The check of the 31.5 kHz maximum level names the band as its column does.
    const QString pasmo = Maks && Pasmo == 5 ? QStringLiteral("31kHz") : QString::fromUtf16(etykiety[Pasmo]);
    return QStringLiteral("Wprowadzona wartość dla ") + pasmo + QStringLiteral(" jest nierealna.");
}

QString BladCzasuUltra(int T) {
    // A time of 0 is let through here and appears as error 1 in the card's table, unless a zero
    // level in the same row replaces it by 2.
    return T < 0 ? QStringLiteral("Czas ekspozycji nie może być ujemny") : QString();
}

} // namespace kelm::noise
