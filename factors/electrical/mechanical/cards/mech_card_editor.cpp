/*
 * Sets up the shared criteria card for the mechanical factors: opisMech hands the tables, titles
 * and weights to the base constructor, and the overridden Wybieracz supplies the matching picker.
 */
#include "factors/electrical/mechanical/cards/mech_card_editor.h"

#include "factors/electrical/common/criteria_picker.h"

using namespace Qt::StringLiterals;

namespace kelm::electrical {

namespace {

OpisKartyKryteriow opisMech() {
    OpisKartyKryteriow o;
    o.Specjalne = false;
    o.NazwaObiektu = u"EdMechForm"_s;
    o.Tytul = u"Czynniki mechaniczne"_s;
    o.TabelaKarty = u"PCZMECH"_s;
    o.TabelaKryteriow = u"PMECHP"_s;
    o.KolumnaTypu = u"TYPKRYTERIUM"_s;
    o.TytulTabeli = u"Tabela kryteriów i wag dla czynnika mechanicznego"_s;
    o.NaglowekWagi = u"w (1,2,3)"_s;
    // The choices are the three weights named in the heading above.
    o.ListaWag = {u"1"_s, u"2"_s, u"3"_s};
    return o;
}

} // namespace

TEdMechForm::TEdMechForm(QWidget* parent) : TEdKryteriaForm(opisMech(), parent) {}

TPickKryteriaForm& TEdMechForm::Wybieracz() {
    return TPickMechPPForm::Forma();
}

} // namespace kelm::electrical
