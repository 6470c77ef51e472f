/*
 * Fills the framework's family registry with what it needs to handle the noise factors: date rules
 * for copied and new sessions, confidence statements, factor kinds, panels, card editors, card
 * tables and printouts. Entries about cards are keyed by factor number, many also by a range of
 * card versions, so one factor can change its editor, tables and printout independently. Objects
 * are not built here: the entries hold factories that make a kind, window or printout when called.
 * The function keeps no state of its own; everything goes into the registry it is given.
 */
#include "factors/noise/register.h"

#include "factors/noise/cards/infra_card_editors.h"
#include "factors/noise/cards/infra_g_card_editors.h"
#include "factors/noise/cards/noise_card_editors.h"
#include "factors/noise/cards/ultra_card_editors.h"
#include "factors/noise/kinds.h"
#include "factors/noise/panels/halas_fiz_panel.h"
#include "factors/noise/panels/halas_infra_panels.h"
#include "factors/noise/panels/halas_uc_panel.h"
#include "factors/noise/panels/halas_ultra_panel.h"
#include "factors/noise/printouts/band_printouts.h"
#include "factors/noise/printouts/noise_printouts.h"
#include "factors/noise/room_type_dialogs.h"
#include "framework/family_registry.h"
#include "framework/method_changes.h"

using namespace Qt::StringLiterals;

