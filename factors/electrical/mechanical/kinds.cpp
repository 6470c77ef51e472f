/*
 * Supplies the constant row that describes factor type 3, ids 2000 to 2999. The function-local
 * static is built on the first call, and later calls return a reference to that same object.
 */
#include "factors/electrical/mechanical/kinds.h"

using namespace Qt::StringLiterals;

namespace kelm::electrical {

const OpisRodzajuPrawd& OpisMech() {
    static const OpisRodzajuPrawd Opis{
        .Typ = 3,
        .Klasa = u"TCzynnikMech"_s,
        .Ids = {2000, 2999},
        .Lista = true,
        .Progi = ProgiPrawd::Mech,
        .Panel = {.Forma = u"TfrmCzMech"_s,
                  .Ramka = u"gbPomCzMech"_s,
                  .TytulRamki = u"Czynniki Mechaniczne - Dane Pomiarowe "_s,
                  .Wiersz = u"Wskaźnik prawdopodobieństwa zaistnienia następstw"_s,
                  .Ciezkosc = true},
    };
    return Opis;
}

} // namespace kelm::electrical
