/*
 * Tells the framework which classes serve the three microclimate kinds. Kinds, entry panels, card
 * editors and printouts are registered as factories, so nothing is constructed while registering.
 * Cards are tied together by their type number: the same number links the editor, the pair of
 * tables and the printout. A hook run at the opening of a session detaches the panels from the
 * measurement they last showed.
 */
#include "factors/climate_load/microclimate/register.h"

#include "factors/climate_load/microclimate/cards/cold_card_editors.h"
#include "factors/climate_load/microclimate/cards/hot_card_editor.h"
#include "factors/climate_load/microclimate/cards/moderate_card_editor.h"
#include "factors/climate_load/microclimate/kinds.h"
#include "factors/climate_load/microclimate/panels/mklim_grc_panel.h"
#include "factors/climate_load/microclimate/panels/mklim_umiar_panel.h"
#include "factors/climate_load/microclimate/panels/mklim_zimny_panel.h"
#include "factors/climate_load/microclimate/printouts/microclimate_printouts.h"
#include "framework/family_registry.h"

using namespace Qt::StringLiterals;

namespace kelm::climate_load {

void registerMicroclimate(framework::FamilyRegistry& r) {
    r.registerKind(44, u"TCzynnikMKlimGrc"_s, [] { return std::make_unique<TCzynnikMKlimGrc>(); });
    r.registerKind(45, u"TCzynnikMKlimZimny"_s, [] { return std::make_unique<TCzynnikMKlimZimny>(); });
    r.registerKind(50, u"TCzynnikMKlimUmiar"_s, [] { return std::make_unique<TCzynnikMKlimUmiar>(); });
    // The name given here is also the key by which the session hook below finds the panel, so both
    // places must be changed together.
    r.registerPanelForm(u"ThofrmMKlimGrc"_s, [] { return std::make_unique<ThofrmMKlimGrc>(); });
    r.registerPanelForm(u"ThofrmMKlimZimny"_s, [] { return std::make_unique<ThofrmMKlimZimny>(); });
    r.registerPanelForm(u"ThofrmMKlimUmiar"_s, [] { return std::make_unique<ThofrmMKlimUmiar>(); });

    // The measurement cards: the cold card by its version.
    using framework::CardVersions;
    r.addCardEditor({50001, CardVersions::any(), u"TEdMH1Form"_s, TEdMH1Form::KontekstPomocy, true, false,
                     [](QWidget* parent) { return std::make_unique<TEdMH1Form>(parent); }});
    r.addCardTables({50001, u"PMKLMGRC"_s, u"PMIKRGP"_s});
    // Version ranges for 50002 do not overlap: up to 1, exactly 2 and exactly 3. A further version
    // needs an editor line and a printout line of its own.
    r.addCardEditor({50002, CardVersions::upTo(1), u"TEdMC1Form"_s, TEdMC1Form::KontekstPomocy, true, false,
                     [](QWidget* parent) { return std::make_unique<TEdMC1Form>(parent); }});
    // Versions 2 and 3 are separate editor classes but share the help context of TEdMCIREQForm.
    r.addCardEditor({50002, CardVersions::exactly(2), u"TEdMC2Form"_s, TEdMCIREQForm::KontekstPomocy, true,
                     false, [](QWidget* parent) { return std::make_unique<TEdMC2Form>(parent); }});
    r.addCardEditor({50002, CardVersions::exactly(3), u"TEdMC3Form"_s, TEdMCIREQForm::KontekstPomocy, true,
                     false, [](QWidget* parent) { return std::make_unique<TEdMC3Form>(parent); }});
    // One pair of tables serves all versions of the cold card; they are the tables that the cold
    // printouts open as Tbl and PTbl.
    r.addCardTables({50002, u"PMKLMZIM"_s, u"PMIKRZP"_s});
    r.addCardEditor({50007, CardVersions::any(), u"TEdMU1Form"_s, TEdMU1Form::KontekstPomocy, true, false,
                     [](QWidget* parent) { return std::make_unique<TEdMU1Form>(parent); }});
    r.addCardTables({50007, u"PMKLMUMIAR"_s, u"PMIKRUP"_s});
    r.addCardPrintout({50001, CardVersions::any(), u"TEdMH1R1Form"_s, true,
                       [] { return std::make_unique<TEdMH1R1Form>(); }});
    // The split by version repeats that of the editors, so a card prints in the layout that
    // matches the form it was entered in.
    r.addCardPrintout({50002, CardVersions::upTo(1), u"TEdMC1R1Form"_s, true,
                       [] { return std::make_unique<TEdMC1R1Form>(); }});
    r.addCardPrintout({50002, CardVersions::exactly(2), u"TEdMC2R1Form"_s, true,
                       [] { return std::make_unique<TEdMC2R1Form>(); }});
    r.addCardPrintout({50002, CardVersions::exactly(3), u"TEdMC3R1Form"_s, true,
                       [] { return std::make_unique<TEdMC3R1Form>(); }});
    r.addCardPrintout({50007, CardVersions::any(), u"TEdMU1R1Form"_s, true,
                       [] { return std::make_unique<TEdMU1R1Form>(); }});

    // The forms keep the measurement they show; a new session's window shows its own.
    r.onSessionOpened([] {
        // The registry is fetched when the session opens, so the hook holds no reference to the r
        // of this call.
        const framework::FamilyRegistry& R = framework::FamilyRegistry::current();
        // A panel that has not been made yields null and is passed over, so opening a session does
        // not create forms.
        if (auto* f = R.madePanelForm<ThofrmMKlimGrc>(u"ThofrmMKlimGrc"_s)) f->Odlacz();
        if (auto* f = R.madePanelForm<ThofrmMKlimZimny>(u"ThofrmMKlimZimny"_s)) f->Odlacz();
        if (auto* f = R.madePanelForm<ThofrmMKlimUmiar>(u"ThofrmMKlimUmiar"_s)) f->Odlacz();
    });
}

} // namespace kelm::climate_load
