// The main data module: "KARTY", the session-factor table, detail-row deletion, the busy flag
// and the save helper.

#include "core/main_data.h"

#include "platform/db/dataset.h"
#include "platform/db/schema_cache.h"
#include "support/printers.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using kelm::core::TMainData;
using kelm::db::Dataset;

namespace kelm::test {
namespace {

// Session 100 owns main rows 11 (factor 5) and 12 (factor 7), session 200 owns row 21 (factor 5).
// Their detail rows number two, one and one, so PKARTAP starts with four rows, and the expected
// counts below rest on these numbers. The generator starts at 1000 and the trigger replaces a null
// or zero ID, so the first generated key is 1001. SET TERM is needed because the trigger body
// itself contains semicolons.
const char* const kSchema = R"(
CREATE TABLE DCZYNN (ID INTEGER NOT NULL PRIMARY KEY, NAZWA VARCHAR(255), KOD VARCHAR(20),
  NAZWAKLASY VARCHAR(24), IDGRUPY INTEGER, GRUPADOSTEP VARCHAR(10));
CREATE TABLE PCZYNSES (ID INTEGER NOT NULL PRIMARY KEY, IDSESJAPOM INTEGER NOT NULL, IDCZYNN INTEGER NOT NULL,
  IDPRACOW INTEGER DEFAULT -1, DATAPOM TIMESTAMP, ROK INTEGER, CZASEKSP DOUBLE PRECISION,
  MIEJSCEPOM VARCHAR(180), ZRODLOZAGR VARCHAR(160), APARATURA VARCHAR(100), OPISPRACY VARCHAR(200),
  KTOWYKONAL VARCHAR(50), WYPADKI VARCHAR(250), CHORZAWOD INTEGER DEFAULT 0, INNENAST VARCHAR(250),
  TERMNASTBAD TIMESTAMP, OCENAKONC INTEGER DEFAULT -1, OCENAKOMP INTEGER DEFAULT -1, OCENAM INTEGER DEFAULT -1,
  OCENAK INTEGER DEFAULT -1, OCENAKC INTEGER DEFAULT -1, OCENAML INTEGER DEFAULT -1, MIERZONY SMALLINT DEFAULT 1,
  STATUS SMALLINT DEFAULT 0, NRKARTYPOM INTEGER DEFAULT 0);
CREATE GENERATOR GENPCZYNSES;
SET GENERATOR GENPCZYNSES TO 1000;
SET TERM ^ ;
CREATE TRIGGER PCZYNSES_BI FOR PCZYNSES BEFORE INSERT AS
BEGIN
  IF (NEW.ID IS NULL OR NEW.ID = 0) THEN NEW.ID = GEN_ID(GENPCZYNSES, 1);
END^
SET TERM ; ^
CREATE TABLE PKARTA (ID INTEGER NOT NULL PRIMARY KEY, IDSESJAPOM INTEGER, IDCZYNN INTEGER, WYNIK DOUBLE PRECISION);
CREATE TABLE PKARTAP (ID INTEGER NOT NULL, NR INTEGER NOT NULL, WARTOSC DOUBLE PRECISION, PRIMARY KEY (ID, NR));
INSERT INTO DCZYNN VALUES (5, 'Hałas', '1.1', 'THalasCzynnik', 3, 'PHALAS');
INSERT INTO DCZYNN VALUES (7, 'Pyły', '2.1', 'TPylCzynnik', 4, 'PPYLY');
INSERT INTO PCZYNSES (ID, IDSESJAPOM, IDCZYNN, STATUS) VALUES (11, 100, 5, 1);
INSERT INTO PCZYNSES (ID, IDSESJAPOM, IDCZYNN, STATUS) VALUES (12, 100, 7, 3);
INSERT INTO PKARTA VALUES (11, 100, 5, 0);
INSERT INTO PKARTA VALUES (12, 100, 7, 0);
INSERT INTO PKARTA VALUES (21, 200, 5, 0);
INSERT INTO PKARTAP VALUES (11, 1, 80);
INSERT INTO PKARTAP VALUES (11, 2, 82);
INSERT INTO PKARTAP VALUES (12, 1, 1.5);
INSERT INTO PKARTAP VALUES (21, 1, 90);
)";

class MainDataTest : public ::testing::Test {
protected:
    // Each test works on its own database file, named after the test. Names of parameterized tests
    // contain a slash, as in "DeletesTheDetailRows.../OtherFactorIgnored", which would act as a
    // directory separator in the file name and is therefore replaced by an underscore.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path = copyOfSchemaDatabase(QString::fromUtf8(kSchema),
                                    u"MainData_"_s + QString::fromLatin1(info->name()).replace(u'/', u'_'));
        md = std::make_unique<TMainData>(path, u"dorw"_s);
    }
    // Opens the database by itself for each query instead of asking md, so a test compares with
    // what is stored and not with rows that md's datasets still hold in memory.
    int count(const QString& sql) const { return db::Database::open(path, u"dorw"_s)->scalar(sql).toInt(); }

    QString path;
    std::unique_ptr<TMainData> md;
};

