#pragma once
// The test and measurement protocols of an electrical source (PPradProtPom): RodzPrad 1 for a
// low-voltage source, 2 for a high-voltage one. A source's list is read in protocol-number order
// and rewritten as a whole when the source is saved.

#include <QDate>
#include <QList>
#include <QString>

namespace kelm::db {
class Transaction;
}

namespace kelm::electrical {

inline constexpr int kRodzPradNis = 1;
inline constexpr int kRodzPradWys = 2;

struct TPradProt {
    QString NrProt;
    QString PrzedmZakr;
    QDate DataWyst;
    QDate DataWazn;
    bool operator==(const TPradProt&) const = default;
};

QList<TPradProt> CzytajProtokoly(db::Transaction& Tr, int IdZrodl, int RodzPrad);
// Replaces the source's protocols of that kind with the list (NrPoz 1, 2, … in list order).
void ZapiszProtokoly(db::Transaction& Tr, int IdZrodl, int RodzPrad, const QList<TPradProt>& Lista);

} // namespace kelm::electrical
