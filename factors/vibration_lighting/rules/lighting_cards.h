#pragma once
// The computations of the lighting measurement-card editors, from the detail rows to the card
// row's results, the per-plane labels and the status text, and the field checks and messages
// of the editors.
//
// An editor reads its rows in the tables' order, calls its computation, writes the negative
// readings it names back as 0, writes the results into the card row (where the result is
// empty the card row keeps its values), shows the labels (the one of plane Czerwona in red),
// appends Komunikat to its status text (ZastapKomunikat: the text replaces it) and hands the
// status 3 to the base. The lighting editors write no calculation report.

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <utility>

namespace kelm::lighting {

// What every lighting card computation gives besides its results.
struct WynikKartyOsw {
    QString Komunikat;
    bool ZastapKomunikat = false;
    int Status = 3; // detail data computed (StatusPomiaru)
};

// ---------------------------------------------------------------------------------------
// Planes

constexpr int kLiczbaPlaszczyzn = 10;
// A value per measuring plane 1..10 (index 0 is plane 1); empty for a plane without readings.
using WartosciPlaszczyzn = std::array<std::optional<double>, kLiczbaPlaszczyzn>;
// The labels of the planes: FormatujLiczbe of the value, empty for a plane without readings.
std::array<QString, kLiczbaPlaszczyzn> EtykietyPlaszczyzn(const WartosciPlaszczyzn& Wartosci);

// The worst plane: the planes are visited from 1 to 10 and a plane with readings replaces the
// current one when its value is lower or is 0 (so the lowest plane wins a tie of positive
// values, the highest a tie of zeros). 0 when no plane has readings.
struct NajgorszaPlaszczyzna {
    int Nr = 0;
    double Wartosc = 0;
    bool operator==(const NajgorszaPlaszczyzna&) const = default;
};
NajgorszaPlaszczyzna WybierzNajgorszaPlaszczyzne(const WartosciPlaszczyzn& Wartosci);

// A reading of the illuminance and uniformity cards (POSWNP, POSWRP; version 2 POSWNPP_01,
// POSWRPP_01 with the field MiejscePom).
struct OdczytOsw {
    double OswNatz = 0;
    int NrPlaszcz = 1;
    QString NazwaPlaszcz;
    QString MiejscePom; // "zadania" is the task area; any other text the surroundings
};
// The plane, plane name and field of the last reading a computation read: new readings start
// from them.
struct OstatniOdczyt {
    int NrPlaszcz = 1;
    QString NazwaPlaszcz;
    QString MiejscePom;
    bool operator==(const OstatniOdczyt&) const = default;
};

// "UWAGA: Przed wykonaniem obliczeń skorygowano ujemne wartości danych szczegółowych.  ": put
// in front of the result sentence when negative readings were set to 0.
QString OstrzezenieUjemnychOdczytow();

// ---------------------------------------------------------------------------------------
// Version 1 (TEdLighNForm over POSWNP, TEdLighRForm over POSWRP)

struct KartaPlaszczyznV1 : WynikKartyOsw {
    double Wynik = 0; // OSWNATZ: the worst plane's mean / OSWROWN: its uniformity
    int NrPlaszcz = 1;
    QString NazwaPlaszcz;
    WartosciPlaszczyzn Plaszczyzny{}; // the per-plane values shown
    int Czerwona = 0;                 // the label shown in red (0: none)
    QList<int> Ujemne;                // readings (indices) set to 0 and left out
    std::optional<OstatniOdczyt> Ostatni;
};
// Mean per plane; the worst plane's mean. Without readings: 0, plane 1, no name.
KartaPlaszczyznV1 ObliczKarteNatezeniaV1(const QList<OdczytOsw>& Odczyty);
// Uniformity per plane (smallest reading over the mean, 0 when the mean is 0); the worst
// plane's uniformity.
KartaPlaszczyznV1 ObliczKarteRownomiernosciV1(const QList<OdczytOsw>& Odczyty);

// ---------------------------------------------------------------------------------------
// Version 2: room/task rows with their readings (TEdLighNForm_01 over POSWNP_01 and
// POSWNPP_01, TEdLighR1Form over POSWRP_01 and POSWRPP_01)

struct PomieszczenieOsw {
    int IdDNDSOsw1 = 0;
    QString Nazwa;
    double WartDopNat = 0; // required maintained illuminance of the task area [lx]
    QList<OdczytOsw> Odczyty;
};

// What the card row receives from the worst room row.
struct WynikNatezeniaV2 {
    double OswNatz = 0, OswNatzOt = 0; // task and surroundings means on the worst plane
    double WartDopOswN = 0, WartDopOswNOt = 0;
    int NrPlaszcz = 0;
    QString NazwaPlaszcz;
    QString NazwaPomiesz;
    int IdPomiesz = 0;
    bool operator==(const WynikNatezeniaV2&) const = default;
};
struct WynikRownomiernosciV2 {
    double OswRown = 0, OswRownOt = 0; // task and surroundings uniformity on the worst plane
    int NrPlaszcz = 0;
    QString NazwaPlaszcz;
    QString NazwaPom; // the display field nazwapom
    bool operator==(const WynikRownomiernosciV2&) const = default;
};

template <typename Wynik> struct KartaPomieszczenV2 : WynikKartyOsw {
    std::optional<Wynik> Wyniki;               // empty: the card row keeps its values
    WartosciPlaszczyzn Zadanie{}, Otoczenie{}; // the worst room row's per-plane values
    int Czerwona = 0;                          // the label pair shown in red (0: none)
    QList<std::pair<int, int>> Ujemne;         // readings (room row, reading) set to 0
    std::optional<OstatniOdczyt> Ostatni;
};
using KartaNatezeniaV2 = KartaPomieszczenV2<WynikNatezeniaV2>;
using KartaRownomiernosciV2 = KartaPomieszczenV2<WynikRownomiernosciV2>;

// Per room row the worst task plane and the worst surroundings plane by their means; the task
// ratio is the task mean over the row's requirement (rounded to whole lx), the surroundings
// ratio the surroundings mean over DajWartDopOtoczenia of it. The row's worst case is the
// surroundings when they have a requirement, the task ratio is at least 1 and theirs is
// lower; the card takes the row with the lowest ratio (the first on a tie). A field without
// readings keeps a very large ratio; a zero task requirement gives the ratio 0, a zero
// surroundings requirement leaves the surroundings out of the choice.
KartaNatezeniaV2 ObliczKarteNatezeniaV2(const QList<PomieszczenieOsw>& Pomieszczenia);
// Per room row the worst task and surroundings planes by their uniformity; the surroundings
// are the worst case when task / 0.5 is at least 1 and above surroundings / 0.4; the card
// takes the row with the lowest uniformity.
KartaRownomiernosciV2 ObliczKarteRownomiernosciV2(const QList<PomieszczenieOsw>& Pomieszczenia);

// ---------------------------------------------------------------------------------------
// Glare version 2 (TEdLighO1Form over POSWOP_01)

struct KartaOlsnieniaV2 : WynikKartyOsw {
    double OswOlsn = 0; // the greatest luminance [kcd/m2]; 0 without readings
};
KartaOlsnieniaV2 ObliczKarteOlsnieniaV2(const QList<double>& Luminancje);

// ---------------------------------------------------------------------------------------
// Colour rendering

// Version 1 (TEdLighBForm): the assessment sentence for the category (0..2; another code gives
// the opening only) and the Ra; an Ra equal to the minimum counts as below it.
QString OcenaKartyBarwV1(int Kategoria, double Ra);

// Version 2 (TEdLighBForm1 over POSWBP_01 and POSWBPP_01).
struct PomieszczenieBarw {
    int PomId = 0;
    QString PomNazwa;
    double WymRa = 0;
    QList<double> ZrodlaRa; // WYZRA of the room row's light sources
};
struct WynikBarwV2 {
    int RodzPomieszB = 0;
    double WartDopOswB = 0; // the required Ra, not reduced
    QString NazwaPom;
    double OswBarw = 0;
    bool operator==(const WynikBarwV2&) const = default;
};
struct KartaBarwV2 : WynikKartyOsw {
    std::optional<WynikBarwV2> Wyniki; // empty: the card row keeps its values
};
// The worst pair of room row and light source is the one whose Ra falls furthest below the
// rating limit (GranicaRa of the required Ra; the first pair on a tie). Room rows without
// sources leave the stored result; no room rows at all give zeros.
KartaBarwV2 ObliczKarteBarwV2(const QList<PomieszczenieBarw>& Pomieszczenia);

// ---------------------------------------------------------------------------------------
// Flicker

// The version-1 editor's description of an observed effect (the calculated field OpisEfektu);
// empty for an unknown effect.
QString OpisEfektuTetnieniaV1(int Kod);

// ---------------------------------------------------------------------------------------
// Field checks and messages of the editors: the error text, or an empty text when accepted

// A reading's illuminance: not negative (0 is accepted).
QString BladNatezenia(double OswNatz);
// A plane number: 1 to 10.
QString BladNumeruPlaszczyzny(int NrPlaszcz);
// The field of a version-2 reading: empty or one of MiejscaPomiaru.
QString BladMiejscaPomiaru(const QString& MiejscePom);
// The pick list of the field column: "zadania", "otoczenia".
QStringList MiejscaPomiaru();
QString MiejsceZadania();

// The uncertainty edits of the version-2 cards only warn (the value stays): illuminance and
// glare for text that is not a number (KomunikatNiepewnoscCalkowita of lighting_ratings.h),
// uniformity for text that is not a number or a number above 1.
QString KomunikatFormatuNiepewnosciKarty();
QString OstrzezenieZakresuNiepewnosciKarty();
// The warning of the uniformity card for an uncertainty text; empty when it is fine.
QString OstrzezenieNiepewnosciRownomiernosciKarty(const QString& Tekst);

// A new room row after deletions in the same opening is refused with this text.
QString KomunikatBrakuDodawania();
// The reading grid entered with no room row.
QString KomunikatBrakuPomieszczenia();

} // namespace kelm::lighting
