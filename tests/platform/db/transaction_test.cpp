// Transactions: NOWAIT conflicts between two attachments, all-or-nothing, duplicate keys.

#include "db_test_util.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "support/printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::db;
using kelm::test::freshDatabase;

namespace {
// ILE starts at 0 and kUpdate adds 1 to it, so its value tells how many updates of the row were
// kept.
const QString kTable = u"CREATE TABLE OStanow (ID INTEGER NOT NULL PRIMARY KEY, COMPNAME CHAR(15), ILE INTEGER);"
                       u"INSERT INTO OStanow VALUES (1, 'PC1', 0);"_s;
const QString kUpdate = u"UPDATE OStanow SET COMPNAME = :Comp, ILE = ILE + 1 WHERE ID = 1"_s;

// The query is gone when this returns, but its change stays pending in the caller's transaction.
void update(Transaction& tr, const QString& comp) { Query(tr, kUpdate).bind(u"Comp"_s, comp).exec(); }
} // namespace

TEST(Transaction, UncommittedChangeMakesTheOtherAttachmentFailAtOnceAndBothStayUsable) {
    auto f = freshDatabase(kTable);
    Database& a = *f.db;
    auto b = Database::open(f.path, u"dorw"_s);

    Transaction trA(a);
    // Left uncommitted on purpose: the pending new version of row 1 is what the other attachment
    // runs into.
    update(trA, u"A"_s);

    Transaction trB(*b);
    try {
        update(trB, u"B"_s);
        FAIL() << "the second attachment waited or succeeded";
    } catch (const DbError& e) {
        EXPECT_EQ(e.sqlCode(), -913) << e.what();
        EXPECT_TRUE(e.isLockConflict());
        EXPECT_FALSE(e.isDuplicateKey());
        EXPECT_FALSE(e.engineText().isEmpty());
    }
    // B's transaction is still usable: it reads the last committed value (no dirty read).
    ASSERT_TRUE(trB.isActive());
    Query read(trB, u"SELECT TRIM(COMPNAME), ILE FROM OStanow WHERE ID = 1"_s);
    read.exec();
    ASSERT_TRUE(read.next());
    EXPECT_EQ(read.value(0).toString(), u"PC1"_s);
    trB.rollback();

    trA.commit();
    Transaction retry(*b);
    // The same update that failed above goes through in a new transaction, once A's change is
    // committed.
    update(retry, u"B"_s);
    retry.commit();
    // A's update raised ILE from 0 to 1 and B's retry to 2, hence "B2"; "B1" would mean that A's
    // update was lost.
    EXPECT_EQ(a.scalar(u"SELECT TRIM(COMPNAME) || ILE FROM OStanow WHERE ID = 1"_s), QVariant(u"B2"_s));
    EXPECT_EQ(busyMessage(), u"Server bazy danych zajęty! Spróbuj powtórzyć operację"_s);
}

TEST(Transaction, FailedStatementLeavesTransactionForRollbackAndGuardUndoesEverything) {
    auto f = freshDatabase(kTable);
    try {
        Transaction tr(*f.db);
        update(tr, u"X"_s);
        Query ins(tr, u"INSERT INTO OStanow (ID, COMPNAME, ILE) VALUES (:Id, :Comp, 0)"_s);
        ins.bind({{u"Id"_s, 2}, {u"Comp"_s, u"PC2"_s}}).exec();
        // Only the id changes, the name bound before stays; row 1 comes from the table script, so
        // the key is taken.
        ins.bind(u"Id"_s, 1);
        try {
            ins.exec();
            FAIL() << "duplicate primary key accepted";
        } catch (const DbError& e) {
            EXPECT_EQ(e.sqlCode(), -803) << e.what();
            EXPECT_TRUE(e.isDuplicateKey());
            EXPECT_FALSE(e.isLockConflict());
            EXPECT_TRUE(e.message().contains(u"OSTANOW"_s)) << e.what();
        }
        // Still usable after the failure; the earlier statements are still pending.
        ASSERT_TRUE(tr.isActive());
        Query count(tr, u"SELECT COUNT(*) FROM OStanow"_s);
        count.exec();
        ASSERT_TRUE(count.next());
        // The original row and the pending PC2. The failed insert was undone by itself, without
        // the statements before it.
        EXPECT_EQ(count.value(0).toInt(), 2);
        throw std::runtime_error("caller gives up"); // the guard rolls back on the way out
    } catch (const std::runtime_error& e) {
        ASSERT_STREQ(e.what(), "caller gives up");
    }
    // Both the pending insert and the earlier update of row 1 are gone, so the count is 1 and the
    // name is PC1 again.
    EXPECT_EQ(f.db->scalar(u"SELECT COUNT(*) FROM OStanow"_s).toInt(), 1);
    EXPECT_EQ(f.db->scalar(u"SELECT TRIM(COMPNAME) FROM OStanow WHERE ID = 1"_s), QVariant(u"PC1"_s));
}

