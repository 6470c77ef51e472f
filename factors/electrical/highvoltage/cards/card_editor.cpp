/*
 * Adapts the common current card to high voltage: Opis supplies the tables and texts, and the two
 * overrides open or delete a group's source inside the card's own transaction.
 */
#include "factors/electrical/highvoltage/cards/card_editor.h"

#include "factors/electrical/highvoltage/input_window.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace kelm::electrical {

// Built once and passed to the base constructor.
const OpisKartyPradu& TEdPradWysForm::Opis() {
    static const OpisKartyPradu o{
        .Rodzaj = RodzajKartyPradu::Wys,
        .Nazwa = u"EdPradWysForm"_s,
        .Tytul = u"Prąd elektryczny wysokiego napięcia"_s,
        .Tabela = u"PCZPRADWYS"_s,
        .TabelaSzcz = u"PPRADWYSP"_s,
        .KolumnaNazwy = u"NAZWASTAN"_s,
        .TytulNazwy = u"Grupy stanowisk pracy przy eksploatacji urządzeń WN"_s,
        .NazwaEdytowalna = true,
        .TytulPrawd = u"Wsk. prawd."_s,
        .TytulUdzialu = u"Wkład"_s,
        .TytulTabeli = u"Tabela grup stanowisk dla czynnika: prąd elektryczny wysokiego napięcia"_s,
        .EtykietaKonc = u"Końcowy wskaźnik prawdopodobieństwa  :"_s,
        .RodzPrad = 2,
    };
    return o;
}

TEdPradWysForm::TEdPradWysForm(QWidget* parent) : TEdPraduForm(Opis(), parent) {}

// The last argument, the index so far, is not used, because the window supplies Pw itself.
TEdPraduForm::WynikZrodla TEdPradWysForm::OtworzZrodlo(int IdZrodl, int NrStan, const QString& Nazwa,
                                                       int IdPomiesz, double) {
    TfrmGlowny& g = TfrmGlowny::Forma();
    WynikZrodla W;
    W.IdZrodl = IdZrodl;
    W.NrStan = NrStan;
    W.IdPomiesz = IdPomiesz;
    W.Zapisano = g.WykonajForm(Transakcja(), W.IdZrodl, W.NrStan, Nazwa, W.IdPomiesz);
    // The name and Pw are taken from the window even when nothing was saved, so Zapisano has to be
    // checked before they are used.
    W.Nazwa = g.eNazwStan->text();
    W.Prawd = g.Pw;
    return W;
}

void TEdPradWysForm::UsunZrodlo(int IdZrodl) {
    UsunZrodloPradWys(Transakcja(), IdZrodl);
}

} // namespace kelm::electrical
