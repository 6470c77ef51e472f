/*
 * Shows a small modal menu leading to the predefined chemical and biological lists. WykonajForm
 * sets the button states from the access rights at each opening. The chemical button opens the
 * substance chooser between taking and releasing a function lock, while the biological button runs
 * a command found by name in the family registry.
 */
#include "factors/chemical/agents/choosers/predefined_window.h"

#include "core/access_rights.h"
#include "core/locks.h"
#include "core/modal_result.h"
#include "core/small_windows.h"
#include "core/window_style.h"
#include "factors/chemical/agents/choosers/substance_chooser.h"
#include "framework/family_registry.h"
#include "platform/ui/help_service.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kelm::chemical {

namespace {

const framework::FamilyRegistry::WindowCommand* polecenieBiologiczne() {
    return framework::FamilyRegistry::current().windowCommand(TfrmPredefin::PolecenieBiologiczne());
}

} // namespace

QString TfrmPredefin::PolecenieBiologiczne() {
    return u"TfrmPredefin.bBiologiczne"_s;
}

TfrmPredefin::TfrmPredefin() {
    setObjectName(u"frmPredefin"_s);
    setWindowTitle(u"Czynniki predefiniowane"_s);
    ui::setHelpContext(this, KontekstPomocy);
    core::ustawKolor(this, core::kKolorPaneli);
    auto* l = new QVBoxLayout(this);
    bChemiczne =
        core::przycisk(this, u"bChemiczne"_s, u"Czynniki chemiczne"_s, this, [this] { bChemiczneClick(); });
    bBiologiczne = core::przycisk(this, u"bBiologiczne"_s, u"Czynniki biologiczne"_s, this,
                                  [this] { bBiologiczneClick(); });
    bZamknij = core::przycisk(this, u"bZamknij"_s, u"Zamknij"_s);
    bZamknij->setDefault(true);
    connect(bZamknij, &QPushButton::clicked, this, [this] { done(core::mrOk); });
    for (QWidget* b : {static_cast<QWidget*>(bChemiczne), static_cast<QWidget*>(bBiologiczne),
                       static_cast<QWidget*>(bZamknij)})
        l->addWidget(b);
    // Ties the dialog to the size its layout asks for, so the user cannot resize it.
    l->setSizeConstraint(QLayout::SetFixedSize);
}

void TfrmPredefin::WykonajForm() {
    bChemiczne->setEnabled(core::Prawa().ACZYNSTAN > 0);
    // Needs both a registered command and the access right.
    bBiologiczne->setEnabled(polecenieBiologiczne() != nullptr && core::Prawa().ACZYNSTAN > 0);
    core::centrujNaEkranie(this);
    exec();
}

void TfrmPredefin::bChemiczneClick() {
    namespace B = core::BlokadaFunkcji;
    // Not while another computer edits the predefined list or its own agents.
    if (core::ZablokujFunkcje(B::RodzajProgramu, B::WyborChemicznych | B::DefChemiczne, core::TylkoTestuj))
        return;
    // The test above covers both locks, 2048 | 2 = 2050, but only 2048 is taken here. Another
    // computer may take it between the two calls, so this result is checked as well.
    if (core::ZablokujFunkcje(B::RodzajProgramu, B::WyborChemicznych, core::TestujIZablokuj)) return;
    db::guarded([] { frmWybZwChem().WykonajForm(nullptr); }, this);
    // Releases the same single lock that was taken, once the chooser has returned.
    core::OdblokujFunkcje(B::RodzajProgramu, B::WyborChemicznych);
}

void TfrmPredefin::bBiologiczneClick() {
    // Looked up again at the click, so a direct call without a registered command does nothing.
    if (const auto* Polecenie = polecenieBiologiczne()) (*Polecenie)(this);
}

TfrmPredefin& frmPredefin() {
    return framework::FamilyRegistry::current().panelForm<TfrmPredefin>(u"TfrmPredefin"_s);
}

} // namespace kelm::chemical
