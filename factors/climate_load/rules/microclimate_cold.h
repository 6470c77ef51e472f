#pragma once
// Cold microclimate: card versions by regulation period with their limits, the criterion levels
// and ratings of the entry panel, the deciding multiple, the allowed exposure time, the walking
// speed rule and field checks of the card editors, and the summaries of the three cold cards.

#include "factors/climate_load/rules/microclimate_rating.h"

#include <QList>
#include <QString>
#include <optional>
#include <span>

namespace kelm::climate_load {

// ---------------------------------------------------------------------------------------
// Versions

// One regulation period: measurements dated Od (inclusive) to Do (exclusive; null = open) use
// card version Wersja with the limit WartDop of the measured value (WCI [kcal/m2h] in
// versions 1 and 2, wind-chill temperature twc [°C] in version 3).
struct WersjaMKlimZimny {
    QDate Od;
    QDate Do;
    int Wersja;
    float WartDop;
};
std::span<const WersjaMKlimZimny> WersjeMKlimZimny();

// The version of a measurement dated Data; 0 for a null date (the measurement keeps its own).
int DajWersjeMKlimZimny(const QDate& Data);
// The limit of a version; none for another version (the measurement keeps its limit).
std::optional<float> DajWartDopMKlimZimny(int Wersja);
// The version a stored measurement dated DataPom takes when its date has just been changed in
// the measurement window (DataZmieniona) and the date falls in another period; none when it
// keeps its version (also without a date).
std::optional<int> ZmienionaWersjaMKlimZimny(int Zapisana, const QDate& DataPom, bool DataZmieniona);
// The message shown when the version changes.
QString KomunikatZmianyWersjiMKlimZimny();
// The allowed time of a new version-3 measurement.
QString DozwCzasEkspCiagla(); // "Eksp. ciągła"

// ---------------------------------------------------------------------------------------
// Criterion levels and ratings of the entry panel (W measured value, D its limit)

// WCI level: version 1 W >= D -> 30, W > 1200 -> 20; version 2 W >= D -> 30, W > 600 -> 20;
// else 10.
int PoziomWCI(int Wersja, double WartZm, double WartDop);
// twc level (version 3): W <= D -> 30; W >= -10 -> 10; else 20.
int PoziomTwc(double WartZm, double WartDop);
// Clothing level (versions 2 and 3): ICLr not 0 and ICLr <= IREQMin -> 30;
// IREQMin < ICLr < IREQn -> 20; else 10.
int PoziomOdziezy(double ICLr, double IREQMin, double IREQn);

// Version 1 (OcenRyzykoWCI): the hot rating pattern with the WCI level; pregnant women and
// juveniles 40 (4012 with periods). Data null: the date edit is empty.
OcenyGrup OcenRyzykoWCI(float WartZm, float WartDop, const QDate& Data, const TSprawdzPoprzPomiar& Sprawdz);

// The clothing and outdoor values of a version-2 or version-3 measurement.
struct DaneMKlimZimny {
    float WartZm = 0; // WCI (version 2) or twc (version 3); 0 without outdoor work
    float WartDop = 0;
    int PracaNaZewn = 0; // 1 outdoor work
    float ICLr = 0;
    float IREQMin = 0;
    float IREQn = 0;
};

// Version 2 (OcenRyzykoIREQ) and version 3 (OcenRyzykoTwc).
OcenyGrup OcenRyzykoIREQ(const DaneMKlimZimny& Dane, const QDate& Data, const TSprawdzPoprzPomiar& Sprawdz);
OcenyGrup OcenRyzykoTwc(const DaneMKlimZimny& Dane, const QDate& Data, const TSprawdzPoprzPomiar& Sprawdz);

// ---------------------------------------------------------------------------------------
// Multiples

// The multiple that decides (DajMaxKrotnGrup, ObliczKrotn): version 1 W / D; versions 2 and 3
// the clothing multiple ICLr / IREQMin (0 when IREQMin is 0) when the outdoor criterion's level
// is below the clothing level (MaxMinKrotn 1), otherwise the outdoor multiple W / D (0 without
// outdoor work); 0 for another version.
struct KrotnoscMKlimZimny {
    float Krotn = 0;
    int MaxMinKrotn = 0;
};
KrotnoscMKlimZimny DajKrotnoscMKlimZimny(int Wersja, const DaneMKlimZimny& Dane);

// DajKrotn: version 1 30 when W >= D, else 0; versions 2 and 3 30 when the clothing criterion
// (IREQMin and ICLr non-zero, ICLr <= IREQMin) or the outdoor one (outdoor work and W >= D in
// version 2, W <= D in version 3) is at its limit, else 0; -1 for another version.
int DajKrotnMKlimZimny(int Wersja, const DaneMKlimZimny& Dane);

// Multiples of the cold card printouts: versions 2 and 3 print ICLR / IREQMIN and WARTZM /
// WARTDOP, both 0 when IREQMIN is 0 (and the second 0 when WARTDOP is 0).
struct KrotnosciWydrukuZimny {
    double Krotn = 0;
    double KrotnWCI = 0;
};
KrotnosciWydrukuZimny DajKrotnosciWydrukuZimny(double ICLR, double IREQMIN, double WARTZM, double WARTDOP);
// The hot and version-1 printouts: WARTZM / WARTDOP when WARTDOP is above 0, else 0.
double DajKrotnoscWydruku(double WARTZM, double WARTDOP);

// ---------------------------------------------------------------------------------------
// Allowed exposure time (version 3)

// DajDozwolonyCzas: t > -24 "Eksp. ciągła"; -34 < t <= -24 50 t + 1730 minutes; -59 < t <= -34
// 0.8333 t + 59.167 minutes (whole minutes); t <= -59 "Eksp. zabroniona". Empty for NaN.
QString DajDozwolonyCzas(double Twc);
// DajDozwCzasTxt: the text unchanged when it holds "Eksp", else followed by " [min]".
QString DajDozwCzasTxt(const QString& DozwCzas);

// ---------------------------------------------------------------------------------------
// Card editors of versions 2 and 3: field checks and the walking speed

// v(M) = Round((M - 58) x 0.0052 x 10) / 10, at most 1.2 m/s.
double PredkoscChodzeniaDlaM(double M);
constexpr double kMaksPredkoscChodzenia = 1.2;

// Each check gives the editor's refusal text, or an empty text when the value is accepted.
QString SprawdzTPOMZimny(double TPOM);          // below 15 min
QString SprawdzVARZimny(double VAR);            // outside 0.4 .. 18 m/s
QString SprawdzTAZimny(double TA);              // 10 °C or more
QString SprawdzMZimny(std::optional<double> M); // outside 58 .. 400 W/m2, also empty
QString SprawdzPZimny(double P);                // 0 or less (the computation takes only P > 0)
// The walking speed against the metabolic rate: exactly 1.2 passes; above 1.2, an empty or
// refused M, or below v(M) while v(M) is under 1.2 is refused.
QString SprawdzVWALKZimny(std::optional<double> M, double VWALK);

// After an accepted M: the walking speed it sets when the row has one and, rounded to a
// tenth, it differs from v(M); none otherwise.
std::optional<double> PoprawionaPredkoscChodzenia(double M, std::optional<double> VWALK);
// "Zmieniono wartość parametru: Prędkość chodzenia na wartość: " v " m/s".
QString KomunikatZmianyPredkosciChodzenia(double V);

// ---------------------------------------------------------------------------------------
// Card summaries (ObliczKarte)

// Version 1: one row of the WCI card.
struct WierszWCI {
    double WARTZM = 0, VAR = 0, TA = 0, TPOM = 0;
};
struct KartaWCI {
    double WARTZM = 0, VAR = 0, TA = 0; // of the first row with the highest WCI
    double CzasEksp = 0;
    QString Status;
    int StatusPomiaru = 3;
};
KartaWCI ObliczKarteWCI(const QList<WierszWCI>& Wiersze);

// Versions 2 and 3: one activity row with its computed values (empty when the cold-stress
// computation gave none).
struct WierszIREQ {
    double TPOM = 0;
    int PRACANAZEWN = 0;
    double ICL = 0;
    std::optional<double> pICLmin, pICLn, pWCI;
    QString pTallowed;
};
struct KartaIREQ {
    double WARTZM = 0; // version 2 the highest outdoor WCI, version 3 the lowest outdoor twc
    double ICLR = 0, IREQMIN = 0, IREQN = 0;
    int PRACANAZEWN = 0;
    QString DOZWCZAS; // version 3: the allowed time of the coldest outdoor row
    double CzasEksp = 0;
    bool Blad = false; // the card's error flag
    QString Status;
    int StatusPomiaru = 3;
};
// Wersja 2 or 3.
KartaIREQ ObliczKarteIREQ(int Wersja, const QList<WierszIREQ>& Wiersze);

} // namespace kelm::climate_load
