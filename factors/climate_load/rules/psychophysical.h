#pragma once
// Psychophysical (psychological) load: the points rating of the entry panel, the measurement's
// multiple and texts, and the 20-criteria questionnaire of the measurement card with its
// printout's wording.

#include "core/worker_groups.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace kelm::climate_load {

using core::KrotnosciPomiaru;
using core::OcenyGrup;

// The level of a number of points: up to 3 small (10), 4 to 11 medium (20), 12 or more large (30).
int OcenaPunktowPsych(int Punkty);
// The panel's rating of the text of ePunkty (TkyForm.ePunktyChange), the same for all four
// groups: nothing for an empty text, nor for a text that is not an integer (typing goes on).
std::optional<OcenyGrup> OcenyPsych(const QString& Tekst);

// The multiple points / 12 (all eight stored multiples, DajMaxKrotnGrup whatever the groups).
float KrotnoscPsych(int Punkty);
KrotnosciPomiaru KrotnosciPsych(int Punkty);

// The measurement's texts. DajWynikNDS and DajWynikKrotn are empty.
QString NazwaParamPsych();            // "Liczba punktów []"
QString WynikPomPsych(int Punkty);    // the points
QString WynikPomRapPsych(int Punkty); // "ZM. " + the points (DajZbWynikPomRap too)

// ---------------------------------------------------------------------------------------
// Measurement card

constexpr int kKryteriowPsych = 20;
using OdpowiedziPsych = std::array<bool, kKryteriowPsych>;

// The criteria as the editor's check boxes CheckBox1..20 show them.
QStringList KryteriaPsych();
// The criteria as the printout prints them (criteria 11 and 18 worded differently).
QStringList KryteriaPsychWydruk();
// The columns of the answers, "OBC1" .. "OBC20".
QStringList KolumnyOdpowiedziPsych();

// A stored answer ticks its box only when it is "T"; anything else (empty included) does not.
OdpowiedziPsych OdpowiedziZKolumn(const QStringList& OBC);

// TEdPsychForm.ObliczKarte: every column "T" or "N" by its box, the points the number of boxes
// ticked.
struct KartaPsych {
    QStringList OBC; // OBC1 .. OBC20
    int LICZBAPKT = 0;
    int StatusPomiaru = 3;
};
KartaPsych ObliczKartePsych(const OdpowiedziPsych& Odpowiedzi);

} // namespace kelm::climate_load
