#pragma once
// The stored values of the three microclimate measurements (one row of PMKlmGrc, PMKlmZim,
// PMKlmUmiar each) and the result texts their measurement objects give the session window,
// the cards and the summary reports. Numbers are written by FormatujLiczbe; CRLF ends a line,
// a lone CR or LF stays where the reports expect it.

#include "factors/climate_load/rules/microclimate_cold.h"

#include <QString>

namespace kelm::climate_load {

// ---------------------------------------------------------------------------------------
// Hot microclimate (50001)

struct DaneMKlimGrc {
    int Mtbl = 1;           // metabolic class 0 to 4
    bool OdczRuch = false;  // air movement perceptible
    bool OsZaaklim = false; // acclimatised person
    float WartZm = 0;       // measured WBGT [°C]
    float WartDop = 0;      // reference WBGT [°C] of the three choices
};

struct TekstyMKlimGrc {
    static QString NazwaParamIJedn(); // "WBGT [°C]"
    static QString WynikTytul();      // "Wartość średnia"
    static QString WynikPom(const DaneMKlimGrc& D);
    static QString WynikNDS(const DaneMKlimGrc& D);
    static QString WynikKrotn(const DaneMKlimGrc& D);
    // The report text divides by the reference looked up again from the three choices.
    static QString WynikPomRap(const DaneMKlimGrc& D);
};

// ---------------------------------------------------------------------------------------
// Cold microclimate (50002)

// The panel's values with the card version and, in version 3, the allowed exposure time.
struct DanePomMKlimZimny : DaneMKlimZimny {
    int Wersja = 0; // 1, 2 or 3; 0 for a measurement read from an empty row
    QString DozwCzas;
};

// The values of a new measurement dated Data (the session date): version and limit of its
// period, "Eksp. ciągła" in version 3; version 0 and no limit without a date.
DanePomMKlimZimny NowyMKlimZimny(const QDate& Data);

// Version 0 (and any other) gives empty texts.
struct TekstyMKlimZimny {
    static QString NazwaParamIJedn(const DanePomMKlimZimny& D);
    static QString WynikTytul(const DanePomMKlimZimny& D);
    static QString WynikPom(const DanePomMKlimZimny& D);
    static QString WynikNDS(const DanePomMKlimZimny& D);
    static QString WynikKrotn(const DanePomMKlimZimny& D);
    static QString WynikPomRap(const DanePomMKlimZimny& D);
    // With outdoor work the clothing and outdoor blocks side by side (UlozBlokiWKolumny).
    static QString ZbWynikPomRap(const DanePomMKlimZimny& D);
};

// ---------------------------------------------------------------------------------------
// Moderate microclimate (50007)

struct DaneMKlimUmiar {
    float WartZmPMV = 0;
    float WartZmPPD = 0; // [%]
};

struct TekstyMKlimUmiar {
    static QString NazwaParamIJedn(); // "a) PMV " CRLF "b) PPD " CRLF, also the title
    static QString WynikPom(const DaneMKlimUmiar& D);
    static QString WynikPomRap(const DaneMKlimUmiar& D);
    static QString ZbWynikPomRap(const DaneMKlimUmiar& D);
};

// The error box of an entry panel's edit whose text is not a number.
QString KomunikatNiepoprawnejLiczby(); // " Niepoprawna liczba !!!"

} // namespace kelm::climate_load
