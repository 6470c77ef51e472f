/*
 * Holds the constant data of the six field bands and the arithmetic that goes with it. One row per
 * band in kPasma points to that band's arrays of columns, panel rows and admissible values, and
 * the lookups hand out references into it. A measurement travels as WartosciPasmaEM: it is created
 * with the band's starting admissible values, refreshed from the fixed ones, and read for its
 * highest multiple. The position of a quantity in Zm and Dop is the key shared by column tables,
 * panel rows and formulas. The time formulas and risk code ladders keep no state.
 */
#include "factors/emf/rules/em_bands.h"

#include "core/number_format.h"

#include <algorithm>
#include <cmath>

namespace kelm::emf {

namespace {

using K = KolumnaPasmaEM;

// clang-format off
constexpr KolumnaPasmaEM kKolStat[] = {
    {u"HCZ", K::Zmierzona, 0}, {u"HCD", K::Stala, 0, 80},    {u"HKZ", K::Zmierzona, 1}, {u"HKD", K::Stala, 0, 400},
    {u"DCZ", K::Zmierzona, 2}, {u"DCD", K::Stala, 0, 512},   {u"DKZ", K::Zmierzona, 3}, {u"DKD", K::Stala, 0, 12800},
};
// Only the admissible time is taken from the measurement (Dop[6]); the other limits are constants.
// The index, not the column name, ties a column to its quantity: P50CZ holds quantity 3, the
// current I.
constexpr KolumnaPasmaEM kKol50[] = {
    {u"H50CZ", K::Zmierzona, 0}, {u"H50CD", K::Stala, 0, 4000},    {u"H50KZ", K::Zmierzona, 1},
    {u"H50KD", K::Stala, 0, 20000}, {u"E50CZ", K::Zmierzona, 2}, {u"E50CD", K::Stala, 0, 20},
    {u"P50CZ", K::Zmierzona, 3}, {u"P50CD", K::Stala, 0, 4},       {u"D50CZ", K::Zmierzona, 4},
    {u"D50CD", K::Stala, 0, 1280000}, {u"D50KZ", K::Zmierzona, 5}, {u"D50KD", K::Stala, 0, 32000000},
    {u"T50Z", K::Zmierzona, 6},  {u"T50D", K::Dopuszczalna, 6},
};
// All four limits come from Dop here, not from constants, so they follow whatever the measurement
// holds; kDop100k fills them both at creation and on refresh.
constexpr KolumnaPasmaEM kKol100k[] = {
    {u"WARTHZM", K::Zmierzona, 0},    {u"WARTEZM", K::Zmierzona, 1},    {u"WARTDHZM", K::Zmierzona, 2},
    {u"WARTDEZM", K::Zmierzona, 3},   {u"WARTHDOP", K::Dopuszczalna, 0}, {u"WARTEDOP", K::Dopuszczalna, 1},
    {u"WARTDHDOP", K::Dopuszczalna, 2}, {u"WARTDEDOP", K::Dopuszczalna, 3},
};
constexpr KolumnaPasmaEM kKol10M[] = {
    {u"H10ZM", K::Zmierzona, 0}, {u"H10DOP", K::Stala, 0, 250}, {u"E10ZM", K::Zmierzona, 1},
    {u"E10DOP", K::Stala, 0, 1000}, {u"T10ZM", K::Zmierzona, 2}, {u"T10DOP", K::Dopuszczalna, 2},
};
constexpr KolumnaPasmaEM kKol300M[] = {
    {u"WARTEZM", K::Zmierzona, 0}, {u"WARTEDOP", K::Dopuszczalna, 0},
    {u"WARTTZM", K::Zmierzona, 1}, {u"WARTTDOP", K::Dopuszczalna, 1},
};
constexpr KolumnaPasmaEM kKol300G[] = {
    {u"PZM", K::Zmierzona, 0}, {u"PDOP", K::Dopuszczalna, 0}, {u"TZM", K::Zmierzona, 1},
    {u"TDOP", K::Dopuszczalna, 1}, {u"TYPPOLA", K::RodzajPola},
};

// Row n describes quantity n of the band, and LiczbaWielkosci counts these rows, so a row moved or
// inserted here has to move in the column table and the formulas too.
constexpr WierszPanelaEM kWierszeStat[] = {
    {u"Hc - natężenie pola dla całego organizmu [kA/m]", u"eHcz", u"eHcm", u"eHck", u"80.0", u"80.0", 80},
    {u"Hk - natężenie pola dla kończyn [kA/m]", u"eHkz", u"eHkm", u"eHkk", u"400.0", u"400.0", 400},
    {u"Dc - doza całkowita [(kA/m)² h]", u"eDcz", u"eDcm", u"eDck", u"512.0", u"512.0", 512},
    {u"Dk - doza całkowita dla kończyn [(kA/m)² h]", u"eDkz", u"eDkm", u"eDkk", u"12800.0", u"12800.0", 12800},
};
constexpr WierszPanelaEM kWiersze50[] = {
    {u"Hc - natężenie pola magnetycznego dla całego organizmu [A/m]", u"e50Hcz", u"e50Hcd", u"e50Hck", u"4000.0", u"4000.0", 4000},
    {u"Hk - natężenie pola magnetycznego dla kończyn [A/m]", u"e50Hkz", u"e50Hkd", u"e50Hkk", u"20000.0", u"20000.0", 20000},
    {u"Ec - natężenie pola elektrycznego [kV/m]", u"e50Ecz", u"e50Ecd", u"e50Eck", u"20.0", u"20.0", 20},
    {u"I - prąd pojemnościowy [mA]", u"e50Pcz", u"e50Pcd", u"e50Pck", u"4.0", u"4.0", 4},
    {u"Dc - doza całkowita [(A/m)² h]", u"e50Dcz", u"e50Dcd", u"e50Dck", u"1280000.0", u"1280000.0", 1280000},
    {u"Dk - doza całkowita dla kończyn [(A/m)² h]", u"e50Dkz", u"e50Dkd", u"e50Dkk", u"32000000.0", u"32000000.0", 32000000},
    {u"T - czas ekspozycji [h] (na Ec)", u"e50Tz", u"e50Td", u"", u"8", u"8", 0, true, true},
};
constexpr WierszPanelaEM kWiersze100k[] = {
    {u"H - natężenie pola magnetycznego [A/m]", u"eHzmi", u"eHdopu", u"eHkro", u"100.0", u"100.0", 100, false, true},
    {u"E - natężenie pola elektrycznego [V/m]", u"eEzmi", u"eEdopu", u"eEkro", u"1000.0", u"1000.0", 1000, false, true},
    {u"DH - doza całkowita pola magnetycznego [(A/m)² h]", u"eDHzmi", u"eDHdopu", u"eDHkro", u"800.0", u"800.0", 800, false, true},
    {u"DE - doza całkowita pola elektrycznego [(V/m)² h]", u"eDEzmi", u"eDEdopu", u"eDEkro", u"80000.0", u"80000.0", 80000, false, true},
};
// CzytajKr is false in the last place of each row, so the multiples in these edits are not read
// back into the measurement.
constexpr WierszPanelaEM kWiersze10M[] = {
    {u"H - natężenie pola magnetycznego [A/m]", u"e10Hzm", u"e10Hd", u"e10Hkr", u"250.0", u"250", 250, false, true, false},
    {u"E - natężenie pola elektrycznego [V/m]", u"e10Ezm", u"e10Ed", u"e10Ekr", u"1000.0", u"1000", 1000, false, true, false},
    {u"T - czas ekspozycji [h]", u"e10Tzm", u"e10Td", u"e10Tkr", u"0", u"0", 0, true, true, false},
};
constexpr WierszPanelaEM kWiersze300M[] = {
    {u"E - natężenie pola elektrycznego [V/m]", u"eEzm", u"eEdop", u"eEkr", u"300.0", u"300", 300},
    {u"T - czas ekspozycji [h]", u"eTzm", u"eTdop", u"eTkr", u"0", u"0", 0, true, true},
};
constexpr WierszPanelaEM kWiersze300G[] = {
    {u"P - gęstość strumienia mocy [W/m²]", u"e_ewPzm", u"e_ewPdop", u"e_ewPkr", u"100.0", u"100", 100},
    {u"T - czas ekspozycji [h]", u"e_ewTzm", u"e_ewTdop", u"e_ewTkr", u"0", u"0", 0, true, true},
};

// The spans in kPasma point into these arrays, which therefore need static storage. Entry n goes
// to Dop[n]; an array shorter than the band's quantities leaves the rest, such as the admissible
// time, to be set elsewhere.
constexpr float kDopStat[] = {80, 400, 512, 12800};
constexpr float kDop50[] = {4000, 20000, 20, 4, 1280000, 32000000};
constexpr float kDop100k[] = {100, 1000, 800, 80000};
constexpr float kDop10M[] = {250, 1000};
constexpr float kDop300M[] = {300};
constexpr float kDop300G[] = {100};

// The rows must stay in the order of PasmoEM, because OpisPasma uses the enum value as the index:
// GHz300 is 5 and picks the sixth row. The last three values are the quantity the admissible time
// is derived from, whether leaving it rates, and whether the band has an exposure time; for 50 Hz
// the 2 means Ec.
const OpisPasmaEM kPasma[] = {
    {PasmoEM::Stat, 31, 40001, u"TCzynnikEMstat", u"PEM0", u"PEM0P", u"TewfrmEMstat", u"ewfrmEMstat",
     u"gb_Magnetostatyczne", u"Pole magnetostatyczne (0 Hz)", u"cbEMMagnetoStat", u"TPomCzynEMstat",
     kKolStat, kWierszeStat, kDopStat, {}, -1, true, false},
    {PasmoEM::Hz50, 32, 40002, u"TCzynnikEM50", u"PEM50", u"PEM50P", u"Tewfrm50Hz", u"ewfrm50Hz",
     u"gb_ewEM50H", u"Pole elektromagnetyczne o częstotliwości 50 Hz", u"cbEM50Hz", u"TPomCzynEM50Hz",
     kKol50, kWiersze50, kDop50, {}, 2, true, true},
    {PasmoEM::kHz100, 33, 40003, u"TCzynnikEM100", u"PEM100K", u"PEM100KP", u"Tewfrm100k", u"ewfrm100k",
     u"ewgb100k", u"Pole elektromagnetyczne o zakresie od 1 do 100 kHz", u"cbEM1_100KHz", u"TPomCzyn100k",
     kKol100k, kWiersze100k, kDop100k, kDop100k, -1, true, false},
    {PasmoEM::MHz10, 34, 40004, u"TCzynnikEM10M", u"PEM10M", u"PEM10MP", u"Tewfrm01do10M", u"ewfrm01do10M",
     u"gb_ewEM10M", u"Pole elektromagnetyczne w zakresie od 0,1 do 10 MHz", u"cbEM01_10MHz", u"TPomCzynEM10M",
     kKol10M, kWiersze10M, kDop10M, {}, 1, true, true},
    {PasmoEM::MHz300, 35, 40005, u"TCzynnikEM300M", u"PEM300M", u"PEM300MP", u"TewfrmEM10do300M",
     u"ewfrmEM10do300M", u"gbEM10do300M", u"Pole elektromagnetyczne o zakresie od 10 do 300 MHz",
     u"cbEM10_300Mhz", u"TPomCzynEM10do300M", kKol300M, kWiersze300M, kDop300M, {}, 0, false, true},
    {PasmoEM::GHz300, 36, 40006, u"TCzynnikEM300G", u"PEM300G", u"PEM300GP", u"Tewfrm03do300G", u"ewfrm03do300G",
     u"gb_ewEM300G", u"Pole elektromagnetyczne w zakresie od 0,3 do 300 GHz", u"cbEM03_300GHz",
     u"TPomCzynEM300G", kKol300G, kWiersze300G, kDop300G, kDop300G, 0, true, true},
};
// clang-format on

} // namespace

std::span<const OpisPasmaEM> PasmaEM() {
    return kPasma;
}

const OpisPasmaEM& OpisPasma(PasmoEM Pasmo) {
    return kPasma[int(Pasmo)];
}

// Searches the whole table by factor number, so it does not depend on the row order: 40005 gives
// the 10-300 MHz row. The pointer leads into static data and must not be freed; test it for
// nullptr before use.
const OpisPasmaEM* OpisPasmaDlaCzynnika(int IdCzynnika) {
    for (const OpisPasmaEM& o : kPasma)
        if (o.IdCzynnika == IdCzynnika) return &o;
    return nullptr;
}

WartosciPasmaEM NowePasmoEM(PasmoEM Pasmo) {
    WartosciPasmaEM W;
    const OpisPasmaEM& o = OpisPasma(Pasmo);
    // Four bands have an empty DopNowego, so nothing is copied and Dop stays 0. For 0.3-300 GHz
    // only Dop[0] becomes 100; with Dop[1] still 0, MaxKrotnoscEM gives -1 until an admissible
    // time is set.
    std::copy(o.DopNowego.begin(), o.DopNowego.end(), W.Dop.begin());
    return W;
}

void UaktWartDopEM(PasmoEM Pasmo, WartosciPasmaEM& W) {
    const OpisPasmaEM& o = OpisPasma(Pasmo);
    // Overwrites only the leading entries: for 50 Hz Dop[0] to Dop[5], for 0.1-10 MHz Dop[0] and
    // Dop[1]. The admissible time behind them keeps its value.
    std::copy(o.StaleDop.begin(), o.StaleDop.end(), W.Dop.begin());
    // The measured E must already be in Zm[0]. E of 40 gives about 2 h, while E of 0 gives
    // 32000000 because only the small constant is left in the divisor.
    if (Pasmo == PasmoEM::MHz300) W.Dop[1] = float(CzasDopEM300M(W.Zm[0], 0.0001));
}

// ---- admissible exposure times -----------------------------------------------------------------

QString CzasDopEM50Tekst(float Ec) {
    // Both comparisons are strict, so exactly 20 still gives "2.0" and exactly 15 still gives
    // "8.0".
    if (Ec > 20.0f) return QStringLiteral("0");
    if (Ec > 15.0f) return QStringLiteral("2.0");
    return QStringLiteral("8.0");
}

double CzasDopEM10M(double H, double E) {
    // The test asks which field uses up its hourly share faster, H/80 or E/560, and that field
    // sets the time. With H 20 and E 70, 11200 > 5600, so the result is 80 / 20.1, about 3.98 h.
    // The 0.1 keeps the divisor above 0 when nothing was measured: H and E of 0 give 5600.
    return 560.0 * H > 80.0 * E ? 80.0 / (H + 0.1) : 560.0 / (E + 0.1);
}

double CzasDopEM300M(double E, double Stala) {
    return 3200.0 / (E * E + Stala);
}

double CzasDopEM300G(double P, int RodzajPola) {
    // The 0.01 keeps the quotient finite at P of 0. For P of 10 the stationary time is about 0.32
    // h and the non-stationary one about 8 h.
    if (RodzajPola == 0) return 32.0 / (P * P + 0.01);
    if (RodzajPola == 1) return 800.0 / (P * P + 0.01);
    return 0;
}

QString CzasDopTekst(double Czas, bool ZDolu) {
    if (Czas > 8) return QStringLiteral("8");
    if (ZDolu && Czas <= 0) return QStringLiteral("0.0001");
    return core::FormatujLiczbe(Czas);
}

// ---- combined risk codes -------------------------------------------------------------------------

int OcenaEMstat(float Hc, float Hk, float Dc, float Dk) {
    // The first matching line wins, so the order matters: field strengths above the ceiling are
    // settled before doses are looked at.
    if (Hc > 80 || Hk > 400) return 29;
    if (Hc < 3 && Hk < 3) return 13;
    if (Hc < 8 && Hk < 8) return 14;
    const bool wZakresie = Hc >= 8 && Hc <= 80 && Hk < 400;
    // The first step allows half of each dose limit, the next the full limit. Hc 10, Hk 10, Dc 300
    // and Dk 1000 miss 256 but stay within 512, which gives 19; with Dc 200 the code is 21.
    if (wZakresie && Dc <= 256 && Dk <= 6400) return 21;
    if (wZakresie && Dc <= 512 && Dk <= 12800) return 19;
    // Hc of exactly 8 kA/m with a dose above the limit falls through to 0.
    if (Hc > 8 && Hc <= 80 && (Dc > 512 || Dk > 12800)) return 31;
    return 0;
}

int OcenaEM50(float Hc, float Hk, float Ec, float I, float Dc, float Dk, float T) {
    // One exceeded ceiling is enough, whatever the other quantities are.
    if (I > 4 || Ec > 20 || Hc > 4000 || Hk > 20000) return 29;
    if (Hc < 200 && Hk < 200 && Ec <= 10) return 13;
    if (Hc < 400 && Hk < 400 && Ec <= 10) return 14;
    const bool H = Hc >= 400 && Hc <= 4000 && Hk < 20000;
    const bool E = Ec > 15 && Ec <= 20;
    // The magnetic field is judged by its doses, the electric field above 15 kV/m by the exposure
    // time. With Ec 5, Hc and Hk 500 and both doses 700000, Dc is over 640000 but within 1280000,
    // so the code is 19.
    if ((H && Dc <= 640000 && Dk <= 16000000) || (Ec > 10 && Ec <= 15) || (E && T < 1)) return 21;
    if ((H && Dc <= 1280000 && Dk <= 32000000) || (E && T > 1 && T <= 2)) return 19;
    // T of exactly 1 h and Hc of exactly 400 A/m with a large dose fall through to 0.
    if ((Hc > 400 && Hc <= 4000 && (Dc > 1280000 || Dk > 32000000)) || (E && T > 2)) return 31;
    return 0;
}

int OcenaEM100k(double E, double H, double W) {
    if (E < 100 && H <= 10) return 13;
    if (E > 1000 || H > 100) return 29;
    if (E >= 100 && E <= 1000 && H <= 100) return 21;
    // Reached only with E below 100 and H above 10, since the lines above return for the rest; W
    // then decides. H 20, E 50 and W 0.8 give 19.
    if (H >= 10 && H <= 100 && E <= 1000) {
        if (W <= 0.5) return 21;
        if (W <= 1) return 19;
        return 31;
    }
    return 0;
}

int OcenaEM10M(float H, float E, float T) {
    if (E <= 20 && H <= 2) return 11;
    if (E > 1000 || H > 250) return 41;
    if ((E > 20 && E <= 70 && H <= 10) || (H > 2 && H <= 10 && E <= 70)) return 21;
    if ((E > 70 && E <= 1000) || (H > 10 && H <= 250)) {
        // The products are formed in double so that float rounding does not shift a value across
        // the limit. The limits 560 and 80 are the numerators of CzasDopEM10M: E 100 and H 5 give
        // 21 for 5 h (500 and 25) and 32 for 8 h (800).
        const double ET = double(E) * T, HT = double(H) * T;
        if (ET <= 560 && HT <= 80) return 21;
        return 32;
    }
    return 0;
}

int OcenaEM300M(float E, float T) {
    if (E <= 7) return 11;
    if (E > 300) return 41;
    if (E <= 20) return 21;
    // E of 20 over 8 h gives exactly 3200, so the dose test joins on to the fixed step above it. E
    // 40 passes with 2 h and gives 32 with 3 h (4800).
    if (double(E) * E * T <= 3200) return 21;
    return 32;
}

int OcenaEM300G(int RodzajPola, float P, float T) {
    if (RodzajPola != 0 && RodzajPola != 1) return 0;
    const bool Stac = RodzajPola == 0;
    // The float suffix matters: 0.1f is slightly more than the double 0.1, so a measured P of 0.1
    // would miss this step if compared with a double.
    if (P <= (Stac ? 0.1f : 1.0f)) return 11;
    if (P > 100) return 41;
    if (P <= (Stac ? 2.0f : 10.0f)) return 21;
    // P 5 in a stationary field gives 21 for 1 h (25) and 32 for 2 h (50). In a non-stationary
    // field the same P has already returned 21 above.
    if (double(P) * P * T <= (Stac ? 32.0 : 800.0)) return 21;
    return 32;
}

// ---- multiples ---------------------------------------------------------------------------------

float MaxKrotnoscEM(PasmoEM Pasmo, const WartosciPasmaEM& W) {
    const auto& z = W.Zm;
    switch (Pasmo) {
    case PasmoEM::Stat:
        return float(std::max({z[0] / 80.0, z[1] / 400.0, z[2] / 512.0, z[3] / 12800.0}));
    case PasmoEM::Hz50:
        // The time against a fixed 8 h, not the admissible time of the texts.
        return float(std::max({z[0] / 4000.0, z[2] / 20.0, z[3] / 4.0, z[4] / 1280000.0, z[1] / 20000.0,
                               z[5] / 32000000.0, z[6] / 8.0}));
    case PasmoEM::kHz100:
        return float(std::max({z[0] / 100.0, z[1] / 1000.0, z[2] / 800.0, z[3] / 80000.0}));
    case PasmoEM::MHz10:
        return float(std::max(z[0] / 250.0, z[1] / 1000.0));
    case PasmoEM::MHz300:
    case PasmoEM::GHz300:
        // These two bands divide by the stored admissible values, so Dop must be filled first, for
        // 10-300 MHz by UaktWartDopEM. With E 40 and T 1 the quotients are 40/300 and about 1/2,
        // and the time gives the result.
        if (W.Dop[0] == 0 || W.Dop[1] == 0) return -1;
        return float(std::max(double(z[0]) / W.Dop[0], double(z[1]) / W.Dop[1]));
    }
    return -1;
}

} // namespace kelm::emf
