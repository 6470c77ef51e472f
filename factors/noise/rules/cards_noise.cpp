// Card computations of audible noise (harmful and onerous) and the common field checks.

#include "factors/noise/rules/card_helpers.h"
#include "factors/noise/rules/cards.h"
#include "factors/noise/rules/versions.h"

#include <algorithm>
#include <cmath>

namespace kelm::noise {

using namespace karty;

namespace {

// The widths 3, 6, 10, 11, 9 and 5 match the row format of the harmful-noise table. The padding
// around each number in that format is part of its column, so both have to change together.
const QString kLiniaF = QStringLiteral("===|======|==========|===========|=========|=====|=====");
// The onerous table has no weekday column and closes each line with a bar, hence its own rule
// line.
const QString kLiniaU = QStringLiteral("|---|------|----------|-----------|---------|-----|");
const QString kPoziomEkspozycji = QStringLiteral("Poziom ekspozycji na hałas               %5.1f [dB]");
const QString kRownowazny = QStringLiteral("Równoważny poziom dźwięku A              %5.1f [dB]");
const QString kCzasDnia = QStringLiteral("Czas ekspozycji w ciągu dnia roboczego   %3d   [min]");

// Error 1 zero time, 2 zero level, 3 levels not in the order C >= M >= L; the last one stands.
QString statusWiersza(const WierszHalasu& w, bool& blad) {
    QString status = kWierszOk;
    if (w.T == 0) status = karty::blad(1);
    if (w.L == 0) status = karty::blad(2);
    if (w.M < w.L || w.C < w.M || w.C < w.L) status = karty::blad(3);
    // The flag is raised but not cleared, so it collects the errors of all rows passed through
    // this function.
    if (status != kWierszOk) blad = true;
    return status;
}

} // namespace

// Rows are summed per weekday, then one day's level or the weekly level becomes the card's
// exposure level. Rows with an error are included in the sums and maxima; they change the row
// status, the legend and Komunikat, not the arithmetic.
KartaHalasu ObliczKarteHalasFiz(const QList<WierszHalasu>& wiersze, int Wersja) {
    KartaHalasu k;
    QStringList& r = k.Raport;
    Dni E{}, T{}, LAeq{}, LEX{};
    double maksM = 0, maksC = 0;
    k.Komunikat = kWykonano;
    r << kLiniaF << QStringLiteral("   |Status|Równoważny|Maksymalny |Szczytowy|Czas |Dzień")
      << QStringLiteral(" # |danych|  poziom  |  poziom   |  poziom |eksp | tyg.")
      << QStringLiteral("   |      |dźwięku A |dźwięku A  |dźwięku C|     |     ")
      << QStringLiteral("   |      |   [dB]   |   [dB]    |   [dB]  |[min]|     ") << kLiniaF;
    for (const WierszHalasu& w : wiersze) {
        // The mapped weekday is used for the sums, while the table prints the value as entered. A
        // row without a weekday thus shows 0 but counts towards day 1.
        const int d = dzien(w.Dzien);
        maksC = std::max(maksC, w.C);
        maksM = std::max(maksM, w.M);
        E[d] += energia(w.L, w.T);
        T[d] += w.T;
        const QString status = statusWiersza(w, k.Blad);
        r << F(QStringLiteral("%3d|%6s|   %5.1f  |   %5.1f   |   %5.1f | %3d |  %1d"),
               {w.PomiarId, status, w.L, w.M, w.C, w.T, w.Dzien});
    }

    double poziom = 0;
    double czas = 0;
    if (wiersze.isEmpty()) {
        k.BrakWierszy = true;
        k.Komunikat = kBrakDanych;
    } else {
        r << kLiniaF << QString();
        if (k.Blad) legendaPoziomow(r);
        for (int d = 1; d <= 7; ++d) {
            czas += T[d];
            // Days without time are skipped to avoid dividing by zero, and keep 0 in LAeq and LEX.
            if (T[d] > 0) {
                LAeq[d] = 10.0 * std::log10(E[d] / T[d]);
                // The correction refers the level to a day of 480 minutes: 90 dB over 120 minutes
                // gives 90 - 6.02 = 83.98 dB.
                LEX[d] = LAeq[d] + 10.0 * std::log10(T[d] / 480.0);
            }
        }
        const int jeden = jedynyDzien(LAeq);
        if (jeden > 0) {
            poziom = LEX[jeden];
            r << kDaneDzienne << F(kCzasDnia, {int(T[jeden])}) << F(kRownowazny, {LAeq[jeden]})
              << F(kPoziomEkspozycji, {LEX[jeden]});
        } else {
            // The weekly level starts from the sum of the days' energies. Testing the time keeps
            // an empty day from adding 10^0 = 1 through its LEX of 0.
            double S = 0;
            for (int d = 1; d <= 7; ++d)
                if (T[d] > 0) S += std::pow(10.0, 0.1 * LEX[d]);
            poziom = poziomTygodnia(S);
            r << kDaneTygodniowe << QString() << kTabelaTygodnia
              << QStringLiteral("|  Dzień   |  Poziom    |    Czas   |")
              << QStringLiteral("| tygodnia | ekspozycji | ekspozycji|")
              << QStringLiteral("|          |    [dB]    |    [min]  |") << kTabelaTygodnia;
            // This table shows LEX, the level referred to 8 hours, whereas the weekly table of the
            // G-weighted cards shows the level during the exposure.
            for (int d = 1; d <= 7; ++d)
                r << F(QStringLiteral("|    %1d     |   %5.1f    |     %3d   |"), {d, LEX[d], int(T[d])});
            r << kTabelaTygodnia << QString() << F(kPoziomEkspozycji, {poziom});
        }
        r << F(QStringLiteral("Maksymalny poziom dźwięku A              %5.1f [dB]"), {maksM})
          << F(QStringLiteral("Szczytowy poziom dźwięku C               %5.1f [dB]"), {maksC});
        k.OkresPom = jeden > 0 ? 0 : 1;
    }

    // Two decimals come first and the rounding up after them, so 85.004 enters WGore as 85.00. In
    // versions that do not round up, the value with two decimals is the stored result, and the
    // maximum and peak levels are stored as entered.
    const double zaokraglony = dwaMiejsca(poziom);
    const bool wGore = ZaokraglajWGore(RodzajHalasu::HalasFiz, MiejsceZaokraglenia::Karta, Wersja);
    k.ZmPoz = wGore ? WGore(zaokraglony) : zaokraglony;
    k.ZmSzcz = wGore ? WGore(maksC) : maksC;
    k.ZmMaks = wGore ? WGore(maksM) : maksM;
    if (k.Blad) k.Komunikat += kStwierdzonoBlad;
    k.CzasEksp = int(czas);
    return k;
}

// All rows go into a single sum and the weekday is ignored, so there is neither a daily nor a
// weekly variant. The level refers to the actual exposure time, not to 480 minutes.
KartaHalasu ObliczKarteHalasUc(const QList<WierszHalasu>& wiersze, int Wersja) {
    KartaHalasu k;
    QStringList& r = k.Raport;
    double E = 0, czas = 0, maksL = 0, maksM = 0, maksC = 0;
    k.Komunikat = kWykonano;
    r << kLiniaU << QStringLiteral("|Num|Status|Równoważny|Maksymalny |Szczytowy|Czas |")
      << QStringLiteral("|pom|danych|  poziom  |  poziom   |  poziom |eksp |")
      << QStringLiteral("|   |      |dźwięku A |dźwięku A  |dźwięku C|     |")
      << QStringLiteral("|   |      |   [dB]   |   [dB]    |   [dB]  |[min]|")
      << QStringLiteral("|===|======|==========|===========|=========|=====|");
    for (const WierszHalasu& w : wiersze) {
        maksC = std::max(maksC, w.C);
        maksM = std::max(maksM, w.M);
        // This highest single-row level goes into the report's first summary; the stored ZmPoz is
        // the average laeqTe. Rows of zero time are left out here, though their maximum and peak
        // levels still count.
        if (w.T > 0) maksL = std::max(maksL, w.L);
        E += energia(w.L, w.T);
        czas += w.T;
        const QString status = statusWiersza(w, k.Blad);
        r << F(QStringLiteral("|%3d|%6s|   %5.1f  |   %5.1f   |   %5.1f | %4d|"),
               {w.PomiarId, status, w.L, w.M, w.C, w.T});
    }

    double laeqTe = 0;
    if (wiersze.isEmpty()) {
        k.BrakWierszy = true;
        k.Komunikat = kBrakDanych;
    } else {
        r << kLiniaU << QString();
        if (k.Blad) legendaPoziomow(r);
        // If all rows have zero time the card still has rows, so the division needs its own check
        // and the level stays 0.
        if (czas > 0) laeqTe = 10.0 * std::log10(E / czas);
        r << QString() << QStringLiteral("Informacje podsumowujące (do oceny ryzyka)")
          << QStringLiteral("==========================================") << F(kRownowazny, {maksL})
          << F(QStringLiteral("Maksymalny poziom dźwięku A              %5.1f [dB]"), {maksM})
          << F(QStringLiteral("Szczytowy poziom dźwięku C               %5.1f [dB]"), {maksC}) << QString()
          << QStringLiteral("Informacje uzupełniające") << QStringLiteral("========================")
          << F(kCzasDnia, {int(czas)}) << QStringLiteral("Równoważny poziom dźwięku A")
          << F(QStringLiteral("obliczony za czas ekspozycji             %5.1f [dB]"), {laeqTe});
    }

    const bool wGore = ZaokraglajWGore(RodzajHalasu::HalasUc, MiejsceZaokraglenia::Karta, Wersja);
    // The level is passed on without the two-decimal step used for harmful noise.
    k.ZmPoz = wGore ? WGore(laeqTe) : laeqTe;
    k.ZmSzcz = wGore ? WGore(maksC) : maksC;
    k.ZmMaks = wGore ? WGore(maksM) : maksM;
    k.OkresPom = 0;
    if (k.Blad) k.Komunikat += kStwierdzonoBlad;
    k.CzasEksp = int(czas);
    return k;
}

// ---------------------------------------------------------------------------------------
// Field checks

QString BladPoziomu(double L) {
    // Both limits are accepted values. A level of 0 passes here and is marked as error 2 when the
    // card is computed.
    return L < 0 || L > 200 ? QStringLiteral("Nierealna wartość poziomu.") : QString();
}

QString BladCzasu(int T) {
    return T < 0 ? QStringLiteral("Czas nie może być ujemny.") : QString();
}

// The card computations would count such a day as weekday 1, so this check is what keeps a
// mistyped number from being added to that day.
QString BladDnia(int Dzien) {
    return Dzien < 1 || Dzien > 7 ? QStringLiteral("Błędny numer dnia tygodnia.") : QString();
}

} // namespace kelm::noise
