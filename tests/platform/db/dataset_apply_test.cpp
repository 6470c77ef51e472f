// Cached updates written by applyUpdates: several tables in one transaction, all or nothing,
// ids given by the database, rows changed by another user, lock conflicts.

#include "dataset_test_util.h"

#include "platform/db/dataset.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "support/printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using kelm::db::Dataset;
using kelm::db::DatasetState;
using kelm::db::DbError;

namespace kelm::test {
namespace {

// Builds a fixed set of pending changes in linked datasets, writes them with applyUpdates and
// compares what SQL then reads with what the datasets report. A test opens the three tables, lets
// editCards leave two changes in karta, three in pomiar and one in sklad, and then applies,
// cancels or disturbs them. The expected counts and ids rest on the rows the base fixture puts in
// the tables, so a change to those rows or to editCards shifts numbers throughout. The
// parameterized classes reuse this fixture for failures and conflicts, where rows and pending
// changes must survive unharmed.
class DatasetApply : public DatasetDb {
protected:
    // In memory: a new card with two measurements and one component, card 1 renamed and
    // measurement (1, 2) deleted.
    void editCards(Dataset& karta, Dataset& pomiar, Dataset& sklad) {
        // ASSERT macros leave only this helper when they fail; the calling test goes on, with the
        // edits half made.
        ASSERT_TRUE(karta.locate(u"ID"_s, 1));
        karta.edit();
        karta.setValue(u"NAZWA"_s, u"Hałas ciągły"_s);
        karta.post();
        // Card 1 is still current after the post, so pomiar shows its two measurements. The
        // deletion below depends on that.
        ASSERT_EQ(pomiar.recordCount(), 2);
        ASSERT_TRUE(pomiar.locate(u"NR"_s, 2));
        pomiar.deleteRecord();

        karta.append();
        // ID 0 stands for a number not known yet; the database gives the real one when the row is
        // written.
        karta.setValue(u"ID"_s, 0);
        karta.fieldByName(u"NAZWA"_s).setAsString(u"Nowa karta"_s);
        karta.post();
        EXPECT_EQ(pomiar.recordCount(), 0); // details follow the new card
        // No ID is set here: the new measurements take it from the current card, so it is 0 until
        // the card is written. With the deletion above, pomiar now has three pending changes.
        for (int nr = 1; nr <= 2; ++nr) {
            pomiar.append();
            pomiar.setValue(u"NR"_s, nr);
            pomiar.setValue(u"OPIS"_s, u"punkt %1"_s.arg(nr));
            pomiar.post();
        }
        // Neither the row's own key IDS nor its link IDKARTY is set. Both are filled in by the
        // time the apply is done.
        sklad.append();
        sklad.setValue(u"NAZWA"_s, u"Kwarc"_s);
        sklad.setValue(u"UDZIAL"_s, 2.5);
        sklad.post();
    }

