#pragma once
// Maximum permissible exposure of laser radiation under the regulation in force before
// 2010-08-21 (laser card version 1): the eye tables for direct viewing of the beam and for an
// extended source, the skin table, and the three criteria of repetitively pulsed radiation.
// Single precision throughout, as the measurement stores these values: times and wavelengths
// are floats, the terms C1, C2, T1, CA, CB, T1v and every limit are rounded to float, and a
// time is compared with a class bound as the float it is (an entered 1e-9 s is the float
// 9.9999997e-10 and so lies below 1e-9).
//
// The laser factor kind offers these operations and its name and unit tables; the entry panel,
// the measurement's texts and the version-1 card call the free functions directly. The
// version-2 limits are in laser_limits.h.

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace kelm::radiation {

// Quantity index of a limit record (TWartDop.Wielkosc).
constexpr quint8 kWielkoscE = 0;   // irradiance E [W/m2]
constexpr quint8 kWielkoscN = 1;   // radiant exposure N [J/m2]
constexpr quint8 kWielkoscLe = 2;  // radiance Le [W/(m2 sr)]
constexpr quint8 kWielkoscLei = 3; // integrated radiance Lei [J/(m2 sr)]
constexpr quint8 kBrakWielkosci = 255;

// The factor kind's tables by quantity index 0..3: "Natężenia napromienienia E [W/m2]",
// "Napromienienie N [J/m2]", "Luminancja energetyczna Le [W/m2 sr]", "Luminancja energetyczna
// zintegrowana Lei [J/m2 sr]" and the units " W/m2", " J/m2", " W/m2 sr", " J/m2 sr".
QStringList NazwyWielkosciLasera();
QStringList JednostkiWielkosciLasera();

// A first-regulation limit: value, quantity index, and the quantity's name and unit from the
// tables above (both empty when there is no quantity). A record that no cell applies to keeps
// these defaults: value 0, no quantity.
struct TWartDop {
    float Wartosc = 0.0f;
    quint8 Wielkosc = kBrakWielkosci;
    QString Nazwa;
    QString Jednostka;
    bool operator==(const TWartDop&) const = default;
};

// OkoSkora: 0 the eye, 1 the skin. ZrodloOko: 0 direct viewing of the beam, any other value an
// extended source.
constexpr int kV1Oko = 0;
constexpr int kV1Skora = 1;
constexpr int kZrodloWiazka = 0;

// The eye limit for the exposure time Czas [s] and the wavelength DlFali [nm].
// Bands (lower bound included, upper excluded): 180, 302.5, 315, 400, 550, 700, 1050, 1400,
// 1530, 1550 .. 10^6 (the last included). Time classes, each below its bound: direct viewing
// 1e-9, 1e-7, 1e-6, 1.8e-5, 5e-5, 10, 1e3, 1e4, 3e4; extended source 1e-9, 1e-7, 1e-6, 10, 1e3,
// 1e4, 3e4. A wavelength outside 180..10^6 nm, a time of 3e4 s or more, or a negative time give
// the empty record.
TWartDop DajMDEOka(int ZrodloOko, float Czas, float DlFali);
// The skin limit. Bands 180, 302.5, 315, 400, 1400 .. 10^6; classes below 1e-9, 1e-7, 10, 1e3,
// 3e4.
TWartDop DajMDESkory(float Czas, float DlFali);
// DajMDEOka for OkoSkora 0, DajMDESkory for 1, the empty record for anything else.
TWartDop DajWartDop(int OkoSkora, int ZrodloOko, float Czas, float DlFali);

// Repetitively pulsed radiation, three criteria: R1 the limit for the exposure time CzasEksp
// against the mean value WartSr, R2 the limit for the pulse duration CzasImp against the pulse
// value WartImp, and, at 400..1400 nm with a pulse count LiczbaImp above 0, R3 = R2 times
// LiczbaImp^-0.25 against the pulse value. Each ratio is value / limit, 0 when the limit is 0.
// The governing criterion is R1 when its ratio is not below the others, else R2 when its ratio
// exceeds R1's and is not below R3's, else R3.
TWartDop DajWartDopImp(int OkoSkora, int ZrodloOko, float CzasEksp, float CzasImp, float DlFali,
                       int LiczbaImp, float WartSr, float WartImp);
// The measured value of the governing criterion: WartSr for R1, WartImp for R2 and R3.
float DajWartZmImp(int OkoSkora, int ZrodloOko, float CzasEksp, float CzasImp, float DlFali, int LiczbaImp,
                   float WartSr, float WartImp);

} // namespace kelm::radiation
