// Function locks (AdminBlock): a row is a held lock; taking one whose bits another computer
// holds fails atomically in the database, whatever the caller tested before.

#include "platform/db/query.h"
#include "support/printers.h"
#include "support/test_db.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using kelm::db::DbError;
using kelm::db::Query;
using kelm::db::Transaction;

namespace {

class AdminLocks : public ::testing::Test {
protected:
    void SetUp() override {
        path = kelm::test::templateDatabaseCopy();
        ASSERT_FALSE(path.isEmpty());
        db = kelm::test::openTestDatabase(path);
    }
    // The statement of the lock service: true when the lock was taken.
    bool take(kelm::db::Database& d, const QString& comp, int kind, int mask) {
        try {
            d.exec(
                u"INSERT INTO AdminBlock (CompName, CzasRozp, RodzBlok, FunkBlok) VALUES (:c, :t, :r, :f)"_s,
                {{u"c"_s, comp}, {u"t"_s, QDateTime::currentDateTime()}, {u"r"_s, kind}, {u"f"_s, mask}});
            return true;
        } catch (const DbError& e) {
            EXPECT_TRUE(e.isDuplicateKey() || e.isLockConflict()) << e.message().toStdString();
            return false;
        }
    }
    void release(const QString& comp, int kind, int mask) {
        db->exec(u"DELETE FROM AdminBlock WHERE CompName = :c AND RodzBlok = :r AND FunkBlok = :f"_s,
                 {{u"c"_s, comp}, {u"r"_s, kind}, {u"f"_s, mask}});
    }

    QString path;
    std::unique_ptr<kelm::db::Database> db;
};

TEST_F(AdminLocks, OverlappingBitsOfAnotherComputerAreRefused) {
    ASSERT_TRUE(take(*db, u"A"_s, 1, 15));
    EXPECT_FALSE(take(*db, u"B"_s, 1, 4)); // 15 shares bit 4
    EXPECT_TRUE(take(*db, u"B"_s, 1, 16)); // no common bit
    EXPECT_TRUE(take(*db, u"B"_s, 5, 4));  // another kind
    EXPECT_TRUE(take(*db, u"A"_s, 1, 4));  // own locks do not block
    EXPECT_EQ(
        db->scalar(
              u"SELECT COUNT(*) FROM AdminBlock WHERE CompName = 'B' AND RodzBlok = 1 AND FunkBlok = 4"_s)
            .toInt(),
        0);

    release(u"A"_s, 1, 4);
    EXPECT_FALSE(take(*db, u"B"_s, 1, 4)); // still held through A's mask 15
    release(u"A"_s, 1, 15);
    EXPECT_TRUE(take(*db, u"B"_s, 1, 4));
    EXPECT_TRUE(take(*db, u"A"_s, 1, 2048));
    EXPECT_FALSE(take(*db, u"B"_s, 1, 2050)); // 2050 = 2048 | 2: bit 2 is free, 2048 is A's
    EXPECT_EQ(db->scalar(u"SELECT COUNT(*) FROM AdminBlockBit WHERE RodzBlok = 1 AND Bit = 2"_s).toInt(), 0);
}

TEST_F(AdminLocks, AReleasedRowMarkedClosedFreesItsBits) {
    ASSERT_TRUE(take(*db, u"A"_s, 1, 1024));
    db->exec(u"UPDATE AdminBlock SET CzasZak = CURRENT_TIMESTAMP WHERE CompName = 'A'"_s);
    EXPECT_TRUE(take(*db, u"B"_s, 1, 1024));
}

TEST_F(AdminLocks, ConcurrentTakeIsRefusedBeforeCommit) {
    auto other = kelm::test::openTestDatabase(path);
    Transaction tr(*db);
    Query(
        tr,
        u"INSERT INTO AdminBlock (CompName, CzasRozp, RodzBlok, FunkBlok) VALUES ('A', CURRENT_TIMESTAMP, 1, 256)"_s)
        .exec();
    // Not committed yet: the second computer cannot take the same function meanwhile.
    EXPECT_FALSE(take(*other, u"B"_s, 1, 256));
    tr.rollback();
    EXPECT_TRUE(take(*other, u"B"_s, 1, 256));
}

TEST_F(AdminLocks, WorkstationLockIsOneConditionalUpdate) {
    // The workstation lock lives on the workstation row: taking it is one UPDATE that only
    // succeeds when the lock is free or already this computer's.
    const QVariant stan = db->scalar(u"SELECT MIN(ID) FROM OStanow"_s);
    const QString sql = u"UPDATE OStanow SET CompName = :c, CzasRozp = CURRENT_TIMESTAMP, CzasZak = NULL "
                        u"WHERE ID = :i AND (CzasZak IS NOT NULL OR CompName IS NULL OR CompName = :c)"_s;
    auto takeWs = [&](const QString& comp) {
        Transaction tr(*db);
        Query q(tr, sql);
        q.bind(u"c"_s, comp).bind(u"i"_s, stan).exec();
        const int n = q.rowsAffected();
        tr.commit();
        return n == 1;
    };
    EXPECT_TRUE(takeWs(u"A"_s));
    EXPECT_TRUE(takeWs(u"A"_s));
    EXPECT_FALSE(takeWs(u"B"_s));
    db->exec(u"UPDATE OStanow SET CzasZak = CURRENT_TIMESTAMP WHERE ID = :i AND CompName = 'A'"_s,
             {{u"i"_s, stan}});
    EXPECT_TRUE(takeWs(u"B"_s));
}

} // namespace
