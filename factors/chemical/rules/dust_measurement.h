#pragma once
// The values of one dust measurement (the columns of PPyly) and the texts, multiples and ratings
// with which the session window, the cards and the reports show it.

#include "core/worker_groups.h"
#include "factors/chemical/rules/dust_rating.h"

#include <QDate>
#include <QString>

namespace kelm::chemical {

// The dust values of a measurement (single precision; -1 = not given).
struct DanePylu {
    float NDSResp = 0;
    float NDSCalk = 0;
    float PomResp = -1;
    float PomCalk = -1;
    int TypCzynnika = 0;
    float ZawKrzem = -1;
    QString CzySum = QStringLiteral("T");
    float NDSLaczKrot = 0;
    float CNP = 0;
    float PomRespNP = 0;
    float PomCalkNP = 0;
    int Wersja = 0;
    int PomRespPOM = 0;
    int PomCalkPOM = 0;
    QString JednCalk;
    QString JednResp;
    int Oznaczenie = 0;

    // The values the multiples and the stored ratings use.
    PomiarPylu DoOceny() const;
};

// What the texts need besides the values: the kind, its attribute or silica range, the
// measurement date (invalid: none) and whether uncertainties are shown.
struct KontekstPylu {
    int IdCzynn = 0;
    QString NazwaAtryb;
    QDate DataPom;
    bool RyzykoCNP = false;
};

// "Frakcja wdychalna" (fraction 1 with a unit), "Włókna respirabilne" or "Frakcja respirabilna"
// (fraction 2 with a unit, by whether the unit names fibres); empty otherwise.
QString DajNazweFrakcji(int Frakcja, const QString& Jedn);

// Whether a kind before 2018 has two fractions (with its range or attribute).
bool DwieFrakcje(int IdCzynn, const QString& NazwaAtryb);

QString NazwaParamIJednPylu(const DanePylu& D, const KontekstPylu& K);
QString WynikTytulPylu(); // "a ) Wartość średnia (calk/respir)"
QString WynikPomPylu(const DanePylu& D, const KontekstPylu& K);
QString WynikNDSPylu(const DanePylu& D);
QString WynikKrotnPylu(const DanePylu& D);
QString WynikPomRapPylu(const DanePylu& D, const KontekstPylu& K);
QString ZbWynikPomRapPylu(const DanePylu& D, const KontekstPylu& K);

// The multiples kept for PCzynSesKrotn: MAKS_ the larger fraction multiple, WYB_ the inhalable
// one; Wart the inhalable value, WartDop its limit.
struct KrotnosciPylu {
    core::KrotnosciPomiaru Krotnosci;
    float Wart = -1, WartDop = 0;
};
KrotnosciPylu ObliczKrotnPylu(const DanePylu& D);

} // namespace kelm::chemical
