// Values through bound parameters and back, ids from generators, re-executed statements.

#include "db_test_util.h"
#include "platform/db/id_blocks.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace kelm::db;
using kelm::test::freshDatabase;

namespace {

// Every column but ID may be NULL, so the same table serves the full row and the row of NULLs.
const QString kAllTypes = uR"(
CREATE TABLE T (
  ID INTEGER NOT NULL PRIMARY KEY,
  S SMALLINT, I INTEGER, B BIGINT, N NUMERIC(15,2), F FLOAT, D DOUBLE PRECISION,
  DT DATE, TS TIMESTAMP, TM TIME,
  V VARCHAR(100), C CHAR(15), MEMO BLOB SUB_TYPE TEXT, BIN BLOB SUB_TYPE BINARY, FLAG BOOLEAN);
)"_s;

const QString kInsertAll =
    u"INSERT INTO T (ID, S, I, B, N, F, D, DT, TS, TM, V, C, MEMO, BIN, FLAG) "
    u"VALUES (:Id, :S, :I, :B, :N, :F, :D, :Dt, :Ts, :Tm, :V, :C, :Memo, :Bin, :Flag)"_s;

} // namespace

// Row 1 carries a value of every type and row 2 carries NULLs. Both are written by one prepared
// statement and read back by another, first as QVariant with the expected type and then through
// the direct reads.
TEST(Query, ValuesRoundTripWithTheirTypes) {
    auto f = freshDatabase(kAllTypes);
    const QDateTime ts(QDate(2024, 2, 29), QTime(23, 59, 58, 123));
    // The explicit length is needed because the data begins with a zero byte, which would
    // otherwise end the string at once.
    const QByteArray binary("\x00\x01\xFFzx", 5);
    // The piece has 19 characters, 9 of them two bytes long in UTF-8, so 3000 repeats make 57,000
    // characters and 84,000 bytes.
    const QString longText = u"Zażółć gęślą jaźń; "_s.repeated(3000); // > 32 KB: several blob segments
    {
        Transaction tr(*f.db);
        Query q(tr, kInsertAll);
        q.bind({{u"Id"_s, 1}, {u"S"_s, 7}, {u"I"_s, -123456}, {u"B"_s, qint64(9000000000LL)},
                {u"N"_s, 1234.56}, {u"F"_s, 0.1f}, {u"D"_s, 2.718281828459045}, {u"Dt"_s, QDate(1899, 12, 30)},
                {u"Ts"_s, ts}, {u"Tm"_s, QTime(7, 5, 3)}, {u"V"_s, u"Zażółć gęślą jaźń"_s}, {u"C"_s, u"O'Brien"_s},
                {u"Memo"_s, longText}, {u"Bin"_s, binary}, {u"Flag"_s, true}});
        q.exec();
        EXPECT_EQ(q.rowsAffected(), 1);
        // Bound values stay from one execution to the next, so each of the others has to be
        // replaced for the second row; an empty QVariant binds NULL.
        q.bind(u"Id"_s, 2);
        for (const QString& name : {u"S"_s, u"I"_s, u"B"_s, u"N"_s, u"F"_s, u"D"_s, u"Dt"_s, u"Ts"_s, u"Tm"_s,
                                    u"V"_s, u"C"_s, u"Memo"_s, u"Bin"_s, u"Flag"_s})
            q.bind(name, QVariant());
        q.exec();
        tr.commit();
    }

    Transaction tr(*f.db);
    Query q(tr, u"SELECT * FROM T WHERE ID = :id ORDER BY ID"_s);
    // The statement spells the parameter :id; parameter names, like the column names read below,
    // match without regard to case.
    q.bind(u"ID"_s, 1).exec();
    ASSERT_TRUE(q.next());
    // A SMALLINT is widened to int, while a BIGINT keeps 64 bits and a NUMERIC(15,2) arrives as a
    // double.
    EXPECT_EQ(q.value(u"s"_s).typeId(), QMetaType::Int);
    EXPECT_EQ(q.value(u"S"_s).toInt(), 7);
    EXPECT_EQ(q.value(u"I"_s), QVariant(-123456));
    EXPECT_EQ(q.value(u"B"_s).typeId(), QMetaType::LongLong);
    EXPECT_EQ(q.value(u"B"_s).toLongLong(), 9000000000LL);
    EXPECT_EQ(q.value(u"N"_s).typeId(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(q.value(u"N"_s).toDouble(), 1234.56);
    EXPECT_EQ(q.value(u"F"_s).typeId(), QMetaType::Float);
    EXPECT_EQ(q.value(u"F"_s).toFloat(), 0.1f); // single precision kept exactly
    EXPECT_EQ(q.value(u"D"_s).toDouble(), 2.718281828459045);
    EXPECT_EQ(q.value(u"DT"_s), QVariant(QDate(1899, 12, 30)));
    EXPECT_EQ(q.value(u"TS"_s).toDateTime(), ts);
    EXPECT_EQ(q.value(u"TM"_s), QVariant(QTime(7, 5, 3)));
    EXPECT_EQ(q.value(u"V"_s).toString(), u"Zażółć gęślą jaźń"_s);
    EXPECT_EQ(q.value(u"C"_s).toString(), u"O'Brien        "_s); // CHAR(15) keeps its blanks
    EXPECT_EQ(q.value(u"MEMO"_s).typeId(), QMetaType::QString);
    EXPECT_EQ(q.value(u"MEMO"_s).toString(), longText);
    EXPECT_EQ(q.value(u"BIN"_s).toByteArray(), binary);
    EXPECT_EQ(q.value(u"FLAG"_s), QVariant(true));
    // The reads without a QVariant give what the value converts to, for every type.
    auto sameAsValue = [&q](const char* row) {
        // On the row of NULLs a null QVariant converts to an empty text, 0 and an invalid date,
        // and the direct reads must give the same. Since a stored 0 looks no different there,
        // isNull is compared as well.
        for (int i = 0; i < q.columnCount(); ++i) {
            const QVariant v = q.value(i);
            const std::string what = q.columnName(i).toStdString() + " of " + row;
            EXPECT_EQ(q.text(i), v.toString()) << what;
            EXPECT_EQ(q.integer(i), v.toInt()) << what;
            EXPECT_EQ(q.date(i), v.toDate()) << what;
            EXPECT_EQ(q.isNull(i), v.isNull()) << what;
            // A VARCHAR's bytes as held; a column of any other type is refused, not misread.
            if (q.columnName(i) == u"V"_s)
                EXPECT_EQ(QString::fromUtf8(q.utf8(i)), v.toString()) << what;
            else
                EXPECT_THROW(q.utf8(i), DbError) << what;
        }
    };
    sameAsValue("the full row");
    EXPECT_FALSE(q.next());

    // The statement was read to its end above; binding and executing it again starts a new result
    // without preparing it anew.
    q.bind(u"Id"_s, 2).exec();
    ASSERT_TRUE(q.next());
    // Starts at 1 because column 0 is the ID, which is not NULL.
    for (int i = 1; i < q.columnCount(); ++i) EXPECT_TRUE(q.value(i).isNull()) << q.columnName(i).toStdString();
    sameAsValue("the row of NULLs");

    // The apostrophe and Polish letters also work as bound search values.
    Query byText(tr, u"SELECT ID FROM T WHERE V = :v AND C = :c"_s);
    // The bound "O'Brien" has 7 characters and the CHAR(15) column holds it with 8 blanks after
    // it; SQL comparison ignores that padding, so the row is found.
    byText.bind({{u"v"_s, u"Zażółć gęślą jaźń"_s}, {u"c"_s, u"O'Brien"_s}}).exec();
    ASSERT_TRUE(byText.next());
    EXPECT_EQ(byText.value(0).toInt(), 1);
}

TEST(Query, NamedParametersIgnoreLiteralsAndCommentsAndMayRepeat) {
    auto f = freshDatabase(u"CREATE TABLE P (ID INTEGER, A VARCHAR(20), B VARCHAR(20));"
                           u"INSERT INTO P VALUES (1, 'x:y', 'a'); INSERT INTO P VALUES (2, 'b', 'b');"_s);
    Transaction tr(*f.db);
    // Colons stand here in a string literal, a quoted column name, a line comment and a block
    // comment, and none of these may be taken for a parameter. The line break ends the first
    // comment, so the WHERE clause is live.
    Query q(tr, u"SELECT ID, 'lit :NotAParam' AS \"Odd:Name\" FROM P -- :alsoNot\n"
                u"WHERE /* :nor */ (A = :Val OR B = :val) AND A <> 'z:z' ORDER BY ID"_s);
    // :Val and :val are one parameter, listed once under its first spelling, and a single bind
    // fills both places.
    EXPECT_EQ(q.parameterNames(), QStringList{u"Val"_s});
    // With "b" row 2 matches through A and B alike, while row 1 holds 'x:y' and 'a' and stays out.
    q.bind(u"VAL"_s, u"b"_s).exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(u"id"_s).toInt(), 2);
    EXPECT_EQ(q.value(u"Odd:Name"_s).toString(), u"lit :NotAParam"_s);
    EXPECT_FALSE(q.next());

    // A bound value is not searched for parameters, so its colon does no harm; row 1 matches
    // through A.
    q.bind(u"val"_s, u"x:y"_s).exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
}

TEST(Query, MisuseIsReportedNotIgnored) {
    auto f = freshDatabase(u"CREATE TABLE P (ID INTEGER);"_s);
    Transaction tr(*f.db);
    Query q(tr, u"SELECT ID FROM P WHERE ID = :Id OR ID = :Other"_s);
    // An unknown name is refused at the bind itself, whereas a forgotten parameter can be noticed
    // only when the statement is executed.
    EXPECT_THROW(q.bind(u"Missing"_s, 1), DbError);
    q.bind(u"Id"_s, 1);
    EXPECT_THROW(q.exec(), DbError); // :Other never bound
    // An explicit NULL counts as bound, unlike a parameter left out, so this execution goes
    // through and finds no row in the empty table.
    q.bind(u"Other"_s, QVariant()).exec();
    EXPECT_FALSE(q.next());
    EXPECT_THROW(q.value(0), DbError); // no current row
    EXPECT_THROW(q.text(0), DbError);
    EXPECT_THROW(q.integer(0), DbError);
    EXPECT_THROW(q.isNull(0), DbError);
    EXPECT_THROW(q.utf8(0), DbError);
    EXPECT_THROW(q.value(u"NoSuchColumn"_s), DbError);
    try {
        // The statement is prepared in the constructor, so the error comes before any exec(). The
        // engine names the column in upper case because an unquoted identifier is folded.
        Query bad(tr, u"SELECT NoSuchColumn FROM P"_s);
        FAIL() << "prepared a query with an unknown column";
    } catch (const DbError& e) {
        EXPECT_EQ(e.sqlCode(), -206);
        EXPECT_TRUE(e.engineText().contains(u"NOSUCHCOLUMN"_s)) << e.what();
    }
}

TEST(Query, GeneratorTriggerGivesIdsReadBackWithReturning) {
    auto f = freshDatabase(uR"(
CREATE GENERATOR GenPCzynSes;
CREATE TABLE PCzynSes (ID INTEGER NOT NULL PRIMARY KEY, IDSESJAPOM INTEGER, MIEJSCEPOM VARCHAR(100));
SET TERM ^ ;
CREATE TRIGGER PCzynSes_BI FOR PCzynSes ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL OR NEW.ID = 0) THEN NEW.ID = GEN_ID(GenPCzynSes, 1);
END^
SET TERM ; ^
)"_s);
    Transaction tr(*f.db);
    Query ins(tr, u"INSERT INTO PCzynSes (ID, IDSESJAPOM, MIEJSCEPOM) VALUES (:Id, :Ses, :Miejsce) RETURNING ID"_s);
    QList<int> ids;
    // 0 and NULL both ask the trigger for a generated id. NULL passes despite the NOT NULL column
    // because the trigger fills the id in before the row is checked.
    for (const QVariant& given : {QVariant(0), QVariant(), QVariant(0)}) {
        ins.bind({{u"Id"_s, given}, {u"Ses"_s, 7}, {u"Miejsce"_s, u"Hala nr 1"_s}}).exec();
        EXPECT_EQ(ins.rowsAffected(), 1);
        ids.append(ins.value(u"ID"_s).toInt()); // no next() needed
    }
    EXPECT_GT(ids[0], 0);
    // Nothing else draws from the generator in this fresh database, so the ids follow one another
    // without a gap.
    EXPECT_EQ(ids[1], ids[0] + 1);
    EXPECT_EQ(ids[2], ids[1] + 1);
    // The scalar calls below are not given this transaction, so the rows are committed before they
    // look for them.
    tr.commit();
    for (int id : ids)
        EXPECT_EQ(f.db->scalar(u"SELECT MIEJSCEPOM FROM PCzynSes WHERE ID = :Id"_s, {{u"Id"_s, id}}),
                  QVariant(u"Hala nr 1"_s));
    EXPECT_EQ(f.db->scalar(u"SELECT COUNT(*) FROM PCzynSes"_s).toInt(), 3);
    // A query that finds no row gives a null value instead of an error.
    EXPECT_TRUE(f.db->scalar(u"SELECT ID FROM PCzynSes WHERE ID < 0"_s).isNull());
}

