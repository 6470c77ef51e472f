// The values of the rows a dataset read, of every column type, as the dataset keeps them until
// they are read: the same values (and value types) as read at once, before and after the rows are
// edited, inserted, cancelled and written back.

#include "schema_cache.h"

#include "platform/db/dataset.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "support/printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using kelm::db::Dataset;
using kelm::db::FieldType;

namespace kelm::test {
namespace {

const char* const kValuesSchema = R"(
CREATE TABLE WARTOSCI (ID INTEGER NOT NULL PRIMARY KEY, TEKST VARCHAR(40), ZNAKI CHAR(6), MALA SMALLINT,
  DUZA BIGINT, KWOTA NUMERIC(15,2), DOKL DECIMAL(18,4), MALYUL NUMERIC(4,1), POJ FLOAT, PODW DOUBLE PRECISION,
  DZIEN DATE, CHWILA TIMESTAMP, GODZINA TIME, FLAGA BOOLEAN, UWAGI BLOB SUB_TYPE TEXT, DANE BLOB SUB_TYPE BINARY,
  BAJTY VARCHAR(8) CHARACTER SET OCTETS);
INSERT INTO WARTOSCI (ID) VALUES (1);
INSERT INTO WARTOSCI VALUES (2, '', '', 0, 0, 0, 0, 0, 0, 0, '1858-11-17', '1858-11-17 00:00:00', '00:00:00', FALSE,
  '', x'', x'');
INSERT INTO WARTOSCI VALUES (3, 'Źdźbło żółte, gęś i łąka  ', 'ół', -32768, 9007199254740993, -1234.56,
  12345678.1234, -0.5, 2.5, 1e-300, '2024-02-29', '2024-12-31 23:59:59.999', '08:15:30.500', TRUE,
  'Uwagi: źródło ŚĆ', x'00FF10', x'0001');
)";

class DatasetValues : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path = copyOfSchemaDatabase(QString::fromUtf8(kValuesSchema), u"DatasetValues_"_s + QString::fromLatin1(info->name()));
        db = db::Database::open(path, u"dorw"_s);
    }

    // WARTOSCI by ID; with a calculated field the rows are decoded as they are read.
    void openTable(Dataset& ds, bool calculated = false) {
        ds.setTableName(u"WARTOSCI"_s);
        ds.setOrderBy(u"ID"_s);
        if (calculated) {
            ds.addCalculatedField(u"OPIS"_s, FieldType::String, 60);
            ds.onCalcFields = [](Dataset& d) {
                d.fieldByName(u"OPIS"_s).setValue(QString(u"nr "_s + d.fieldByName(u"ID"_s).asString()));
            };
        }
        ds.open(*db);
    }

    // Every data field of every row, with the value types.
    static QList<QVariantList> rowsOf(const Dataset& ds) { return ds.contents(); }

    QString path;
    std::unique_ptr<db::Database> db;
};

// Values compared with their types (QVariant's == compares numbers across types).
void expectSameRows(const QList<QVariantList>& got, const QList<QVariantList>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (qsizetype r = 0; r < got.size(); ++r) {
        ASSERT_EQ(got[r].size(), want[r].size());
        for (qsizetype c = 0; c < got[r].size(); ++c) {
            EXPECT_EQ(got[r][c], want[r][c]) << "row " << r << " column " << c;
            EXPECT_EQ(got[r][c].typeId(), want[r][c].typeId()) << "row " << r << " column " << c;
        }
    }
}

