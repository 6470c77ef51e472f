#include "factors/radiation/infrared/cards/card_routes.h"

#include "factors/radiation/infrared/cards/infrared_card_editors.h"
#include "factors/radiation/infrared/printouts/infrared_printouts.h"
#include "framework/family_registry.h"

using namespace Qt::StringLiterals;

namespace kelm::radiation {

void registerInfraredCards(framework::FamilyRegistry& r) {
    using framework::CardVersions;
    constexpr int podczerw = 50004;
    r.addCardTables({podczerw, u"PPRMPODC"_s, u"PPRPODCP"_s, CardVersions::upTo(1)});
    r.addCardTables({podczerw, u"PPRMPODC"_s, u"PPRPODCP_01"_s, {2, 3}});
    const struct {
        CardVersions wersje;
        const char16_t *edytor, *wydruk;
        int kontekst;
        framework::CardEditorFactory nowyEdytor;
        framework::CardPrintoutFactory nowyWydruk;
    } trasy[] = {
        {CardVersions::upTo(1), u"TEdRadIForm", u"TEdRadIR1Form", TEdRadIForm::KontekstPomocy,
         [](QWidget* p) { return std::make_unique<TEdRadIForm>(p); }, [] { return std::make_unique<TEdRadIR1Form>(); }},
        {CardVersions::exactly(2), u"TEdRadIForm_01", u"TEdRadIR1Form01", TEdRadIForm_01::KontekstPomocy,
         [](QWidget* p) { return std::make_unique<TEdRadIForm_01>(p); },
         [] { return std::make_unique<TEdRadIR1Form01>(); }},
        {CardVersions::exactly(3), u"TEdRadIForm_02", u"TEdRadIR1Form02", TEdRadIForm_02::KontekstPomocy,
         [](QWidget* p) { return std::make_unique<TEdRadIForm_02>(p); },
         [] { return std::make_unique<TEdRadIR1Form02>(); }},
    };
    for (const auto& t : trasy) {
        r.addCardEditor({podczerw, t.wersje, QString::fromUtf16(t.edytor), t.kontekst, true, false, t.nowyEdytor});
        r.addCardPrintout({podczerw, t.wersje, QString::fromUtf16(t.wydruk), true, t.nowyWydruk});
    }
}

} // namespace kelm::radiation
