#pragma once
// The factors stored for a workstation (its OCzStan rows), read on the program connection.

#include "core/database_connection.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

#include <QList>

namespace kelm::test {

inline QList<int> storedFactors(int IdStan) {
    QList<int> l;
    db::Transaction Tr(core::DajBazeDanych());
    db::Query q(Tr, QStringLiteral("SELECT IDCzynn FROM OCzStan WHERE IDStan = :S ORDER BY IDCzynn"));
    q.bind(QStringLiteral("S"), IdStan).exec();
    while (q.next()) l << q.value(0).toInt();
    Tr.commit();
    return l;
}

} // namespace kelm::test
