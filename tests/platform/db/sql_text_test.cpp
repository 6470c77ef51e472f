// Parameter and script parsing on its own (the database tests cover the rest).

#include "platform/db/sql_text.h"
#include "support/printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::db::detail;

TEST(SqlText, NamedParametersBecomePositional) {
    // Names are listed once per question mark in the order of the text, so :X and :x give two
    // entries and are not merged here. In CREATE TRIGGER and EXECUTE BLOCK a colon marks a PSQL
    // variable, so the text stays as it is, even after a leading comment or in lower case.
    struct Case {
        QString in, out;
        QStringList names;
    } cases[] = {
        {u"SELECT * FROM T WHERE A = :A AND B = :b_2"_s, u"SELECT * FROM T WHERE A = ? AND B = ?"_s, {u"A"_s, u"b_2"_s}},
        {u"UPDATE T SET X = :X WHERE X <> :x"_s, u"UPDATE T SET X = ? WHERE X <> ?"_s, {u"X"_s, u"x"_s}},
        {u"SELECT 'a:b', \"c:d\" FROM T -- :e\nWHERE 1=1 /* :f */"_s,
         u"SELECT 'a:b', \"c:d\" FROM T -- :e\nWHERE 1=1 /* :f */"_s, {}},
        {u"SELECT 'it''s :x' FROM T WHERE Y = :Y"_s, u"SELECT 'it''s :x' FROM T WHERE Y = ?"_s, {u"Y"_s}},
        {u"SELECT CAST('12:30' AS TIME) FROM T"_s, u"SELECT CAST('12:30' AS TIME) FROM T"_s, {}},
        {u"/* c */ create trigger T1 for T before insert as begin new.id = :x; end"_s,
         u"/* c */ create trigger T1 for T before insert as begin new.id = :x; end"_s, {}},
        {u"EXECUTE BLOCK AS DECLARE v INT; BEGIN v = :v; END"_s,
         u"EXECUTE BLOCK AS DECLARE v INT; BEGIN v = :v; END"_s, {}},
    };
    for (const Case& c : cases) {
        const NamedSql parsed = parseNamedParameters(c.in);
        EXPECT_EQ(parsed.sql, c.out);
        EXPECT_EQ(parsed.parameters, c.names) << c.in.toStdString();
    }
}

TEST(SqlText, ScriptSplitsOnTheCurrentTerminator) {
    const QStringList statements = splitScript(uR"(
-- leading comment;
CREATE TABLE A (S VARCHAR(10) DEFAULT ';');
/* only a comment; */
SET TERM !! ;
CREATE PROCEDURE P AS BEGIN EXIT; END!!
SET TERM ; !!
INSERT INTO A VALUES ('x;y');
SELECT 1 FROM RDB$DATABASE)"_s);
    // The table, the procedure, the insert and the final SELECT, which counts although no
    // terminator follows it. SET TERM lines are used up by the splitter, and a piece that is only
    // a comment is dropped.
    ASSERT_EQ(statements.size(), 4);
    EXPECT_TRUE(statements[0].endsWith(u"DEFAULT ';')"_s));
    EXPECT_EQ(statements[1], u"CREATE PROCEDURE P AS BEGIN EXIT; END"_s);
    EXPECT_EQ(statements[2], u"INSERT INTO A VALUES ('x;y')"_s);
    EXPECT_EQ(statements[3], u"SELECT 1 FROM RDB$DATABASE"_s);
    // These are not meant for the engine as statements. The first word does not decide it: SET
    // GENERATOR and SET STATISTICS also begin with SET, yet they must be sent.
    EXPECT_TRUE(isClientOnlyCommand(u"SET SQL DIALECT 3"_s));
    EXPECT_TRUE(isClientOnlyCommand(u"commit work"_s));
    EXPECT_FALSE(isClientOnlyCommand(u"SET GENERATOR G TO 5"_s));
    EXPECT_FALSE(isClientOnlyCommand(u"SET STATISTICS INDEX I"_s));
}
