/*
 * Checks criteria weights and values, sums them and turns the sums and the exposure share into the
 * result p. SumujKryteria builds W, Z and N, CzasWzgledny gives t, and WynikOceny combines the
 * two. The Specjalne flag must be the same for checking and summing, since it decides whether
 * negative weights are allowed and counted by absolute value.
 */
#include "factors/electrical/rules/weighted_criteria.h"

#include <QtMath>
#include <cmath>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace kelm::electrical {

QString KomunikatZakresuKryterium(int Od, int Do) {
    return u"Wartość kryterium może być tylko z przedziału: <"_s + QString::number(Od) + u';' +
           QString::number(Do) + u'>';
}

QString SprawdzWartoscKryterium(int A) {
    if (A < kMinWartoscKryterium || A > kMaxWartoscKryterium)
        return KomunikatZakresuKryterium(kMinWartoscKryterium, kMaxWartoscKryterium);
    return {};
}

QString SprawdzWageKryterium(int Waga, bool Specjalne) {
    const int Od = Specjalne ? -3 : 1;
    if (Waga < Od || Waga > 3) return KomunikatZakresuKryterium(Od, 3);
    return {};
}

double WzglednaWartosc(int A) {
    return A / 2.0;
}

double ZwazonaWartosc(int Waga, int A, bool Specjalne) {
    return (Specjalne ? std::abs(Waga) : Waga) * WzglednaWartosc(A);
}

SumyKryteriow SumujKryteria(const QList<Kryterium>& Kryteria, bool Specjalne) {
    SumyKryteriow S;
    for (const Kryterium& k : Kryteria) {
        // Special weights -3 and 2 with values 1 and 2 give W = 5, Z = 1.5 + 2 = 3.5 and N = 0.7.
        S.W += Specjalne ? std::abs(k.Waga) : k.Waga;
        S.Z += ZwazonaWartosc(k.Waga, k.A, Specjalne);
    }
    S.N = S.W > 0 ? S.Z / S.W : 0.0;
    return S;
}

double CzasWzgledny(double CzasEksp, double CzasPracy) {
    return CzasPracy >= 1 ? CzasEksp / CzasPracy : 0.0;
}

double WynikOceny(const SumyKryteriow& S, double t) {
    // The exact comparison of doubles inside works because Z is a sum of halves, which a double
    // holds without rounding.
    if (S.BezZagrozenia()) return 0.0;
    // With N = 0.7 and t = 0.5, p is about 1 - 0.7 * 0.877 = 0.386; longer exposure raises p.
    return 1.0 - S.N * std::pow(1.3, -t);
}

CzasPracyKarty SprawdzCzasPracy(int CzasPracy, double CzasEksp) {
    CzasPracyKarty c{CzasPracy, {}};
    if (CzasPracy > kMaxCzasPracy) c.Komunikaty += u"Wprowadzony czas pracy jest większy od 8 godzin !!!  "_s;
    if (CzasPracy < CzasEksp) {
        // The fraction is dropped: an exposure of 120.7 raises a working time of 100 to 120.
        c.CzasPracy = int(std::trunc(CzasEksp));
        c.Komunikaty += u"Skorygowano wartość czasu pracy, który był krótszy od czasu ekspozycji !!!  "_s;
    }
    return c;
}

QString TekstObliczenKryteriow() {
    return u"Wykonano obliczenia na danych szczegółowych.  "_s;
}

int WartoscDomyslnaPolicja(int Waga) {
    if (Waga < -1) return 2;
    if (Waga > 1) return 0;
    return 1;
}

QString TypKryteriumKarty(int RodzKryt) {
    return RodzKryt != 0 ? kKryteriumWlasne() : kKryteriumZListy();
}

QString RodzajKryterium(int RodzKryt) {
    if (RodzKryt == 0) return kKryteriumZListy();
    if (RodzKryt == 1) return kKryteriumWlasne();
    return {};
}

QString TekstCiezkosciKarty(int CiezkNast) {
    if (CiezkNast == 1) return u"Znikome urazy"_s;
    if (CiezkNast == 2) return u"Urazy powodujące absencje"_s;
    return u"Ciężkie urazy"_s;
}

RamkaKryterium RamkaWierszaKryterium(int DlugoscNazwy) {
    // Integer division: a length of 131 gives 19 and 18, a length of 132 gives 35 and 31.
    const int r = DlugoscNazwy / 132;
    return {r * 16 + 19, r * 13 + 18};
}

} // namespace kelm::electrical
