/*
 * Gives each dataset test its own named database built from one schema script, plus helpers to
 * inspect it. SetUp runs first and fills path and db, which the other methods depend on. Tests
 * change data through db, while scalar and count open a fresh attachment on the same path, so they
 * see committed data only. openCards links a master dataset to two details.
 */
#include "dataset_test_util.h"

#include "schema_cache.h"
#include "support/test_env.h"

using namespace Qt::StringLiterals;

namespace kelm::test {

namespace {
// SET TERM changes the terminator so that semicolons inside a trigger body do not end the
// statement. The generators start at 100 and 500, so the first ids assigned are 101 and 501, clear
// of the seeded 1 to 3 and 10.
const char* const kSchema = R"(
CREATE TABLE KARTA (ID INTEGER NOT NULL PRIMARY KEY, NAZWA VARCHAR(40) NOT NULL, MIERZONY SMALLINT,
  ILOSC FLOAT, DATAPOM TIMESTAMP, UWAGI BLOB SUB_TYPE TEXT);
CREATE GENERATOR GEN_KARTA;
SET GENERATOR GEN_KARTA TO 100;
SET TERM ^ ;
CREATE TRIGGER KARTA_BI FOR KARTA BEFORE INSERT AS
BEGIN
  IF (NEW.ID IS NULL OR NEW.ID = 0) THEN NEW.ID = GEN_ID(GEN_KARTA, 1);
END^
SET TERM ; ^
CREATE TABLE POMIAR (ID INTEGER NOT NULL, NR INTEGER NOT NULL, OPIS VARCHAR(40), WYNIK DOUBLE PRECISION,
  PRIMARY KEY (ID, NR));
CREATE TABLE SKLADNIK (IDS INTEGER NOT NULL PRIMARY KEY, IDKARTY INTEGER NOT NULL, NAZWA VARCHAR(30),
  UDZIAL DOUBLE PRECISION CHECK (UDZIAL >= 0));
CREATE GENERATOR GEN_SKLADNIK;
SET GENERATOR GEN_SKLADNIK TO 500;
SET TERM ^ ;
CREATE TRIGGER SKLADNIK_BI FOR SKLADNIK BEFORE INSERT AS
BEGIN
  IF (NEW.IDS IS NULL OR NEW.IDS = 0) THEN NEW.IDS = GEN_ID(GEN_SKLADNIK, 1);
END^
SET TERM ; ^
INSERT INTO KARTA (ID, NAZWA, MIERZONY, ILOSC) VALUES (1, 'Hałas', 1, 2.5);
INSERT INTO KARTA (ID, NAZWA, MIERZONY, ILOSC) VALUES (2, 'Pyły', 0, 0.5);
INSERT INTO KARTA (ID, NAZWA, MIERZONY, ILOSC) VALUES (3, 'Drgania', NULL, NULL);
INSERT INTO POMIAR VALUES (1, 1, 'stanowisko A', 85.0);
INSERT INTO POMIAR VALUES (1, 2, 'stanowisko B', 87.5);
INSERT INTO POMIAR VALUES (2, 1, 'hala', 3.2);
INSERT INTO SKLADNIK VALUES (10, 1, 'Krzemionka', 5.0);
)";

// Must be called while a test is running, since current_test_info() is null otherwise. Slashes,
// which parameterised test names contain, become underscores.
QString testName() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    QString name = QString::fromLatin1(info->test_suite_name()) + u'_' + QString::fromLatin1(info->name());
    return name.replace(u'/', u'_');
}
} // namespace

void DatasetDb::SetUp() {
    path = copyOfSchemaDatabase(QString::fromUtf8(kSchema), testName());
    db = db::Database::open(path, u"dorw"_s);
}

std::unique_ptr<db::Database> DatasetDb::otherAttachment() const {
    return db::Database::open(path, u"dorw"_s);
}

QVariant DatasetDb::scalar(const QString& sql, const db::Params& params) const {
    auto other = otherAttachment();
    return other->scalar(sql, params);
}

// A NULL result also comes back as 0.
int DatasetDb::count(const QString& sql, const db::Params& params) const {
    return scalar(sql, params).toInt();
}

// Links name the detail's field first and the master's second: IDKARTY follows KARTA.ID. They are
// set before opening, and the master opens first so that the details have a current card. The
// caller must keep karta alive while the details follow it.
void DatasetDb::openCards(db::Dataset& karta, db::Dataset& pomiar, db::Dataset& sklad) const {
    karta.setTableName(u"KARTA"_s);
    karta.setOrderBy(u"ID"_s);
    pomiar.setTableName(u"POMIAR"_s);
    pomiar.setOrderBy(u"ID, NR"_s);
    pomiar.setMaster(&karta, u"ID"_s, u"ID"_s);
    sklad.setTableName(u"SKLADNIK"_s);
    sklad.setOrderBy(u"IDS"_s);
    sklad.setMaster(&karta, u"IDKARTY"_s, u"ID"_s);
    karta.open(*db);
    pomiar.open(*db);
    sklad.open(*db);
}

} // namespace kelm::test
