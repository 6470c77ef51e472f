#pragma once
// The texts of the measurement-card printout that follow from data and options alone: titles and
// numbers by the chosen document name, the risk line, the exposed persons, the lists of methods
// and protective equipment, the next-measurement date and the structure block. No widgets, no
// database: the printout (card_printout.h) fills its labels with them.

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

namespace kelm::framework {

// The document's name in the form asked for, by the option of the card title (0 "Karta
// pomiarowa", 1 "Raport z badań", 2 "Sprawozdanie z badań"; any other item counts as 0):
// form 0 the title, form 1 the word inside labels (" karty: "), form 2 the word in the
// signature labels (" karty pomiarowej").
QString DajNazweDokumentu(int Etykieta, int Forma);

// The title and the numbers of the card (UstawTytulKarty).
struct TytulKarty {
    QString Tytul;      // TitleQRLabel
    QString Ident;      // qrkIdent: "Identyfikator" + form 1 + the identifier
    QString NumerKarty; // NumKartyLabel: "Numer" + form 1 + the card number (the id when it is 0)
    QString Podpis;     // lPodpis
    QString PodpisOdp;  // SignLabel
};
TytulKarty UstawTytulKarty(int Etykieta, const QString& Ident, int NrKartyPom, int IdPCzynSes);

// The numbers of exposed persons by group.
struct LiczbyNarazonych {
    int Mezczyzni = 0;
    int Kobiety = 0;
    int KobietyWCiazy = 0;
    int Mlodociani = 0;
    bool operator==(const LiczbyNarazonych&) const = default;
};
// The employees counted by their sex codes: 1 a man, 2 a woman, 3 a pregnant woman, 4 and 5 a
// juvenile; other codes are not counted.
LiczbyNarazonych PoliczNarazonych(const QList<int>& KodyPlci);
// "mężczyźni : 3      kobiety : 1      " - the groups with a count above 0, each count followed by
// six blanks.
QString LiniaNarazonych(const LiczbyNarazonych& L);

// The grades of the session factor (-1: none).
struct OcenyRyzyka {
    int M = -1, K = -1, KC = -1, ML = -1, Komp = -1;
};
// With the exposed persons typed in (WydrKPNarazeni): the greatest grade of the groups that have
// someone exposed, 0 when none has; otherwise the combined grade.
int KodRyzyka(const OcenyRyzyka& O, const LiczbyNarazonych& L, bool WgNarazonych);
// 0 "nieokreślone", 10 "małe", 20 "średnie", any other positive code "duże", a negative code
// empty.
QString TekstRyzyka(int Kod);

// Each item followed by "; " (the methods and protective-equipment lines).
QString ListaZSrednikami(const QStringList& Pozycje);

// The next-measurement date as the card prints it: the date in the short format, or for
// 9999-01-01 (no date: the employer may stop measuring) the configured text followed by "*"
// (Gwiazdka: the footnote band prints). An empty date prints nothing.
struct TerminNastepny {
    QString Tekst;
    bool Gwiazdka = false;
};
TerminNastepny TekstTerminuNastepnego(const QDate& Termin, const QString& TekstBrakuTerminu);

// The structure block above the card title. Sciezka holds one element per line (each ended by
// CR, the enterprise first, the workstation itself last). The first Opuszczone lines and the last
// one are left out; each remaining line k is wrapped by Zawin to the width Szerokosc - 12 x (the
// number of lines) and each wrapped line is indented by (k - Opuszczone + 1) x five blanks. At most
// 16 wrapped lines per element are kept. The lines are joined by CR (none after the last).
using Zawijanie = std::function<QStringList(const QString& Tekst, double Szerokosc)>;
QString BlokStruktury(const QString& Sciezka, int Opuszczone, double Szerokosc, const Zawijanie& Zawin);

} // namespace kelm::framework
