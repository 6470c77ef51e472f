#pragma once
// What the noise family's entry panels share: their edits and numbers, and the session window's
// part in a rating pass (what the pass reads from the window and what it writes back).

#include "factors/noise/rules/rating.h"
#include "framework/factor_kind.h"

#include <QString>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace kelm::core {
class TBitBtnWithColor;
}

namespace kelm::noise::panele {

QLineEdit* edycja(QWidget* Rodzic, const QString& Nazwa, bool TylkoOdczyt);
QLabel* etykieta(QWidget* Rodzic, const QString& Tekst, const QString& Nazwa = {});
// The radio group rgPomiar ("Ośmiogodzinny", "Tygodniowy": item = OkresPom).
QGroupBox* grupaPomiaru(QWidget* Rodzic, const QString& Tytul, QButtonGroup*& Grupa);
// The button bbKalkulator "Kalkulator".
core::TBitBtnWithColor* przyciskKalkulatora(QWidget* Rodzic);
// The number an edit shows; 0 for a text that is not one.
float liczba(const QLineEdit* e);
// A single-precision value as the panels show it (FormatujLiczbe).
QString F(float x);
// The message of a text that is not a number (the one the panels give when such an edit is left).
QString zlyFormat();
// The same message of the harmful and onerous noise panels.
QString zlyFormatLiczb();
// The text of an edit as a number; a text that is not one raises core::Exception with Komunikat
// (reading a panel back changes nothing then).
float czytaj(const QLineEdit* e, const QString& Komunikat = zlyFormat());
// An edit made by edycja() remembers its text when the user enters it.
// An edit's text must be a number: otherwise the message Komunikat, the text from before it was
// entered and the focus back, false.
bool sprawdzLiczbe(QLineEdit* e, const QString& Komunikat);
// The uncertainty edit left: a value from 0 to 9.9 dB is reformatted (true); anything else gives
// its message, the text from before and the focus back (false).
bool sprawdzNiepewnosc(QLineEdit* e);

// What a rating pass reads from the session window (measurement date, employees, the option,
// the previous-measurement checks) and the warning state: the panel's PominKomunikat and the
// window's warning request.
OknoPomiaru oknoPomiaru();
StanOstrzezenia stanOstrzezenia(bool PominKomunikat);
// After a pass: the warning (once), the flags and group selectors back into the window, the
// uncertainty mark of the current measurement, and the codes to the rating callback (with the
// next-measurement date 0).
void przekazOcene(const WynikOceny& Wynik, bool& PominKomunikat, const framework::TUstawOcenyGrup& Przekaz);
// Only the codes (the band methods rate without periods and uncertainties).
void przekazKody(const KodyOceny& Kody, const framework::TUstawOcenyGrup& Przekaz);

// The session window's exposure time text; "480" without a window.
QString czasEkspozycji();
QString jednoMiejsce(double v);

// The calculator rows of a level over a time (Rown), the time in minutes (Czas) and the level
// referred to 8 hours (Poz8h).
struct PolaKalkulatora {
    QLineEdit *Rown, *Czas, *Poz8h;
};
// Opening the calculator: the level over the session window's exposure time (the panel's 8-hour
// level itself at 480 minutes), the time and the 8-hour level.
void wypelnijKalkulator(const PolaKalkulatora& k, const QString& Poziom8h);
// The time or level left: with a time of 0 the calculator's grades are cleared (false); otherwise
// the 8-hour level is computed (one decimal, or as FormatujLiczbe gives it) and true returned.
bool przeliczKalkulator(const PolaKalkulatora& k, bool JednoMiejsce);
// The arrows of the 8-hour level (± 0.1, the level over the time follows) and of the level over
// the time (± 0.1; przeliczKalkulator follows by the caller).
void zmienPoziom8h(const PolaKalkulatora& k, bool wGore);
void zmienPoziomRown(const PolaKalkulatora& k, bool wGore);

} // namespace kelm::noise::panele
