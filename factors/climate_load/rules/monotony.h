#pragma once
// Monotony: the repetition counts of the three operation types with their bounds, the entry
// panel's rating, the measurement's texts and multiple, and the monotony measurement card
// (onerousness of an operation, the largest count per type, the status text).

#include "core/worker_groups.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <span>

namespace kelm::climate_load {

using core::OcenyGrup;

// The three repetition counts per shift (PMonot.LICZBAPOW1..3).
struct LiczbyPowtorzen {
    int Pow1 = 0; // precision work
    int Pow2 = 0; // operations up to 10 kg
    int Pow3 = 0; // operations over 10 kg
    bool operator==(const LiczbyPowtorzen&) const = default;
};

// One operation type: its card text and the bounds of its count n: n < Dolna small,
// Dolna <= n <= Gorna medium, n > Gorna large. The multiple is n / Gorna.
struct TypOperacjiMonotypii {
    QString Nazwa; // the card's KLASOPER
    int Dolna;
    int Gorna;
};
// "precyzyjna" 150 / 3000, "do 10kG" 800 / 1600, "ponad 10kG" 300 / 800, in count order.
std::span<const TypOperacjiMonotypii> TypyOperacjiMonotypii();
// The card's pick list of types, in the table's order.
QStringList NazwyTypowOperacji();
// The type of a new operation ("do 10kG").
QString DomyslnyTypOperacji();

// 10, 20 or 30 for a count against its type's bounds (Typ 0..2, the table's order); 0 for
// another type.
int KlasaLiczbyPowtorzen(int Typ, int Liczba);

// The panel's rating (TvofrmMonotypia.ObliczOcene): the largest class of the three counts, the
// same for all four groups.
int OcenaMonotypii(const LiczbyPowtorzen& Liczby);
OcenyGrup OcenyMonotypii(const LiczbyPowtorzen& Liczby);

// The multiple (ObliczKrotn into all eight fields, DajMaxKrotnGrup whatever the groups): the
// largest of count 1 / 3000, count 2 / 1600, count 3 / 800.
float KrotnoscMonotypii(const LiczbyPowtorzen& Liczby);

// The measurement's texts. DajWynikNDS and DajWynikKrotn are one blank.
QString NazwaParamMonotypii(); // "Liczba powtórzeń [razy/zmianę roboczą]"
QString WynikTytulMonotypii(); // "Liczba powtórzeń"
// DajWynikPom and DajWynikPomRap: "Praca precyzyjna : " n1 CR LF "Do 10 kg :" n2 CR LF
// "Ponad 10 kg :" n3.
QString WynikPomMonotypii(const LiczbyPowtorzen& Liczby);
// DajZbWynikPomRap: the three lines as "$"-ended blocks laid out side by side.
QString ZbWynikPomRapMonotypii(const LiczbyPowtorzen& Liczby);

// ---------------------------------------------------------------------------------------
// Measurement card

// One operation of the card (a PMONOTP row).
struct OperacjaMonotypii {
    int POMIARID = 0;
    QString CZYNNOSC;
    double CZAS = 0; // [s]
    QString KLASOPER = QStringLiteral("do 10kG");
    int LICZBAOPER = 0;
};

// The onerousness of an operation: "MAŁA", "ŚREDNIA" or "DUŻA" by its type's bounds; empty for
// another type.
QString UciazliwoscOperacji(const QString& KLASOPER, int LICZBAOPER);

// The data state of the card: 0 correct, 1 type missing, 2 duration missing, 3 count missing.
enum StanDanychMonotypii : int { smPoprawne = 0, smBrakTypu = 1, smBrakCzasu = 2, smBrakLiczby = 3 };
QString StatusKartyMonotypii(int Stan);

struct KartaMonotypii {
    LiczbyPowtorzen Liczby; // LICZBAPOW1..3: the largest single count of each type
    int Stan = smPoprawne;  // the last finding of the last operation that has one
    QString Status;         // replaces the status text
    int StatusPomiaru = 3;  // the base writes 1 for a card without rows
};

// TEdMonotForm.ObliczKarte over the operations in PMONOTP order.
KartaMonotypii ObliczKarteMonotypii(const QList<OperacjaMonotypii>& Operacje);

} // namespace kelm::climate_load
