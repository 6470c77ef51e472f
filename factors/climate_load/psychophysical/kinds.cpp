/*
 * Ties the points measurement to a group box of the dust entry form through three callbacks:
 * choosing the page, reading it and showing it.
 */
#include "factors/climate_load/psychophysical/kinds.h"

#include "core/delphi.h"
#include "factors/chemical/dusts/ky_form.h"
#include "framework/panel_binding.h"

#include <QGroupBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace kelm::climate_load {

TCzynnikPsych::TCzynnikPsych() : TRodzajKlimObc(u"TCzynnikPsych"_s, u"Uciążliwe"_s) {
    PowiazPanel<chemical::TkyForm, TPomCzynnikaPsych>(&chemical::TkyForm::PrzekazOceneKyForm)
        .Strony([this](auto& f, auto& p) {
            if (p.DajIdCzynn() != TPomCzynnikaPsych::IdCzynnika) throw BladObcegoCzynnika(p.DajNazweCzynn());
            f.gbObcPsych->setTitle(p.DajNazweCzynn());
            return QList<QGroupBox*>{f.gbObcPsych};
        })
        .Czytaj([](auto& f, auto& p) {
            p.LiczbaPkt = core::StrToInt(f.ePunkty->text());
            // Must follow the assignment, since the multiples are computed from LiczbaPkt.
            p.ObliczKrotn();
        })
        .Pokaz([](auto& f, auto& p) {
            f.ePunkty->setText(QString::number(p.LiczbaPkt));
            // Called explicitly because setText emits no textChanged when the text stays the same.
            f.ePunktyChange();
        });
}

} // namespace kelm::climate_load
