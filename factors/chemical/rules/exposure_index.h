#pragma once
// The time-weighted exposure index of one purpose (chemical NDS) or dust fraction: one value per
// measurement period by the scheme (passive dosimeter, personal pump, stationary or direct
// log-normal statistics with Student confidence limits), weighted by the periods' longest
// sampling times, with the lines of the calculation report. What differs between the chemical
// and dust cards and between card versions is data (RegulyWskaznika).

#include "factors/chemical/rules/sampling.h"

#include <QStringList>

namespace kelm::chemical {

// The calculation report and the error flag of one card calculation. An error status of a row
// or a scheme code -1 sets the flag; the legend follows a table whenever the flag is set.
struct RaportObliczen {
    QStringList Linie;
    bool Blad = false;

    void Dodaj(const QString& Linia) { Linie.append(Linia); }
    void Dodaj(const QStringList& L) { Linie.append(L); }
    void Pusta() { Linie.append(QString()); }
};

// Row statuses of the report.
inline const QString kStatusOK = QStringLiteral("  OK  ");
inline const QString kStatusBlad1 = QStringLiteral("Błąd 1"); // sampling time 0
inline const QString kStatusBlad2 = QStringLiteral("Błąd 2"); // start time out of order

// One sample table of the report. A head line holding "%" is a pattern that takes the unit
// text of the value columns (twice).
struct UkladTabeli {
    QStringList Naglowek;
    QString Wiersz;
    QString Zamkniecie;
    bool KontrolaCzasu = true; // a sampling time of 0 marks the row "Błąd 1"
};

// The rules of the index of one card kind and version.
struct RegulyWskaznika {
    RegulySchematuNDS Schemat;
    int StudentMax = 57;
    bool GornaGranica = false; // period value: the upper confidence limit, not the geometric mean
    bool Regula480 = true;     // pump: T := 480 above 480 or with WzorDozym; dosimeter WzorDozym
    double WynikBezWag = -1;   // the index when no period carries weight
    bool PustaLiniaPrzedSrednia = true;
    UkladTabeli Dozymetr;      // code 1
    UkladTabeli Pompka;        // code 2
    UkladTabeli Jednorodny;    // codes 3 and 5
    UkladTabeli Niejednorodny; // code 4
    QStringList Legenda;       // "Numery błędów" and the error numbers
    QString LiniaWyniku;       // final line of the first versions (Xg only); empty: Xg with GG and DG
};

// The method lines under a section head for an NDS or dust scheme code and N samples.
QStringList LinieMetodyNDS(int Schemat, int N);

// Index Xg with the weighted confidence limits (both 0 for dosimetric periods).
struct WskaznikNDS {
    double Xg = -1;
    double GG = -1;
    double DG = -1;
};

// The period values and the weighted index for a scheme code of at least 1 (the caller writes
// the section head); Jednostka is the unit text of the dust tables' value columns.
WskaznikNDS ObliczWskaznikNDS(const QList<Probka>& Probki, const GrupaProbek& Grupa, int Schemat,
                              const RegulyWskaznika& Reguly, bool WzorDozym, const QString& Jednostka,
                              RaportObliczen& Raport);

// The row status of a row under a zero-time check ("Błąd 1" sets the error flag).
QString StatusWiersza(const Probka& P, bool KontrolaCzasu, RaportObliczen& Raport);
// The legend when the error flag is set.
void DodajLegende(const QStringList& Legenda, RaportObliczen& Raport);

} // namespace kelm::chemical
