#pragma once
// Vibration factors: the regulation dates, the card version of a measurement, the admissible
// values by factor, version, plane, crest factor, exposure time and date, the action thresholds
// and the values of a new measurement. Hand-transmitted vibration is factor 10100, whole-body
// vibration 10200. An empty date is a null QDate (day 0, earlier than every regulation date).

#include <QDate>

namespace kelm::vibration {

// The two vibration factors; the value is the factor identifier.
enum class Drgania : int { Miejscowe = 10100, Ogolne = 10200 };

// Plane of vibration of version 1 (stored 0 = X,Y and 1 = Z); Brak: no plane chosen.
enum class Plaszczyzna : int { Brak = -1, XY = 0, Z = 1 };

// Axes of the card rows.
enum Os : int { OsX = 0, OsY = 1, OsZ = 2 };

// Worker groups of the version-1 limits.
enum class GrupaV1 { Kobiety, Mezczyzni };
// Worker groups of the later versions: the stricter group (whole-body: juveniles;
// hand-transmitted: pregnant women and juveniles) and women and men together.
enum class GrupaV23 { Scisla, KobietyMezczyzni };

// ---------------------------------------------------------------------------------------
// Regulation dates

inline const QDate DataWersji2{2001, 7, 23};         // card version 2
inline const QDate DataKodowZOkresem{2005, 5, 6};    // risk codes with a period
inline const QDate DataProguDzialania{2005, 8, 27};  // action threshold
inline const QDate DataWersji3{2005, 11, 12};        // whole-body card version 3
inline const QDate DataMalejKrotnosci02{2011, 3, 3}; // small multiple 0.2 instead of 0.1
inline const QDate DataPolowyJakoMalej{2011, 4, 16}; // a multiple of at most 0.5 rates as small

// True for a set date on or after Od (an empty date is never on or after).
bool OdDnia(const QDate& Data, const QDate& Od);

// ---------------------------------------------------------------------------------------
// Card versions (WersjaKarty)

// The version a measurement date gives, when the measurement window reads the panels:
// hand-transmitted: 1 before 2001-07-23, 2 from then on, an empty date keeps WersjaDotad;
// whole-body: 0 for an empty date, 1 before 2001-07-23, 2 before 2005-11-12, 3 from then on,
// taken over only when it differs from WersjaDotad and the date has just been changed in the
// window (DataZmieniona); otherwise WersjaDotad stays.
int WersjaKartyWgDaty(Drgania Czynnik, const QDate& DataPom, int WersjaDotad, bool DataZmieniona);

// The version of a new measurement from its session date (an empty date counts as early).
int WersjaNowegoPomiaru(Drgania Czynnik, const QDate& DataSesji);

// ---------------------------------------------------------------------------------------
// Version 1: limits by plane and crest factor

// Crest-factor class: 1 for K <= 2, 2 for 2 < K <= 3, 3 for K > 3.
int KlasaWspSzczytu(double K);

// The panel's version-1 admissible value of a group (single precision). Whole-body: by plane
// and crest factor, 0.1 / 0.315 with no plane chosen; hand-transmitted: by crest factor only.
float DajWartDopV1(Drgania Czynnik, Plaszczyzna Plaszcz, GrupaV1 Grupa, float WspSzcz);

// The version-1 card's admissible value of an axis for a crest-factor class: the men's value
// of the axis's plane (whole-body X, Y: 0.315 / 0.45 / 0.9, Z: 0.4 / 0.63 / 1.25;
// hand-transmitted 0.8 / 1.8 / 2.8 on every axis).
double DopKlasyV1(Drgania Czynnik, Os O, int Klasa);

// ---------------------------------------------------------------------------------------
// Versions 2 and 3: limits by group, exposure time and date

// The admissible value as the regulation writes it (no single-precision rounding): "long" is
// an exposure time above 30 minutes. Whole-body women and men 0.8 / 3.2; juveniles 0.25 / 1.0
// before 2005-08-09 and 0.19 / 0.76 from then on; hand-transmitted women and men 2.8 / 11.2,
// pregnant women and juveniles 1.0 / 4.0.
double WartoscDopV23(Drgania Czynnik, GrupaV23 Grupa, const QDate& DataPom, double CzasEksp);

// The panels' limits (single precision): DajWartDopK of the stricter group (whole-body by the
// measurement date) and DajWartDopM of women and men.
float DajWartDopK(Drgania Czynnik, const QDate& DataPom, double CzasEksp);
float DajWartDopM(Drgania Czynnik, double CzasEksp);

// ---------------------------------------------------------------------------------------
// Action threshold

// 0.5 m/s^2 whole-body, 2.5 m/s^2 hand-transmitted.
float ProgDzialaniaDomyslny(Drgania Czynnik);
// A stored threshold of 0 is read as the default.
float ProgDzialania(Drgania Czynnik, float Zapisany);

// ---------------------------------------------------------------------------------------
// The values of one vibration measurement (the columns of PDrgOgln / PDrgKonc)

struct DaneDrgan {
    int Plaszcz = 0;         // PlaszDrgO / PlaszDrgK: 0 = X,Y, 1 = Z
    float WspSzcz = 2.0f;    // WspSzczOk / WspSzczKk: crest factor (version 1)
    float Przysp = 0.0f;     // PrzyspDrgO / PrzyspDrgK: version-1 value; negative: multiples only
    float WartDopK = 0.0f;   // WartDopOK / WartDopKK: version-1 limit, women
    float WartDopM = 0.0f;   // WartDopOM / WartDopKM: version-1 limit, men
    float Przysp01 = 0.0f;   // PrzyspDrgO01 / PrzyspDrgK01: version-2/3 value
    float WartDopK01 = 0.0f; // WartDopOK01 / WartDopKK01: limit of the stricter group
    float WartDopM01 = 0.0f; // WartDopOM01 / WartDopKM01: limit of women and men
    int Wersja = 0;          // card version
    float ProgDz = 0.0f;     // action threshold
    float RownPrzysp = 0.0f; // RownPrzyspDrgO / RownPrzyspDrgK: daily exposure for the threshold
    float CNP = 0.0f;        // total measurement uncertainty
};

// The values of a new measurement of a session with the given date.
DaneDrgan NowyPomiar(Drgania Czynnik, const QDate& DataSesji);

} // namespace kelm::vibration