// The detail rows left per main row after UsunPodrzWiersze(PKARTA, PKARTAP, session, factor).
struct DeleteCase {
    const char* name;
    int session;
    int factor;
    // Expected PKARTAP counts for ID 11, 12 and 21; before the call they are 2, 1 and 1.
    int left11, left12, left21;
};

void PrintTo(const DeleteCase& c, std::ostream* os) {
    *os << c.name;
}

// SetUp runs again for each case, so every case deletes from a full set of rows and the order of
// the cases does not matter.
class UsunPodrzWiersze : public MainDataTest, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(UsunPodrzWiersze, DeletesTheDetailRowsOfTheSessionsMatchingMainRows) {
    const DeleteCase& c = GetParam();
    md->UsunPodrzWiersze(u"PKARTA"_s, u"PKARTAP"_s, c.session, c.factor);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PKARTAP WHERE ID = 11"_s), c.left11);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PKARTAP WHERE ID = 12"_s), c.left12);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PKARTAP WHERE ID = 21"_s), c.left21);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PKARTA"_s), 3); // the main rows stay
    // Tbl and PTbl belong to the module and are used for other tables as well, so the call must
    // not leave them open.
    EXPECT_FALSE(md->Tbl.isOpen() || md->PTbl.isOpen());
}

// Example: session 100 with factor 7 matches main row 12 only, so its single detail row goes and
// 2, 0, 1 remain. Session 200 is untouched in every case. The case name becomes part of the test
// name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, UsunPodrzWiersze,
                         ::testing::Values(
                             // the main row with IDCZYNN 5 is not one of factor 7's
                             DeleteCase{"OtherFactorIgnored", 100, 7, 2, 0, 1},
                             // factor 0: every main row of the session
                             DeleteCase{"AllFactorsOfTheSession", 100, 0, 0, 0, 1},
                             DeleteCase{"FactorOfTheSession", 100, 5, 0, 1, 1},
                             DeleteCase{"SessionWithoutRows", 300, 0, 2, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainDataTest, UnsafeTableNameIsRefused) {
    // The table name ends up in SQL text and cannot be bound as a parameter. It has to be refused
    // before any deletion, which the unchanged total of four detail rows confirms.
    EXPECT_THROW(md->UsunPodrzWiersze(u"PKARTA WHERE 1=1; --"_s, u"PKARTAP"_s, 100, 0), db::DatasetError);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PKARTAP"_s), 4);
}

TEST_F(MainDataTest, SessionFactorRowIsSavedThroughKartyAndNewRowsGetTheirIdFromTheDatabase) {
    Dataset& t = md->PCzynSesTbl;
    t.open(md->Karty());
    md->PNazwCzynTbl.open(md->Karty());
    // Moving to row 12, whose IDCZYNN is 7, also moves the name table to "Pyły": it follows the
    // current row of the session-factor table.
    ASSERT_TRUE(t.locate(u"ID"_s, 12));
    EXPECT_EQ(md->PNazwCzynTbl.fieldByName(u"NAZWA"_s).asString(), u"Pyły"_s);
    EXPECT_EQ(t.fieldByName(u"MIEJSCEPOM"_s).size(), 180); // as wide as the column

    t.edit();
    t.fieldByName(u"STATUS"_s).setAsInteger(1);
    t.fieldByName(u"CZASEKSP"_s).setAsFloat(7.5);
    // With false the helper still returns true, but it neither posts nor writes: the row stays in
    // edit mode and the stored STATUS stays 3.
    EXPECT_TRUE(md->ZatwierdzZmiany(t, false)); // nothing happens
    EXPECT_TRUE(t.isEditing());
    EXPECT_EQ(count(u"SELECT STATUS FROM PCZYNSES WHERE ID = 12"_s), 3);

    EXPECT_TRUE(md->ZatwierdzZmiany(t, true)); // posts and writes
    EXPECT_FALSE(t.isEditing() || t.hasPendingChanges());
    EXPECT_EQ(count(u"SELECT STATUS FROM PCZYNSES WHERE ID = 12"_s), 1);

    t.append();
    EXPECT_EQ(md->PNazwCzynTbl.recordCount(), 0); // follows the row being inserted
    // DajNoweId gives 0 here, a placeholder that makes the trigger draw the real key from the
    // generator.
    t.setValue(u"ID"_s, md->DajNoweId());
    t.setValue(u"IDSESJAPOM"_s, 100);
    t.setValue(u"IDCZYNN"_s, 5);
    // The name table follows the factor as soon as the field is set, before the new row is posted.
    EXPECT_EQ(md->PNazwCzynTbl.fieldByName(u"KOD"_s).asString(), u"1.1"_s);
    t.post();
    // a second row of the same session and factor breaks no rule of this test schema, so
    // the id is the check here
    md->ZatwierdzZmiany(t, true);
    // The dataset held 0 until the save; afterwards it shows the key made by the trigger, 1000 +
    // 1.
    EXPECT_EQ(t.fieldByName(u"ID"_s).asInteger(), 1001);
    EXPECT_EQ(t.fieldByName(u"OCENAKONC"_s).asInteger(), -1); // the column default came back
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PCZYNSES"_s), 3);
}

TEST_F(MainDataTest, UsunWszystkieSetsTheBusyFlagAndRestoresItAlsoOnError) {
    Dataset& p = md->PTbl;
    p.setTableName(u"PKARTAP"_s);
    // The order fixes where the hook below throws: 11/1, 11/2, 12/1, 21/1.
    p.setOrderBy(u"ID, NR"_s);
    p.open(md->Karty());
    std::vector<bool> busySeen;
    // The hook looks at the state in the middle of the deletion and refuses card 12, the third
    // row. It therefore runs three times while only two rows are deleted.
    p.beforeDelete = [&](Dataset& ds) {
        busySeen.push_back(md->Zajety());
        EXPECT_TRUE(ds.controlsDisabled());
        if (ds.fieldByName(u"ID"_s).asInteger() == 12) throw db::DatasetError(u"nie wolno"_s);
    };
    EXPECT_THROW(md->UsunWszystkie(p), db::DatasetError);
    EXPECT_EQ(busySeen, (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(md->Zajety());
    EXPECT_FALSE(p.controlsDisabled());
    EXPECT_EQ(p.recordCount(), 2); // the rows of card 11 are deleted in memory

    // The hook would refuse card 12 again, so it is removed before the second run.
    p.beforeDelete = nullptr;
    md->UsunWszystkie(p);
    EXPECT_TRUE(p.isEmpty());
    EXPECT_FALSE(md->Zajety());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PKARTAP"_s), 4); // cached until applied
    EXPECT_TRUE(md->ZatwierdzZmiany(p, true));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PKARTAP"_s), 0);
}

TEST_F(MainDataTest, TheModuleIsInstalledOnce) {
    EXPECT_FALSE(core::hasMainData());
    EXPECT_THROW(core::MainData(), std::logic_error);
    // The module takes over ownership and the fixture's md is empty from here on. Installing
    // nullptr at the end removes the global instance, so that later tests start without one.
    core::setMainData(std::move(md));
    EXPECT_TRUE(core::hasMainData());
    EXPECT_EQ(core::MainData().DajNoweId(), 0);
    core::setMainData(nullptr);
    EXPECT_FALSE(core::hasMainData());
}

} // namespace
} // namespace kelm::test
