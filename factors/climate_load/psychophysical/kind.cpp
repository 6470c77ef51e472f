#include "factors/climate_load/psychophysical/kind.h"

#include "framework/workstation_factor.h"

#include <QGroupBox>

using namespace Qt::StringLiterals;

namespace kelm::climate_load {

TCzynnikPsych::TCzynnikPsych() : TRodzajKlimObc(u"TCzynnikPsych"_s, u"Uciążliwe"_s) {}

QList<QGroupBox*> TCzynnikPsych::DajTabyDlaCzynnika(framework::TGenPomCzynnika& P,
                                                    framework::TUstawOcenyGrup) {
    wlasny(P);
    if (P.DajIdCzynn() != TPomCzynnikaPsych::IdCzynnika) throw BladObcegoCzynnika(P.DajNazweCzynn());
    // The points are entered on the card until the dust entry form lends its panel.
    return {};
}

void TCzynnikPsych::ZczytajTabyDlaCzynnika(framework::TGenPomCzynnika& P) {
    wlasny(P).ObliczKrotn();
}

void TCzynnikPsych::OdswiezForm(framework::TGenPomCzynnika& P) {
    wlasny(P);
}

} // namespace kelm::climate_load
