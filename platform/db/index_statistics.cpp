#include "platform/db/index_statistics.h"

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace kelm::db {

namespace {

// An index name as the engine stores it for an unquoted identifier; any other is left out (a
// statement is built from it).
bool plainName(const QString& name) {
    if (name.isEmpty() || name.size() > 63) return false;
    for (const QChar c : name)
        if (!(c.isDigit() || (c >= u'A' && c <= u'Z') || c == u'_' || c == u'$')) return false;
    return true;
}

} // namespace

int recomputeIndexStatistics(Database& database) {
    Transaction tr(database);
    QStringList names;
    {
        Query q(tr, u"SELECT TRIM(i.RDB$INDEX_NAME) FROM RDB$INDICES i JOIN RDB$RELATIONS r ON "
                    u"r.RDB$RELATION_NAME = i.RDB$RELATION_NAME WHERE COALESCE(i.RDB$SYSTEM_FLAG, 0) = 0 "
                    u"AND COALESCE(r.RDB$SYSTEM_FLAG, 0) = 0 AND COALESCE(r.RDB$RELATION_TYPE, 0) = 0 "
                    u"AND COALESCE(i.RDB$INDEX_INACTIVE, 0) = 0 ORDER BY 1"_s);
        q.exec();
        while (q.next())
            if (const QString n = q.value(0).toString(); plainName(n)) names << n;
    }
    for (const QString& n : std::as_const(names))
        Query(tr, u"SET STATISTICS INDEX "_s + n).exec();
    tr.commit();
    return int(names.size());
}

} // namespace kelm::db
