/*
 * Describes the high-voltage current, type 8 with factor 5002, to the shared probability-rated
 * kind: its class name, thresholds and panel texts. The constructor of TCzynnikPradWys passes this
 * description on.
 */
#include "factors/electrical/highvoltage/kinds.h"

using namespace Qt::StringLiterals;

namespace kelm::electrical {

const OpisRodzajuPrawd& OpisPradWys() {
    // Built at the first call; the returned reference stays valid afterwards.
    static const OpisRodzajuPrawd Opis{
        .Typ = 8,
        .Klasa = u"TCzynnikPradWys"_s,
        .Ids = {5002, 5002},
        .Progi = ProgiPrawd::PradWys,
        .Panel = {.Forma = u"TfrmCzPradWys"_s,
                  .Ramka = u"gbPomCzPradWys"_s,
                  .TytulRamki = u"Prąd elektryczny wysokiego napięcia - Dane Pomiarowe "_s,
                  .Wiersz = u"Końcowy wskaźnik prawdopodobieństwa zaistnienia szkodliwych następstw zagrożeń "
                            u"elektrycznych"_s,
                  .Ocena = WierszOcenyPrawd::Prad,
                  .TerminBadania = true},
    };
    return Opis;
}

} // namespace kelm::electrical
