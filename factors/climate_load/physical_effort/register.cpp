#include "factors/climate_load/physical_effort/register.h"

#include "factors/climate_load/physical_effort/cards/energ_card_editor.h"
#include "factors/climate_load/physical_effort/kinds.h"
#include "factors/climate_load/physical_effort/panels/wysl_fiz_panel.h"
#include "factors/climate_load/physical_effort/printouts/energ_printouts.h"
#include "framework/family_registry.h"

using namespace Qt::StringLiterals;

namespace kelm::climate_load {

void registerPhysicalEffort(framework::FamilyRegistry& r) {
    r.registerKind(49, u"TCzynnikWyslFiz"_s, [] { return std::make_unique<TCzynnikWyslFiz>(); });
    r.registerPanelForm(u"ThofrmWyslFiz"_s, [] { return std::make_unique<ThofrmWyslFiz>(); });
    // The form keeps the measurement it shows; a new session's window shows its own.
    r.onSessionOpened([] {
        if (auto* f = framework::FamilyRegistry::current().madePanelForm<ThofrmWyslFiz>(u"ThofrmWyslFiz"_s)) f->Odlacz();
    });
    // TfrmZmStrZatr.UstawGrupyWysilku: a physical-effort measurement brings its groups and limits
    // in line with the people employed now.
    r.onEmploymentRecomputed(
        [](framework::TGenPomCzynnika& Pom, const framework::LiczbyZatrudnionych& Liczby) {
            if (auto* p = dynamic_cast<TPomCzynWyslFiz*>(&Pom))
                TCzynnikWyslFiz::UstawGrupyWysilku(*p, Liczby);
        });

    // The energy-expenditure card: one editor, the printout by card version.
    using framework::CardVersions;
    r.addCardEditor({50003, CardVersions::any(), u"TEdEnergForm"_s, TEdEnergForm::KontekstPomocy, true, false,
                     [](QWidget* parent) { return std::make_unique<TEdEnergForm>(parent); }});
    r.addCardTables({50003, u"PWYSFIZ"_s, u"PWFIZP"_s});
    r.addCardPrintout({50003, CardVersions::upTo(1), u"TEdEnergR1Form"_s, true,
                       [] { return std::make_unique<TEdEnergR1Form>(); }});
    r.addCardPrintout({50003, CardVersions::atLeast(2), u"TEdEnerg2R1Form"_s, true,
                       [] { return std::make_unique<TEdEnerg2R1Form>(); }});
}

} // namespace kelm::climate_load
