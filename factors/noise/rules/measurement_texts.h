#pragma once
// The result texts of a harmful-noise measurement: the parameter names, the results, limits and
// multiples of the session grid and the cards, and the report blocks of the summary protocols.
//
// Called by TPomCzynnikaHalasFiz. Values are formatted by FormatujLiczbe (single precision
// widened first); uncertainties are printed only with the option "Ryzyko_CNP" on and a value
// other than 0; the action-threshold lines only for measurements dated from 2005-08-27.

#include "factors/noise/rules/limits.h"

#include <QDate>
#include <QString>

namespace kelm::noise {

struct TekstyHalasFiz {
    const DaneHalasFiz& Dane;
    QDate DataPom;          // null without a measurement date
    bool RyzykoCNP = false; // the uncertainty option

    static QString NazwaParamIJedn();
    static QString WynikTytul();
    // Results column: a), b), c) with their uncertainties and (from 2005-08-27) thresholds.
    QString WynikPom() const;
    // Admissible values, with the separate limits of pregnant women and juveniles from period 2.
    QString WynikNDS() const;
    // Multiples: energy multiple for a), pressure multiples for b) and c).
    QString WynikKrotn() const;
    // The report block "ZM.", "DP.", "KR." of each parameter.
    QString WynikPomRap() const;
    // The report block with "$" between the a), b) and c) columns, laid out side by side.
    QString ZbWynikPomRap() const;
    // " + " from period 4 (one-sided interval), " ± " before.
    QString ZnakNiepewnosci() const;
};

} // namespace kelm::noise

namespace kelm::noise {

// The result texts of an onerous-noise measurement (TPomCzynnikaHalasUc). The separate limits of
// pregnant women and juveniles ("Kc/Mł") are printed in the limit and multiple columns in
// period 2 only, in the report blocks from period 2.
struct TekstyHalasUc {
    const DaneHalasUc& Dane;
    bool RyzykoCNP = false;

    static QString NazwaParamIJedn();
    static QString WynikTytul();
    QString WynikPom() const;
    QString WynikNDS() const;
    QString WynikKrotn() const;
    QString WynikPomRap() const;
    QString ZbWynikPomRap() const;
};

} // namespace kelm::noise

namespace kelm::noise {

// The result texts of a harmful-infrasound measurement (TPomCzynnikaHalasInfraFiz): the octave
// bands in version 1, the G-weighted and peak levels later (uncertainties printed in version 3).
struct TekstyHalasInfraFiz {
    const DaneHalasInfraFiz& Dane;
    bool RyzykoCNP = false;

    QString NazwaParamIJedn() const;
    QString WynikTytul() const;
    QString WynikPom() const;
    QString WynikNDS() const;
    QString WynikKrotn() const;
    // The report blocks; in version 1 of the band whose multiple is the largest (the lower band on
    // a tie) for men, for pregnant women and juveniles and for the maximum levels.
    QString WynikPomRap() const;
    QString ZbWynikPomRap() const;
};

// The result texts of an onerous-infrasound measurement (TPomCzynnikaHalasInfraUc): the octave
// bands in versions 0 and 1, the G-weighted levels in version 2 (the level during the stay at the
// workstation with conceptual work only).
struct TekstyHalasInfraUc {
    const DaneHalasInfraUc& Dane;
    bool RyzykoCNP = false;

    QString NazwaParamIJedn() const;
    QString WynikPom() const;
    QString WynikNDS() const;
    QString WynikKrotn() const;
    QString WynikPomRap() const;
    QString ZbWynikPomRap() const;
};

// The bands of an ultrasound measurement that matter most for men and women, pregnant women and
// juveniles (indices 0 to 6), as the last results text of versions 2 to 4 chose them.
struct PasmaWybraneUltra {
    int MK = 0, KC = 0, ML = 0;
};

// The result texts of an ultrasound measurement (TPomCzynnikaHalasUltraFiz). In versions 2 to 4
// WynikPom chooses the bands (Wybrane) that the limit and multiple texts then print; the report
// texts choose them first.
struct TekstyHalasUltra {
    const DaneHalasUltra& Dane;
    PasmaWybraneUltra& Wybrane;
    bool RyzykoCNP = false;

    QString NazwaParamIJedn() const;
    QString WynikTytul() const;
    QString WynikPom() const;
    QString WynikNDS() const;
    QString WynikKrotn() const;
    QString WynikPomRap() const;
    QString ZbWynikPomRap() const;
};

} // namespace kelm::noise
