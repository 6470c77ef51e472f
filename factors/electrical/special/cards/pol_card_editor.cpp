/*
 * Configures the shared criteria card editor for special factors: opisPol supplies the titles,
 * table names and weight list to the TEdKryteriaForm constructor, and Wybieracz selects the
 * criteria picker that goes with this card.
 */
#include "factors/electrical/special/cards/pol_card_editor.h"

#include "factors/electrical/common/criteria_picker.h"

using namespace Qt::StringLiterals;

namespace kelm::electrical {

namespace {

OpisKartyKryteriow opisPol() {
    OpisKartyKryteriow o;
    o.Specjalne = true;
    o.NazwaObiektu = u"EdPolForm"_s;
    o.Tytul = u"Czynniki specjalne"_s;
    o.TabelaKarty = u"PCZOPER"_s;
    o.TabelaKryteriow = u"POPERP"_s;
    o.KolumnaTypu = u"RODZKRYT"_s;
    o.TytulTabeli = u"Tabela kryteriów i wag dla czynnika specjalnego"_s;
    o.NaglowekWagi = u"w\n(-3,-2,-1,1,2,3)"_s;
    // Zero is not offered here, although SprawdzWageKryterium accepts it for special weights.
    o.ListaWag = {u"-3"_s, u"-2"_s, u"-1"_s, u"1"_s, u"2"_s, u"3"_s};
    return o;
}

} // namespace

TEdPolForm::TEdPolForm(QWidget* parent) : TEdKryteriaForm(opisPol(), parent) {}

TPickKryteriaForm& TEdPolForm::Wybieracz() {
    return TPickPolicjaPPForm::Forma();
}

} // namespace kelm::electrical
