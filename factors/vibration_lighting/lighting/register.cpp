/*
 * Tells the framework what the lighting family offers: factor kinds 39 to 43, their panel forms,
 * and the editors, table pairs and printouts of cards 10300 to 10700. Nearly every entry pairs a
 * key, such as a class name or a factor number with a card version range, with a lambda that
 * builds the object when the framework asks for it. Versions up to 1 and version 2 have separate
 * editors, so a card's stored version decides which form serves it. Two hooks at the end tie the
 * family to events elsewhere: a card being opened and a selection list being opened.
 */
#include "factors/vibration_lighting/lighting/register.h"

#include "factors/vibration_lighting/lighting/cards/other_card_editors.h"
#include "factors/vibration_lighting/lighting/cards/plane_card_editors.h"
#include "factors/vibration_lighting/lighting/cards/room_card_editors.h"
#include "factors/vibration_lighting/lighting/kinds.h"
#include "factors/vibration_lighting/lighting/lighting_takeover.h"
#include "factors/vibration_lighting/lighting/panels/lighting_forms.h"
#include "factors/vibration_lighting/lighting/printouts/lighting_printouts.h"
#include "factors/vibration_lighting/lighting/room_type_dialogs.h"
#include "framework/family_registry.h"

using namespace Qt::StringLiterals;