namespace kelm::noise {

namespace {

// Returns a factory that builds a new Form on each call. Form needs a constructor without
// arguments, which is why each audible noise layout has its own small class passing its Uklad to
// the base.
template <class Form> framework::CardPrintoutFactory wydruk() {
    return [] { return std::make_unique<Form>(); };
}

} // namespace

// The factor number ties a card's editor, tables and printouts together, so a new card version
// must be checked against the ranges of all three groups.
void registerNoise(framework::FamilyRegistry& r) {
    // Copying workstation data: harmful infrasound left the lists on 2009-07-16; before that day
    // nuisance infrasound is copied as harmful infrasound.
    r.addFactorCopyRule({30002, QDate(2009, 7, 16), {}, 0});
    // The two rules meet without a gap: 2009-07-15 is the last day on which 30005 turns into
    // 30002, and 2009-07-16 is the first day on which 30002 is dropped.
    r.addFactorCopyRule({30005, {}, QDate(2009, 7, 15), 30002});
    // Sessions: from 2001-07-23 nuisance infrasound is measured as harmful infrasound (in a copied
    // session up to the day before harmful infrasound ends), which ends after 2009-07-16.
    using framework::kPytanieZmianMetod;
    using framework::WariantZmianMetod;
    // Both dates belong to the period. In a new session 30005 becomes 30002 from 2001-07-23 to
    // 2009-07-16, and 30002 has no successor from 2009-07-17, which is infraDo.addDays(1). For a
    // copied session the replacement stops one day earlier, on 2009-07-15.
    const QDate infraOd(2001, 7, 23), infraDo(2009, 7, 16);
    const QString sesja = framework::kTytulNowejSesji, lista = u"Utworzyć nową listę ?"_s;
    const QString uciazliwe =
        u"W wyniku zmian na liście czynników uciążliwych zostanie zmieniona lista czynników na stanowisku !!!"_s;
    r.addMethodChange({WariantZmianMetod::NowaSesja, 1, 30005, infraOd, infraDo, 30002, kPytanieZmianMetod, sesja});
    r.addMethodChange({WariantZmianMetod::NowaSesja, 1, 30002, infraDo.addDays(1), {}, 0, kPytanieZmianMetod, sesja});
    r.addMethodChange(
        {WariantZmianMetod::Kopia, 1, 30005, infraOd, infraDo.addDays(-1), 30002, kPytanieZmianMetod, lista});
    // The 0 stands where the other entries name the replacing factor: 30002 gets none. This entry
    // asks with its own text, while the other three share kPytanieZmianMetod.
    r.addMethodChange({WariantZmianMetod::Kopia, 1, 30002, infraDo.addDays(1), {}, 0, uciazliwe, lista});
    // The cards print the confidence-level statement: the harmful noise and infrasound ones up to
    // 512 characters, nuisance infrasound from its second card version on.
    r.addConfidenceStatement({{{30001, 30002}}, framework::CardVersions::any(), 512});
    // Neither a version range nor a length is given for these two factors, so the defaults of the
    // statement's type apply.
    r.addConfidenceStatement({{{30003, 30004}}});
    r.addConfidenceStatement({30005, framework::CardVersions::atLeast(2)});
    using framework::CardVersions;
    r.registerKind(10, u"TCzynnikHalasFiz"_s, [] { return std::make_unique<TCzynnikHalasFiz>(); });
    r.registerKind(11, u"TCzynnikHalasInfraFiz"_s, [] { return std::make_unique<TCzynnikHalasInfraFiz>(); });
    r.registerKind(12, u"TCzynnikHalasUltraFiz"_s, [] { return std::make_unique<TCzynnikHalasUltraFiz>(); });
    r.registerKind(13, u"TCzynnikHalasUc"_s, [] { return std::make_unique<TCzynnikHalasUc>(); });
    r.registerKind(14, u"TCzynnikHalasInfraUc"_s, [] { return std::make_unique<TCzynnikHalasInfraUc>(); });
    r.registerPanelForm(u"TvofrmHalasFiz"_s, [] { return std::make_unique<TvofrmHalasFiz>(); });
    r.registerPanelForm(u"TvofrmHalasInfraFiz"_s, [] { return std::make_unique<TvofrmHalasInfraFiz>(); });
    r.registerPanelForm(u"TvofrmHalasInfraUc"_s, [] { return std::make_unique<TvofrmHalasInfraUc>(); });
    r.registerPanelForm(u"TvofrmHalasUltra"_s, [] { return std::make_unique<TvofrmHalasUltra>(); });
    r.registerPanelForm(u"TvofrmHalasUc"_s, [] { return std::make_unique<TvofrmHalasUc>(); });
    // TfrmRodzPomH::Forma() and TfrmRodzPomHInfra::Forma() look their dialogs up by these exact
    // names, so a name changed here must change there too.
    r.registerPanelForm(u"TfrmRodzPomH"_s, [] { return std::make_unique<TfrmRodzPomH>(); });
    r.registerPanelForm(u"TfrmRodzPomHInfra"_s, [] { return std::make_unique<TfrmRodzPomHInfra>(); });

    // Audible noise: the card editors, their tables and the printouts by card version.
    r.addCardEditor({30001, CardVersions::any(), u"TEdNoiseForm"_s, 33030101, true, false,
                     [](QWidget* parent) { return std::make_unique<TEdNoiseForm>(parent); }});
    // One editor serves all card versions of a factor for audible noise; only the printout depends
    // on the version.
    r.addCardEditor({30004, CardVersions::any(), u"TEdNoiseUForm"_s, 33050101, true, false,
                     [](QWidget* parent) { return std::make_unique<TEdNoiseUForm>(parent); }});
    r.addCardTables({30001, u"PHALF"_s, u"PHALFP"_s});
    r.addCardTables({30004, u"PHALU"_s, u"PHALUP"_s});
    r.addCardPrintout({30001, CardVersions::upTo(1), u"TEdNoiseR1Form"_s, true, wydruk<TEdNoiseR1Form>()});
    r.addCardPrintout({30001, CardVersions::exactly(2), u"TEdNoiseR2Form"_s, true, wydruk<TEdNoiseR2Form>()});
    // The three ranges neither overlap nor leave a gap: version 0 or 1 prints with R1, 2 with R2,
    // and 3, 4 or later with R3.
    r.addCardPrintout({30001, CardVersions::atLeast(3), u"TEdNoiseR3Form"_s, true, wydruk<TEdNoiseR3Form>()});
    r.addCardPrintout({30004, CardVersions::upTo(1), u"TEdNoiseUR1Form"_s, true, wydruk<TEdNoiseUR1Form>()});
    r.addCardPrintout(
        {30004, CardVersions::atLeast(2), u"TEdNoiseUR2Form"_s, true, wydruk<TEdNoiseUR2Form>()});

    // Infrasound in octave bands (the first card versions).
    r.addCardEditor({30002, CardVersions::upTo(1), u"TEdInfraForm"_s, 33000000, true, false,
                     [](QWidget* parent) { return std::make_unique<TEdInfraForm>(parent); }});
    r.addCardEditor({30005, CardVersions::upTo(1), u"TEdInfraUForm"_s, 33051201, true, false,
                     [](QWidget* parent) { return std::make_unique<TEdInfraUForm>(parent); }});
    r.addCardTables({30002, u"PHALINFF"_s, u"PINFRAFP"_s, CardVersions::upTo(1)});
    // No version range here: both editors of 30005 work with the same pair of tables, unlike
    // 30002, whose second table changes at version 2.
    r.addCardTables({30005, u"PHALINFU"_s, u"PINFRAUP"_s});

    // Infrasound by the G-weighted level (the later card versions).
    r.addCardEditor({30002, CardVersions::atLeast(2), u"TEdInfra2Form"_s, 33030201, true, false,
                     [](QWidget* parent) { return std::make_unique<TEdInfra2Form>(parent); }});
    r.addCardEditor({30005, CardVersions::atLeast(2), u"TEdInfraU2Form"_s, 33051201, true, false,
                     [](QWidget* parent) { return std::make_unique<TEdInfraU2Form>(parent); }});
    // PHALINFF stays for all versions; only the second table moves from PINFRAFP to PINFRAFP2, at
    // the same version as the editor changes. The two limits must move together.
    r.addCardTables({30002, u"PHALINFF"_s, u"PINFRAFP2"_s, CardVersions::atLeast(2)});

    // Ultrasound: eleven bands in version 1, seven bands per weekday later.
    r.addCardEditor({30003, CardVersions::upTo(1), u"TEdUltraForm"_s, 33000000, true, false,
                     [](QWidget* parent) { return std::make_unique<TEdUltraForm>(parent); }});
    r.addCardEditor({30003, CardVersions::atLeast(2), u"TEdUltra2Form"_s, 33030301, true, false,
                     [](QWidget* parent) { return std::make_unique<TEdUltra2Form>(parent); }});
    r.addCardTables({30003, u"PHALULTF"_s, u"PULTRAFP"_s, CardVersions::upTo(1)});
    // Tables and editor switch together here as well: version 1 uses TEdUltraForm with PULTRAFP,
    // version 2 uses TEdUltra2Form with PULTRAFP2.
    r.addCardTables({30003, u"PHALULTF"_s, u"PULTRAFP2"_s, CardVersions::atLeast(2)});

    // The infrasound and ultrasound printouts by card version; version 1 of ultrasound prints its
    // maximum levels when the measurement's card row has one above its limit.
    r.addCardPrintout({30002, CardVersions::upTo(1), u"TEdInfraR1Form"_s, true, wydruk<TEdInfraR1Form>()});
    r.addCardPrintout(
        {30002, CardVersions::exactly(2), u"TEdInfra2R1Form"_s, true, wydruk<TEdInfra2R1Form>()});
    // Printouts are divided more finely than editors: versions 2 and 3 are both edited in
    // TEdInfra2Form but printed by different classes.
    r.addCardPrintout(
        {30002, CardVersions::atLeast(3), u"TEdInfra3R1Form"_s, true, wydruk<TEdInfra3R1Form>()});
    r.addCardPrintout({30005, CardVersions::upTo(1), u"TEdInfraUR1Form"_s, true, wydruk<TEdInfraUR1Form>()});
    r.addCardPrintout(
        {30005, CardVersions::atLeast(2), u"TEdInfraUR2Form"_s, true, wydruk<TEdInfraUR2Form>()});
    // This entry and the next cover the same versions. This one applies only when
    // UltraPrzekroczonyMaks holds for the measurement of the call; the next has no condition and
    // takes the remaining cards. Keep the conditional entry first, because a search that stops at
    // the first match would otherwise never reach it.
    r.addCardPrintout({30003, CardVersions::upTo(1), u"TEdUltraR2Form"_s, true, wydruk<TEdUltraR2Form>(),
                       [](const framework::CardCall& c) { return UltraPrzekroczonyMaks(c.IdPCzynSes); }});
    r.addCardPrintout({30003, CardVersions::upTo(1), u"TEdUltraR1Form"_s, true, wydruk<TEdUltraR1Form>()});
    r.addCardPrintout(
        {30003, CardVersions::exactly(2), u"TEdUltra2R1Form"_s, true, wydruk<TEdUltra2R1Form>()});
    r.addCardPrintout(
        {30003, CardVersions::exactly(3), u"TEdUltra3R1Form"_s, true, wydruk<TEdUltra3R1Form>()});
    // The range is open upwards, so version 5 would also print with this layout. A separate layout
    // for a later version requires narrowing this range first.
    r.addCardPrintout(
        {30003, CardVersions::atLeast(4), u"TEdUltra4R1Form"_s, true, wydruk<TEdUltra4R1Form>()});
}

} // namespace kelm::noise
