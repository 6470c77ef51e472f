/*
 * Describes the explosion and fire hazard as a probability kind and builds objects of it, either
 * plain or carrying the values of one activity.
 */
#include "factors/electrical/explosion/kinds.h"

using namespace Qt::StringLiterals;

namespace kelm::electrical {

// The description is built on the first call and shared from then on, so the references handed out
// stay valid.
const OpisRodzajuPrawd& OpisWybuch() {
    static const OpisRodzajuPrawd Opis{
        .Typ = 5,
        .Klasa = u"TCzynnikWybuch"_s,
        .Ids = {4000, 4000},
        .Progi = ProgiPrawd::Wybuch,
        .Panel = {.Forma = u"TfrmCzWybuch"_s,
                  .Ramka = u"gbPomCzWybuch"_s,
                  .TytulRamki = u"Zagrożenie wybuchem i pożarem - Dane Pomiarowe "_s,
                  .Wiersz = u"Końcowy wskaźnik prawdopodobieństwa zaistnienia następstw"_s,
                  .Ocena = WierszOcenyPrawd::Wybuch,
                  .CzasPrac = true},
    };
    return Opis;
}

TCzynnikWybuch::TCzynnikWybuch() : TRodzajPrawd(OpisWybuch()) {}

// The result is an ordinary kind with four more values set; the caller owns it.
std::unique_ptr<TCzynnikWybuch> TCzynnikWybuch::CreateZDanymi(int Id, const QString& NazwaCzynnosci,
                                                              float PrawdNast, int Strefa) {
    auto c = std::make_unique<TCzynnikWybuch>();
    c->Id = Id;
    c->NazwaCzynnosci = NazwaCzynnosci;
    c->PrawdNast = PrawdNast;
    c->Strefa = Strefa;
    return c;
}

} // namespace kelm::electrical