TEST_F(DatasetValues, EveryColumnTypeReadsAsWhenDecodedAtOnce) {
    Dataset kept, decoded;
    openTable(kept);
    openTable(decoded, true);
    QList<QVariantList> withoutCalculated = rowsOf(decoded);
    expectSameRows(rowsOf(kept), withoutCalculated);

    struct Case {
        const char* field;
        int row;
        QVariant want;
    };
    const QDateTime lastMoment(QDate(2024, 12, 31), QTime(23, 59, 59, 999));
    const Case cases[] = {
        {"TEKST", 0, QVariant()},
        {"UWAGI", 0, QVariant()},
        {"DANE", 0, QVariant()},
        {"DZIEN", 0, QVariant()},
        {"FLAGA", 0, QVariant()},
        {"TEKST", 1, u""_s},
        {"ZNAKI", 1, u"      "_s},
        {"UWAGI", 1, u""_s},
        {"DZIEN", 1, QDate(1858, 11, 17)},
        {"GODZINA", 1, QTime(0, 0)},
        {"FLAGA", 1, false},
        {"TEKST", 2, u"Źdźbło żółte, gęś i łąka  "_s},
        {"ZNAKI", 2, u"ół    "_s},
        {"MALA", 2, -32768},
        {"DUZA", 2, qint64(9007199254740993LL)},
        {"KWOTA", 2, -1234.56},
        {"DOKL", 2, 12345678.1234},
        {"MALYUL", 2, -0.5},
        {"POJ", 2, 2.5f},
        {"PODW", 2, 1e-300},
        {"DZIEN", 2, QDate(2024, 2, 29)},
        {"CHWILA", 2, lastMoment},
        {"GODZINA", 2, QTime(8, 15, 30, 500)},
        {"FLAGA", 2, true},
        {"UWAGI", 2, u"Uwagi: źródło ŚĆ"_s},
        {"DANE", 2, QByteArray("\x00\xff\x10", 3)},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromLatin1(c.field);
        const QVariant got = kept.valueAt(c.row, kept.fieldByName(name).index());
        EXPECT_EQ(got, c.want) << c.field << " row " << c.row;
        EXPECT_EQ(got.typeId(), c.want.typeId()) << c.field << " row " << c.row;
        EXPECT_EQ(got.isNull(), c.want.isNull()) << c.field << " row " << c.row;
    }
    // and through the current row, as the windows read them
    ASSERT_TRUE(kept.locate(u"TEKST"_s, u"źdźbło"_s, db::LocateCaseInsensitive | db::LocatePartialKey));
    EXPECT_EQ(kept.fieldByName(u"ID"_s).asInteger(), 3);
    EXPECT_EQ(kept.fieldByName(u"KWOTA"_s).asFloat(), -1234.56);
    EXPECT_EQ(kept.fieldByName(u"CHWILA"_s).asDateTime(), lastMoment);
    EXPECT_EQ(kept.fieldByName(u"UWAGI"_s).asString(), u"Uwagi: źródło ŚĆ"_s);
    EXPECT_TRUE(kept.fieldByName(u"BAJTY"_s).value().isValid());
    EXPECT_EQ(kept.fieldByName(u"BAJTY"_s).value(), decoded.valueAt(2, decoded.fieldByName(u"BAJTY"_s).index()));
}

TEST_F(DatasetValues, SelectColumnsTakeTheValuesOfAPlainQuery) {
    const QString sql = u"SELECT w.*, w.KWOTA * 2 AS PODWOJONA, CAST(NULL AS INTEGER) AS PUSTE, "
                        "UPPER(w.TEKST) AS DUZE FROM WARTOSCI w ORDER BY w.ID"_s;
    Dataset ds;
    ds.setSelect(sql);
    ds.open(*db);
    db::Transaction tr(*db);
    db::Query q(tr, sql);
    q.exec();
    int row = 0;
    while (q.next()) {
        for (int c = 0; c < q.columnCount(); ++c) {
            const QVariant want = q.value(c);
            const QVariant got = ds.valueAt(row, ds.fieldByName(q.columnName(c)).index());
            EXPECT_EQ(got, want) << q.columnName(c).toStdString() << " row " << row;
            EXPECT_EQ(got.typeId(), want.typeId()) << q.columnName(c).toStdString() << " row " << row;
        }
        ++row;
    }
    EXPECT_EQ(row, ds.recordCount());
    // a field of a SELECT takes its type from the first value that is not NULL
    EXPECT_EQ(ds.fieldByName(u"TEKST"_s).type(), FieldType::String);
    EXPECT_EQ(ds.fieldByName(u"DZIEN"_s).type(), FieldType::Date);
    EXPECT_EQ(ds.fieldByName(u"PUSTE"_s).type(), FieldType::String);
}

