#include "factors/climate_load/psychophysical/kinds.h"

#include "core/delphi.h"
#include "factors/chemical/dusts/ky_form.h"
#include "framework/workstation_factor.h"

#include <QGroupBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace kelm::climate_load {

TCzynnikPsych::TCzynnikPsych() : TRodzajKlimObc(u"TCzynnikPsych"_s, u"Uciążliwe"_s) {}

QList<QGroupBox*> TCzynnikPsych::DajTabyDlaCzynnika(framework::TGenPomCzynnika& P,
                                                    framework::TUstawOcenyGrup Ocena) {
    wlasny(P);
    chemical::TkyForm& f = chemical::TkyForm::Forma();
    f.PrzekazOceneKyForm = std::move(Ocena);
    if (P.DajIdCzynn() != TPomCzynnikaPsych::IdCzynnika) throw BladObcegoCzynnika(P.DajNazweCzynn());
    f.gbObcPsych->setTitle(P.DajNazweCzynn());
    return {f.gbObcPsych};
}

void TCzynnikPsych::ZczytajTabyDlaCzynnika(framework::TGenPomCzynnika& P) {
    TPomCzynnikaPsych& p = wlasny(P);
    // A text that is not a whole number raises the conversion error; the points stay.
    p.LiczbaPkt = core::StrToInt(chemical::TkyForm::Forma().ePunkty->text());
    p.ObliczKrotn();
}

void TCzynnikPsych::OdswiezForm(framework::TGenPomCzynnika& P) {
    const TPomCzynnikaPsych& p = wlasny(P);
    chemical::TkyForm& f = chemical::TkyForm::Forma();
    f.ePunkty->setText(QString::number(p.LiczbaPkt));
    f.ePunktyChange();
}

} // namespace kelm::climate_load
