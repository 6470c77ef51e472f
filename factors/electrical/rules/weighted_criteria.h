#pragma once
// Weighted criteria: a table of criteria, each with a weight w and a value a (0, 1, 2 - how far
// it is met), turned with the share of the working time spent exposed into one assessment result
// p. The mechanical and special cards, the explosion activities and the own criteria factors
// compute the same; the special weights run from -3 to 3 and count by their absolute values.
//
//   k = a / 2, z = w * k (special |w| * k); W = sum of w (special |w|), Z = sum of z,
//   N = Z / W (0 when W = 0); t = exposure / working time (0 below 1 minute);
//   p = 0 when W = Z (every criterion at 2, and an empty table), else p = 1 - N * 1.3^(-t).

#include <QList>
#include <QString>

namespace kelm::electrical {

// Ranges of the values and the messages refusing others.
inline constexpr int kMinWartoscKryterium = 0, kMaxWartoscKryterium = 2;
QString KomunikatZakresuKryterium(int Od, int Do); // "Wartość kryterium może być tylko z przedziału: <Od;Do>"
// The refusal of a criterion value a (0..2); empty when it is accepted.
QString SprawdzWartoscKryterium(int A);
// The refusal of a weight: mechanical 1..3, special -3..3 (0 accepted); empty when accepted.
QString SprawdzWageKryterium(int Waga, bool Specjalne);

// k = a / 2.
double WzglednaWartosc(int A);
// z = w * k, with |w| on the special card.
double ZwazonaWartosc(int Waga, int A, bool Specjalne);

struct Kryterium {
    int Waga = 0;
    int A = 0;
};

struct SumyKryteriow {
    int W = 0;    // sum of the weights (special: of their absolute values)
    double Z = 0; // sum of the weighted relative values
    double N = 0; // assessment level Z / W, 0 when W = 0
    // p is 0 for this table whatever the times (W equals Z: every criterion at 2, or none).
    bool BezZagrozenia() const { return double(W) == Z; }
};
SumyKryteriow SumujKryteria(const QList<Kryterium>& Kryteria, bool Specjalne);

// t = exposure / working time; 0 when the working time is below 1 minute.
double CzasWzgledny(double CzasEksp, double CzasPracy);
// p = 0 when the table has no hazard (W = Z), else 1 - N * 1.3^(-t).
double WynikOceny(const SumyKryteriow& S, double CzasWzgledny);

// The working time of a criteria card checked against the exposure time (minutes): above 480 it
// is only warned about; below the exposure it is raised to the exposure's whole minutes. The texts
// are appended to the card's interpretation in this order.
inline constexpr int kMaxCzasPracy = 480;
struct CzasPracyKarty {
    int CzasPracy = 0;
    QString Komunikaty;
};
CzasPracyKarty SprawdzCzasPracy(int CzasPracy, double CzasEksp);

// The start of every criteria card's interpretation text.
QString TekstObliczenKryteriow();

// The special card's preset of a picked criterion's value from its weight: w < -1 gives 2,
// -1..1 gives 1, w > 1 gives 0.
int WartoscDomyslnaPolicja(int Waga);

// The origin column of a card row ("z listy" / "własne") from RODZKRYT of the picked criterion,
// and the dictionaries' "Rodzaj" column (0 "z listy", 1 "własne", otherwise empty).
QString TypKryteriumKarty(int RodzKryt);
QString RodzajKryterium(int RodzKryt);
inline const QString& kKryteriumZListy() {
    static const QString s = QStringLiteral("z listy");
    return s;
}
inline const QString& kKryteriumWlasne() {
    static const QString s = QStringLiteral("własne");
    return s;
}

// The severity text of the printed card: 1 "Znikome urazy", 2 "Urazy powodujące absencje",
// any other value "Ciężkie urazy".
QString TekstCiezkosciKarty(int CiezkNast);

// The printed criteria row of a name of this length: its vertical frame lines and the offset of
// its bottom line (r = length div 132; r * 16 + 19 and r * 13 + 18).
struct RamkaKryterium {
    int WysokoscLinii = 0;
    int GornaLiniaDolna = 0;
};
RamkaKryterium RamkaWierszaKryterium(int DlugoscNazwy);

} // namespace kelm::electrical
