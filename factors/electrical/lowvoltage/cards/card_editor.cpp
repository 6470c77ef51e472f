/*
 * Adapts the shared electric current card to low voltage: a fixed description supplies tables,
 * titles and options to the base form, and two overrides open and delete a source.
 */
#include "factors/electrical/lowvoltage/cards/card_editor.h"

#include "factors/electrical/lowvoltage/input_window.h"

using namespace Qt::StringLiterals;

namespace kelm::electrical {

const OpisKartyPradu& TEdPradNisForm::Opis() {
    // Built at the first call and kept until the program ends, so the base may hold the reference.
    static const OpisKartyPradu o{
        .Rodzaj = RodzajKartyPradu::Nis,
        .Nazwa = u"EdPradNisForm"_s,
        .Tytul = u"Prąd elektryczny niskiego napięcia"_s,
        .Tabela = u"PCZPRADNIS"_s,
        .TabelaSzcz = u"PPRADNISP"_s,
        .KolumnaNazwy = u"NAZWAZRODL"_s,
        .TytulNazwy = u"Nazwa źródła czynnika (urządzenia, instalacji, itp.)"_s,
        .NazwaEdytowalna = false,
        .TytulPrawd = u"Ryzyko wyp."_s,
        .TytulUdzialu = u"Udział [%]"_s,
        .TytulTabeli = u"Tabela źródeł dla czynnika: prąd elektryczny niskiego napięcia"_s,
        .EtykietaKonc =
            u"Ryzyko wypadków śmiertelnych wyrażone prawdopodobieństwem zaistnienia takich zdarzeń :"_s,
        .RodzPrad = 1,
    };
    return o;
}

TEdPradNisForm::TEdPradNisForm(QWidget* parent) : TEdPraduForm(Opis(), parent) {}

TEdPraduForm::WynikZrodla TEdPradNisForm::OtworzZrodlo(int IdZrodl, int, const QString& Nazwa, int IdPomiesz,
                                                       double Prawd) {
    // The form is a shared instance, so its name and probability are copied into the result right
    // after it returns.
    TfrmParWejsc& w = TfrmParWejsc::Forma();
    WynikZrodla W;
    W.IdZrodl = IdZrodl;
    W.IdPomiesz = IdPomiesz;
    W.Zapisano = w.WykonajForm(W.IdZrodl, W.IdPomiesz, static_cast<float>(Prawd), Nazwa, &Transakcja());
    W.Nazwa = w.NazwaZrodla();
    W.Prawd = w.PrawdCzastk;
    return W;
}

void TEdPradNisForm::UsunZrodlo(int IdZrodl) {
    // The qualified name reaches the namespace function; unqualified, the lookup would stop at
    // this method.
    electrical::UsunZrodlo(Transakcja(), IdZrodl);
}

} // namespace kelm::electrical