TEST(Query, ContextVariableIsSeenByTheSameAttachment) {
    auto f = freshDatabase();
    Transaction tr(*f.db);
    // The number 1 comes back as the text "1", since context variables hold strings; setting a
    // null value below makes the variable read as NULL again.
    f.db->setContext(u"KELM_BEZ_TRIGGERA"_s, 1, tr);
    Query q(tr, u"SELECT RDB$GET_CONTEXT('USER_SESSION', 'KELM_BEZ_TRIGGERA') FROM RDB$DATABASE"_s);
    q.exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), u"1"_s);
    f.db->setContext(u"KELM_BEZ_TRIGGERA"_s, QVariant(), tr);
    q.exec();
    ASSERT_TRUE(q.next());
    EXPECT_TRUE(q.value(0).isNull());
}

// A statement that fails while it is prepared must not stay behind on the attachment: a
// program connection lives for the whole run, and repeated failures would pile up.
TEST(Query, FailedPreparesLeaveNoStatementBehind) {
    auto f = freshDatabase(u"CREATE TABLE T (ID INTEGER);"_s);
    auto statements = [&] {
        return f.db
            ->scalar(u"SELECT COUNT(*) FROM MON$STATEMENTS WHERE MON$ATTACHMENT_ID = CURRENT_CONNECTION"_s)
            .toInt();
    };
    const QString failing[] = {
        u"SELEC ID FROM T"_s,               // syntax
        u"SELECT ID FROM NIE_MA_TABELI"_s,  // unknown table
        u"SELECT ID FROM T WHERE ID = ?"_s, // prepared by the engine, refused by us afterwards
    };
    // Taken before the loop and compared at the end, so whatever the counting query adds to its
    // own result is the same on both sides.
    const int before = statements();
    Transaction tr(*f.db);
    {
        // Stays prepared during all 3000 failures (1000 rounds of 3 statements), so the expected
        // count is 1: the failures must neither add to it nor release this one.
        Query kept(tr, u"SELECT ID FROM T"_s);
        for (int i = 0; i < 1000; ++i)
            for (const QString& sql : failing)
                EXPECT_THROW(Query(tr, sql), DbError) << sql.toStdString();
        EXPECT_EQ(f.db->statementCount(), 1) << "the client handles of the failed ones are freed too";
    }
    // The surviving query has gone out of scope, so no client handle is left.
    EXPECT_EQ(f.db->statementCount(), 0);
    EXPECT_EQ(statements(), before);
    tr.commit();
}

