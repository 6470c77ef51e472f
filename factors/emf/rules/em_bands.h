#pragma once
// The six electromagnetic field bands of the method used before 2001-07-23 (factors 40001 to
// 40006) as data: one row per band with its kind, table, stored columns, panel rows and fixed
// admissible values; and the numbers of the bands: admissible exposure times, the combined risk
// codes the entry panels send, and the highest multiple of a measurement.
//
// A band measurement keeps up to seven quantities, each with its measured value, its admissible
// value and the multiple the panel showed. Their order per band:
//   0 Hz         Hc, Hk [kA/m], Dc, Dk [(kA/m)2 h]
//   50 Hz        Hc, Hk [A/m], Ec [kV/m], I [mA], Dc, Dk [(A/m)2 h], T (admissible: Td) [h]
//   1-100 kHz    H [A/m], E [V/m], DH [(A/m)2 h], DE [(V/m)2 h]
//   0.1-10 MHz   H [A/m], E [V/m], T (admissible: T10dop) [h]
//   10-300 MHz   E [V/m], T (admissible: WartTdop) [h]
//   0.3-300 GHz  P [W/m2], T (admissible: Tdop) [h]; and the field kind (0 stationary)

#include <QString>

#include <array>
#include <span>

namespace kelm::emf {

enum class PasmoEM { Stat, Hz50, kHz100, MHz10, MHz300, GHz300 };
constexpr int kLiczbaPasmEM = 6;
constexpr int kWielkosciPasmaEM = 7;

struct WartosciPasmaEM {
    std::array<float, kWielkosciPasmaEM> Zm{};    // measured
    std::array<float, kWielkosciPasmaEM> Dop{};   // admissible (where the band keeps them)
    std::array<float, kWielkosciPasmaEM> Krotn{}; // multiples as the panel showed them
    int TypPola = 0;                              // 0.3-300 GHz: 0 stationary, other non-stationary
    bool operator==(const WartosciPasmaEM&) const = default;
};

// One column of a band table and what it holds.
struct KolumnaPasmaEM {
    enum Zrodlo { Zmierzona, Dopuszczalna, Stala, RodzajPola };
    const char16_t* Nazwa;
    Zrodlo Co;
    int Wielkosc = 0;  // Zmierzona, Dopuszczalna
    float Wartosc = 0; // Stala: written, never read
};

// One row of a band's entry panel: the quantity's caption, its three edits (measured, admissible,
// multiple; an empty name for none) and its admissible value. A time row shows the measurement's
// admissible time; any other row a fixed admissible value (Stala, shown as DopTekst by PokazPom
// and as DopWyjscie when the measured edit is left).
struct WierszPanelaEM {
    const char16_t* Etykieta;
    const char16_t* EdZm;
    const char16_t* EdDop;
    const char16_t* EdKr;
    const char16_t* DopTekst;
    const char16_t* DopWyjscie;
    float Stala;
    bool Czas = false;      // the exposure-time row
    bool CzytajDop = false; // the kind reads the admissible edit into the measurement
    bool CzytajKr = true;   // the kind reads the multiple edit into the measurement
};

struct OpisPasmaEM {
    PasmoEM Pasmo;
    int Typ;
    int IdCzynnika;
    const char16_t* KlasaRodzaju;
    const char16_t* Tabela;
    const char16_t* TabelaSzczeg;
    const char16_t* KlasaPanelu;
    const char16_t* NazwaPanelu;
    const char16_t* GroupBox;
    const char16_t* TytulGroupBoxa;
    const char16_t* CheckBox;
    const char16_t* KlasaPomiaru;
    std::span<const KolumnaPasmaEM> Kolumny;
    std::span<const WierszPanelaEM> Wiersze;
    // The admissible values the kind sets (UaktWartDopPom) for the first quantities.
    std::span<const float> StaleDop;
    // The admissible values of a new measurement.
    std::span<const float> DopNowego;
    // The quantity whose admissible time the panel derives when its edit is left (-1: none),
    // and whether leaving it rates.
    int WielkoscCzasuDop = -1;
    bool OcenaPoWielkosciCzasu = true;
    // The session window's exposure time is the band's T (otherwise "0": doses instead).
    bool CzasEksp = true;

    int LiczbaWielkosci() const { return int(Wiersze.size()); }
};

// The six bands in type order (31 to 36).
std::span<const OpisPasmaEM> PasmaEM();
const OpisPasmaEM& OpisPasma(PasmoEM Pasmo);
// The band of the factor (nullptr for another factor).
const OpisPasmaEM* OpisPasmaDlaCzynnika(int IdCzynnika);

// A new measurement's band values: every value 0 but the band's initial admissible values
// (1-100 kHz 100, 1000, 800, 80000; 0.3-300 GHz P 100).
WartosciPasmaEM NowePasmoEM(PasmoEM Pasmo);
// The admissible values the kind sets: the band's fixed values; 10-300 MHz also the admissible
// time from the measured E, 3200 / (E2 + 0.0001), without a cap.
void UaktWartDopEM(PasmoEM Pasmo, WartosciPasmaEM& W);

// ---- admissible exposure times as the panels derive them --------------------------------------

// 50 Hz from Ec [kV/m]: "0" above 20, "2.0" above 15, "8.0" otherwise.
QString CzasDopEM50Tekst(float Ec);
// 0.1-10 MHz: 80 / (H + 0.1) when 560 H > 80 E, else 560 / (E + 0.1); no cap.
double CzasDopEM10M(double H, double E);
// 10-300 MHz: 3200 / (E2 + Stala) with Stala 0.001 (panel, report) or 0.0001 (kind, texts).
double CzasDopEM300M(double E, double Stala);
// 0.3-300 GHz: 32 / (P2 + 0.01) stationary (RodzajPola 0), 800 / (P2 + 0.01) non-stationary (1),
// 0 when no kind is chosen (-1).
double CzasDopEM300G(double P, int RodzajPola);
// The panel's text of an admissible time: "8" above 8; the standard number text otherwise; with
// ZDolu a time not above 0 is "0.0001".
QString CzasDopTekst(double Czas, bool ZDolu = false);

// ---- combined risk codes (11 to 41; 0 gives no level) -----------------------------------------

int OcenaEMstat(float Hc, float Hk, float Dc, float Dk);
// T: the exposure time last shown or entered.
int OcenaEM50(float Hc, float Hk, float Ec, float I, float Dc, float Dk, float T);
// W: the sum of the two dose multiples as the panel shows them.
int OcenaEM100k(double E, double H, double W);
int OcenaEM10M(float H, float E, float T);
int OcenaEM300M(float E, float T);
// RodzajPola: 0 stationary, 1 non-stationary, -1 none chosen (code 0).
int OcenaEM300G(int RodzajPola, float P, float T);

// ---- the measurement's multiples -------------------------------------------------------------

// The highest multiple; -1 for 10-300 MHz and 0.3-300 GHz when a quotient cannot be formed.
float MaxKrotnoscEM(PasmoEM Pasmo, const WartosciPasmaEM& W);

} // namespace kelm::emf
