#pragma once
// The texts of a band measurement (before 2001-07-23) for the session grid, the cards and the
// reports: names and units of the parameters, the one-line measured, admissible and multiple
// texts and the report text of three blocks.

#include "factors/emf/rules/em_bands.h"

#include <QString>

namespace kelm::emf {

QString NazwaParamIJednEM(PasmoEM Pasmo, const WartosciPasmaEM& W);
QString WynikPomEM(PasmoEM Pasmo, const WartosciPasmaEM& W);
QString WynikNDSEM(PasmoEM Pasmo, const WartosciPasmaEM& W);
QString WynikKrotnEM(PasmoEM Pasmo, const WartosciPasmaEM& W);
// The report text. For 0.3-300 GHz an admissible time of 0 is first replaced by 8 in W (kept).
QString WynikPomRapEM(PasmoEM Pasmo, WartosciPasmaEM& W);

} // namespace kelm::emf