TEST_F(DatasetValues, EditedInsertedAndCancelledRowsKeepEveryOtherValue) {
    Dataset ds;
    openTable(ds);
    const QList<QVariantList> asRead = rowsOf(ds);
    const int tekst = ds.fieldByName(u"TEKST"_s).index();
    const int chwila = ds.fieldByName(u"CHWILA"_s).index();

    // an edit cancelled leaves the row as read
    ds.moveTo(2);
    ds.edit();
    ds.setValue(u"TEKST"_s, u"zmieniony"_s);
    EXPECT_EQ(ds.fieldByName(u"TEKST"_s).oldValue(), asRead[2][tekst]);
    ds.cancel();
    expectSameRows(rowsOf(ds), asRead);
    EXPECT_FALSE(ds.hasPendingChanges());

    // an edit posted changes that value only; an edit back to the values read is no change
    ds.edit();
    ds.setValue(u"TEKST"_s, u"Łąka"_s);
    ds.setValue(u"CHWILA"_s, QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5)));
    ds.post();
    QList<QVariantList> want = asRead;
    want[2][tekst] = u"Łąka"_s;
    want[2][chwila] = QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5));
    expectSameRows(rowsOf(ds), want);
    EXPECT_EQ(ds.fieldByName(u"TEKST"_s).oldValue(), asRead[2][tekst]);
    ds.edit();
    ds.setValue(u"TEKST"_s, asRead[2][tekst]);
    ds.setValue(u"CHWILA"_s, asRead[2][chwila]);
    ds.post();
    EXPECT_FALSE(ds.hasPendingChanges());

    // a new row from the values read, then the changes cancelled
    ds.edit();
    ds.setValue(u"TEKST"_s, u"inny"_s);
    ds.post();
    ds.append();
    for (int f = 0; f < ds.fieldCount(); ++f)
        ds.field(f).setValue(f == 0 ? QVariant(4) : asRead[2][f]);
    ds.post();
    EXPECT_EQ(ds.recordCount(), 4);
    ds.cancelUpdates();
    expectSameRows(rowsOf(ds), asRead);

    // a row deleted and the deletion cancelled
    ds.moveTo(1);
    ds.deleteRecord();
    EXPECT_EQ(ds.recordCount(), 2);
    ds.cancelUpdates();
    expectSameRows(rowsOf(ds), asRead);
}

TEST_F(DatasetValues, ValuesReadAreWrittenBackUnchanged) {
    QList<QVariantList> asRead, asWritten;
    // a copy of every row under a new id (the last one twice: rows alike, one statement), one row
    // edited (its other columns compared as read)
    const int copyOf[] = {0, 1, 2, 2};
    {
        Dataset ds;
        openTable(ds);
        asRead = rowsOf(ds);
        for (int r = 0; r < 4; ++r) {
            ds.append();
            for (int f = 0; f < ds.fieldCount(); ++f)
                ds.field(f).setValue(f == 0 ? QVariant(10 + r) : asRead[copyOf[r]][f]);
            ds.post();
        }
        ds.moveTo(2);
        ds.edit();
        ds.setValue(u"MALA"_s, 7);
        ds.post();
        ds.moveTo(1);
        ds.deleteRecord();
        ds.applyUpdates();
        EXPECT_FALSE(ds.hasPendingChanges());
        asWritten = rowsOf(ds);
    }
    Dataset again;
    openTable(again);
    ASSERT_EQ(again.recordCount(), 6);
    QList<QVariantList> want = {asRead[0], asRead[2]};
    want[1][again.fieldByName(u"MALA"_s).index()] = 7;
    for (int r = 0; r < 4; ++r) {
        want << asRead[copyOf[r]];
        want.back()[0] = 10 + r;
    }
    expectSameRows(rowsOf(again), want);
    // the written rows kept in memory hold what the database gives back
    expectSameRows(asWritten, want);
}

} // namespace
} // namespace kelm::test
