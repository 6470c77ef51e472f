#pragma once
// The texts of laser radiation: the quantity names, units and hazard labels of the version-2
// rows (the entry panel, the version-2 card and printout and the summary protocols use them) and
// the texts a laser measurement gives the session window, the workstation cards and the reports.
// Numbers go through FormatujLiczbe.

#include "factors/radiation/rules/laser_measurement.h"

#include <QString>

namespace kelm::radiation {

// "Napromienienie [J/m2]" for a flag other than 0, else "Natężenie napromienienia [W/m2]".
QString DajNazweWielk(int Flaga);
// With the symbol (ZSymbolem 1) "N" or "E" first, then " [J/m2]" (flag not 0) or " [W/m2]".
QString DajJednostke(int ZSymbolem, int Flaga);
// The hazard label of a row: work mode Prom, quantity flag Flaga, organ word switch SlowoOrganu
// (1: "oka" for an Organ other than 0, "skóry" for 0), row Wiersz 1..3 and the wavelength.
// Continuous: row 1 "termiczne ", row 2 at 180..600 nm "fotochemiczne ", each followed by the
// organ word. Pulsed: row 1 "termiczne " + word + "- pojedynczy impuls", row 2 "termiczne " +
// word + "- grupa impulsów", row 3 at 180..600 nm "fotochemiczne" + word. Anything else is empty.
// A label that is not empty gets " - E [W/m2]" or " - N [J/m2]" when ZWielkoscia is not 0.
QString DajOpisParam(int Prom, int Flaga, int SlowoOrganu, int Organ, int ZWielkoscia, int Wiersz,
                     double DlFali);

// The exposed organ of a measurement as its own card version codes it: version 2 0 "skóra", else
// "oko"; version 1 (any other Wersja) the opposite, 0 "oko", else "skóra".
QString TekstOrganuLasera(int OkoSkora, int Wersja);

// The measurement's texts (version 2 when Wersja is 2, else version 1).
// DajNazweParamIJedn: version 1 the limit's quantity name, version 2 the rows' quantities with
// their hazards (a), b), c) lines).
QString NazwaParamLasera(const PomiarLasera& P);
// DajWynikTytul: "Wartość maksymalna", version 2 as NazwaParamLasera.
QString WynikTytulLasera(const PomiarLasera& P);
// DajWynikPom, DajWynikNDS, DajWynikKrotn: the measured values, the limits and the multiples
// after the organ's head; version 2 one line per row that has a label.
QString WynikPomLasera(const PomiarLasera& P);
QString WynikNDSLasera(const PomiarLasera& P);
QString WynikKrotnLasera(const PomiarLasera& P);
// DajWynikPomRap: the report block.
QString WynikPomRapLasera(const PomiarLasera& P);
// DajZbWynikPomRap: the summary-report block, laid out by UlozBlokiWKolumny (version 2: the rows
// side by side).
QString ZbWynikPomRapLasera(const PomiarLasera& P);

} // namespace kelm::radiation
