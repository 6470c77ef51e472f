#pragma once
// What the low-voltage input window decides without its widgets: the fixed item lists that depend
// on the network type, which items each choice offers next, the input state (DaneWePradNis) with
// the voltage rule for a three-phase IT network, the completeness check of "Kryteria", and the
// calculation variant of a device, a circuit or a kind of work (the variant tables).
//
// Codes are those of the lists (network type 1 "TN – C" … 6 "---"; protection measure 1..7;
// class 1..4 = 0, I, II, III; conductive parts 1 "Tak", 2 "Nie", 3 "---"; earthing 1..13 for a
// device, 1..18 for a circuit). The input state holds every code minus 1 (a position for the
// positional lists), -1 when nothing is chosen.

#include <QList>
#include <QString>
#include <optional>

namespace kelm::electrical {

class SilnikPradNis;

// Network type codes.
enum UkladSieci { ukTNC = 1, ukTNCS = 2, ukTNS = 3, ukTT = 4, ukIT = 5, ukBrak = 6 };
// Protection measure codes.
enum RozwOchrony {
    roWylaczenie = 1,
    roSeparacja = 2,
    roIzolowanie = 3,
    roNieuziemnione = 4,
    roSELV = 5,
    roPELV = 6,
    roFELV = 7
};

// A fixed item: its code and text.
struct PozycjaListy {
    int Kod = 0;
    QString Nazwa;
};

// The fixed lists (every item, in code order).
const QList<PozycjaListy>& RozwiazaniaOchrony();
const QList<PozycjaListy>& KlasyOchronnosci();
const QList<PozycjaListy>& CzesciPrzewodzace();
const QList<PozycjaListy>& UziemieniaUrzadzenia();
const QList<PozycjaListy>& UziemieniaObwodu();
// The items of a list with the given codes, in the order of the codes.
QList<PozycjaListy> Pozycje(const QList<PozycjaListy>& Lista, const QList<int>& Kody);

// The codes a device (Obwod false) or circuit list offers after a choice. Every code is a code as
// listed (not minus 1).
struct ListyZalezne {
    QList<int> Rozwiazania;
    QList<int> Klasy; // classes of a device, conductive parts of a circuit
    QList<int> Uziemienia;
};
// After the network type: all three lists.
ListyZalezne ListyPoUkladzie(bool Obwod, int Uklad);
// After the protection measure: the class (or conductive parts) and earthing lists, only for TT
// and "---" (other networks keep theirs).
std::optional<ListyZalezne> ListyPoRozwiazaniu(bool Obwod, int Uklad, int Rozwiazanie);
// After the class (device) or conductive-parts answer (circuit): the earthing list, only for TT,
// IT and "---".
std::optional<QList<int>> UziemieniaPoKlasie(bool Obwod, int Uklad, int Rozwiazanie, int Klasa);

// The calculation variant, 0 when the combination has none. Arguments as held in the input state
// (code minus 1); the shock condition does not choose the variant.
int WariantUrzadzenia(int TypUkl, int LiczFaz, int KlasOchr, int RozwOchr, int RodzUziem);
int WariantObwodu(int TypUkl, int LiczFaz, int CzescPrzew, int RozwOchr, int RodzUziem);
int WariantPracy(int RodzPrac);

// Touches per year of the touch-frequency positions 0..3, and the duration in years of the
// touch-duration positions 0..2; -1 for any other position.
double CzestoscDotykuZPozycji(int Pozycja);
double CzasDotykuZPozycji(int Pozycja);
// The voltage field's text read as a whole number of volts, times the root of 3 for an IT network
// with three phases; -1 for a text that is no whole number.
double NapiecieZTekstu(const QString& Tekst, bool SiecIT, bool Trojfazowe);

// What the input describes.
enum class RodzajZrodla { Urzadzenie, Obwod, Praca };

// The input state of the window, kept between its openings.
struct DaneWePradNis {
    QString Nazwa;
    qint16 WarRaz = -1, TypUkl = -1, LiczFaz = -1, CzescPrzew = -1, KlasOchr = -1, SposUzytk = -1,
           RozwOchr = -1, RodzUziem = -1, RodzPrac = -1;
    double Napiecie = -1;
    double CzestoscDotyku = -1;
    double CzasDotyku = -1;
    bool Zapisano = false;

    // Everything but Zapisano back to unset.
    void Wyczysc();
    // Whether "Kryteria" may choose the variant of this kind of source (a room kind chosen too).
    bool Kompletne(RodzajZrodla Rodzaj, bool JestPomieszczenie) const;
};

// The inputs the variant choice remembers so that every computation starts the engine alike
// (codes as passed to the variant choice; WarRaz as the code 1..4).
struct DaneWeKryt {
    RodzajZrodla Rodzaj = RodzajZrodla::Urzadzenie;
    double Napiecie = 0, CzestoscDotyku = 0, CzasDotyku = 0;
    int WarRaz = 0, TypUkl = 0, LiczFaz = 0, KlasOchr = 0, CzescPrzew = 0, SposUzytk = 0, RozwOchr = 0,
        RodzUziem = 0, RodzPrac = 0;

    // The variant of the remembered inputs (0: none).
    int Wariant() const;
    // The engine's inputs for this kind of source.
    void UstawSilnik(SilnikPradNis& Silnik) const;
};

} // namespace kelm::electrical
