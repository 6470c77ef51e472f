// The rows of a detail band for all its masters at once: one statement per combination of the
// other parameters, each master served its own rows in the statement's order.

#include "core/report_data.h"
#include "platform/db/db_error.h"
#include "platform/db/schema_cache.h"
#include "platform/db/transaction.h"
#include "support/printers.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kelm::test {
namespace {

// For OCENA 30 master 10 has Hałas inserted before Benzen, so a list that starts with Benzen shows
// that the ORDER BY of the statement holds within one master.
const QString kPomiary = uR"(
CREATE TABLE POMIAR (ID INTEGER NOT NULL PRIMARY KEY, IDSTAN INTEGER, NAZWA VARCHAR(20), OCENA INTEGER);
INSERT INTO POMIAR VALUES (1, 10, 'Hałas', 30);
INSERT INTO POMIAR VALUES (2, 20, 'Pyły', 30);
INSERT INTO POMIAR VALUES (3, 10, 'Drgania', 20);
INSERT INTO POMIAR VALUES (4, 10, 'Benzen', 30);
INSERT INTO POMIAR VALUES (5, 20, 'Hałas', 20);
)"_s;

// The key is set before first(), because first() positions on the rows of the current key. The
// lower-case nazwa still finds the column NAZWA, so field names are matched without regard to
// case.
QStringList names(core::GroupedQuerySource& s, qint64 key) {
    s.setKey(key);
    QStringList l;
    for (s.first(); !s.eof(); s.next())
        l << s.value(u"nazwa"_s).toString();
    return l;
}

TEST(GroupedQuerySource, ServesEachMasterItsRowsFromOneStatementPerParameterSet) {
    auto db = db::Database::open(copyOfSchemaDatabase(kPomiary, u"grouped-query-source"_s), u"dorw"_s);
    db::Transaction tr(*db);
    core::GroupedQuerySource s(tr, u"SELECT IDSTAN, NAZWA FROM POMIAR WHERE OCENA = :ocena ORDER BY NAZWA"_s,
                               u"IdStan"_s);
    s.setParams({{u"ocena"_s, 30}});
    EXPECT_EQ(names(s, 10), (QStringList{u"Benzen"_s, u"Hałas"_s}));
    EXPECT_EQ(names(s, 20), QStringList{u"Pyły"_s});
    EXPECT_TRUE(names(s, 30).isEmpty()) << "a master without rows";
    EXPECT_FALSE(s.value(u"NAZWA"_s).isValid()) << "no row at the end";
    // Three masters were asked for, one of them without rows, and the statement still ran once.
    EXPECT_EQ(s.runs(), 1);

    s.setParams({{u"ocena"_s, 20}});
    EXPECT_EQ(names(s, 10), QStringList{u"Drgania"_s});
    s.setParams({{u"ocena"_s, 30}});
    EXPECT_EQ(names(s, 20), QStringList{u"Pyły"_s});
    EXPECT_EQ(s.runs(), 2) << "a parameter set already read is not read again";

    // The constructor accepts this statement; the error is expected from first(), as the result
    // has no IDSTAN column to group the rows by.
    core::GroupedQuerySource bez(tr, u"SELECT NAZWA FROM POMIAR"_s, u"IDSTAN"_s);
    EXPECT_THROW(bez.first(), db::DbError) << "the key column must be selected";
}

} // namespace
} // namespace kelm::test
