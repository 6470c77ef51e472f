#pragma once
// The values of one chemical-agent measurement (the columns of PCzChem), its dictionary row
// (DNDSCHEM valid at a date), a new measurement's values, and the texts with which the session
// window, the cards and the reports show a chemical result.

#include "factors/chemical/rules/chemical_rating.h"

#include <QDate>
#include <QString>
#include <optional>

namespace kelm::chemical {

// One agent's limit values and hazard data valid at a date (DNDSCHEM). Limits in mg/m3, -1 = none.
struct WierszNDSChem {
    float NDS = -1, NDSCh = -1, NDSP = -1;
    int TypCzynnika = 0;
    QString NumZwrotR; // R-phrase numbers, each followed by "#"
    QString ZwrotH;    // H statements separated by ","
    QString KatZagr;
    int StanSkup = 0;
    float TempWrz = -1;
};

// The hazard numbers a measurement takes from the dictionary: the R phrases for a date before
// 2017-11-01, the H statements from then on.
QDate DataZwrotowH();
QString NumeryZagrozen(const WierszNDSChem& Wiersz, const QDate& Data);

// The hazard numbers as the entry panel shows them ("#" as ";") and as they are stored again.
QString NumeryDoPokazania(const QString& Zapisane);
QString NumeryDoZapisu(const QString& Pokazane);

// The chemical values of a measurement: the PCzChem columns after IDCzynn. Limits and measured
// values in mg/m3 (-1 = no such limit / not measured).
struct DaneCzChem {
    int TypCzyn = 0;
    float NDSZm = -1, NDSWz = -1;
    float NDSPZm = -1, NDSPWz = -1;
    float NDSChZm = -1, NDSChWz = -1;
    QString CzySum = QStringLiteral("T");
    float NDSLaczKrot = 0;
    float CNP = 0;
    float NDSZmNP = 0, NDSChZmNP = 0, NDSPZmNP = 0;
    QString CzyCzasNDSCh = QStringLiteral("N"), CzyStezNDSCh = QStringLiteral("N");
    int Wersja = 0;
    QString NumZwrotR;
    QString KatZagr;
    int StanSkup = 0;
    float TempWrz = -1, TempRob = -1;
    int PozLotn = 0, IloscSubst = 0;
    // (PozUfnosc, the confidence-level statement, is kept with the general part of a measurement.)
    int NDSPOM = 0, NDSCHPOM = 0, NDSPPOM = 0;

    // At least one of the three limits is not -1; otherwise the agent is assessed by its hazard
    // category.
    bool MaLimity() const { return NDSWz != -1 || NDSChWz != -1 || NDSPWz != -1; }
    // The values the multiples and ratings use.
    PomiarChem DoOceny() const;
};

// A new measurement of a session dated DataSesji: nothing measured, summed, version by the
// date, limits and hazard data from the dictionary row; without a row the limits are 0.
DaneCzChem NowyPomiarChem(const QDate& DataSesji, const std::optional<WierszNDSChem>& Wiersz);

// The three stored multiples of a measurement (ObliczKrotn): the largest of NDS, NDSP and NDSCh
// for every group, the NDS multiple as the chosen one (-1 for a missing multiple).
struct KrotnosciChem {
    float Maks = -1;
    float Wyb = -1;
};
KrotnosciChem KrotnosciPomiaruChem(const DaneCzChem& D);

// The result texts of a chemical measurement. F is FormatujLiczbe; the uncertainty of a row is
// shown only with the option RyzykoCNP and a value above 0.
struct TekstyChem {
    const DaneCzChem& Dane;
    bool RyzykoCNP = false;

    // Parameter names and units (also the result title); empty for a version it does not know.
    std::optional<QString> NazwaParamIJedn() const;
    // Measured values; the category block for an agent without limits.
    QString WynikPom() const;
    // Limits and multiples; nothing (the caller's text stays) for an agent without limits.
    std::optional<QString> WynikNDS() const;
    std::optional<QString> WynikKrotn() const;
    // The report block of each row ("ZM.", "DP.", "KR.", "LC.") or the category block.
    QString WynikPomRap() const;
    // The same with "$" between the rows' blocks (no uncertainties), laid out side by side.
    QString ZbWynikPomRap() const;

    // The category block of an agent without limits (with "$" before its labels after the first
    // for the summary report).
    QString BlokKategorii(bool Zbiorczy) const;

private:
    QString Raport(bool Zbiorczy) const;
};

} // namespace kelm::chemical