namespace kelm::lighting {

// No form or factor is built during this call; the registry receives only factories and data. The
// stored lambdas hold no reference to r, so they do not depend on this call's arguments once it
// has returned.
void registerLighting(framework::FamilyRegistry& r) {
    // The cards print the confidence-level statement.
    r.addConfidenceStatement({{{10300, 10700}}});
    // The number and the class name both identify a kind, so a new kind needs its own value for
    // each.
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
    // The two room-type dialogs differ by name only in the "uf" of the prefix. Their Forma()
    // methods look them up by exactly these strings, which are repeated as constants in
    // room_type_dialogs.cpp, so a rename has to be made in both places.
    r.registerPanelForm(u"TuffrmOswStan"_s, [] { return std::make_unique<TuffrmOswStan>(); });
    r.registerPanelForm(u"TfrmOswStan"_s, [] { return std::make_unique<TfrmOswStan>(); });
    // A session before the new lighting method (2004-11-09) needs the old-form definitions of
    // illuminance and glare on the workstation.
    const QDate metodaNowa(2004, 11, 9);
    // The Polish text tells the user that the session date and the definition date of the factor
    // do not agree, and that data from before 2004-11-09 need the factor defined on the
    // workstation with an earlier reference date. The date is written out in the text as well as
    // in metodaNowa, so the two must change together.
    r.addOldFormDefinition({10300, metodaNowa, u"OOSWNATZ"_s,
                            u" Data założenia sesji i data definicji czynnika: natężenie oświetlenia nie są "
                            u"zgodne. \n\r\n\r W celu "
                            u"wprowadzenia danych sprzed 2004-11-09, należy zdefiniować czynniki na "
                            u"stanowisku z wcześniejszą datą "
                            u"odniesienia.\n\r\n\r"_s});
    r.addOldFormDefinition({10400, metodaNowa, u"OOSWOLSN"_s,
                            u" Data założenia sesji i data definicji czynnika: olśnienie oświetlenia nie są "
                            u"zgodne. \n\r\n\r W celu "
                            u"wprowadzenia danych sprzed 2004-11-09, należy zdefiniować czynniki na "
                            u"stanowisku z wcześniejszą datą "
                            u"odniesienia.\n\r\n\r"_s});

    // The measurement cards of version 0 and 1.
    using framework::CardVersions;
    // The two flags follow the table pairs registered beside the editor. The first is true where
    // the card has at least one pair, the second where it has two, that is a detail and a
    // sub-detail table. Illuminance of version 0 and 1 has one pair, hence true and false; version
    // 2 has two, hence true and true.
    r.addCardEditor({10300, CardVersions::upTo(1), u"TEdLighNForm"_s, TEdLighNForm::KontekstPomocy, true,
                     false, [](QWidget* parent) { return std::make_unique<TEdLighNForm>(parent); }});
    r.addCardTables({10300, u"POSWNATZ"_s, u"POSWNP"_s, CardVersions::upTo(1)});
    r.addCardEditor({10500, CardVersions::upTo(1), u"TEdLighRForm"_s, TEdLighRForm::KontekstPomocy, true,
                     false, [](QWidget* parent) { return std::make_unique<TEdLighRForm>(parent); }});
    r.addCardTables({10500, u"POSWROWN"_s, u"POSWRP"_s, CardVersions::upTo(1)});
    // Glare, flicker and colour rendering of these versions register no table pair, so both flags
    // are false.
    r.addCardEditor({10400, CardVersions::upTo(1), u"TEdLighOForm"_s, TEdLighOForm::KontekstPomocy, false,
                     false, [](QWidget* parent) { return std::make_unique<TEdLighOForm>(parent); }});
    r.addCardEditor({10600, CardVersions::upTo(1), u"TEdLighTForm"_s, TEdLighTForm::KontekstPomocy, false,
                     false, [](QWidget* parent) { return std::make_unique<TEdLighTForm>(parent); }});
    r.addCardEditor({10700, CardVersions::upTo(1), u"TEdLighBForm"_s, TEdLighBForm::KontekstPomocy, false,
                     false, [](QWidget* parent) { return std::make_unique<TEdLighBForm>(parent); }});

    // The measurement cards of version 2; a sub-detail table's pair comes before its detail's.
    r.addCardEditor({10300, CardVersions::exactly(2), u"TEdLighNForm_01"_s, TEdLighNForm_01::KontekstPomocy,
                     true, true, [](QWidget* parent) { return std::make_unique<TEdLighNForm_01>(parent); }});
    // The sub-detail table POSWNPP_01 is named before the detail POSWNP_01, and both name the same
    // main table POSWNATZ. Keep this order when adding a pair.
    r.addCardTables({10300, u"POSWNATZ"_s, u"POSWNPP_01"_s, CardVersions::exactly(2)});
    r.addCardTables({10300, u"POSWNATZ"_s, u"POSWNP_01"_s, CardVersions::exactly(2)});
    r.addCardEditor({10500, CardVersions::exactly(2), u"TEdLighR1Form"_s, TEdLighR1Form::KontekstPomocy, true,
                     true, [](QWidget* parent) { return std::make_unique<TEdLighR1Form>(parent); }});
    r.addCardTables({10500, u"POSWROWN"_s, u"POSWRPP_01"_s, CardVersions::exactly(2)});
    r.addCardTables({10500, u"POSWROWN"_s, u"POSWRP_01"_s, CardVersions::exactly(2)});
    r.addCardEditor({10400, CardVersions::exactly(2), u"TEdLighO1Form"_s, TEdLighO1Form::KontekstPomocy, true,
                     false, [](QWidget* parent) { return std::make_unique<TEdLighO1Form>(parent); }});
    r.addCardTables({10400, u"POSWOLSN"_s, u"POSWOP_01"_s, CardVersions::exactly(2)});
    // Flicker has a second editor for version 2 but still no detail tables, so no addCardTables
    // call follows.
    r.addCardEditor({10600, CardVersions::exactly(2), u"TEdLighTForm1"_s, TEdLighTForm1::KontekstPomocy,
                     false, false, [](QWidget* parent) { return std::make_unique<TEdLighTForm1>(parent); }});
    // The light sources go with the colour-rendering card wherever its detail data are deleted or
    // copied.
    r.addCardEditor({10700, CardVersions::exactly(2), u"TEdLighBForm1"_s, TEdLighBForm1::KontekstPomocy, true,
                     true, [](QWidget* parent) { return std::make_unique<TEdLighBForm1>(parent); }});
    r.addCardTables({10700, u"POSWBARW"_s, u"POSWBPP_01"_s, CardVersions::exactly(2)});
    r.addCardTables({10700, u"POSWBARW"_s, u"POSWBP_01"_s, CardVersions::exactly(2)});

    // The card printouts (flicker prints every version on one form).
    const auto wydruk = [&r](int Id, CardVersions Wersje, const QString& Klasa, bool Szczegoly, auto Tworz) {
        // Tworz returns a bare pointer to the concrete form, and the wrapper takes ownership at
        // once as a TRepForm. This gives every printout the same factory type. Tworz is captured
        // by value because the registry calls the factory after wydruk has gone out of scope.
        r.addCardPrintout({Id, Wersje, Klasa, Szczegoly,
                           [Tworz] { return std::unique_ptr<framework::TRepForm>(Tworz()); }});
    };
    // The Szczegoly argument agrees with the first flag of the editor for the same card and
    // version: true for cards with detail tables, false for the others. Change the two together.
    wydruk(10300, CardVersions::upTo(1), u"TEdLighNR1Form"_s, true, [] { return new TEdLighNR1Form; });
    wydruk(10300, CardVersions::exactly(2), u"TEdLighNR1Form_01"_s, true,
           [] { return new TEdLighNR1Form_01; });
    wydruk(10400, CardVersions::upTo(1), u"TEdLighOR1Form"_s, false, [] { return new TEdLighOR1Form; });
    wydruk(10400, CardVersions::exactly(2), u"TEdLighOR2Form"_s, true, [] { return new TEdLighOR2Form; });
    wydruk(10500, CardVersions::upTo(1), u"TEdLighRR1Form"_s, true, [] { return new TEdLighRR1Form; });
    wydruk(10500, CardVersions::exactly(2), u"TEdLighRR2Form"_s, true, [] { return new TEdLighRR2Form; });
    wydruk(10600, CardVersions::any(), u"TEdLighTR1Form"_s, false, [] { return new TEdLighTR1Form; });
    wydruk(10700, CardVersions::upTo(1), u"TEdLighBR1Form"_s, false, [] { return new TEdLighBR1Form; });
    wydruk(10700, CardVersions::exactly(2), u"TEdLighBR2Form"_s, true, [] { return new TEdLighBR2Form; });

    // Illuminance, uniformity and colour rendering take over each other's measuring points.
    r.onCardOpening({{10300, 10300}, {10500, 10500}, {10700, 10700}}, PrzejmijDaneOswietl);

    // Ticking illuminance or glare again asks for the room type anew.
    r.onSelectionListOpened([](const QString& Forma) {
        // The hook is told of any selection list, so the name is tested first. Istnieje() comes
        // before Forma(), so that opening the list does not ask for a dialog that is not there.
        // With the flag cleared, DajWybor() returns nothing until a node is picked again, and the
        // next UstawBiezacy() positions the tree afresh.
        if (Forma == u"TfrmListaUciazliwe0"_s && TuffrmOswStan::Istnieje())
            TuffrmOswStan::Forma().WybranoRodzaj = false;
    });
}

} // namespace kelm::lighting
