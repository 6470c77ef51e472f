#include "reports/employment_on_date.h"

namespace kelm::reports {

std::array<int, 4> ZatrudnieniNaDzien(const QList<ZatrudnienieOsoby>& Zatrudnienia, const QDate& Data) {
    std::array<int, 4> W{};
    for (const ZatrudnienieOsoby& z : Zatrudnienia) {
        if (!(z.Od <= Data) || (z.Do.isValid() && !(z.Do > Data))) continue;
        switch (z.Plec) {
        case 1: ++W[0]; break;
        case 2: ++W[1]; break;
        case 3: ++W[2]; break;
        case 4:
        case 5: ++W[3]; break;
        default: break;
        }
    }
    return W;
}

} // namespace kelm::reports
