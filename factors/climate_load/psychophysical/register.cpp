#include "factors/climate_load/psychophysical/register.h"

#include "factors/climate_load/psychophysical/cards/psych_card_editor.h"
#include "factors/climate_load/psychophysical/kinds.h"
#include "factors/climate_load/psychophysical/printouts/psych_printout.h"
#include "factors/climate_load/psychophysical/questionnaire_copy.h"
#include "framework/family_registry.h"

using namespace Qt::StringLiterals;

namespace kelm::climate_load {

void registerPsychophysical(framework::FamilyRegistry& r) {
    r.registerKind(1, u"TCzynnikPsych"_s, [] { return std::make_unique<TCzynnikPsych>(); });
    // The questionnaire card of 20001 to 20004, without a detail table.
    using framework::CardVersions;
    const framework::FactorIds ids{{20001, 20004}};
    r.addCardEditor({ids, CardVersions::any(), u"TEdPsychForm"_s, TEdPsychForm::KontekstPomocy, false, false,
                     [](QWidget* parent) { return std::make_unique<TEdPsychForm>(parent); }});
    r.addCardPrintout({ids, CardVersions::any(), u"TEdPsychR1Form"_s, false,
                       [] { return std::make_unique<TEdPsychR1Form>(); }});
    // The answers are one row per session and factor: copied by the family, not by table pairs.
    r.onDetailCopy(ids, [](int IdCzynn, int Zrodlo, int Cel, db::Transaction& Tr,
                           const std::function<bool(const QString&)>& Pytaj) {
        return KopiujObcPsych(Cel, Zrodlo, IdCzynn, Tr, Pytaj);
    });
}

} // namespace kelm::climate_load
