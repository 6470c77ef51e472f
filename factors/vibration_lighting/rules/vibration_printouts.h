#pragma once
// What the vibration card printouts decide from the card row: the multiples of the admissible
// values, the red bar, the texts of the results band by card version and exposure time, the
// uncertainty beside the result and the action-threshold warning.

#include "factors/vibration_lighting/rules/vibration_limits.h"

#include <QDate>
#include <QString>

namespace kelm::vibration {

// A multiple of the card: Wynik / Dop when Dop > 0, else 0; version 1 (Modul) takes the absolute
// value (a negative version-1 result marks several crest-factor classes).
double KrotnoscKarty(double Wynik, double Dop, bool Modul);
// The red bar under a multiple (versions 1 and whole-body 2): a multiple above 1.
bool CzerwonyPasekKrotnosci(double Krotnosc);

// Version 1: the second line of the result label. A result of 0 or more: " drgań w kierunku
// dominującym " and the direction; a negative one (value and limits hidden): " Kierunek
// dominujący  drgań -" and the direction.
QString DrugaLiniaWynikuV1(double Przysp, QChar Kierunek);

// Texts of the results band of a later card version.
struct OpisyWynikuV23 {
    QString Wynik1, Wynik2; // the two lines of the result label (line "1")
    QString Czas;           // the label of line "2"
    bool DziennaEkspozycja; // line "3" ("Dzienna ekspozycja na drgania") is printed
};
// Whole-body version 2: by the exposure time only (above 30 minutes: the 8-hour label).
OpisyWynikuV23 OpisyWynikuOgolneV2(double CzasEksp);
// Whole-body version 3: above 30 minutes the daily exposure ("Czas ekspozycji"), else the
// short-exposure label ("Czas") and line "3".
OpisyWynikuV23 OpisyWynikuOgolneV3(double CzasEksp);
// Hand-transmitted version 2: above 30 minutes "Sumaryczny czas ekspozycji" and the daily
// exposure (measured on or after 2005-08-27) or the 8-hour vector sum; otherwise the largest
// vector sum, "Czas ekspozycji" and line "3".
OpisyWynikuV23 OpisyWynikuMiejscoweV2(double CzasEksp, const QDate& DataPom);

// Whether the printout shows the uncertainty (the text beside the result, the star of the head and
// the note): whole-body with the option and a version of at least 3; hand-transmitted with the
// option, a version of at least 2 and a measurement date after 2005-08-27.
bool NiepewnoscNaWydruku(Drgania Czynnik, int Wersja, const QDate& DataPom, bool RyzykoCNP);
// " ± " and the uncertainty by FormatujLiczbe when it is not 0 and shown, else empty.
QString TekstNiepewnosciWydruku(double CNP, bool Pokaz);

// The warning band: a version of at least 2, a measurement date after 2005-08-27, the daily
// exposure above the action threshold (a stored 0 is read as the default threshold) and the
// upper multiple below 1.
bool OstrzezenieProguWydruku(Drgania Czynnik, int Wersja, const QDate& DataPom, double RownPrzysp,
                             float ProgDz, double KrotnM);
// " Przekroczona wartość progu działania  (0.5 m/s   ) " (whole-body) or with 2.5
// (hand-transmitted); the exponent "2" is printed raised over the blanks.
QString TekstOstrzezeniaProgu(Drgania Czynnik);

} // namespace kelm::vibration
