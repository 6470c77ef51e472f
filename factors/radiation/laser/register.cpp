#include "factors/radiation/laser/register.h"

#include "factors/radiation/laser/cards/laser_card_v1_editor.h"
#include "factors/radiation/laser/cards/laser_card_v2_editor.h"
#include "factors/radiation/laser/kinds.h"
#include "factors/radiation/laser/panels/laser_panel.h"
#include "factors/radiation/laser/printouts/laser_printouts.h"
#include "framework/family_registry.h"

using namespace Qt::StringLiterals;

namespace kelm::radiation {

void registerLaser(framework::FamilyRegistry& r) {
    r.registerKind(48, u"TCzynnikPromLaser"_s, [] { return std::make_unique<TCzynnikPromLaser>(); });
    r.registerPanelForm(u"ThofrmPromLaser"_s, [] { return std::make_unique<ThofrmPromLaser>(); });
    // The form keeps the measurement it shows; a new session's window shows its own.
    r.onSessionOpened([] {
        if (auto* f = framework::FamilyRegistry::current().madePanelForm<ThofrmPromLaser>(u"ThofrmPromLaser"_s)) f->Odlacz();
    });

    // The card rows: version 1 one table of measuring points; version 2 the lasers with their
    // points (the points' pair first).
    using framework::CardVersions;
    r.addCardTables({TPomCzynPromLaser::IdCzynnika, u"PPRMLAS"_s, u"PPRMLASP"_s, CardVersions::upTo(1)});
    r.addCardTables(
        {TPomCzynPromLaser::IdCzynnika, u"PPRMLAS"_s, u"PPRMLASPP_01"_s, CardVersions::exactly(2)});
    r.addCardTables(
        {TPomCzynPromLaser::IdCzynnika, u"PPRMLAS"_s, u"PPRMLASP_01"_s, CardVersions::exactly(2)});

    // The card editors and printouts: version 1 the measuring points; version 2 the lasers with
    // their points. A later version opens and prints nothing.
    constexpr int laser = TPomCzynPromLaser::IdCzynnika;
    r.addCardEditor({laser, CardVersions::upTo(1), u"TEdRadLForm"_s, TEdRadLForm::KontekstPomocy, true, false,
                     [](QWidget* parent) { return std::make_unique<TEdRadLForm>(parent); }});
    r.addCardEditor({laser, CardVersions::exactly(2), u"TEdRadLForm_01"_s, TEdRadLForm_01::KontekstPomocy, true,
                     true, [](QWidget* parent) { return std::make_unique<TEdRadLForm_01>(parent); }});
    r.addCardPrintout({laser, CardVersions::upTo(1), u"TEdRadLR1Form"_s, true,
                       [] { return std::make_unique<TEdRadLR1Form>(); }});
    r.addCardPrintout({laser, CardVersions::exactly(2), u"TEdRadLR1Form_01"_s, true,
                       [] { return std::make_unique<TEdRadLR1Form_01>(); }});
}

} // namespace kelm::radiation
