#pragma once
// The texts of the printed dust card: the result block (the two fractions' measured, admissible,
// unit and multiple texts with their highlights, the silica content, the combined exposure and
// its note, the uncertainty note), the dust kind's parameter text by kind, attribute and
// measurement date, and the sample rows' concentration texts.

#include <QDate>
#include <QList>
#include <QString>

namespace kelm::chemical {

// The card row as the printout reads it (PPYLY) with the measurement date (PCZYNSES.DATAPOM).
struct KartaPyluWydruk {
    int IdCzynn = 0;
    QString NazwaAtryb;
    int Wersja = 0;
    QDate DataPom;
    double NDSCalk = -1, NDSResp = -1;
    double PomCalk = -1, PomResp = -1;
    int PomCalkPom = 0, PomRespPom = 0;
    double PomCalkNP = 0, PomRespNP = 0;
    double ZawKrzem = -1;
    double NDSLaczKrot = 0;
    QString JednCalk, JednResp;
    QString PozUfnosc;
};

struct OpcjeWydrukuPylu {
    bool RyzykoCNP = false;
    bool WydrKPLaczNaraz = true;
};

// One line of the result block; a hidden line prints nothing.
struct WierszWynikuPylu {
    bool Widoczny = true;
    QString Lp;
    QString Parametr;
    QString Zmierzona;
    QString Dopuszczalna;
    QString Jednostka;
    QString Krotnosc;
    bool Wyroznienie = false; // the highlight shape around the multiple (above 1)
};

struct WynikiPyluWydruk {
    QString ParamPyl; // the dust kind's parameter text beside the band's heading
    WierszWynikuPylu Frakcja1, Frakcja2, Krzemionka, Laczne;
    bool PrzypisLaczne = false; // "(1)" with the names of the summed dusts
    QString PrzypisLaczneTekst;
    QString UwagaCNP; // "(*) - " + the confidence level; empty: not printed
    bool ListaSumowanych = false;
    bool GwiazdkaZmierzonej = false; // "*" after the column head "Wartość zmierzona"
};

WynikiPyluWydruk WynikiPyluDoWydruku(const KartaPyluWydruk& Karta, const OpcjeWydrukuPylu& Opcje);

// The printed concentration of a sample row: "p.o.m." for a row of a fraction whose index is a
// limit of quantification, else its FormatujLiczbe text.
QString StezeniePyluWydruk(const QString& Cel, double Stezenie, int PomCalkPom, int PomRespPom);

} // namespace kelm::chemical
