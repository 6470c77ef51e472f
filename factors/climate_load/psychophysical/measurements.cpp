/*
 * Holds one number, the points, and derives the result texts and multiples from it through the
 * psychophysical rules. Texts are computed on request, while the multiple fields change only when
 * ObliczKrotn runs, so it has to be called after LiczbaPkt changes.
 */
#include "factors/climate_load/psychophysical/measurements.h"

#include "factors/climate_load/rules/psychophysical.h"
#include "framework/measurement_values.h"
#include "framework/workstation_factor.h"

using namespace Qt::StringLiterals;
using kelm::framework::ColumnMap;

namespace kelm::climate_load {

TPomCzynnikaPsych::TPomCzynnikaPsych(framework::TSesjaPom* S,
                                     std::unique_ptr<framework::TGenSpecCzynnik> Spec)
    : TGenPomCzynnika(S, std::move(Spec)) {}

const ColumnMap<TPomCzynnikaPsych>& TPomCzynnikaPsych::Mapa() {
    using P = TPomCzynnikaPsych;
    // Built on the first call and then shared by all measurements, so the returned reference stays
    // valid.
    static const ColumnMap<P> mapa = ColumnMap<P>(u"PPsych"_s).integer(u"LiczbaPkt"_s, &P::LiczbaPkt);
    return mapa;
}

QString TPomCzynnikaPsych::DajNazweParamIJedn() const {
    return NazwaParamPsych();
}
QString TPomCzynnikaPsych::DajWynikPom() const {
    return WynikPomPsych(LiczbaPkt);
}
// No limit text is given for this factor, and DajWynikKrotn likewise returns an empty text
// although multiples are computed.
QString TPomCzynnikaPsych::DajWynikNDS() const {
    return {};
}
QString TPomCzynnikaPsych::DajWynikKrotn() const {
    return {};
}
QString TPomCzynnikaPsych::DajWynikPomRap() const {
    return WynikPomRapPsych(LiczbaPkt);
}
QString TPomCzynnikaPsych::DajZbWynikPomRap() const {
    return WynikPomRapPsych(LiczbaPkt);
}
float TPomCzynnikaPsych::DajMaxKrotnGrup(qint16, qint16, qint16, qint16) const {
    return KrotnoscPsych(LiczbaPkt);
}
// With 18 points each multiple field becomes 18 / 12 = 1.5.
void TPomCzynnikaPsych::ObliczKrotn() {
    framework::UstawKrotnosci(*this, KrotnosciPsych(LiczbaPkt));
}

} // namespace kelm::climate_load
