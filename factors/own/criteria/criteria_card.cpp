/*
 * Adapts the shared electrical criteria card to own factors by giving it their tables, titles and
 * weights, and a picker that queries the factor's own criteria. registerCriteriaCard makes the
 * picker, card tables, editor and printout known to the family registry. It has to run before the
 * picker is requested, because Forma finds the form there by name.
 */
#include "factors/own/criteria/criteria_card.h"

#include "framework/family_registry.h"
#include "platform/ui/help_service.h"

using namespace Qt::StringLiterals;

namespace kelm::own {

namespace {

// Shared by the form's constructor, its registration and the lookup in Forma; with differing names
// the lookup would miss the picker.
const QString kPickKryt = u"TPickKrytPPForm"_s;

electrical::OpisKartyKryteriow opisKryt() {
    electrical::OpisKartyKryteriow o;
    o.Specjalne = false;
    o.NazwaObiektu = u"EdKrytForm"_s;
    o.Tytul = u"Czynniki oceniane na podstawie kryteriów"_s;
    // The same two tables are named in addCardTables and in the constructor of TEdKrytRForm, so a
    // change here must be made there too.
    o.TabelaKarty = u"PCZYNNWL_2"_s;
    o.TabelaKryteriow = u"PCZYNNWL_2P"_s;
    o.TytulTabeli = u"Tabela kryteriów i wag dla czynnika ocenianego na podstawie kryteriów"_s;
    o.NaglowekWagi = u"w (1,2,3)"_s;
    o.ListaWag = {u"1"_s, u"2"_s, u"3"_s};
    return o;
}

} // namespace

TPickKrytPPForm::TPickKrytPPForm(QWidget* parent)
    : TPickKryteriaForm(kPickKryt, u"Kryteria i wagi dla wybranego czynnika ocenianego na podstawie kryteriów"_s,
                        // The own factors' criteria have no origin of their own.
                        u"SELECT KWCzynnWl.IDKRYTERIUM , KWCzynnWl.KRYTERIUM , KWCzynnWl.WAGA , KWCzynnWl.IDCZYNN , "
                        u"CAST(NULL AS SMALLINT) AS RODZKRYT FROM KWCzynnWl KWCzynnWl "
                        u"WHERE KWCzynnWl.IDCZYNN = :IdCzynn"_s,
                        u"Lista kryteriów dla wybranego czynnika ocenianego na podstawie kryteriów"_s, parent) {
    ui::setHelpContext(this, TEdKrytForm::KontekstPomocy);
}

TPickKrytPPForm& TPickKrytPPForm::Forma() {
    return framework::FamilyRegistry::current().panelForm<TPickKrytPPForm>(kPickKryt);
}

TEdKrytForm::TEdKrytForm(QWidget* parent) : TEdKryteriaForm(opisKryt(), parent) {}

// Makes the shared card pick from KWCzynnWl through this family's picker.
electrical::TPickKryteriaForm& TEdKrytForm::Wybieracz() {
    return TPickKrytPPForm::Forma();
}

void registerCriteriaCard(framework::FamilyRegistry& R) {
    using framework::CardVersions;
    // One id range serves the tables, editor and printout, which keeps the three registrations in
    // step.
    const framework::FactorIds ids{{framework::kOwnFactorIds}};
    R.registerPanelForm(kPickKryt, [] { return std::make_unique<TPickKrytPPForm>(); });
    R.addCardTables({ids, u"PCZYNNWL_2"_s, u"PCZYNNWL_2P"_s});
    R.addCardEditor({ids, CardVersions::any(), u"TEdKrytForm"_s, TEdKrytForm::KontekstPomocy, true, false,
                     [](QWidget* parent) { return std::make_unique<TEdKrytForm>(parent); }});
    R.addCardPrintout(
        {ids, CardVersions::any(), u"TEdKrytRForm"_s, true, [] { return std::make_unique<TEdKrytRForm>(); }});
}

} // namespace kelm::own
