// Dataset behaviour in memory: states, refusals, texts, navigation, filter, calculated fields
// and master-detail.

#include "dataset_test_util.h"

#include "platform/db/dataset.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "support/printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using kelm::db::Dataset;
using kelm::db::DatasetError;
using kelm::db::DatasetState;
using kelm::db::FieldType;

namespace kelm::test {
namespace {

using DatasetBehaviour = DatasetDb;

// Runs fn and returns the text of a DatasetError, so a test can compare the exact wording. If
// nothing is thrown it returns "<no error>", which makes a missing refusal fail the comparison.
// Other exception types pass through and fail the test.
QString messageOf(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const DatasetError& e) {
        return e.message();
    }
    return u"<no error>"_s;
}

TEST_F(DatasetBehaviour, RefusalsKeepTheRowInEditWithTheMessage) {
    Dataset karta;
    karta.setTableName(u"KARTA"_s);
    // An exception from this hook vetoes the post. Rows with another MIERZONY value, or NULL,
    // pass.
    karta.beforePost = [](Dataset& ds) {
        if (ds.fieldByName(u"MIERZONY"_s).asInteger() == 9)
            throw DatasetError(u"Nieprawidłowy znacznik pomiaru"_s);
    };
    karta.open(*db);
    EXPECT_FALSE(karta.fieldByName(u"ID"_s).isRequired()); // given by the database
    EXPECT_TRUE(karta.fieldByName(u"NAZWA"_s).isRequired());

    karta.append();
    EXPECT_EQ(messageOf([&] { karta.post(); }), u"Pole 'NAZWA' musi mieć wartość."_s);
    // The refused post must keep the same new row open, because the setValue calls below go on
    // filling it without another append.
    EXPECT_EQ(karta.state(), DatasetState::Insert);
    karta.setValue(u"NAZWA"_s, u"Oświetlenie"_s);
    karta.setValue(u"MIERZONY"_s, 9);
    EXPECT_EQ(messageOf([&] { karta.post(); }), u"Nieprawidłowy znacznik pomiaru"_s);
    EXPECT_EQ(karta.state(), DatasetState::Insert);
    karta.setValue(u"MIERZONY"_s, 1);
    karta.post();
    EXPECT_EQ(karta.state(), DatasetState::Browse);
    // Three seeded rows plus the one posted; the two refused posts must not have left extra rows.
    EXPECT_EQ(karta.recordCount(), 4);

    // field validation: the old value comes back
    karta.fieldByName(u"ILOSC"_s).onValidate = [](db::Field& f) {
        if (f.asFloat() < 0) throw DatasetError(u"Ilość nie może być ujemna"_s);
    };
    ASSERT_TRUE(karta.locate(u"ID"_s, 1));
    karta.edit();
    EXPECT_EQ(messageOf([&] { karta.setValue(u"ILOSC"_s, -3); }), u"Ilość nie może być ujemna"_s);
    // The refused -3 must leave the 2.5 read from the table. ILOSC is a FLOAT column, hence the
    // comparison in single precision.
    EXPECT_FLOAT_EQ(float(karta.fieldByName(u"ILOSC"_s).asFloat()), 2.5f);
    EXPECT_EQ(messageOf([&] { karta.fieldByName(u"ILOSC"_s).setText(u"dwa"_s); }),
              u"'dwa' nie jest poprawną liczbą (pole 'ILOSC')."_s);
    // NAZWA is VARCHAR(40), so 41 characters is the shortest text that must be refused.
    EXPECT_EQ(messageOf([&] { karta.setValue(u"NAZWA"_s, QString(41, u'x')); }),
              u"Tekst w polu 'NAZWA' jest za długi (najwyżej 40 znaków)."_s);
    // A comma is accepted as the decimal separator, and 3.75 also passes the validation hook. The
    // cancel below then has a real change to undo.
    karta.fieldByName(u"ILOSC"_s).setText(u"3,75"_s);
    EXPECT_DOUBLE_EQ(karta.fieldByName(u"ILOSC"_s).asFloat(), 3.75);
    karta.cancel();
    EXPECT_FLOAT_EQ(float(karta.fieldByName(u"ILOSC"_s).asFloat()), 2.5f);

    karta.close();
    EXPECT_EQ(messageOf([&] { karta.edit(); }),
              u"Operacja niemożliwa na zamkniętym zbiorze danych (KARTA)."_s);
    // The name is refused as soon as it is set, so no database or open is needed to get the
    // message.
    EXPECT_EQ(messageOf([] {
                  Dataset bad;
                  bad.setTableName(u"KARTA; DROP TABLE KARTA"_s);
              }),
              u"Niedozwolona nazwa tabeli lub pola: 'KARTA; DROP TABLE KARTA'."_s);
}

TEST_F(DatasetBehaviour, DisplayAndEditTextsGoThroughFormatsAndHooks) {
    Dataset karta;
    karta.setTableName(u"KARTA"_s);
    karta.addField(u"ID"_s);
    karta.addField(u"NAZWA"_s).setDisplayLabel(u"Czynnik"_s);
    karta.addField(u"MIERZONY"_s).setBooleanTexts(u"Tak"_s, u"Nie"_s);
    karta.addField(u"ILOSC"_s).setDisplayFormat(u"0.00"_s);
    karta.addField(u"DATAPOM"_s).setDisplayFormat(u"yyyy-mm-dd hh:nn"_s);
    karta.setOrderBy(u"ID"_s);
    karta.open(*db);
    // The fields were added by name alone; their type and size come from the table when it is
    // opened.
    EXPECT_EQ(karta.fieldByName(u"MIERZONY"_s).type(), FieldType::SmallInt);
    EXPECT_EQ(karta.fieldByName(u"NAZWA"_s).size(), 40);

    struct Row {
        int id;
        const char16_t* mierzony;
        const char16_t* ilosc;
    };
    // ILOSC 2.5 under "0.00" shows as "2.50". Row 3 holds NULL in both columns and must show empty
    // text, not "Nie" or "0.00".
    const Row expected[] = {{1, u"Tak", u"2.50"}, {2, u"Nie", u"0.50"}, {3, u"", u""}};
    // The loop ends with the cursor on ID 3, and the edit below relies on that: it fills the
    // MIERZONY and DATAPOM that are NULL there.
    for (const Row& r : expected) {
        ASSERT_TRUE(karta.locate(u"ID"_s, r.id));
        EXPECT_EQ(karta.fieldByName(u"MIERZONY"_s).displayText(), QString::fromUtf16(r.mierzony));
        EXPECT_EQ(karta.fieldByName(u"ILOSC"_s).displayText(), QString::fromUtf16(r.ilosc));
    }
    karta.edit();
    // Typed text is matched to the boolean texts without regard to case, so "tak" stores 1, while
    // a word that is neither text is refused below.
    karta.fieldByName(u"MIERZONY"_s).setText(u"tak"_s);
    karta.fieldByName(u"DATAPOM"_s).setText(u"2024-05-06 07:08"_s);
    EXPECT_EQ(karta.fieldByName(u"MIERZONY"_s).asInteger(), 1);
    EXPECT_EQ(karta.fieldByName(u"DATAPOM"_s).displayText(), u"2024-05-06 07:08"_s);
    EXPECT_EQ(messageOf([&] { karta.fieldByName(u"MIERZONY"_s).setText(u"może"_s); }),
              u"Pole 'MIERZONY': dozwolone wartości to Tak i Nie."_s);
    EXPECT_EQ(karta.fieldByName(u"NAZWA"_s).oldValue().toString(), u"Drgania"_s);
    karta.post();
    karta.applyUpdates();
    // scalar reads through a second attachment, so the value is found only if applyUpdates has
    // committed it.
    EXPECT_EQ(scalar(u"SELECT DATAPOM FROM KARTA WHERE ID = 3"_s).toDateTime(),
              QDateTime(QDate(2024, 5, 6), QTime(7, 8)));
}

TEST_F(DatasetBehaviour, NavigationLocateBookmarksAndDeletingInALoop) {
    Dataset pomiar;
    pomiar.setTableName(u"POMIAR"_s);
    pomiar.setOrderBy(u"ID, NR DESC"_s);
    pomiar.open(*db);
    ASSERT_EQ(pomiar.recordCount(), 3);
    // The key comes from the table's primary key and is independent of the descending order asked
    // for above.
    EXPECT_EQ(pomiar.keyFields(), (QStringList{u"ID"_s, u"NR"_s}));

    QStringList seen;
    for (pomiar.first(); !pomiar.eof(); pomiar.next())
        seen << pomiar.fieldByName(u"OPIS"_s).asString();
    // ID ascending and NR descending give (1,2), (1,1), (2,1).
    EXPECT_EQ(seen, (QStringList{u"stanowisko B"_s, u"stanowisko A"_s, u"hala"_s}));
    // Running past the end sets eof but leaves the cursor on the last row, index 2 of three.
    EXPECT_EQ(pomiar.currentIndex(), 2);

    // Several fields are given in one string separated by semicolons, with their values in the
    // same order.
    EXPECT_TRUE(pomiar.locate(u"ID;NR"_s, QVariantList{1, 1}));
    const db::Bookmark b = pomiar.bookmark();
    // Both "stanowisko" rows match. The cursor stands on index 1, yet the row found is index 0 (NR
    // 2), so the search does not start at the current row.
    EXPECT_TRUE(pomiar.locate(u"OPIS"_s, u"STANOWISKO"_s, db::LocateCaseInsensitive | db::LocatePartialKey));
    EXPECT_EQ(pomiar.fieldByName(u"NR"_s).asInteger(), 2);
    EXPECT_FALSE(pomiar.locate(u"OPIS"_s, u"brak"_s));
    EXPECT_EQ(pomiar.fieldByName(u"NR"_s).asInteger(), 2); // stays where it was
    EXPECT_TRUE(pomiar.gotoBookmark(b));
    EXPECT_EQ(pomiar.fieldByName(u"OPIS"_s).asString(), u"stanowisko A"_s);

    // the usual loop: delete the matching rows, step over the others
    pomiar.first();
    // After a delete the following row becomes current, so next() is called only for rows that are
    // kept; calling it after a delete too would skip a row. Here both rows of ID 1 go, then "hala"
    // is stepped over and eof ends the loop.
    while (!pomiar.eof()) {
        if (pomiar.fieldByName(u"ID"_s).asInteger() == 1)
            pomiar.deleteRecord();
        else
            pomiar.next();
    }
    EXPECT_EQ(pomiar.recordCount(), 1);
    // The bookmark was taken on (1,1), which the loop deleted. The two deletions are still
    // pending, as nothing has been applied.
    EXPECT_FALSE(pomiar.bookmarkValid(b));
    EXPECT_EQ(pomiar.pendingCount(), 2);

    // an untouched new row disappears when the cursor leaves it; a typed one is posted
    pomiar.append();
    pomiar.first();
    EXPECT_EQ(pomiar.recordCount(), 1);
    pomiar.insert();
    pomiar.setValue(u"ID"_s, 3);
    pomiar.setValue(u"NR"_s, 1);
    // Leaving the row posts it because values were set, unlike the untouched row above; hence
    // Browse state and two rows.
    pomiar.next();
    EXPECT_EQ(pomiar.state(), DatasetState::Browse);
    EXPECT_EQ(pomiar.recordCount(), 2);
    pomiar.first();
    EXPECT_EQ(pomiar.fieldByName(u"ID"_s).asInteger(), 3); // inserted before the current row

    // moving to a row drops an untouched new row above it first: the row aimed at is reached
    pomiar.insert();
    // With the empty row on top the order is new, 3, 2, so index 2 means ID 2. Dropping the new
    // row shifts that target to index 1, and the cursor must follow it instead of running past the
    // end.
    pomiar.moveTo(2);
    EXPECT_EQ(pomiar.recordCount(), 2);
    EXPECT_EQ(pomiar.currentIndex(), 1);
    EXPECT_EQ(pomiar.fieldByName(u"ID"_s).asInteger(), 2);
}

TEST_F(DatasetBehaviour, FilterAndCalculatedFieldsAreEvaluatedPerRow) {
    Dataset karta;
    karta.setTableName(u"KARTA"_s);
    karta.setOrderBy(u"ID"_s);
    karta.addField(u"ID"_s);
    karta.addField(u"NAZWA"_s);
    karta.addField(u"ILOSC"_s);
    karta.addCalculatedField(u"KodNazwa"_s, FieldType::String, 60);
    // The hook writes to KODNAZWA although the field was added as KodNazwa: field names are looked
    // up without regard to case.
    karta.onCalcFields = [](Dataset& ds) {
        ds.setValue(u"KODNAZWA"_s, QString(u"["_s + ds.fieldByName(u"ID"_s).asString() + u"] "_s +
                                           ds.value(u"NAZWA"_s).toString()));
    };
    // Setting the hook does not filter yet; all three rows stay visible until setFiltered(true).
    // After that 2.5 passes, while 0.5 and the NULL of row 3 do not.
    karta.onFilterRecord = [](Dataset& ds) { return ds.fieldByName(u"ILOSC"_s).asFloat() > 1.0; };
    karta.open(*db);
    EXPECT_EQ(karta.recordCount(), 3);
    EXPECT_EQ(karta.fieldByName(u"KodNazwa"_s).asString(), u"[1] Hałas"_s);
    EXPECT_FALSE(karta.fieldByName(u"KODNAZWA"_s).isColumn());

    karta.setFiltered(true);
    EXPECT_EQ(karta.recordCount(), 1);
    karta.edit();
    karta.setValue(u"NAZWA"_s, u"Hałas ciągły"_s);
    EXPECT_EQ(karta.fieldByName(u"KODNAZWA"_s).asString(), u"[1] Hałas ciągły"_s); // recalculated at once
    // 0.2 fails the filter, but the row stays current until it is posted. The post then empties
    // the view, and switching the filter off brings the row back with its edits.
    karta.setValue(u"ILOSC"_s, 0.2);
    karta.post(); // no longer passes the filter
    EXPECT_EQ(karta.recordCount(), 0);
    EXPECT_TRUE(karta.eof());
    karta.setFiltered(false);
    EXPECT_EQ(karta.recordCount(), 3);
    karta.applyUpdates(); // the calculated field is not written
    EXPECT_EQ(scalar(u"SELECT NAZWA FROM KARTA WHERE ID = 1"_s).toString(), u"Hałas ciągły"_s);
}

TEST_F(DatasetBehaviour, DetailRowsFollowTheMasterAndNewOnesGetItsKey) {
    Dataset karta, pomiar, sklad;
    openCards(karta, pomiar, sklad);
    int scrolls = 0;
    // Attached after the datasets are open, so it counts just the scrolls caused by the moves
    // below.
    pomiar.afterScroll = [&](Dataset&) { ++scrolls; };

    // Seeded POMIAR rows for cards 1, 2 and 3, in the order the master visits them.
    const int expected[] = {2, 1, 0};
    karta.first();
    for (int n : expected) {
        EXPECT_EQ(pomiar.recordCount(), n) << karta.fieldByName(u"ID"_s).asInteger();
        karta.next();
    }
    EXPECT_GE(scrolls, 2);

    ASSERT_TRUE(karta.locate(u"ID"_s, 3));
    pomiar.append();
    // Card 3 has no details yet; append copies the master's key into the linked field, leaving
    // only NR to be set.
    EXPECT_EQ(pomiar.fieldByName(u"ID"_s).asInteger(), 3);
    pomiar.setValue(u"NR"_s, 1);
    pomiar.post();
    karta.first();
    // The detail of card 3 is posted but not applied, so it must survive the master moving away
    // and show again on return.
    EXPECT_EQ(pomiar.recordCount(), 2);
    karta.last();
    EXPECT_EQ(pomiar.recordCount(), 1);

    // a new master row: its details are matched by identity, its cancel drops them
    karta.append();
    karta.setValue(u"NAZWA"_s, u"Nowa"_s);
    // Zero stands for an id not assigned yet: the insert trigger replaces it when the row is
    // written. The key value therefore cannot tie details to this card.
    karta.setValue(u"ID"_s, 0);
    pomiar.append();
    pomiar.setValue(u"NR"_s, 1);
    pomiar.post();
    EXPECT_EQ(pomiar.recordCount(), 1);
    // One pending row belongs to card 3 and one to the new card. Deleting the new card removes
    // just its own, so one remains.
    EXPECT_EQ(pomiar.pendingCount(), 2);
    karta.deleteRecord(); // the new card was never written: its new rows go with it
    EXPECT_EQ(pomiar.pendingCount(), 1);

    // a select on two tables, read-only
    Dataset lista;
    // The parameter is :MAXID in the text and MaxId in the list, so names match without regard to
    // case. The limit of 2 leaves two cards.
    lista.setSelect(u"SELECT k.NAZWA, COUNT(p.NR) AS ILE FROM KARTA k LEFT JOIN POMIAR p ON p.ID = k.ID "
                    "WHERE k.ID <= :MAXID GROUP BY k.NAZWA ORDER BY 1"_s,
                    {{u"MaxId"_s, 2}});
    lista.open(*db);
    EXPECT_EQ(lista.recordCount(), 2);
    EXPECT_EQ(lista.fieldByName(u"ILE"_s).type(), FieldType::BigInt); // COUNT is a BIGINT
    // No update table is set for this select, so it cannot be edited; the next test sets one.
    EXPECT_FALSE(lista.canModify());
    EXPECT_THROW(lista.edit(), DatasetError);
}

TEST_F(DatasetBehaviour, SelectWithAnUpdateTableWritesOnlyThatTablesColumns) {
    Dataset ds;
    ds.setSelect(
        u"SELECT p.ID, p.NR, p.OPIS, k.NAZWA FROM POMIAR p JOIN KARTA k ON k.ID = p.ID ORDER BY p.ID, p.NR"_s);
    ds.setUpdateTable(u"POMIAR"_s);
    ds.open(*db);
    EXPECT_EQ(ds.keyFields(), (QStringList{u"ID"_s, u"NR"_s}));
    // NAZWA comes from the joined KARTA and is not a column of the update table, so it stays out
    // of the written statement.
    EXPECT_FALSE(ds.fieldByName(u"NAZWA"_s).isColumn());
    // The last row in this order is (2, 1), the one checked through scalar at the end.
    ds.last();
    ds.edit();
    ds.setValue(u"OPIS"_s, u"hala 2"_s);
    ds.post();
    ds.applyUpdates();
    EXPECT_EQ(scalar(u"SELECT OPIS FROM POMIAR WHERE ID = 2 AND NR = 1"_s).toString(), u"hala 2"_s);
}

// Rows of the system table of column definitions read by this attachment so far.
int columnDefinitionReads(db::Database& d) {
    // Adds sequential and indexed reads from Firebird's monitoring tables, limited to the current
    // connection. COALESCE turns the NULL sum of no matching rows into 0.
    return d
        .scalar(
            u"SELECT COALESCE(SUM(r.MON$RECORD_SEQ_READS + r.MON$RECORD_IDX_READS), 0) "
            u"FROM MON$TABLE_STATS t JOIN MON$RECORD_STATS r ON r.MON$STAT_ID = t.MON$RECORD_STAT_ID "
            u"JOIN MON$ATTACHMENTS a ON a.MON$STAT_ID = t.MON$STAT_ID "
            u"WHERE a.MON$ATTACHMENT_ID = CURRENT_CONNECTION AND t.MON$TABLE_NAME = 'RDB$RELATION_FIELDS'"_s)
        .toInt();
}

TEST_F(DatasetBehaviour, TableDefinitionIsReadOncePerAttachmentUntilTheTableChanges) {
    auto openKarta = [this](Dataset& ds) {
        ds.setTableName(u"KARTA"_s);
        ds.setOrderBy(u"ID"_s);
        ds.open(*db);
    };
    Dataset first;
    openKarta(first);
    const int reads = columnDefinitionReads(*db);
    // Proves that the counter notices a definition being read; without this, the equality after
    // the second open would mean nothing.
    EXPECT_GT(reads, 0);

    Dataset second;
    openKarta(second);
    EXPECT_EQ(columnDefinitionReads(*db), reads) << "the second open read the definition again";
    ASSERT_EQ(second.fieldCount(), first.fieldCount());
    // Fields built without reading the definition again must match those of the first open in
    // order, name, type, size and required flag.
    for (int i = 0; i < first.fieldCount(); ++i) {
        EXPECT_EQ(second.field(i).name(), first.field(i).name());
        EXPECT_EQ(second.field(i).type(), first.field(i).type());
        EXPECT_EQ(second.field(i).size(), first.field(i).size());
        EXPECT_EQ(second.field(i).isRequired(), first.field(i).isRequired());
    }
    EXPECT_EQ(second.keyFields(), QStringList{u"ID"_s});
    EXPECT_EQ(second.recordCount(), 3);
    second.last();
    EXPECT_EQ(second.fieldByName(u"NAZWA"_s).asString(), u"Drgania"_s);

    // a column added through this attachment (script or statement) is seen by the next open
    db->executeScript(u"ALTER TABLE KARTA ADD KOD VARCHAR(5) DEFAULT 'K' NOT NULL;"_s);
    Dataset third;
    openKarta(third);
    ASSERT_NE(third.findField(u"KOD"_s), nullptr);
    EXPECT_EQ(third.fieldByName(u"KOD"_s).size(), 5);
    // The column is NOT NULL, but its default supplies a value, so the user need not enter one.
    // Rows that existed before the ALTER read as 'K' too.
    EXPECT_FALSE(third.fieldByName(u"KOD"_s).isRequired()) << "the default fills it";
    third.first();
    EXPECT_EQ(third.fieldByName(u"KOD"_s).asString(), u"K"_s);
    {
        // The same check for a change made by a single statement in an explicit transaction. It is
        // committed and the transaction object is gone before the next open.
        db::Transaction tr(*db);
        db::Query(tr, u"ALTER TABLE KARTA ADD UWAGI2 VARCHAR(10)"_s).exec();
        tr.commit();
    }
    Dataset fourth;
    openKarta(fourth);
    EXPECT_NE(fourth.findField(u"UWAGI2"_s), nullptr);
}

} // namespace
} // namespace kelm::test