// Id lists written a block of rows at a time: every id as given (0, -1 and repeats included),
// each with its position, across block edges.
TEST(Query, IdListsAreWrittenWholeInBlocks) {
    auto f = freshDatabase(u"CREATE GLOBAL TEMPORARY TABLE TID (Id INTEGER NOT NULL, Poz INTEGER NOT NULL) "
                           u"ON COMMIT PRESERVE ROWS; "
                           u"CREATE GLOBAL TEMPORARY TABLE TIDS (IdPom INTEGER NOT NULL) ON COMMIT PRESERVE ROWS;"_s);
    auto list = [](int n) {
        QList<int> ids;
        // For example, 3 gives -1, 5 gives 0, and both 0 and 50 give 1000. At 38 both conditions
        // hold, and the first one wins with -1.
        for (int i = 0; i < n; ++i)
            ids << (i % 7 == 3 ? -1 : i % 11 == 5 ? 0 : 1000 + i % 50); // repeats, 0 and -1
        return ids;
    };
    // 0 must write nothing, 127 to 129 lie around 128, and 300 is 128 + 128 + 44, a list that ends
    // in a partly filled block of that size.
    for (int n : {0, 1, 127, 128, 129, 300}) {
        const QList<int> ids = list(n);
        Transaction tr(*f.db);
        // The tables keep their rows across a commit, so without these deletes the ids of the
        // previous size would mix with the new ones.
        Query(tr, u"DELETE FROM TID"_s).exec();
        Query(tr, u"DELETE FROM TIDS"_s).exec();
        WstawIdBlokami(tr, u"TID"_s, u"Id"_s, ids, u"Poz"_s);
        WstawIdBlokami(tr, u"TIDS"_s, u"IdPom"_s, ids);
        QList<int> withPositions, alone;
        Query q(tr, u"SELECT Id, Poz FROM TID ORDER BY Poz"_s);
        q.exec();
        int expectedPosition = 0;
        while (q.next()) {
            // Positions must run from 1 without gaps, in the order of the list.
            EXPECT_EQ(q.integer(1), ++expectedPosition) << n;
            withPositions << q.integer(0);
        }
        Query s(tr, u"SELECT IdPom FROM TIDS"_s);
        s.exec();
        while (s.next()) alone << s.integer(0);
        // This table stores no position and the SELECT has no ORDER BY, so rows may come in any
        // order. Sorting both sides still compares how often each id occurs.
        std::sort(alone.begin(), alone.end());
        QList<int> sorted = ids;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(withPositions, ids) << n << " ids with positions";
        EXPECT_EQ(alone, sorted) << n << " ids alone";
        tr.commit();
    }
}
