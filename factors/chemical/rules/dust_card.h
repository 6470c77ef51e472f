#pragma once
// The dust card calculation: the fractions of a dust (names by kind, attribute, date and, from
// card version 4, the units of its limit record), their result labels, and per fraction the
// scheme, the time-weighted index and the limit of quantification, with the interpretation text
// and the calculation report. The editor of card versions 2 to 4 and the first one (0 and 1).

#include "factors/chemical/rules/chemical_card.h"

#include <QDate>

namespace kelm::chemical {

// Fraction names stored in PPYLYP.CEL.
inline const QString kFrakWdych = QStringLiteral("FrakWdych"); // inhalable, from 2014-09-24
inline const QString kPylCalk = QStringLiteral("PyłCałk");     // total dust
inline const QString kFrakResp = QStringLiteral("FrakResp");   // respirable, from 2014-09-24
inline const QString kPylRespir = QStringLiteral("PyłRespir"); // respirable dust
inline const QString kWlokResp = QStringLiteral("WłókResp");   // respirable fibres
inline const QString kWlokna = QStringLiteral("Włókna");       // fibres (first card version, asbestos)

// From this measurement date on the fractions are the inhalable and the respirable one.
QDate DataFrakcjiWdychalnej();

// The two fraction names of a dust; an empty name: the dust has no such fraction.
struct FrakcjePylu {
    QString Frakcja1;
    QString Frakcja2;
};

// Card versions 2 to 4 name the fractions by the measurement date and, below version 4, by the
// dust kind and attribute (NAZWAATRYB), from version 4 by the units of the limit record;
// versions 0 and 1 always use the names of total and respirable dust.
FrakcjePylu UstalFrakcje(int WersjaKarty, int IdCzynn, const QString& NazwaAtryb, const QDate& DataPom,
                         const QString& JednCalk = QString(), const QString& JednResp = QString());

// The result labels of the two fractions and their unit texts (13 characters, or empty).
struct EtykietyPylu {
    QString Aim1;
    QString Jedn1;
    QString Aim2;
    QString Jedn2;
};
EtykietyPylu UstalEtykiety(int WersjaKarty, const FrakcjePylu& Frakcje, const QDate& DataPom);

// The unit text of a fraction in the labels and the report: "[włókna/cm^3]" for fibres,
// "  [mg/m^3]   " for the other fractions, empty for no fraction.
QString JednostkaFrakcji(const QString& Frakcja);

// The input of a dust card calculation.
struct DaneKartyPylu {
    QList<Probka> Probki; // in ID;POMIARID order; CEL holds the fraction name
    FrakcjePylu Frakcje;
    ZapisCelu Zapis1; // stored POMCALK / POMCALKPOM (versions 2 to 4)
    ZapisCelu Zapis2; // stored POMRESP / POMRESPPOM
    bool WzorDozym = false;
};

struct WynikFrakcji {
    int Schemat = 0;
    double Wynik = -1; // POMCALK / POMRESP
    int Pom = 0;       // POMCALKPOM / POMRESPPOM (versions 2 to 4)
    bool EdycjaWidoczna = false;
    QString TekstEdycji;
    QString Etykieta = QStringLiteral(" - "); // Aim1Calk / Aim2Resp
};

struct WynikKartyPylu {
    WynikFrakcji Frakcja1, Frakcja2;
    QString Opis;
    QStringList Raport;
    bool Blad = false;
};

WynikKartyPylu ObliczKartePylu(const DaneKartyPylu& Dane, int WersjaKarty);

const RegulyWskaznika& RegulyPylu(int WersjaKarty);

} // namespace kelm::chemical
