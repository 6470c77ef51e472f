// Scripts: terminators, PSQL bodies, comments, and the statement named on failure.

#include "db_test_util.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "support/printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::db;
using kelm::test::freshDatabase;

TEST(Script, SetTermTriggerBodiesCommentsAndLiterals) {
    // Semicolons occur here in comments, literals and PSQL bodies, and none of them may end a
    // statement. A wrong split would break the script or change the rows checked below.
    auto f = freshDatabase(uR"(
/* Areas; a comment with ; and 'quote */
SET SQL DIALECT 3;
CREATE TABLE OLog (ID INTEGER NOT NULL PRIMARY KEY, OPIS VARCHAR(100), ZMIANY INTEGER DEFAULT 0);
CREATE GENERATOR GenOLog; -- trailing comment; with a semicolon
COMMIT;

SET TERM ^ ;
CREATE TRIGGER OLog_BI FOR OLog ACTIVE BEFORE INSERT AS
  DECLARE VARIABLE x INTEGER;
BEGIN
  x = 1; -- a ; inside the body
  IF (NEW.ID IS NULL OR NEW.ID = 0) THEN NEW.ID = GEN_ID(GenOLog, :x);
  NEW.OPIS = COALESCE(NEW.OPIS, 'brak; opisu');
END^
CREATE PROCEDURE Dodaj (Opis VARCHAR(100)) RETURNS (NoweId INTEGER) AS
BEGIN
  INSERT INTO OLog (ID, OPIS) VALUES (0, :Opis) RETURNING ID INTO :NoweId;
  SUSPEND;
END^
SET TERM ; ^

INSERT INTO OLog (ID, OPIS) VALUES (0, 'Zażółć; gęślą ''jaźń''');
INSERT INTO OLog (ID) VALUES (NULL);
)"_s);
    Transaction tr(*f.db);
    Query q(tr, u"SELECT ID, OPIS FROM OLog ORDER BY ID"_s);
    q.exec();
    ASSERT_TRUE(q.next());
    // The inserts give 0 and NULL as ids, so the trigger numbers them 1 and 2 from the new
    // generator.
    EXPECT_EQ(q.value(0).toInt(), 1);
    EXPECT_EQ(q.value(1).toString(), u"Zażółć; gęślą 'jaźń'"_s);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 2);
    // The second insert gives no OPIS, so the trigger's own text is stored, with its semicolon
    // intact.
    EXPECT_EQ(q.value(1).toString(), u"brak; opisu"_s);
    EXPECT_FALSE(q.next());

    Query proc(tr, u"SELECT NoweId FROM Dodaj(:Opis)"_s);
    proc.bind(u"Opis"_s, u"z procedury"_s).exec();
    ASSERT_TRUE(proc.next());
    // Selecting from the procedure runs its insert, which takes the generator's third value.
    EXPECT_EQ(proc.value(u"NOWEID"_s).toInt(), 3);
}

TEST(Script, FailingStatementIsNamedAndEarlierStatementsStay) {
    auto f = freshDatabase();
    try {
        f.db->executeScript(u"CREATE TABLE A1 (ID INTEGER);\nINSERT INTO A1 VALUES (1);\n"
                            u"INSERT INTO NoSuchTable VALUES (2);\nINSERT INTO A1 VALUES (3);"_s);
        FAIL() << "script with an unknown table succeeded";
    } catch (const DbError& e) {
        EXPECT_EQ(e.sqlCode(), -204);
        EXPECT_TRUE(e.message().contains(u"INSERT INTO NoSuchTable VALUES (2)"_s)) << e.what();
    }
    // The first insert stays although a later statement failed, and the last one was never run: a
    // full undo would leave no table to count, and carrying on past the error would give 2.
    EXPECT_EQ(f.db->scalar(u"SELECT COUNT(*) FROM A1"_s).toInt(), 1);
}
