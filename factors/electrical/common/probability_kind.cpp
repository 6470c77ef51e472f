/*
 * Finds widgets that belong to other windows: a factor kind's check list, through the catalogue
 * and the form registry, and the next-test field of the measurement-session window.
 */
#include "factors/electrical/common/probability_kind.h"

#include "framework/measurement_session_window.h"

#include <QLineEdit>

namespace kelm::electrical {

QListWidget* ListaRodzaju(const framework::TGenCzynnik& Rodzaj) {
    const framework::FactorKindInfo* Info =
        framework::factorKindInfo(framework::factorTypeForClassName(Rodzaj.ClassName()));
    if (!Info || !framework::FamilyRegistry::exists()) return nullptr;
    framework::FamilyRegistry& R = framework::FamilyRegistry::current();
    // Checked before panelForm so that an unregistered form yields nullptr; findChild does the
    // same when no list has that name.
    if (!R.hasPanelForm(Info->formString())) return nullptr;
    return R.panelForm(Info->formString()).findChild<QListWidget*>(Info->controlString());
}

core::TDateTime TerminBadaniaOkna() {
    const framework::TfrmPomiar* Okno = framework::frmPomiar();
    if (!Okno || Okno->eNastBad->text().trimmed().isEmpty()) return 0;
    return core::toDateTime(core::StrToDate(Okno->eNastBad->text()));
}

} // namespace kelm::electrical
