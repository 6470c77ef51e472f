/*
 * Selects the entry-panel group boxes by filtering one constant table on noise kind, card version
 * and measurement date, and answers which rows depend on the version alone.
 */
#include "factors/noise/rules/pages.h"

using namespace Qt::StringLiterals;

namespace kelm::noise {

const QList<StronaPanelu>& StronyPaneli() {
    using R = RodzajHalasu;
    // Built once and kept for the life of the program, so the returned reference stays valid. Row
    // order is page order, and a panel is listed twice when its versions have a gap, as with 0 and
    // 2 to 3.
    static const QList<StronaPanelu> rows = {
        {R::HalasFiz, 0, 4, u"gbHalasF"_s},
        {R::HalasFiz, 3, 4, u"gbHalasFProgDz"_s, true},
        {R::HalasInfraFiz, 1, 1, u"gbHalasInfraF1"_s},
        {R::HalasInfraFiz, 1, 1, u"gbHalasInfraF2"_s},
        {R::HalasInfraFiz, 0, 0, u"gbHalasInfraNowy"_s},
        {R::HalasInfraFiz, 2, 3, u"gbHalasInfraNowy"_s},
        {R::HalasUltraFiz, 1, 1, u"gbHalasUltraZmierz"_s},
        {R::HalasUltraFiz, 1, 1, u"gbHalasUltra1"_s},
        {R::HalasUltraFiz, 1, 1, u"gbHalasUltra2"_s},
        {R::HalasUltraFiz, 0, 0, u"gbHalasUltra21"_s},
        {R::HalasUltraFiz, 2, 4, u"gbHalasUltra21"_s},
        {R::HalasUltraFiz, 3, 3, u"gbHalasUltra22"_s},
        {R::HalasUltraFiz, 4, 4, u"gbHalasUltra23"_s},
        {R::HalasUc, 0, 3, u"gbHalasU"_s},
        {R::HalasInfraUc, 1, 1, u"gbHalasInfraU"_s},
        {R::HalasInfraUc, 2, 2, u"gbHalasInfraU2"_s},
    };
    return rows;
}

QStringList DajStronyPanelu(RodzajHalasu Rodzaj, int Wersja, const QDate& DataPom) {
    QStringList out;
    for (const StronaPanelu& s : StronyPaneli()) {
        // For example, HalasUltraFiz in version 3 passes the rows gbHalasUltra21 and
        // gbHalasUltra22, in that order.
        if (s.Rodzaj != Rodzaj || Wersja < s.OdWersji || Wersja > s.DoWersji) continue;
        if (s.ZProgami && !ProgiDzialaniaWidoczne(Wersja, DataPom)) continue;
        out << s.Panel;
    }
    return out;
}

bool WierszeKMWidoczne(int Wersja) {
    return Wersja != 1;
}

bool WierszeKMWidoczneHalasUc(int Wersja) {
    // Version 0 hides these rows, unlike in WierszeKMWidoczne.
    return Wersja >= 2;
}

} // namespace kelm::noise
