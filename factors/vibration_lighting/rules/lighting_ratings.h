#pragma once
// Ratings of the lighting entry panels: the multiples as the panels show them, the risk code of
// each panel and version (one code for men, women, pregnant women and juveniles), the checks
// whether the measurement uncertainty can change the code, what a failed check does to the
// measurement, and the uncertainty edits.
//
// A panel reads its edits, calls its rating, writes the multiple texts into its read-only edits
// and hands the code four times to the rating callback. Every multiple is judged as its edit
// shows it (FormatujLiczbe read back), so the rounded text decides.

#include "factors/vibration_lighting/rules/lighting_limits.h"

#include <QString>
#include <optional>

namespace kelm::lighting {

// A measured value over its required value as a panel shows it: FormatujLiczbe of the ratio,
// "0" when the required value is 0.
QString TekstKrotnosci(double Zmierzona, double Wymagana);
// The multiple that text reads back as.
double KrotnoscWyswietlana(double Zmierzona, double Wymagana);

// ---------------------------------------------------------------------------------------
// Illuminance

// Version 1: 20 when the shown multiple is below 0.8, else 10.
struct OcenaProsta {
    QString Krotnosc; // the multiple's text
    int Kod = 0;
    bool operator==(const OcenaProsta&) const = default;
};
OcenaProsta OcenNatezenieV1(double OswNatz, double WartDop);

// Version 2: the risk class of a multiple: 10 from 0.8 and for 0, 30 below 0.2, else 20.
int KlasaNatezeniaV2(double Krotnosc);

struct PanelNatezeniaV2 {
    double OswNatz = 0, WartDop = 0;     // task area
    double OswNatzOt = 0, WartDopOt = 0; // immediate surroundings
    double Niepewnosc = 0;               // [lx]
    bool RyzykoCNP = false;
};
struct OcenaNatezeniaV2 {
    QString KrotnoscZadania, KrotnoscOtoczenia; // eKrotnOswNatz01, eKrotnOswNatzOt01
    double Krotnosc = 0;                        // the multiple rated
    bool Otoczenie = false;                     // the surroundings were rated
    int Kod = 0;
    bool Zaliczona = true; // the uncertainty leaves the class as it is
};
// The surroundings are rated when they have a requirement and either the task multiple is 0 or
// theirs is above 0 and below the task's; otherwise the task. The uncertainty is checked
// (option on, surroundings requirement not 0) as a multiple of the rated area's requirement;
// a rated area without a requirement has nothing to check.
OcenaNatezeniaV2 OcenNatezenieV2(const PanelNatezeniaV2& Panel);
// SprawdzNiepewnosc: with the option on, whether k, k + u and k - u fall into one class.
bool SprawdzNiepewnoscNatezenia(double u, double k, bool RyzykoCNP);

// ---------------------------------------------------------------------------------------
// Uniformity

// Version 1: 10 when the shown multiple is above 1, else 20.
OcenaProsta OcenRownomiernoscV1(double OswRown, double WartDop);

// Version 2: the class of a uniformity x against the limit T: 10 from T and for 0, 30 below
// 0.2, else 20.
int KlasaRownomiernosciV2(double x, double Prog);

struct PanelRownomiernosciV2 {
    double OswRown = 0, WartDop = kWymRownZadania;       // task area
    double OswRownOt = 0, WartDopOt = kWymRownOtoczenia; // immediate surroundings
    double Niepewnosc = 0;                               // in uniformity units
    bool RyzykoCNP = false;
};
struct OcenaRownomiernosciV2 {
    QString KrotnoscZadania, KrotnoscOtoczenia; // against the required values shown
    double Wartosc = 0;                         // the uniformity rated
    double Prog = 0;                            // its limit: 0.5 task area, 0.4 surroundings
    bool Otoczenie = false;
    int Kod = 0;
    bool Zaliczona = true;
};
// The surroundings are rated when their uniformity is not 0 and either the task's is 0 or
// task / 0.5 > surroundings / 0.4. The required values 0.7 and 0.5 only make the shown
// multiples.
OcenaRownomiernosciV2 OcenRownomiernoscV2(const PanelRownomiernosciV2& Panel);
bool SprawdzNiepewnoscRownomiernosci(double u, double x, double Prog, bool RyzykoCNP);

// ---------------------------------------------------------------------------------------
// Glare

// Version 1: 20 when the shown multiple is above 1.5, else 10 (never 30).
OcenaProsta OcenOlsnienieV1(double Luminancja, double LuminancjaDop);

// Version 2: 30 from 1, 20 from 0.1, else 10.
int OcenaOlsnieniaV2(double Krotnosc);
struct OcenaOlsnieniaV2Wynik {
    QString Krotnosc;
    int Kod = 0;
    bool Zaliczona = true;
};
// u is the uncertainty in kcd/m2, checked as a multiple of the limit.
OcenaOlsnieniaV2Wynik OcenOlsnienieV2(double Luminancja, double LuminancjaDop, double Niepewnosc,
                                      bool RyzykoCNP);
// The check's classes: 30 from 1, 10 up to 0.1 (0.1 included), else 20.
bool SprawdzNiepewnoscOlsnienia(double u, double k, bool RyzykoCNP);

// ---------------------------------------------------------------------------------------
// Colour rendering

// Version 1: 10 when the shown multiple is above 1, else 20.
OcenaProsta OcenBarwyV1(double Ra, double WartDop);
// Version 2: the multiple shown is Ra over the required Ra; the code is 10 when Ra reaches the
// rating limit (GranicaRa), else 20. Nothing is rated without a required Ra.
std::optional<OcenaProsta> OcenBarwyV2(double Ra, double WymaganeRa);

// ---------------------------------------------------------------------------------------
// Flicker

// The observed effect (RodzMaszynT 0..4) as its risk code: 20, 30, 10, 20, 10; nullopt for no
// effect.
std::optional<int> OcenaTetnienia(int Kod);
// Version 1: the text the panel shows ("Ryzyko średnie", "Ryzyko duże", "Ryzyko małe"); empty
// for no effect.
QString OpisOcenyTetnienia(int Kod);

// Version 2 splits the effect over the machine kind (0 rotating or reciprocating, 1 other) and
// an effect group of that kind (items 0..2 = effects 0..2, items 0..1 = effects 3..4).
struct WyborEfektu {
    int RodzajMaszyny = 0;
    int Efekt = 0; // item of the kind's effect group; -1 none
    bool operator==(const WyborEfektu&) const = default;
};
// The radio choices of a stored effect; an effect other than 0..4 selects kind 0 with no item.
WyborEfektu WyborZEfektu(int Kod);
// The effect of the choices; nullopt (the stored effect stays) when the shown group has no
// choice or the kind is not 0 or 1.
std::optional<int> EfektZWyboru(const WyborEfektu& Wybor);
// Choosing the machine kind shows its effect group (any kind but 0 shows the other machines'
// group). The shown group gets its first item when it has no choice: on the panel only the
// other machines' group, on the measurement card either group (there the stored effect changes
// only when an effect is clicked).
WyborEfektu WybierzRodzajMaszyny(int RodzajMaszyny, int EfektPokazanejGrupy, bool KartaPomiaru);

// ---------------------------------------------------------------------------------------
// Measurement uncertainty

// What a rating does to the measurement shown in the session window after its check: with the
// window active and the option on, when the rating was started by a control or the window asks
// for the check again (PonowKomunikat), a passed check sets OcenaCNP 0; a failed one shows
// KomunikatNiepewnosci, sets OcenaCNP 1 and clears the window's PonowKomunikat.
struct SkutekNiepewnosci {
    std::optional<int> OcenaCNP;
    bool Komunikat = false;
    bool operator==(const SkutekNiepewnosci&) const = default;
};
SkutekNiepewnosci SkutekSprawdzeniaNiepewnosci(bool OknoAktywne, bool RyzykoCNP, bool ZKontrolki,
                                               bool PonowKomunikat, bool Zaliczona);
QString KomunikatNiepewnosci();

// The illuminance and glare uncertainty edits: the text rounded up to a whole number (12.2 ->
// 13); nullopt for text that is not a number (KomunikatNiepewnoscCalkowita).
std::optional<int> NiepewnoscCalkowita(const QString& Tekst);
QString KomunikatNiepewnoscCalkowita();
// The uniformity panel's uncertainty edit: nullopt for text that is not a number
// (KomunikatFormatuNiepewnosciRown); a value above 1 is kept with the warning
// OstrzezenieZakresuNiepewnosciRown.
std::optional<double> NiepewnoscRownomiernosci(const QString& Tekst);
QString KomunikatFormatuNiepewnosciRown();
QString OstrzezenieZakresuNiepewnosciRown();
// The version-2 panels' text for a number that does not convert.
QString KomunikatNiepoprawnegoFormatu();

} // namespace kelm::lighting
