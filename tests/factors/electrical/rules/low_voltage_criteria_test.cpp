// The criteria table of a low-voltage variant: at most 12 rows, up to an empty one, ordered by
// the absolute criterion number.

#include "factors/electrical/rules/low_voltage_criteria.h"

#include "support/printers.h"

#include <gtest/gtest.h>

using namespace kelm::electrical;

namespace {

QList<KryteriumPradNis> wiersze(std::initializer_list<int> Id) {
    QList<KryteriumPradNis> w;
    for (int id : Id)
        w.append({id, QString::number(id), 0, {}});
    return w;
}

QList<int> numery(const QList<KryteriumPradNis>& w) {
    QList<int> n;
    for (const auto& k : w)
        n.append(k.IdKryterium);
    return n;
}

} // namespace

TEST(LowVoltageCriteria, TableOfTheWindow) {
    const struct {
        const char* opis;
        QList<KryteriumPradNis> wejscie; // as read, ascending IdKryterium
        QList<int> tabela;
    } przypadki[] = {
        {"plain", wiersze({1, 2, 3}), {1, 2, 3}},
        {"none", {}, {}},
        // Mutually exclusive criteria come first in the query (negative numbers).
        {"group", wiersze({-6, -5, 1, 2, 3, 4, 7}), {1, 2, 3, 4, -5, -6, 7}},
        {"13 rows",
         wiersze({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}),
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"13 rows with a group",
         wiersze({-3, -2, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}),
         {1, -2, -3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        // Equal absolute numbers are never exchanged with each other.
        {"ties", wiersze({-3, -2, 1, 2, 3}), {1, -2, 2, -3, 3}},
        {"empty row ends it", wiersze({-2, 0, 1, 3}), {-2}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const QList<KryteriumPradNis> t = UlozKryteria(p.wejscie);
        EXPECT_EQ(numery(t), p.tabela);
        for (const auto& k : t)
            EXPECT_EQ(k.Kryterium, QString::number(k.IdKryterium)) << "row moved whole";
    }
}
