#pragma once
// The texts of the printed chemical-agent card: the lines of the result table (which are printed,
// their measured, limit and multiple texts, the exceedance bars), the uncertainty note and the
// sample rows' concentration and start-time texts. Version 2 (TEdChemR1Form01) and the first
// version (TEdChemR1Form).

#include <QList>
#include <QString>

namespace kelm::chemical {

// The card row as the printout reads it (PCZCHEM); -1 = not determined / no limit.
struct KartaChemWydruk {
    double Wz[3] = {-1, -1, -1}; // NDSWZ, NDSCHWZ, NDSPWZ
    double Zm[3] = {-1, -1, -1}; // NDSZM, NDSCHZM, NDSPZM
    double Kr[3] = {-1, -1, -1}; // KRNDS, KRNDSCH, KRNDSP
    int Pom[3] = {0, 0, 0};      // NDSPOM, NDSCHPOM, NDSPPOM
    double NP[3] = {0, 0, 0};    // NDSZMNP, NDSCHZMNP, NDSPZMNP
    double NDSLaczKrot = 0;
    QString CzyCzasNDSCh, CzyStezNDSCh;
    QString PozUfnosc;
};

// The options the printout follows.
struct OpcjeWydrukuChem {
    bool RyzykoCNP = false;
    bool WydrKPLaczNaraz = true;
};

// One printed line of the result table.
struct WierszWynikuChem {
    QString Lp;
    QString Parametr;
    bool Odnosnik = false; // "(1)" after the parameter (the combined exposure)
    QString Zmierzona;
    QString Dopuszczalna;
    QString Jednostka;
    QString Krotnosc;
    bool Pasek = false; // the red exceedance bar under the multiple
};

struct TabelaWynikowChem {
    QList<WierszWynikuChem> Wiersze;
    bool PrzypisLaczne = false; // the footnote "(1)" with the names of the summed agents
    QString PrzypisLaczneTekst;
    QString UwagaCNP;             // "(*) - " + the confidence level; empty: not printed
    bool ListaSumowanych = false; // the second results band (the summed agents)
};

// Version 2 when Wersja is above 1, else the first version.
TabelaWynikowChem WynikiDoWydruku(const KartaChemWydruk& Karta, const OpcjeWydrukuChem& Opcje, int Wersja);

// "T" -> "Tak", "N" -> "Nie", anything else empty.
QString TakNie(const QString& Znacznik);

// The concentration of a version-2 sample row: "p.o.m." when its purpose's index is a limit of
// quantification, else its FormatujLiczbe text.
QString StezenieProbkiWydruk(const QString& Cel, double Stezenie, const int Pom[3]);

// The three lines of the time head of the sample table for the method of the current row.
QList<QString> NaglowekCzasuWydruk(const QString& Wariant, bool WzorDozym);

} // namespace kelm::chemical