TEST(Transaction, CommitEndsItAndClosingTheDatabaseRollsBackWhatIsOpen) {
    auto f = freshDatabase(kTable);
    {
        Transaction tr(*f.db);
        update(tr, u"C"_s);
        tr.commit();
        EXPECT_FALSE(tr.isActive());
        // A second commit is an error, while a rollback after the end does nothing, so clean-up
        // code may call it without asking first.
        EXPECT_THROW(tr.commit(), DbError);
        tr.rollback(); // nothing to do
    }
    auto other = Database::open(f.path, u"dorw"_s);
    // Held by pointer so that the test can close the database first and destroy the transaction
    // afterwards, each at a chosen moment.
    auto tr = std::make_unique<Transaction>(*other);
    int undone = 0;
    tr->afterRollback([&] { ++undone; });
    tr->prepared(kUpdate).bind(u"Comp"_s, u"D"_s).exec();
    other.reset(); // detaches: the open change is rolled back, not committed
    EXPECT_FALSE(tr->isActive());
    EXPECT_EQ(undone, 1) << "the rollback actions run when closing the database ends the transaction";
    // The transaction has already ended, so destroying it must not run the rollback action a
    // second time.
    tr.reset();
    EXPECT_EQ(undone, 1);
    // C was committed by the first transaction; D was still pending when its attachment closed.
    EXPECT_EQ(f.db->scalar(u"SELECT TRIM(COMPNAME) FROM OStanow"_s), QVariant(u"C"_s));
}

TEST(Transaction, ActionsFollowTheOutcomeAndPreparedStatementsAreReused) {
    auto f = freshDatabase(kTable);
    QStringList done;
    {
        Transaction tr(*f.db);
        tr.afterCommit([&] { done << u"commit 1"_s; });
        tr.afterCommit([&] { done << u"commit 2"_s; });
        tr.afterRollback([&] { done << u"rollback"_s; });
        // The transaction owns the statement and hands out a reference; asking again with the same
        // text gives the same object, which can be bound and executed repeatedly.
        Query& a = tr.prepared(kUpdate);
        EXPECT_EQ(&tr.prepared(kUpdate), &a) << "one statement per text for the transaction";
        a.bind(u"Comp"_s, u"A"_s).exec();
        a.bind(u"Comp"_s, u"B"_s).exec();
        tr.commit();
    }
    // Commit actions run in the order they were added, and the rollback action is not run at all.
    EXPECT_EQ(done, (QStringList{u"commit 1"_s, u"commit 2"_s}));
    EXPECT_EQ(f.db->scalar(u"SELECT ILE FROM OStanow WHERE ID = 1"_s).toInt(), 2);

    done.clear();
    {
        Transaction tr(*f.db);
        tr.afterRollback([&] { done << u"first"_s; });
        tr.afterRollback([&] { done << u"second"_s; });
        tr.afterCommit([&] { done << u"commit"_s; });
        update(tr, u"C"_s);
        // destroyed while active: rolled back, the last action first
    }
    // Rollback actions run in the reverse order, so that later steps are undone before the earlier
    // ones they may build on.
    EXPECT_EQ(done, (QStringList{u"second"_s, u"first"_s}));
    // Still 2 from the two committed updates, because the third went with the rollback.
    EXPECT_EQ(f.db->scalar(u"SELECT ILE FROM OStanow WHERE ID = 1"_s).toInt(), 2);

    done.clear();
    Transaction tr(*f.db);
    tr.afterRollback([&] { done << u"rollback"_s; });
    tr.rollback();
    EXPECT_EQ(done, QStringList{u"rollback"_s});
    tr.rollback(); // no longer active: nothing runs twice
    EXPECT_EQ(done, QStringList{u"rollback"_s});
}

// A read-only snapshot keeps reading the rows (and their BLOBs) as they were when it started,
// while another attachment stores new versions of them many times over; it cannot write.
TEST(Transaction, SnapshotKeepsWhatItReadsWhileOthersStore) {
    auto f = freshDatabase(u"CREATE TABLE P (ID INTEGER NOT NULL PRIMARY KEY, OPIS BLOB SUB_TYPE TEXT);"
                           u"INSERT INTO P VALUES (1, 'pierwszy');"_s);
    auto writer = Database::open(f.path, u"dorw"_s);
    Transaction snapshot(*f.db, Transaction::Snapshot);
    // Prepares a new query for every call, so an unchanged answer comes from the snapshot and not
    // from a result fetched earlier. A missing row gives an empty text, which would fail the
    // comparison.
    auto read = [&] {
        Query q(snapshot, u"SELECT OPIS FROM P WHERE ID = 1"_s);
        q.exec();
        return q.next() ? q.value(0).toString() : QString();
    };
    EXPECT_EQ(read(), u"pierwszy"_s);
    // The texts run from 1000 times "a" (i = 0) to 1000 times "t" (i = 19), the value the fresh
    // snapshot must find at the end.
    for (int i = 0; i < 20; ++i)
        writer->exec(u"UPDATE P SET OPIS = :T WHERE ID = 1"_s, {{u"T"_s, QString(1000, QChar(u'a' + i))}});
    // Old versions are collected by whoever reads after the updates; not the snapshot's.
    EXPECT_EQ(writer->scalar(u"SELECT COUNT(*) FROM P"_s).toInt(), 1);
    EXPECT_EQ(read(), u"pierwszy"_s);
    EXPECT_THROW(Query(snapshot, u"UPDATE P SET OPIS = 'x' WHERE ID = 1"_s).exec(), DbError);
    snapshot.commit();
    // A snapshot started after the updates sees the last of them, which shows that the old text
    // above was due to the first one's age and not to lost writes.
    Transaction fresh(*f.db, Transaction::Snapshot);
    Query q(fresh, u"SELECT OPIS FROM P WHERE ID = 1"_s);
    q.exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QString(1000, u't'));
}