    // Two counts of POMIAR are needed: 2 rows for card 1 shows that the deletion was not written,
    // and 3 rows in all shows that the two new measurements were not written either. The changes
    // from editCards, if written, would give 1 and 4.
    void expectNothingWritten() {
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM KARTA"_s), 3);
        EXPECT_EQ(scalar(u"SELECT NAZWA FROM KARTA WHERE ID = 1"_s).toString(), u"Hałas"_s);
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM POMIAR WHERE ID = 1"_s), 2);
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM POMIAR"_s), 3);
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM SKLADNIK"_s), 1);
    }
};

// Follows one id from the database through the master into both details, first in the tables and
// then in the rows held in memory.
TEST_F(DatasetApply, MasterWithTwoDetailsIsWrittenInOneCallWithNewIdsPropagated) {
    Dataset karta, pomiar, sklad;
    openCards(karta, pomiar, sklad);
    editCards(karta, pomiar, sklad);
    EXPECT_EQ(pomiar.fieldByName(u"ID"_s).asInteger(), 0); // the card's id is not known yet

    // details listed first: the masters are still written before them
    db::applyUpdates({&sklad, &pomiar, &karta}, *db);

    EXPECT_EQ(count(u"SELECT COUNT(*) FROM KARTA"_s), 4);
    EXPECT_EQ(scalar(u"SELECT NAZWA FROM KARTA WHERE ID = 1"_s).toString(), u"Hałas ciągły"_s);
    EXPECT_EQ(scalar(u"SELECT NAZWA FROM KARTA WHERE ID = 101"_s).toString(), u"Nowa karta"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM POMIAR WHERE ID = 101"_s), 2);
    // One of card 1's two measurements was deleted, in the same call that inserted two for card
    // 101.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM POMIAR WHERE ID = 1"_s), 1);
    EXPECT_EQ(scalar(u"SELECT IDKARTY FROM SKLADNIK WHERE NAZWA = 'Kwarc'"_s).toInt(), 101);

    // the rows in memory carry the ids the database gave
    EXPECT_EQ(karta.fieldByName(u"ID"_s).asInteger(), 101);
    // The details still belong to the current card after its id went from 0 to 101. If the ids in
    // memory did not change together, the new card would show no measurements.
    EXPECT_EQ(pomiar.recordCount(), 2);
    pomiar.first();
    EXPECT_EQ(pomiar.fieldByName(u"ID"_s).asInteger(), 101);
    EXPECT_EQ(sklad.recordCount(), 1);
    // IDS is the row's own number, while IDKARTY below is the card's, so the two come from
    // different sources.
    EXPECT_EQ(sklad.fieldByName(u"IDS"_s).asInteger(), 501);
    EXPECT_EQ(sklad.fieldByName(u"IDKARTY"_s).asInteger(), 101);
    EXPECT_FALSE(karta.hasPendingChanges() || pomiar.hasPendingChanges() || sklad.hasPendingChanges());

    // a later change of the new row is an update of the written row
    karta.edit();
    // The row is left in edit with no post: applyUpdates posts it itself before writing.
    karta.setValue(u"NAZWA"_s, u"Karta 101"_s);
    karta.applyUpdates();
    EXPECT_EQ(scalar(u"SELECT NAZWA FROM KARTA WHERE ID = 101"_s).toString(), u"Karta 101"_s);
    // Still 4 rows; a second insert of the card would make 5.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM KARTA"_s), 4);
}

// One way to make the last write fail, with its cure. Both functions get sklad in edit state on
// its new row, and the test posts afterwards.
struct FailureCase {
    const char* name;
    std::function<void(Dataset&)> spoil; // makes the last table's new row fail
    std::function<void(Dataset&)> fix;
    int sqlCode;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the bytes
// of the struct.
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class DatasetApplyFailure : public DatasetApply, public ::testing::WithParamInterface<FailureCase> {};

// The failure has to come after other tables were written, otherwise the test would not show that
// their writes are undone. The second half proves that the kept changes are still complete enough
// to be applied.
TEST_P(DatasetApplyFailure, FailureInTheLastTableWritesNothingAndKeepsThePendingChanges) {
    Dataset karta, pomiar, sklad;
    openCards(karta, pomiar, sklad);
    editCards(karta, pomiar, sklad);
    sklad.edit();
    GetParam().spoil(sklad);
    // The bad value passes the post, because the constraints are checked by the database and so
    // first show up in applyUpdates.
    sklad.post();

    try {
        db::applyUpdates({&karta, &pomiar, &sklad}, *db);
        // FAIL records the failure and returns from the test, so an apply that throws nothing
        // cannot pass unnoticed.
        FAIL() << "applyUpdates succeeded";
    } catch (const DbError& e) {
        EXPECT_EQ(e.sqlCode(), GetParam().sqlCode) << e.what();
        // The duplicate flag must be set for -803 and clear for -297, so both answers of
        // isDuplicateKey are covered.
        EXPECT_EQ(e.isDuplicateKey(), GetParam().sqlCode == -803);
    }
    expectNothingWritten();
    EXPECT_TRUE(karta.hasPendingChanges());
    EXPECT_EQ(pomiar.pendingCount(), 3);                  // two new rows and one deleted
    EXPECT_EQ(karta.fieldByName(u"ID"_s).asInteger(), 0); // no id from the rolled-back insert

    // The failed apply must leave sklad on its new row, as the fix goes to the current row.
    sklad.edit();
    GetParam().fix(sklad);
    sklad.post();
    db::applyUpdates({&karta, &pomiar, &sklad}, *db);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM KARTA"_s), 4);
    // The id is read back instead of expected to be 101, since a number used up by the failed
    // attempt need not be given again.
    const int id = karta.fieldByName(u"ID"_s).asInteger();
    EXPECT_GT(id, 100);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM POMIAR WHERE ID = :I"_s, {{u"I"_s, id}}), 2);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM POMIAR WHERE ID = 1"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM SKLADNIK WHERE IDKARTY = :I"_s, {{u"I"_s, id}}), 1);
}

// A share of -1.0 breaks the check constraint, and 1.0 satisfies it. IDS 10 collides with a row
// already stored, and setting it back to 0 leaves the number to the database again. The last
// lambda makes the case name part of the test name, so names must be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, DatasetApplyFailure,
    ::testing::Values(FailureCase{"CheckConstraint", [](Dataset& s) { s.setValue(u"UDZIAL"_s, -1.0); },
                                  [](Dataset& s) { s.setValue(u"UDZIAL"_s, 1.0); }, -297},
                      FailureCase{"DuplicateKey", [](Dataset& s) { s.setValue(u"IDS"_s, 10); },
                                  [](Dataset& s) { s.setValue(u"IDS"_s, 0); }, -803}),
    [](const auto& info) { return std::string(info.param.name); });

// A card save: the datasets' writes and the caller's own statements in one transaction.
TEST_F(DatasetApply, WritesInTheCallersTransactionAreCommittedOrUndoneWithItsOwnStatements) {
    Dataset karta, pomiar, sklad;
    openCards(karta, pomiar, sklad);
    editCards(karta, pomiar, sklad);
    const QString failing = u"UPDATE KARTA SET NAZWA = NULL WHERE ID = 2"_s; // NOT NULL
    const QString plain = u"UPDATE KARTA SET MIERZONY = 7 WHERE ID = 2"_s;

    try {
        // The transaction lives inside the try block, so the exception destroys it uncommitted
        // before the handler runs. The checks after the block therefore see its writes already
        // undone.
        db::Transaction tr(*db);
        db::applyUpdates({&karta, &pomiar, &sklad}, tr);
        // The count does not read through tr, so it sees committed rows alone: 3, although the
        // fourth card is already inserted.
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM KARTA"_s), 3) << "not committed yet";
        // Between the apply and the end of the caller's transaction the datasets cannot know
        // whether their changes are stored, so both new edits and cancelling are refused.
        EXPECT_THROW(karta.edit(), db::DatasetError) << "no new changes while the writes wait";
        EXPECT_THROW(pomiar.cancelUpdates(), db::DatasetError);
        // This statement succeeds before the next one fails, which gives the rollback a write of
        // the caller's own to undo.
        db::Query(tr, plain).exec();
        db::Query(tr, failing).exec();
        FAIL() << "the plain statement did not fail";
    } catch (const DbError& e) {
        EXPECT_EQ(e.sqlCode(), -625) << e.what();
    }
    expectNothingWritten();
    // Here count returns the column's value, not a number of rows: 0 means that the 7 was undone.
    EXPECT_EQ(count(u"SELECT MIERZONY FROM KARTA WHERE ID = 2"_s), 0);
    EXPECT_EQ(karta.pendingCount(), 2); // renamed card 1, new card
    EXPECT_EQ(pomiar.pendingCount(), 3);
    EXPECT_EQ(sklad.pendingCount(), 1);
    EXPECT_EQ(karta.fieldByName(u"ID"_s).asInteger(), 0) << "no id from the undone insert";

    // the same changes again, now with statements that succeed: one commit writes them all
    db::Transaction tr(*db);
    db::applyUpdates({&karta, &pomiar, &sklad}, tr);
    db::Query(tr, plain).exec();
    // applyUpdates on a caller's transaction leaves the commit to the caller. Once it is done, the
    // datasets hold the new ids and have nothing pending.
    tr.commit();
    EXPECT_EQ(count(u"SELECT MIERZONY FROM KARTA WHERE ID = 2"_s), 7);
    EXPECT_EQ(scalar(u"SELECT NAZWA FROM KARTA WHERE ID = 1"_s).toString(), u"Hałas ciągły"_s);
    const int id = karta.fieldByName(u"ID"_s).asInteger();
    EXPECT_GT(id, 100);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM POMIAR WHERE ID = :I"_s, {{u"I"_s, id}}), 2);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM POMIAR WHERE ID = 1"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM SKLADNIK WHERE IDKARTY = :I"_s, {{u"I"_s, id}}), 1);
    EXPECT_FALSE(karta.hasPendingChanges() || pomiar.hasPendingChanges() || sklad.hasPendingChanges());
    karta.edit(); // changes are taken again
    karta.cancel();
}

// Covers an edited, an added and a deleted row in one dataset, with changed details beneath.
TEST_F(DatasetApply, CancelUpdatesRestoresTheRowsAsRead) {
    Dataset karta, pomiar, sklad;
    openCards(karta, pomiar, sklad);
    editCards(karta, pomiar, sklad);
    ASSERT_TRUE(karta.locate(u"ID"_s, 3));
    karta.deleteRecord();
    ASSERT_EQ(karta.recordCount(), 3); // 1, 2 and the new one

    // The details are cancelled before their master, the reverse of the order in which they are
    // written.
    sklad.cancelUpdates();
    pomiar.cancelUpdates();
    karta.cancelUpdates();
    EXPECT_FALSE(karta.hasPendingChanges() || pomiar.hasPendingChanges() || sklad.hasPendingChanges());
    // The count was 3 before cancelling too, with the new card in place of card 3. That is why the
    // names are compared as well, which also shows that card 3 is back in its old place.
    ASSERT_EQ(karta.recordCount(), 3);
    QStringList names;
    for (karta.first(); !karta.eof(); karta.next())
        names << karta.fieldByName(u"NAZWA"_s).asString();
    EXPECT_EQ(names, (QStringList{u"Hałas"_s, u"Pyły"_s, u"Drgania"_s}));
    ASSERT_TRUE(karta.locate(u"ID"_s, 1));
    EXPECT_EQ(pomiar.recordCount(), 2);

    // Applying datasets without pending changes is allowed and leaves the tables as they were.
    db::applyUpdates({&karta, &pomiar, &sklad}, *db);
    expectNothingWritten();
}

// What the other user did to card 2 and which of our own changes then meets it.
struct ConflictCase {
    const char* name;
    const char* otherSql; // what another user did and committed
    bool weDelete;        // else we change the name
};

void PrintTo(const ConflictCase& c, std::ostream* os) {
    *os << c.name;
}

class DatasetConflict : public DatasetApply, public ::testing::WithParamInterface<ConflictCase> {};

// The dataset reads card 2 first, then the other attachment changes it, so our pending change
// rests on a row that is out of date.
TEST_P(DatasetConflict, RowChangedOrDeletedByAnotherUserIsReportedNotOverwritten) {
    Dataset karta, pomiar, sklad;
    openCards(karta, pomiar, sklad);
    ASSERT_TRUE(karta.locate(u"ID"_s, 2));
    if (GetParam().weDelete) {
        karta.deleteRecord();
    } else {
        karta.edit();
        karta.setValue(u"NAZWA"_s, u"Pyły nasze"_s);
        karta.post();
    }
    // An unrelated new row is added to the same apply, so that the test can see the conflict
    // stopping it too.
    karta.append();
    karta.setValue(u"NAZWA"_s, u"Nowa"_s);
    karta.post();

    otherAttachment()->exec(QString::fromLatin1(GetParam().otherSql));
    // Both values are read after the other user's change, as that is the state to be kept: 3 cards
    // when the row was changed, 2 when it was deleted.
    const int before = count(u"SELECT COUNT(*) FROM KARTA"_s);
    const QString otherName = scalar(u"SELECT NAZWA FROM KARTA WHERE ID = 2"_s).toString();
    try {
        karta.applyUpdates();
        FAIL() << "the conflict was not reported";
    } catch (const db::RowConflictError& e) {
        EXPECT_TRUE(e.message().contains(u"Wiersz został zmieniony lub usunięty przez innego użytkownika"_s))
            << e.message().toStdString();
        EXPECT_EQ(e.tableName(), u"KARTA"_s);
        // A row changed and committed is told apart from a row still held by someone: only the
        // second is a lock conflict, where trying again later may help.
        EXPECT_FALSE(e.isLockConflict());
    }
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM KARTA"_s), before); // the new row was not written either
    EXPECT_EQ(scalar(u"SELECT NAZWA FROM KARTA WHERE ID = 2"_s).toString(), otherName);
    EXPECT_EQ(karta.pendingCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DatasetConflict,
    ::testing::Values(ConflictCase{"ChangedThenUpdated", "UPDATE KARTA SET NAZWA = 'Pyły inne' WHERE ID = 2",
                                   false},
                      ConflictCase{"DeletedThenUpdated", "DELETE FROM KARTA WHERE ID = 2", false},
                      ConflictCase{"DeletedThenDeleted", "DELETE FROM KARTA WHERE ID = 2", true}),
    [](const auto& info) { return std::string(info.param.name); });

// The counterpart of the conflict cases: the other user changes ILOSC and we change NAZWA, so both
// changes must last. Writing back the whole row as read would lose the 7.
TEST_F(DatasetApply, ChangeOfAnotherColumnByAnotherUserIsKept) {
    Dataset karta;
    karta.setTableName(u"KARTA"_s);
    karta.open(*db);
    ASSERT_TRUE(karta.locate(u"ID"_s, 2));
    karta.edit();
    karta.setValue(u"NAZWA"_s, u"Pyły drewna"_s);
    karta.post();
    otherAttachment()->exec(u"UPDATE KARTA SET ILOSC = 7 WHERE ID = 2"_s);
    karta.applyUpdates();
    EXPECT_EQ(scalar(u"SELECT NAZWA FROM KARTA WHERE ID = 2"_s).toString(), u"Pyły drewna"_s);
    EXPECT_EQ(scalar(u"SELECT ILOSC FROM KARTA WHERE ID = 2"_s).toDouble(), 7.0);
}

TEST_F(DatasetApply, RowHeldByAnotherAttachmentAnswersAtOnceWithALockConflict) {
    Dataset karta;
    karta.setTableName(u"KARTA"_s);
    karta.open(*db);
    ASSERT_TRUE(karta.locate(u"ID"_s, 1));
    karta.edit();
    karta.setValue(u"NAZWA"_s, u"Hałas impulsowy"_s);
    karta.post();

    // The attachment is declared before its transaction, so it is destroyed after it.
    auto other = otherAttachment();
    db::Transaction tr(*other);
    // The update stays uncommitted, which keeps card 1 locked. Both sides run in one thread, so an
    // apply that waited for the lock would never reach the rollback below.
    db::Query(tr, u"UPDATE KARTA SET MIERZONY = 0 WHERE ID = 1"_s).exec();
    try {
        karta.applyUpdates();
        FAIL() << "no lock conflict";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.isLockConflict()) << e.what();
    }
    tr.rollback();
    EXPECT_TRUE(karta.hasPendingChanges());
    // The rollback left the row as it was read, so the same pending change now goes through
    // without a conflict.
    karta.applyUpdates();
    EXPECT_EQ(scalar(u"SELECT NAZWA FROM KARTA WHERE ID = 1"_s).toString(), u"Hałas impulsowy"_s);
}

// Applying does not require the caller to finish rows first: typed values are posted, while a new
// row nobody filled in is dropped instead of being written empty.
TEST_F(DatasetApply, RowInEditIsPostedAndAnUntouchedNewRowDropped) {
    Dataset karta, pomiar, sklad;
    openCards(karta, pomiar, sklad);
    ASSERT_TRUE(karta.locate(u"ID"_s, 2));
    karta.edit();
    karta.setValue(u"MIERZONY"_s, 1);
    pomiar.append(); // nothing typed
    db::applyUpdates({&karta, &pomiar}, *db);
    EXPECT_EQ(karta.state(), DatasetState::Browse);
    EXPECT_EQ(count(u"SELECT MIERZONY FROM KARTA WHERE ID = 2"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM POMIAR"_s), 3);
}

TEST_F(DatasetApply, NewDetailRowsOfANewMasterNeedTheMasterInTheSameApply) {
    Dataset karta, pomiar, sklad;
    openCards(karta, pomiar, sklad);
    karta.append();
    karta.setValue(u"NAZWA"_s, u"Nowa"_s);
    pomiar.append(); // posts the new card first
    pomiar.setValue(u"NR"_s, 1);
    pomiar.post();
    // Alone, the detail cannot be written, since its card has no id yet. The refusal leaves the
    // row pending for the second attempt below.
    EXPECT_THROW(pomiar.applyUpdates(), db::DatasetError);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM POMIAR"_s), 3);
    karta.applyUpdates();
    pomiar.applyUpdates(); // the card's id reached the detail row when the card was written
    const int id = karta.fieldByName(u"ID"_s).asInteger();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM POMIAR WHERE ID = :I"_s, {{u"I"_s, id}}), 1);
}

// New rows of one statement: each row takes what the database stored (a trigger may change a
// text), and a value its column cannot hold, in a later row, is refused naming the field, with
// nothing written and every row still pending as typed.
TEST_F(DatasetApply, NewRowsTakeTheStoredValuesAndARefusedValueKeepsThemPending) {
    // SET TERM moves the statement end to ^, so that the semicolons inside the trigger body do not
    // cut it short. The trigger makes the stored name differ from the typed one.
    db->executeScript(u"SET TERM ^ ;"
                      "CREATE TRIGGER KARTA_NAZWA FOR KARTA BEFORE INSERT POSITION 1 AS "
                      "BEGIN NEW.NAZWA = TRIM(NEW.NAZWA); END^"
                      "SET TERM ; ^"_s);
    // Both datasets are opened with the same fields and order, so their contents can be compared
    // directly. MIERZONY is declared wider than its column, which lets 40000 be typed and fail
    // only when written.
    auto openKarta = [&](Dataset& ds) {
        ds.setTableName(u"KARTA"_s);
        ds.setOrderBy(u"ID"_s);
        ds.addField(u"ID"_s, db::FieldType::Integer);
        ds.addField(u"NAZWA"_s, db::FieldType::String, 40);
        ds.addField(u"MIERZONY"_s, db::FieldType::Integer)
            .setDisplayLabel(u"Mierzony"_s); // wider than SMALLINT
        ds.addField(u"DATAPOM"_s, db::FieldType::DateTime);
        ds.open(*db);
    };
    Dataset karta;
    openKarta(karta);
    const QDateTime when(QDate(2025, 3, 4), QTime(10, 30));
    const QString names[] = {u"  Hałas "_s, u"Pyły"_s, u"Drgania"_s, u" Światło"_s};
    for (const QString& name : names) {
        karta.append();
        karta.setValue(u"ID"_s, 0);
        karta.setValue(u"NAZWA"_s, name);
        karta.setValue(u"MIERZONY"_s, 1);
        karta.setValue(u"DATAPOM"_s, when);
        karta.post();
    }
    // The first three new rows hold valid values, and the fourth gets 40000, above the limit of
    // 32767. The refusal must therefore undo or prevent the earlier rows as well.
    karta.edit(); // the last row
    karta.setValue(u"MIERZONY"_s, 40000);
    karta.post();
    const QList<QVariantList> typed = karta.contents();
    try {
        karta.applyUpdates();
        // Unlike FAIL, this does not end the test, so the checks on the rows still run.
        ADD_FAILURE() << "a number its column cannot hold was written";
    } catch (const DbError& e) {
        EXPECT_EQ(
            e.message(),
            u"Wartość w polu \"Mierzony\" jest poza zakresem: pole mieści liczby od -32768 do 32767."_s);
    }
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM KARTA"_s), 3);
    EXPECT_EQ(karta.pendingCount(), 4);
    // The comparison covers ids and names too: no database number and no trimmed text may remain
    // in memory after the refusal.
    EXPECT_EQ(karta.contents(), typed);

    karta.edit();
    karta.setValue(u"MIERZONY"_s, 0);
    karta.post();
    karta.applyUpdates();
    EXPECT_FALSE(karta.hasPendingChanges());
    Dataset again;
    openKarta(again);
    // A fresh read must match the rows in memory, including the trimmed names and new ids.
    EXPECT_EQ(karta.contents(), again.contents());
    ASSERT_EQ(karta.recordCount(), 7);
    // Positions count from 0: three old cards take 0 to 2, so 3 is the first new row and 6 the
    // last.
    karta.moveTo(3);
    EXPECT_GT(karta.fieldByName(u"ID"_s).asInteger(), 100); // given by the database
    EXPECT_EQ(karta.fieldByName(u"NAZWA"_s).asString(), u"Hałas"_s);
    karta.moveTo(6);
    EXPECT_EQ(karta.fieldByName(u"NAZWA"_s).asString(), u"Światło"_s);
    EXPECT_EQ(karta.fieldByName(u"DATAPOM"_s).asDateTime(), when);
}

// Without a key, equal rows cannot be told apart by their values, yet deleting one must leave the
// other.
TEST_F(DatasetApply, TableWithoutAKeyIsAddressedByAllItsColumns) {
    db->executeScript(u"CREATE TABLE NOTATKA (IDSES INTEGER, TRESC VARCHAR(20));"
                      "INSERT INTO NOTATKA VALUES (1, 'a'); INSERT INTO NOTATKA VALUES (1, 'a');"
                      "INSERT INTO NOTATKA VALUES (2, 'b');"_s);
    Dataset n;
    n.setTableName(u"NOTATKA"_s);
    n.open(*db);
    n.first();
    n.deleteRecord(); // one of the two equal rows
    n.last();
    n.edit();
    n.setValue(u"TRESC"_s, u"c"_s);
    n.post();
    n.applyUpdates();
    // One 'a' is left of two. A delete that hit every matching row would leave none.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM NOTATKA WHERE TRESC = 'a'"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM NOTATKA WHERE TRESC = 'c'"_s), 1);
}

} // namespace
} // namespace kelm::test
