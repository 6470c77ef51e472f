#pragma once
// Texts and multiples of the five lighting measurements, as the session window, the reports and
// the summaries show them: parameter names with units, result titles, measured and required
// values, multiples and the report blocks. Values and multiples are written through
// FormatujLiczbe; " ± " and the uncertainty follow a value while the option RyzykoCNP is on.
//
// The measurement classes keep their fields and call these with them. KrotnoscPomiaru is the
// multiple of DajMaxKrotnGrup; ObliczKrotn stores KrotnoscObliczona in all eight multiple fields.

#include <QString>

namespace kelm::lighting {

// Illuminance (factor 10300; version 2 only when Wersja is 2).
struct PomiarNatezenia {
    int Wersja = 0;
    float OswNatz = 0, WartDopOswN = 0;     // task area (version 1: the room)
    float OswNatzOt = 0, WartDopOswNOt = 0; // immediate surroundings
    float OswNatNP = 0;                     // uncertainty [lx]
};

// Uniformity (factor 10500; version 2 from Wersja 2 on).
struct PomiarRownomiernosci {
    int Wersja = 0;
    float OswRown = 0, WartDopOswR = 0;
    float OswRownOt = 0, WartDopOswROt = 0;
    float OswRownNP = 0;
};

// Glare (factor 10400): luminance L against Lmax, cd/m2 in version 1, kcd/m2 from version 2.
struct PomiarOlsnienia {
    int Wersja = 0;
    float OswOlsn = 0, WartDopOswO = 0;
    float OswOlsnNP = 0;
};

// Colour rendering (factor 10700): Ra against the required Ra.
struct PomiarBarw {
    int Wersja = 0;
    float OswBarw = 0, WartDopOswB = 0;
};

// Flicker (factor 10600): the observed effect 0..4; version 1 only when Wersja is 1.
struct PomiarTetnienia {
    int Wersja = 0;
    int RodzMaszynT = 0;
};

QString DajNazweParamIJedn(const PomiarNatezenia& P);
QString DajNazweParamIJedn(const PomiarRownomiernosci& P);
QString DajNazweParamIJedn(const PomiarOlsnienia& P);
QString DajNazweParamIJedn(const PomiarBarw& P);
QString DajNazweParamIJedn(const PomiarTetnienia& P);

QString DajWynikTytul(const PomiarNatezenia& P);
QString DajWynikTytul(const PomiarRownomiernosci& P);
QString DajWynikTytul(const PomiarOlsnienia& P);
QString DajWynikTytul(const PomiarBarw& P);
QString DajWynikTytul(const PomiarTetnienia& P);

// Illuminance and uniformity add the uncertainty to a value other than 0, glare to any value.
QString DajWynikPom(const PomiarNatezenia& P, bool RyzykoCNP);
QString DajWynikPom(const PomiarRownomiernosci& P, bool RyzykoCNP);
QString DajWynikPom(const PomiarOlsnienia& P, bool RyzykoCNP);
QString DajWynikPom(const PomiarBarw& P);
// The observed effect in the version's wording; empty for an unknown effect.
QString DajWynikPom(const PomiarTetnienia& P);

QString DajWynikNDS(const PomiarNatezenia& P);
QString DajWynikNDS(const PomiarRownomiernosci& P);
QString DajWynikNDS(const PomiarOlsnienia& P);
QString DajWynikNDS(const PomiarBarw& P);
QString DajWynikNDS(const PomiarTetnienia& P); // empty

// A multiple whose required value is 0 reads "0" (colour rendering: empty).
QString DajWynikKrotn(const PomiarNatezenia& P);
QString DajWynikKrotn(const PomiarRownomiernosci& P);
QString DajWynikKrotn(const PomiarOlsnienia& P);
QString DajWynikKrotn(const PomiarBarw& P);
QString DajWynikKrotn(const PomiarTetnienia& P); // "-"

// The result block of the reports ("ZM." measured, "DP." required, "KR." multiple); the summary
// reports (DajZbWynikPomRap) use the same block.
QString DajWynikPomRap(const PomiarNatezenia& P, bool RyzykoCNP);
QString DajWynikPomRap(const PomiarRownomiernosci& P, bool RyzykoCNP);
QString DajWynikPomRap(const PomiarOlsnienia& P, bool RyzykoCNP);
QString DajWynikPomRap(const PomiarBarw& P);
QString DajWynikPomRap(const PomiarTetnienia& P);

// The rated multiple: version 2 of illuminance and uniformity the surroundings' multiple when
// the task's is 0 or above a surroundings multiple above 0, else the task's; version 1 value
// over required (illuminance: 0 without a requirement); glare L / Lmax. -1 when a division has
// a zero divisor.
double KrotnoscPomiaru(const PomiarNatezenia& P);
double KrotnoscPomiaru(const PomiarRownomiernosci& P);
double KrotnoscPomiaru(const PomiarOlsnienia& P);
// Colour rendering: Ra over the required Ra, 0 without a requirement.
double KrotnoscPomiaru(const PomiarBarw& P);
// ObliczKrotn's value: KrotnoscPomiaru, except that colour rendering without a requirement
// gives -1.
double KrotnoscObliczona(const PomiarNatezenia& P);
double KrotnoscObliczona(const PomiarRownomiernosci& P);
double KrotnoscObliczona(const PomiarOlsnienia& P);
double KrotnoscObliczona(const PomiarBarw& P);

// The observed effects' texts of a flicker measurement: version 1 and every other version.
QString TekstEfektuTetnienia(int Kod, bool Wersja1);

} // namespace kelm::lighting
