#pragma once
// Pieces the noise-family card computations share (internal to the rules library).

#include "core/delphi.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cmath>
#include <initializer_list>

namespace kelm::noise::karty {

inline const QString kWierszOk = QStringLiteral("  OK  ");
inline const QString kBrakDanych = QStringLiteral("Brak szczegółowych danych pomiarowych.  ");
inline const QString kWykonano = QStringLiteral("Wykonano obliczenia na podstawie danych szczegółowych.  ");
inline const QString kWykonanoNaDanych = QStringLiteral("Wykonano obliczenia na danych szczegółowych.  ");
inline const QString kStwierdzonoBlad = QStringLiteral("Stwierdzono błąd w danych pomiarowych.  ");
inline const QString kNumeryBledow = QStringLiteral("Numery błędów");
inline const QString kBladCzasu = QStringLiteral("1 - zerowa wartość czasu ekspozycji");
inline const QString kDaneDzienne = QStringLiteral("Dane odnoszą się do ekspozycji dziennej");
inline const QString kTabelaTygodnia = QStringLiteral("|==========|============|===========|");
inline const QString kDaneTygodniowe = QStringLiteral("Dane odnoszą się do ekspozycji tygodniowej");

// The legend of the level editors (noise, G-weighted infrasound) and its closing empty line.
inline void legendaPoziomow(QStringList& r) {
    r << kNumeryBledow << kBladCzasu << QStringLiteral("2 - zerowa wartość poziomu")
      << QStringLiteral("3 - złe relacje pomiędzy poziomami") << QString();
}

inline QString blad(int numer) {
    return QStringLiteral("Błąd %1").arg(numer);
}

inline QString F(const QString& wzor, std::initializer_list<core::FormatArg> args) {
    return core::DelphiFormat(wzor, args);
}

// Per-weekday quantities: slots 1 to 7 (slot 0 unused).
using Dni = std::array<double, 8>;

// The weekday slot of a row; a value outside 1 to 7 counts as weekday 1.
inline int dzien(int d) {
    return d >= 1 && d <= 7 ? d : 1;
}

// Relative energy of a level over T minutes.
inline double energia(double L, double T) {
    return std::pow(10.0, 0.1 * L) * T;
}

// The only weekday whose value is greater than 0, or 0 when none or several are.
inline int jedynyDzien(const Dni& x) {
    int wynik = 0, ile = 0;
    for (int d = 1; d <= 7; ++d)
        if (x[d] > 0) {
            ++ile;
            wynik = d;
        }
    return ile == 1 ? wynik : 0;
}

// The weekly level of the summed relative energies of the days: 10 log10(S / 5); 0 for no energy.
inline double poziomTygodnia(double S) {
    return S > 0 ? 10.0 * std::log10(S / 5.0) : 0.0;
}

// A level rounded to two decimals, an exact half to the even neighbour.
inline double dwaMiejsca(double x) {
    return static_cast<double>(core::Round(x * 100.0)) / 100.0;
}

} // namespace kelm::noise::karty
