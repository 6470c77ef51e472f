// Index statistics: recomputed after a bulk load for the database's own tables, so that the
// engine plans by what the tables hold and not by the empty tables the indexes were made on.

#include "db_test_util.h"
#include "platform/db/index_statistics.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "support/printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::db;
using kelm::test::freshDatabase;

namespace {

double selectivity(Database& db, const QString& index) {
    return db.scalar(u"SELECT RDB$STATISTICS FROM RDB$INDICES WHERE RDB$INDEX_NAME = :n"_s, {{u"n"_s, index}})
        .toDouble();
}

} // namespace

TEST(IndexStatistics, RecomputedForTheOwnTablesAfterABulkLoad) {
    auto f = freshDatabase(uR"(
CREATE TABLE Pomiar (ID INTEGER NOT NULL PRIMARY KEY, IDSTAN INTEGER);
CREATE INDEX IX_POMIAR_STAN ON Pomiar (IDSTAN);
CREATE GLOBAL TEMPORARY TABLE TmpId (ID INTEGER) ON COMMIT PRESERVE ROWS;
CREATE INDEX IX_TMPID ON TmpId (ID);
)"_s);
    {
        Transaction tr(*f.db);
        Query ins(tr, u"INSERT INTO Pomiar (ID, IDSTAN) VALUES (:Id, :Stan)"_s);
        for (int i = 1; i <= 400; ++i)
            ins.bind(u"Id"_s, i).bind(u"Stan"_s, i % 4).exec();
        tr.commit();
    }
    // Made on the empty table: every key taken as unique.
    EXPECT_EQ(selectivity(*f.db, u"IX_POMIAR_STAN"_s), 0.0);

    const int recomputed = recomputeIndexStatistics(*f.db);

    // The primary key's index and the one on IDSTAN; the temporary table's index is left alone.
    EXPECT_EQ(recomputed, 2);
    EXPECT_NEAR(selectivity(*f.db, u"IX_POMIAR_STAN"_s), 1.0 / 4, 1e-7);
    EXPECT_NEAR(selectivity(*f.db, u"IX_TMPID"_s), 0.0, 1e-12);
    const QString pk = f.db->scalar(u"SELECT TRIM(RDB$INDEX_NAME) FROM RDB$RELATION_CONSTRAINTS WHERE "
                                    u"RDB$RELATION_NAME = 'POMIAR' AND RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"_s)
                           .toString();
    EXPECT_NEAR(selectivity(*f.db, pk), 1.0 / 400, 1e-9);
}
