#pragma once
// Entry rules of the sample rows of the chemical and dust cards: the purpose and method of a new
// row, the corrections made when a row is posted, the grid buttons that step the purpose,
// method or fraction, and the start-time text of NDSCh samples.

#include "factors/chemical/rules/dust_card.h"

#include <optional>

namespace kelm::chemical {

// The purpose and method of a new chemical sample row without remembered values: the first
// purpose with a limit above 0 (NDS, NDSCh, NDSP) and "Dozym" with the option MetodaDozym, else
// "Stacj"; both empty when the agent has no limit.
struct CelIMetoda {
    QString Cel;
    QString Wariant;
};
CelIMetoda DomyslnyCelIMetoda(double NDS, double NDSCh, double NDSP, bool MetodaDozym);

// Corrections of a chemical sample row when it is posted. Version 2: an NDSCh row takes 15
// minutes (5 for a direct reading), a direct reading goes to period 1, and a start time takes
// the measurement date DataPom. First version: an NDSCh row by dosimetry takes 30 minutes.
void PoprawProbkePrzedZapisem(Probka& P, int Wersja, core::TDateTime DataPom);

// The purpose button: the next purpose the agent has a limit for (NDS -> NDSCh -> NDSP -> NDS).
QString NastepnyCel(const QString& Cel, double NDS, double NDSCh, double NDSP);
// The method button. Version 2 cycles Stacj -> Dozym -> Bezp -> Stacj for NDS and NDSCh rows;
// the first version toggles Dozym and Stacj. An NDSP row always gets "Stacj".
QString NastepnaMetoda(const QString& Wariant, const QString& Cel, int Wersja);

// A grid button of a chemical sample row: the purpose or method column steps it as above; after a
// click on any of the three button columns (the concentration's included) an NDSP row gets
// "Stacj".
enum class KolumnaProbki { Cel, Wariant, Stezenie };
void PrzyciskProbkiChem(Probka& P, KolumnaProbki Kolumna, double NDS, double NDSCh, double NDSP, int Wersja);

// The start time as shown: "-" for none, else "hh:nn".
QString TekstGodziny(core::TDateTime Godzina);
// The start time from the edit text "hh:nn": 0 for the empty mask text or a row of another
// purpose than NDSCh; nothing when the text is not a time of day.
std::optional<core::TDateTime> GodzinaZTekstu(const QString& Tekst, const QString& Cel);
QString KomunikatGodziny(const QString& Tekst);

// Dust rows: the fraction of a new row, the fraction button (toggles between the two fractions)
// and the method button (toggles Dozym and Stacj).
QString FrakcjaNowejProbki(int WersjaKarty, const FrakcjePylu& Frakcje);
QString NastepnaFrakcja(const QString& Cel, const FrakcjePylu& Frakcje);
QString NastepnaMetodaPylu(const QString& Wariant);

} // namespace kelm::chemical
