// The criteria table of a low-voltage variant.

#include "factors/electrical/rules/low_voltage_criteria.h"

#include <cstdlib>
#include <utility>

namespace kelm::electrical {

QList<KryteriumPradNis> UlozKryteria(QList<KryteriumPradNis> Wiersze) {
    qsizetype ile = 0;
    // The size test comes first, so an empty or short list is never read past its end.
    while (ile < Wiersze.size() && ile < kWierszyKryteriow && Wiersze.at(ile).IdKryterium != 0)
        ++ile;
    Wiersze.resize(ile);
    for (qsizetype j = 0; j < ile; ++j) {
        for (qsizetype k = j + 1; k < ile; ++k) {
            // Ids -3, 1, 2 become 1, -3, 2 in the first pass and 1, 2, -3 in the second.
            if (std::abs(Wiersze.at(k).IdKryterium) < std::abs(Wiersze.at(j).IdKryterium))
                std::swap(Wiersze[j], Wiersze[k]);
        }
    }
    return Wiersze;
}

} // namespace kelm::electrical
