/*
 * Fills the registry it is handed with the rows the framework needs to handle factor codes 10100
 * and 10200. Each code gets a measurement kind with its entry form and, for each card version, an
 * editor, a printout and a pair of card and detail tables. The rows hold small maker functions, so
 * no form or printout is built here; one is made when the card dispatchers pick a route by code
 * and version.
 */
#include "factors/vibration_lighting/vibration/register.h"

#include "factors/vibration_lighting/vibration/cards/vibration_card_v1_editor.h"
#include "factors/vibration_lighting/vibration/cards/vibration_card_v23_editor.h"
#include "factors/vibration_lighting/vibration/kinds.h"
#include "factors/vibration_lighting/vibration/panels/vibration_forms.h"
#include "factors/vibration_lighting/vibration/printouts/vibration_printouts.h"
#include "framework/family_registry.h"

using namespace Qt::StringLiterals;

namespace kelm::vibration {

void registerVibration(framework::FamilyRegistry& r) {
    // The cards print the confidence-level statement.
    r.addConfidenceStatement({{{10100, 10100}, {10200, 10200}}});
    r.registerKind(37, u"TCzynnikDrganiaK"_s, [] { return std::make_unique<TCzynnikDrganiaK>(); });
    r.registerKind(38, u"TCzynnikDrganiaO"_s, [] { return std::make_unique<TCzynnikDrganiaO>(); });
    r.registerPanelForm(u"TuffrmDrgKonc"_s, [] { return std::make_unique<TuffrmDrgKonc>(); });
    r.registerPanelForm(u"TuffrmDrgOgln"_s, [] { return std::make_unique<TuffrmDrgOgln>(); });

    // The measurement cards of each card version.
    using framework::CardVersions;
    // Editor and printout ranges of a code have to match: a version with an editor but no printout
    // range would open for editing and then print nothing. For 10100 the ranges are "up to 1" and
    // "exactly 2"; for 10200 there is also "exactly 3".
    r.addCardEditor({10100, CardVersions::upTo(1), u"TEdVibKForm"_s, TEdVibKForm::KontekstPomocy, true, false,
                     [](QWidget* parent) { return std::make_unique<TEdVibKForm>(parent); }});
    r.addCardEditor({10100, CardVersions::exactly(2), u"TEdVibKForm01"_s, TEdVibKForm01::KontekstPomocy, true,
                     false, [](QWidget* parent) { return std::make_unique<TEdVibKForm01>(parent); }});
    r.addCardEditor({10200, CardVersions::upTo(1), u"TEdVibOForm"_s, TEdVibOForm::KontekstPomocy, true, false,
                     [](QWidget* parent) { return std::make_unique<TEdVibOForm>(parent); }});
    r.addCardEditor({10200, CardVersions::exactly(2), u"TEdVibOForm01"_s, TEdVibOForm01::KontekstPomocy, true,
                     false, [](QWidget* parent) { return std::make_unique<TEdVibOForm01>(parent); }});
    r.addCardEditor({10200, CardVersions::exactly(3), u"TEdVibOForm02"_s, TEdVibOForm02::KontekstPomocy, true,
                     false, [](QWidget* parent) { return std::make_unique<TEdVibOForm02>(parent); }});
    // The card printouts, always with the card's rows.
    const auto wydruk = [&r](int Id, CardVersions Wersje, const QString& Klasa, auto Tworz) {
        // Tworz is copied into the stored maker because that maker outlives this helper. Wrapping
        // its raw pointer in a unique_ptr to TRepForm gives the differing printout classes one
        // common return type.
        r.addCardPrintout(
            {Id, Wersje, Klasa, true, [Tworz] { return std::unique_ptr<framework::TRepForm>(Tworz()); }});
    };
    wydruk(10100, CardVersions::upTo(1), u"TEdVibKR1Form"_s, [] { return new TEdVibKR1Form; });
    wydruk(10100, CardVersions::exactly(2), u"TEdVibKR1Form01"_s, [] { return new TEdVibKR1Form01; });
    wydruk(10200, CardVersions::upTo(1), u"TEdVibOR1Form"_s, [] { return new TEdVibOR1Form; });
    wydruk(10200, CardVersions::exactly(2), u"TEdVibOR1Form01"_s, [] { return new TEdVibOR1Form01; });
    wydruk(10200, CardVersions::exactly(3), u"TEdVibOR1Form02"_s, [] { return new TEdVibOR1Form02; });
    // The card rows of each version (the third version of hand-transmitted vibration keeps none).
    r.addCardTables({10100, u"PDRGKONC"_s, u"PDRGKP"_s, CardVersions::upTo(1)});
    r.addCardTables({10100, u"PDRGKONC"_s, u"PDRGKP01"_s, CardVersions::exactly(2)});
    r.addCardTables({10200, u"PDRGOGLN"_s, u"PDRGOP"_s, CardVersions::upTo(1)});
    // The range is open-ended: version 3 of 10200 has its own editor and printout above, yet falls
    // under the same table pair as version 2.
    r.addCardTables({10200, u"PDRGOGLN"_s, u"PDRGOP01"_s, CardVersions::atLeast(2)});
}

} // namespace kelm::vibration
