/*
 * Supplies the one shared descriptor of the low-voltage current kind, which TCzynnikPradNis passes
 * to its base constructor.
 */
#include "factors/electrical/lowvoltage/kinds.h"

using namespace Qt::StringLiterals;

namespace kelm::electrical {

const OpisRodzajuPrawd& OpisPradNis() {
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid for every holder.
    static const OpisRodzajuPrawd Opis{
        .Typ = 7,
        .Klasa = u"TCzynnikPradNis"_s,
        .Ids = {5001, 5001},
        .Progi = ProgiPrawd::PradNis,
        .Panel =
            {.Forma = u"TfrmCzPradNis"_s,
             .Ramka = u"gbPomCzPradNis"_s,
             .TytulRamki = u"Prąd elektryczny niskiego napięcia - Dane Pomiarowe "_s,
             .Wiersz =
                 u"Ryzyko wypadków śmiertelnych wyrażone prawdopodobieństwem zaistnienia takich zdarzeń"_s,
             .Ocena = WierszOcenyPrawd::Prad,
             .TerminBadania = true},
    };
    return Opis;
}

} // namespace kelm::electrical
