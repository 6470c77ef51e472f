#pragma once
// The summary protocols of the own factors, one per assessment method: five steps, criteria,
// NDS/NDN parameters, Risk Score, the customer's point methods (KZU, Pistow, Tibex, chemical risk,
// ATEX) and fire risk. Each is a descriptor row of the generic protocol form with its named value
// rules and, where the method needs more, its own line and report-start handlers. The texts and
// numbers of the methods are the UI-free functions below.

#include "factors/own/rules/own_ratings.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>

namespace kelm::reports {

// Adds the own-factor protocols' descriptors and value rules to the program's.
void RejestrujProtokolyWlasne();

// Item Kod - 1 of a method's list (the stored choices count from 1); empty outside the list.
QString PozycjaListy(const QStringList& Pozycje, const QVariant& Kod);
// The severity of consequences of the criteria method: 1 "Mała", 2 "Średnia", any other "Duża".
QString TekstCiezkosciKryt(int CiezkNast);

// NDS/NDN: the parameters' text, one block per parameter (at most ten, lettered a to j):
// "a) Nazwa [Jednostka]" and "   measured/M (K,Kc,Mł)" with the parameter's decimals.
QString TekstParametrowNDS(const QList<own::TParametr>& Parametry);
// The height of a line's vertical lines for n parameters: (2 × n) × 15 + 3.
double WysokoscLiniiNDS(int LiczbaParametrow);
// The footnote of the NDS/NDN limits.
QString PrzypisNDS();

// The customer's point methods by the dialog's tag (24 KZU, 25 Pistow, 26 Tibex, 27 chemical
// risk, 28 ATEX).
// The thresholds a limit is the largest of: the method's pairs (5, 9, 4, 4, 5); 0 for any other tag.
int LiczbaProgowKlienta(int Tag);
// The maximum of the points scale: "9", "10", "10", "CR10", "6"; empty for any other tag.
QString MaksimumSkaliKlienta(int Tag);
// One assessment's row.
struct OcenaKlienta {
    int TypDanych = 0; // 0 points, else a measured value
    double WartOc = 0;
    int Precyzja = 0;
    int TypWartDop = 0; // 1: a separate limit for women
    std::array<double, 9> WartDopM{}, WartDopK{};
};
struct TekstyKlienta {
    QString Wartosc; // measured / limit (with the women's limit), or "-/-"
    QString Punkty;  // the points, or "-"
    bool PrzypisKobiet = false;
};
TekstyKlienta TekstyOcenyKlienta(int Tag, const OcenaKlienta& O, bool Wszystkie);
// Points rounded to the nearest integer, a half to the even neighbour (6.5 -> 6, 7.5 -> 8).
int ZaokraglonePunkty(double Wartosc);

// Risk Score: the text of a value and of a risk with its description.
QString TekstRyzykaRS(const QVariant& Opis, const QVariant& Wartosc);
// The five lines of a version's scale (description, range) from its descriptions and thresholds
// Ryzyko2..Ryzyko5: "poniżej R2", "R2 - R3", "R3 - R4", "R4 - R5", "powyżej R5".
QList<std::pair<QString, QString>> SkalaRiskScore(const std::array<QString, 5>& Opisy,
                                                  const std::array<double, 5>& Ryzyka);
// The version label next to the scale's heading: only when several versions are stored.
QString EtykietaWersjiRS(int Wersja, int LiczbaWersji);

} // namespace kelm::reports
