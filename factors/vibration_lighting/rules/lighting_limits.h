#pragma once
// Lighting: the five factors, the method version a date brings (with the question asked when a
// changed measurement date changes it) and the required values as data rows: the surroundings'
// illuminance by the task's, the uniformity by activity, the luminaire luminance limits of the
// older method by glare class, illuminance band, plane, type and angle, the colour rendering
// index by workstation category and the rating limit of a required Ra.
//
// Used by the lighting kinds (new measurements, the version decision when a panel is read,
// copies), the entry panels (required values) and the card editors and printouts.

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace kelm::lighting {

// Factor identifiers of the lighting kinds.
enum IdCzynnika : int {
    idNatezenie = 10300,     // illuminance (type 39)
    idOlsnienie = 10400,     // glare (type 40)
    idRownomiernosc = 10500, // uniformity of illuminance (type 41)
    idTetnienie = 10600,     // flicker and stroboscopic effects (type 42)
    idBarwy = 10700,         // colour rendering (type 43)
};

// ---------------------------------------------------------------------------------------
// Method versions

// A method version and the first day it applies to (a null day: every earlier date).
struct WersjaMetody {
    QDate Od;
    int Wersja;
};
// The method versions in date order: 1, and 2 from 2004-11-09. The same for all five factors.
const QList<WersjaMetody>& TabelaWersjiMetody();
// 2004-11-09: the first day of version 2.
QDate DataWersji2();

// The version of a new measurement from the session's date (a null date counts as before the
// first change).
int WersjaNowegoPomiaru(const QDate& DataSesji);
// The version a measurement date implies: 0 when the measurement has no date.
int WersjaZDatyPomiaru(const QDate& DataPom);

// Whether the kind of a stored version shows the version-2 panel: illuminance only in version 2,
// the others in every version above 1.
bool PanelWersji2(int IdCzynn, int Wersja);

// The version decision of illuminance, glare, uniformity and colour rendering when their panel
// is read. The question is asked when the implied version differs from the stored one and the
// session window reports a just-changed measurement date.
bool PytajOZmianeMetody(int Wersja, const QDate& DataPom, bool DataZmieniona);
// The confirmation asked (Yes/No).
QString PytanieOZmianeMetody();

struct OdczytPanelu {
    int Wersja = 0;       // the measurement's version from now on
    bool Wyczysc = false; // version 2 reached by "Yes": the measured values start from 0
    bool operator==(const OdczytPanelu&) const = default;
};
// Odpowiedz: the answer when asked (true for Yes), nullopt when not asked. "Yes" takes the
// implied version; "No" or no question keeps the stored version and the entered values.
OdczytPanelu WersjaPoOdczycie(int Wersja, const QDate& DataPom, std::optional<bool> Odpowiedz);

// Flicker asks nothing: a dated measurement takes the version of its date, an undated one
// keeps its version.
int WersjaTetnienia(int Wersja, const QDate& DataPom);
// A copied flicker measurement takes the version of the target's measurement date; no date
// counts as before the change (version 1).
int WersjaKopiiTetnienia(const QDate& DataPomCelu);

// ---------------------------------------------------------------------------------------
// Illuminance

// The required illuminance of the immediate surroundings for task requirements from Od lx up
// to Do lx (both included).
struct WymaganieOtoczenia {
    int Od;
    int Do;
    float Otoczenie;
};
// 750 and more: 500; 500 to 749: 300; 300 to 499: 200; 201 to 299: 0.
const QList<WymaganieOtoczenia>& TabelaWymaganOtoczenia();
// DajWartDopOtoczenia: the row of the task requirement; 200 lx or less gives the task value
// itself.
float DajWartDopOtoczenia(int WymaganeNatezenie);

// ---------------------------------------------------------------------------------------
// Uniformity

// Version 1: the required uniformity by the kind of activity.
struct WymaganaRownomiernosc {
    int Rodzaj;
    QString Nazwa;
    float Wartosc;
};
// 0 "praca dorywcza, strefy komunikacyjne, itp." 0.4; 1 "praca ciągła" 0.65.
const QList<WymaganaRownomiernosc>& TabelaRownomiernosciV1();
// DajWartDopRown: 0.4 for activity 0, 0.65 for activity 1 and when none is chosen.
float DajWartDopRown(int Rodzaj);

// Version 2: the required values shown and stored for the task area and the surroundings, and
// the fixed limits the ratings and the card compare with.
constexpr float kWymRownZadania = 0.7f;
constexpr float kWymRownOtoczenia = 0.5f;
constexpr double kProgRownZadania = 0.5;
constexpr double kProgRownOtoczenia = 0.4;

// ---------------------------------------------------------------------------------------
// Glare

// Version 1: the greatest admissible luminance [cd/m2] of a luminaire of one glare class at
// the angles KatOd..KatDo (0 85°, 1 75°, 2 65°, 3 55°): general values and those of a
// luminaire with bright sides in plane C 0, for the 500 lx band (up to 625 lx) and the 750 lx
// band (above 625 lx).
struct LuminancjaDop {
    int Klasa;
    int KatOd, KatDo;
    float Ogolna500, Ogolna750;
    float JasneC0_500, JasneC0_750;
};
const QList<LuminancjaDop>& TabelaLuminancjiDop();
// Luminaire choices: plane 0 "C 90", 1 "C 0"; type 0 "A - jasne boki", 1 "B - ciemne boki";
// angle 0..3; -1 for no choice.
constexpr float kLuminancjaDomyslna = 2200; // no class, plane, type or angle
constexpr double kGranicaPasma500 = 625;    // mean illuminance up to which the 500 lx band holds
// DajLuminancjeDop: the table's value, 2200 whenever the class is not 1 to 3 or a choice is
// missing. Bright sides in plane C 0: plane "C 0" with type "A - jasne boki".
float DajLuminancjeDop(int KlasaOlsn, double SrNatz, int PlaOpr, int TypOpr, int KatOpr);

// Version 2: the limit of the greatest luminance of a light source [kcd/m2].
constexpr float kLuminancjaGranicznaV2 = 500;

// ---------------------------------------------------------------------------------------
// Colour rendering

// Version 1: the workstation categories with the card's description and the smallest Ra.
struct KategoriaBarw {
    int Kod;
    QString Opis; // the card editor's description and the printout's OpisPomieszczS
    float Ra;
};
// 0 essential (85), 1 medium (70), 2 small or none (50).
const QList<KategoriaBarw>& TabelaKategoriiBarw();
// The category's row; nullptr for no category (a code other than 0 to 2).
const KategoriaBarw* KategoriaBarwV1(int Kod);
// DajWartDopRa: 85 for category 0 and when none is chosen, 70 for 1, 50 for 2.
float DajWartDopRa(int Kod);

// Version 2: the Ra a rating compares with: the required Ra less 20, except that a required
// 90 or 20 is taken as it is.
double GranicaRa(double WymaganeRa);

} // namespace kelm::lighting
