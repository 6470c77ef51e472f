#pragma once
// The computations of the noise-family measurement-card editors: from the detail rows (one
// activity each) to the card row's results, the exposure time, the status text and the
// calculation report shown in the Courier memo MeasInfo, line by line.
//
// Called by the card editors' ObliczKarte: TEdNoiseForm, TEdNoiseUForm, TEdInfraForm,
// TEdInfraUForm, TEdInfra2Form, TEdInfraU2Form, TEdUltraForm and TEdUltra2Form. An editor reads
// its detail rows in the dataset's order (ID, POMIARID), calls its computation, writes the
// results into the card row, puts Raport into MeasInfo, appends Komunikat to its pending status
// text (for a card without rows the text replaces it) and hands CzasEksp and Status to the base.
// The field checks below give the error text an editor raises when a detail value is refused.

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace kelm::noise {

// What every card computation gives besides its results.
struct WynikKarty {
    QStringList Raport; // the lines of MeasInfo
    QString Komunikat;  // the status text of the calculation
    bool BrakWierszy = false;
    bool Blad = false; // a row has an error: the editor asks before saving
    int CzasEksp = 0;  // the summed duration of all rows, minutes
    int Status = 3;    // detail data computed (StatusPomiaru)
};

// ---------------------------------------------------------------------------------------
// Audible noise (TEdNoiseForm: PHALFP, TEdNoiseUForm: PHALUP)

struct WierszHalasu {
    int PomiarId = 0;
    double L = 0, M = 0, C = 0; // equivalent A, maximum A, peak C level, dB
    int T = 0;                  // minutes
    int Dzien = 1;              // weekday 1 to 7; another value (an empty one as 0) counts as weekday 1
};

struct KartaHalasu : WynikKarty {
    double ZmPoz = 0, ZmMaks = 0, ZmSzcz = 0;
    int OkresPom = 0; // 0 daily, 1 weekly exposure; 0 for a card without rows
};

// Harmful noise: activities per weekday, LAeq and LEX,8h per weekday, the daily or the weekly
// level, the highest maximum and peak levels; the level rounded to 0.01 dB, and in versions
// below 3 every result rounded up to whole decibels.
KartaHalasu ObliczKarteHalasFiz(const QList<WierszHalasu>& Wiersze, int Wersja);
// Onerous noise: LAeq over the exposure time; version 1 rounds up.
KartaHalasu ObliczKarteHalasUc(const QList<WierszHalasu>& Wiersze, int Wersja);

// ---------------------------------------------------------------------------------------
// Infrasound, octave bands 4, 8, 16, 31.5 Hz (TEdInfraForm: PINFRAFP, TEdInfraUForm: PINFRAUP)

struct WierszInfraOktaw {
    int PomiarId = 0;
    std::array<double, 4> Spl{}, SplMax{}; // average and maximum levels per band
    int T = 0;
};

struct KartaInfraOktaw : WynikKarty {
    std::array<double, 4> ZmPoz{}, ZmMaks{}; // whole decibels
    std::array<int, 4> TN{};                 // the time each band level refers to
};

// Per band: the highest level referred to 8 hours of a single row, or, when the rows' averages
// differ by less than 10 dB, the energy mean of the rows (not weighted by time) referred to the
// total time. A card without rows gives zeros. Uciazliwy selects the onerous editor's heading.
KartaInfraOktaw ObliczKarteInfraOktaw(const QList<WierszInfraOktaw>& Wiersze, bool Uciazliwy);

// ---------------------------------------------------------------------------------------
// Infrasound, G-weighted (TEdInfra2Form: PINFRAFP2, TEdInfraU2Form: PINFRAUP)

struct WierszInfraG {
    int PomiarId = 0;
    double PozG = 0;    // G-weighted equivalent level during the activity
    double SzczPoz = 0; // unweighted peak level (harmful only)
    int T = 0;
    int Dzien = 1;
    int PracaKonc = 0; // onerous only: 1 = the activity needs special concentration
};

struct KartaInfraFizG : WynikKarty {
    double RPozG = 0, SzczPoz = 0;
    int OkresPom = 0;
};
// Harmful: daily or weekly G-weighted level and the highest peak level; versions 1 and 2
// round up, later versions keep the level rounded to 0.01 dB.
KartaInfraFizG ObliczKarteInfraFizG(const QList<WierszInfraG>& Wiersze, int Wersja);

struct KartaInfraUcG : WynikKarty {
    double RPozG8h = 0; // rounded to 0.01 dB
    double RPozGTe = 0; // the highest daily level of the concentration activities, 0 without them
    int PracaKonc = 0;
    int OkresPom = 0;
    bool Koncentracja = false; // show the concentration level and its uncertainty edit
};
KartaInfraUcG ObliczKarteInfraUcG(const QList<WierszInfraG>& Wiersze);

// ---------------------------------------------------------------------------------------
// Ultrasound version 1 (TEdUltraForm: PULTRAFP), eleven bands 10 ... 100 kHz

struct WierszUltra {
    int PomiarId = 0;
    std::array<double, 11> Spl{}, SplMax{}; // average and maximum levels per band
    int T = 0;
};

struct KartaUltra : WynikKarty {
    std::array<double, 11> ZmPoz{};  // the band's equivalent level referred to 8 hours
    std::array<double, 11> ZmMaks{}; // the maximum levels of the selected activity
    int CzasCzyn = 0;                // the selected activity's duration
};
// The selected activity is the one whose maximum level comes closest to (or goes furthest
// above) the band's built-in reference (the first row on a tie).
KartaUltra ObliczKarteUltra(const QList<WierszUltra>& Wiersze);
// The reference levels: 100 dB for 10, 12.5, 16 kHz, 110 for 20, 125 for 25, 130 above.
const std::array<double, 11>& PoziomyOdniesieniaUltra();

// ---------------------------------------------------------------------------------------
// Ultrasound versions 2 to 4 (TEdUltra2Form: PULTRAFP2), seven bands 10 ... 40 kHz

struct WierszUltra2 {
    int PomiarId = 0;
    std::array<double, 7> Leqt{}, Lmax{};
    int T = 0;
    int Dzien = 1;
};

struct KartaUltra2 : WynikKarty {
    std::array<double, 7> Leq{}, LMaks{};
    int OkresPom = 0;
};
// Per weekday and band the level referred to 8 hours; the days are counted on the 10 kHz band.
KartaUltra2 ObliczKarteUltra2(const QList<WierszUltra2>& Wiersze);

// ---------------------------------------------------------------------------------------
// Field checks of the detail rows: the error text, or an empty text when the value is accepted

QString BladPoziomu(double L); // 0 to 200 dB (noise, G-weighted infrasound, ultrasound 2)
QString BladCzasu(int T);      // not negative
QString BladDnia(int Dzien);   // 1 to 7
// Octave-band infrasound: levels not negative; Maks selects the maximum-level text.
QString BladPoziomuInfraOktaw(double L, bool Maks);
QString BladCzasuInfraOktaw(int T);
// Ultrasound version 1: 0 to 200 dB, the text naming the band; Maks for the SPLnnMAX fields.
QString BladPoziomuUltra(double L, int Pasmo, bool Maks);
QString BladCzasuUltra(int T);

} // namespace kelm::noise
