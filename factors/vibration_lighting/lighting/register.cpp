#include "factors/vibration_lighting/lighting/register.h"

#include "factors/vibration_lighting/lighting/cards/plane_card_editors.h"
#include "factors/vibration_lighting/lighting/kinds.h"
#include "factors/vibration_lighting/lighting/lighting_takeover.h"
#include "factors/vibration_lighting/lighting/panels/lighting_forms.h"
#include "factors/vibration_lighting/lighting/room_type_dialogs.h"
#include "framework/family_registry.h"

using namespace Qt::StringLiterals;

namespace kelm::lighting {

void registerLighting(framework::FamilyRegistry& r) {
    r.registerKind(39, u"TCzynnikOswietlN"_s, [] { return std::make_unique<TCzynnikOswietlN>(); });
    r.registerKind(40, u"TCzynnikOswietlO"_s, [] { return std::make_unique<TCzynnikOswietlO>(); });
    r.registerKind(41, u"TCzynnikOswietlR"_s, [] { return std::make_unique<TCzynnikOswietlR>(); });
    r.registerKind(42, u"TCzynnikOswietlT"_s, [] { return std::make_unique<TCzynnikOswietlT>(); });
    r.registerKind(43, u"TCzynnikOswietlB"_s, [] { return std::make_unique<TCzynnikOswietlB>(); });
    r.registerPanelForm(u"TuffrmOswNatz"_s, [] { return std::make_unique<TuffrmOswNatz>(); });
    r.registerPanelForm(u"TuffrmOswOlsn"_s, [] { return std::make_unique<TuffrmOswOlsn>(); });
    r.registerPanelForm(u"TuffrmOswRown"_s, [] { return std::make_unique<TuffrmOswRown>(); });
    r.registerPanelForm(u"TuffrmOswTetn"_s, [] { return std::make_unique<TuffrmOswTetn>(); });
    r.registerPanelForm(u"TuffrmOswBarw"_s, [] { return std::make_unique<TuffrmOswBarw>(); });
    r.registerPanelForm(u"TuffrmOswStan"_s, [] { return std::make_unique<TuffrmOswStan>(); });
    r.registerPanelForm(u"TfrmOswStan"_s, [] { return std::make_unique<TfrmOswStan>(); });

    // The measurement cards of version 0 and 1.
    using framework::CardVersions;
    r.addCardEditor({10300, CardVersions::upTo(1), u"TEdLighNForm"_s, TEdLighNForm::KontekstPomocy, true,
                     false, [](QWidget* parent) { return std::make_unique<TEdLighNForm>(parent); }});
    r.addCardTables({10300, u"POSWNATZ"_s, u"POSWNP"_s, CardVersions::upTo(1)});
    r.addCardEditor({10500, CardVersions::upTo(1), u"TEdLighRForm"_s, TEdLighRForm::KontekstPomocy, true,
                     false, [](QWidget* parent) { return std::make_unique<TEdLighRForm>(parent); }});
    r.addCardTables({10500, u"POSWROWN"_s, u"POSWRP"_s, CardVersions::upTo(1)});

    // Illuminance, uniformity and colour rendering take over each other's measuring points.
    r.onCardOpening({{10300, 10300}, {10500, 10500}, {10700, 10700}}, PrzejmijDaneOswietl);

    // Ticking illuminance or glare again asks for the room type anew.
    r.onSelectionListOpened([](const QString& Forma) {
        if (Forma == u"TfrmListaUciazliwe0"_s && TuffrmOswStan::Istnieje())
            TuffrmOswStan::Forma().WybranoRodzaj = false;
    });
}

} // namespace kelm::lighting
