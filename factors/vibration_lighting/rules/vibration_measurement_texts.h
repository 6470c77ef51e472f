#pragma once
// Texts of a vibration measurement that the session window, cards and reports print: parameter
// names, exposure time, result, limits, multiples, the report blocks and the threshold note.
// "Late" is a measurement date on or after 2005-08-27, "long" an exposure time above 30 min.

#include "factors/vibration_lighting/rules/vibration_limits.h"

#include <QDate>
#include <QString>

namespace kelm::vibration {

// One measurement as its texts need it.
struct PomiarDrgan {
    Drgania Czynnik = Drgania::Ogolne;
    DaneDrgan Dane;
    QDate DataPom;          // empty: no measurement date
    double CzasEksp = 480;  // exposure time [min]
    bool RyzykoCNP = false; // the option that shows measurement uncertainties
};

// "Wartość średnia (DrgaN ogólnych dla: kobiet - mężczyzn)" / "Wartość średnia (Drgań
// miejscowych: dla kobiet - mężczyzn)".
QString DajWynikTytul(Drgania Czynnik);
// Parameter names with units, by version, "late" and "long".
QString DajNazweParamIJedn(const PomiarDrgan& P);
// Version 1 and below: FormatujLiczbe of the time; later versions (whole-body: version 3
// only) the time truncated to minutes and " [min]".
QString DajCzasEksp(const PomiarDrgan& P);
// The result: the value (version 1), or "a) " with the later-version value, and when late the
// threshold exposure and the action threshold. The uncertainty " ± u" follows the value when it
// is not 0 and the option is on (whole-body version 3, hand-transmitted version 2).
QString DajWynikPom(const PomiarDrgan& P);
// The admissible values: version 1 women "-" men; later "a) " stricter group "-" women and men.
QString DajWynikNDS(const PomiarDrgan& P);
// The multiples in the order of DajWynikNDS (version 1 by the absolute value).
QString DajWynikKrotn(const PomiarDrgan& P);
// The result block of the measurement reports.
QString DajWynikPomRap(const PomiarDrgan& P);
// The result block of the summary reports, laid out in columns (UlozBlokiWKolumny).
QString DajZbWynikPomRap(const PomiarDrgan& P);
// "    (przekr. próg działania)" (whole-body) or "  (przekr. próg działania)"
// (hand-transmitted) for a late, long measurement whose value is above the action threshold
// while its combined grade OcenaKomp is below 30; otherwise empty.
QString DajDopiskOceny(const PomiarDrgan& P, int OcenaKomp);

// ---------------------------------------------------------------------------------------
// What the entry panels show

// The action-threshold box: versions above 1 with a measurement date from 2005-08-27.
bool PokazProgDzialania(int Wersja, const QDate& DataPom);
// The uncertainty edit: with the option on, hand-transmitted above version 1, whole-body in
// version 3 only.
bool PokazNiepewnosc(Drgania Czynnik, int Wersja, bool RyzykoCNP);
// The threshold exposure is typed by hand: a measurement date from 2005-08-27, an exposure of
// at most 30 minutes and a status other than 2 and 3.
bool RownPrzyspEdytowalne(const QDate& DataPom, double CzasEksp, int Status);
// The uncertainty as the panel shows it: "0.00" for a stored -1, else FormatujLiczbe.
QString TekstNiepewnosci(float CNP);

} // namespace kelm::vibration
