/*
 * Supplies the multiples and result texts of the probability-index measurements, leaving the
 * formulas and wording to rules/probability_rating.h. The base reads the index through the virtual
 * DajWskaznik, so one calculation serves both shapes of measurement, and each shape hands its own
 * stored values to its text functions.
 */
#include "factors/electrical/common/probability_measurement.h"

#include "factors/electrical/rules/probability_rating.h"
#include "framework/workstation_factor.h"

using namespace Qt::StringLiterals;

namespace kelm::electrical {

TPomPrawd::TPomPrawd(framework::TSesjaPom* S, std::unique_ptr<framework::TGenSpecCzynnik> Spec)
    : TGenPomCzynnika(S, std::move(Spec)) {}

// The group arguments are ignored, as one index applies to all of them.
float TPomPrawd::DajMaxKrotnGrup(qint16, qint16, qint16, qint16) const {
    return KrotnoscPrawd(DajWskaznik(), Przedz2Prawd);
}

void TPomPrawd::ObliczKrotn() {
    const float k = KrotnoscPrawd(DajWskaznik(), Przedz2Prawd);
    // These are stored copies: after a change of the index or of P2 this method must run again,
    // whereas DajMaxKrotnGrup computes afresh on each call.
    MAKS_M = MAKS_K = MAKS_KC = MAKS_ML = k;
    WYB_M = WYB_K = WYB_KC = WYB_ML = k;
}

QString TPomPrawd::DajWynikTytul() const {
    return DajNazweParamIJedn();
}

QString TPomPrawd::DajWynikNDS() const {
    return u" - "_s;
}

QString TPomPrawd::DajWynikKrotn() const {
    return u" - "_s;
}

TPomCiezkosci::TPomCiezkosci(framework::TSesjaPom* S, std::unique_ptr<framework::TGenSpecCzynnik> Spec)
    : TPomPrawd(S, std::move(Spec)) {}

QString TPomCiezkosci::DajNazweParamIJedn() const {
    return NazwaParamCiezkosci();
}

QString TPomCiezkosci::DajWynikPom() const {
    return WynikPomCiezkosci(PrawdNast, CiezkNast);
}

QString TPomCiezkosci::DajWynikPomRap() const {
    return WynikPomRapCiezkosci(PrawdNast, CiezkNast);
}

QString TPomCiezkosci::DajZbWynikPomRap() const {
    return ZbWynikPomRapCiezkosci(PrawdNast, CiezkNast);
}

QString TPomKoncowy::DajNazweParamIJedn() const {
    return NazwaParamKoncowy();
}

QString TPomKoncowy::DajWynikPom() const {
    return WynikPomKoncowy(PrawdKonc);
}

QString TPomKoncowy::DajWynikPomRap() const {
    return WynikPomRapKoncowy(PrawdKonc);
}

QString TPomKoncowy::DajZbWynikPomRap() const {
    // Goes through the virtual method, so an override of DajWynikPomRap changes this text too.
    return DajWynikPomRap();
}

QString TPomCzynnPradu::DajCzasEksp() const {
    return QString();
}

} // namespace kelm::electrical
