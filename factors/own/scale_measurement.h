#pragma once
// What the measurements of the customer's point methods share: the scale values they keep of
// their factor's definition (TDaneSkali) with their columns in a session table, and the scale read
// from the factor's definition row.

#include "factors/own/rules/customer_methods.h"
#include "framework/column_map.h"

#include <optional>

namespace kelm::db {
class Transaction;
}

namespace kelm::own {

// The columns TypDanych, NazwaParam, Precyzja, TypWartDop, WartOc and the first Pary threshold
// pairs WartDopM_i, WartDopK_i of a session table of a measurement class P derived from
// TDaneSkali.
template <class P> framework::ColumnMap<P> MapaSkali(const QString& Tabela, int Pary) {
    framework::ColumnMap<P> m(Tabela);
    m.small(QStringLiteral("TypDanych"), &P::TypDanych)
        .text(QStringLiteral("NazwaParam"), &P::NazwaParam)
        .small(QStringLiteral("Precyzja"), &P::Precyzja)
        .small(QStringLiteral("TypWartDop"), &P::TypWartDop)
        .real(QStringLiteral("WartOc"), &P::WartOc);
    for (int i = 0; i < Pary && i < kMaksParSkali; ++i) {
        const QString n = QString::number(i + 1);
        m.realAt(QStringLiteral("WartDopM_") + n, [i](P& p) -> float& {
             return p.WartDopM[size_t(i)];
         }).realAt(QStringLiteral("WartDopK_") + n, [i](P& p) -> float& { return p.WartDopK[size_t(i)]; });
    }
    return m;
}

// The scale of the factor's definition row (a value that is not set reads 0) with its method type;
// nothing without a row.
struct SkalaDefinicji {
    int TypMetody = 0;
    TDaneSkali Dane;
};
std::optional<SkalaDefinicji> CzytajSkaleDefinicji(db::Transaction& Tr, int IdCzynn);
// The same in a transaction of its own.
std::optional<SkalaDefinicji> CzytajSkaleDefinicji(int IdCzynn);

} // namespace kelm::own
