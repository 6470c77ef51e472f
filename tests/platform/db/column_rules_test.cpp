// The rule of a column follows the column a value is stored into, whatever stores it: a statement
// whose parameter has another name, an UPDATE, a dataset's field (typed or applied) - a time, a
// dose, a cost, a voltage, a threshold or a count is never negative and nothing is not finite; a
// number out of its whole-number or decimal column's range, or a text that is no number, is
// refused in Polish naming the field as the user knows it, and so is an overflow only the engine
// finds.

#include "db_test_util.h"
#include "platform/db/bound_value.h"
#include "platform/db/column_rules.h"
#include "platform/db/dataset.h"
#include "platform/db/dataset_model.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/sql_text.h"
#include "platform/db/transaction.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"

#include <gtest/gtest.h>
#include <limits>

using namespace Qt::StringLiterals;
using namespace kelm::db;
using kelm::test::freshDatabase;

namespace {

// Tables named as the program's own, holding only the columns the cases need.
const QString kTables = uR"(
CREATE TABLE PCZYNSES (ID INTEGER NOT NULL PRIMARY KEY, CZASEKSP DOUBLE PRECISION, KOSZTPOM DOUBLE PRECISION);
CREATE TABLE POSDAWROKPRMJON (ID INTEGER NOT NULL PRIMARY KEY, SKUTROK DOUBLE PRECISION);
CREATE TABLE PZRODLPRADNIS (ID INTEGER NOT NULL PRIMARY KEY, NAPZMIAN INTEGER);
CREATE TABLE DPRWMECH (ID INTEGER NOT NULL PRIMARY KEY, MCHP1 FLOAT);
CREATE TABLE PEM0300PP (ID INTEGER NOT NULL PRIMARY KEY, LICZPRAC INTEGER);
CREATE TABLE PWYBUCHCZYNNOSC (ID INTEGER NOT NULL PRIMARY KEY, CZASPRACY SMALLINT, W SMALLINT, Z FLOAT);
CREATE TABLE OZ10 (ID INTEGER NOT NULL PRIMARY KEY, WKOSZZASOGL NUMERIC(15,2), CLICZPRZYP INTEGER);
)"_s;

struct KindCase {
    ColumnKind kind;
    QString table, column, label;
    QVariant negative;
};

const KindCase kKinds[] = {
    {ColumnKind::Time, u"PCZYNSES"_s, u"CZASEKSP"_s, u"czas ekspozycji"_s, -480.0},
    {ColumnKind::Cost, u"PCZYNSES"_s, u"KOSZTPOM"_s, u"koszt pomiaru"_s, -1e9},
    {ColumnKind::Dose, u"POSDAWROKPRMJON"_s, u"SKUTROK"_s, u"Dawka skuteczna (efektywna) E [mSv]"_s, -5.0},
    {ColumnKind::Voltage, u"PZRODLPRADNIS"_s, u"NAPZMIAN"_s, u"Napięcie znamionowe [ V ]"_s, -5},
    {ColumnKind::Threshold, u"DPRWMECH"_s, u"MCHP1"_s, u"P1"_s, -0.5},
    {ColumnKind::Count, u"PEM0300PP"_s, u"LICZPRAC"_s, u"Liczba pracowników"_s, -1},
    {ColumnKind::Time, u"PWYBUCHCZYNNOSC"_s, u"CZASPRACY"_s, u"Czas pracy"_s, -5},
    {ColumnKind::Cost, u"OZ10"_s, u"WKOSZZASOGL"_s,
     u"Kwota (w PLN) wypłaconych zasiłków chorobowych (wypadki przy pracy)"_s, u"-100.00"_s},
};

QString refusal(Database& db, const QString& sql, const Params& params) {
    try {
        Transaction tr(db);
        Query q(tr, sql);
        q.bind(params).exec();
        tr.commit();
    } catch (const DbError& e) {
        return e.message();
    }
    return {};
}

QString negativeMessage(const QString& label) {
    return u"Wartość w polu \"%1\" nie może być ujemna."_s.arg(label);
}

} // namespace

TEST(ColumnRules, ANegativeValueIsRefusedOnEveryPathThatStoresIntoTheColumn) {
    auto f = freshDatabase(kTables);
    int id = 0;
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(QString(c.table + u'.' + c.column).toStdString());
        const ColumnRule* rule = columnRule(c.table, c.column);
        ASSERT_TRUE(rule);
        EXPECT_EQ(rule->kind, c.kind);
        ++id;
        // A statement whose parameter is not called after the column.
        EXPECT_EQ(refusal(*f.db, u"INSERT INTO "_s + c.table + u" (ID, "_s + c.column + u") VALUES (:Nr, :Wartosc)"_s,
                          {{u"Nr"_s, id}, {u"Wartosc"_s, c.negative}}),
                  negativeMessage(c.label));
        // Zero is stored; an UPDATE is refused as the INSERT was; a comparison is no storing.
        EXPECT_EQ(refusal(*f.db, u"INSERT INTO "_s + c.table + u" (ID, "_s + c.column + u") VALUES (:Nr, 0)"_s,
                          {{u"Nr"_s, id}}),
                  QString());
        EXPECT_EQ(refusal(*f.db, u"UPDATE "_s + c.table + u" t SET t."_s + c.column + u" = :Nowa WHERE ID = :Nr"_s,
                          {{u"Nowa"_s, c.negative}, {u"Nr"_s, id}}),
                  negativeMessage(c.label));
        EXPECT_EQ(refusal(*f.db, u"DELETE FROM "_s + c.table + u" WHERE "_s + c.column + u" < :Prog"_s,
                          {{u"Prog"_s, c.negative}}),
                  QString());
        EXPECT_EQ(f.db->scalar(u"SELECT "_s + c.column + u" FROM "_s + c.table + u" WHERE ID = :Nr"_s, {{u"Nr"_s, id}})
                      .toDouble(),
                  0.0);
        // A dataset's field refuses the value as it is typed, named by the field's own label.
        Dataset ds;
        ds.setTableName(c.table);
        ds.addField(u"ID"_s);
        ds.addField(c.column).setDisplayLabel(u"Pole okna"_s);
        ds.open(*f.db);
        ASSERT_TRUE(ds.locate(u"ID"_s, id));
        ds.edit();
        try {
            ds.fieldByName(c.column).setText(u"-5"_s);
            ADD_FAILURE() << "a negative value was taken";
        } catch (const DatasetError& e) {
            EXPECT_EQ(e.message(), negativeMessage(u"Pole okna"_s));
        }
        ds.cancel();
    }
    // A column without a rule takes a negative number.
    EXPECT_EQ(refusal(*f.db, u"INSERT INTO PWYBUCHCZYNNOSC (ID, W, Z) VALUES (:Nr, :W, :Z)"_s,
                      {{u"Nr"_s, 100}, {u"W"_s, -2}, {u"Z"_s, -0.5}}),
              QString());
}

TEST(ColumnRules, NumbersOutOfTheirColumnsRangeOrNoNumbersAtAllAreRefusedInPolish) {
    auto f = freshDatabase(kTables);
    struct Case {
        const char* what;
        QString sql;
        Params params;
        QString refusal;
    };
    const Case cases[] = {
        {"a whole number past a SMALLINT", u"INSERT INTO PWYBUCHCZYNNOSC (ID, W) VALUES (1, :x)"_s, {{u"x"_s, 40000}},
         u"Wartość w polu \"W\" jest poza zakresem: pole mieści liczby od -32768 do 32767."_s},
        {"a fraction past an INTEGER", u"INSERT INTO OZ10 (ID, CLICZPRZYP) VALUES (1, :x)"_s, {{u"x"_s, 3e9}},
         u"Wartość w polu \"Liczba przypadków (choroby zawodowe)\" jest poza zakresem: pole mieści liczby od "
         u"-2147483648 do 2147483647."_s},
        {"a 64-bit number past an INTEGER", u"UPDATE OZ10 SET CLICZPRZYP = :x WHERE ID = 1"_s,
         {{u"x"_s, qint64(1) << 40}},
         u"Wartość w polu \"Liczba przypadków (choroby zawodowe)\" jest poza zakresem: pole mieści liczby od "
         u"-2147483648 do 2147483647."_s},
        {"a decimal column's amount as text past its range", u"INSERT INTO OZ10 (ID, WKOSZZASOGL) VALUES (2, :x)"_s,
         {{u"x"_s, u"1e20"_s}},
         u"Wartość w polu \"Kwota (w PLN) wypłaconych zasiłków chorobowych (wypadki przy pracy)\" jest poza "
         u"zakresem: pole mieści liczby od -92233720368547758.08 do 92233720368547758.07."_s},
        {"a text that is no number", u"INSERT INTO OZ10 (ID, WKOSZZASOGL) VALUES (3, :x)"_s, {{u"x"_s, u"abc"_s}},
         u"'abc' w polu \"Kwota (w PLN) wypłaconych zasiłków chorobowych (wypadki przy pracy)\" nie jest "
         u"poprawną liczbą."_s},
        {"not finite", u"INSERT INTO PWYBUCHCZYNNOSC (ID, Z) VALUES (4, :x)"_s,
         {{u"x"_s, std::numeric_limits<double>::quiet_NaN()}},
         u"Niepoprawna wartość liczbowa w polu \"Z\": liczba musi być skończona."_s},
        // Every numeric type a value may be bound as is read as what it holds.
        {"an unsigned 64-bit number past an INTEGER", u"UPDATE OZ10 SET CLICZPRZYP = :x WHERE ID = 1"_s,
         {{u"x"_s, quint64(1) << 40}},
         u"Wartość w polu \"Liczba przypadków (choroby zawodowe)\" jest poza zakresem: pole mieści liczby od "
         u"-2147483648 do 2147483647."_s},
        {"a single-precision number past a SMALLINT", u"INSERT INTO PWYBUCHCZYNNOSC (ID, W) VALUES (7, :x)"_s,
         {{u"x"_s, 40000.5f}}, u"Wartość w polu \"W\" jest poza zakresem: pole mieści liczby od -32768 do 32767."_s},
        {"a negative short time", u"INSERT INTO PWYBUCHCZYNNOSC (ID, CZASPRACY) VALUES (8, :x)"_s,
         {{u"x"_s, QVariant::fromValue(short(-5))}}, u"Wartość w polu \"Czas pracy\" nie może być ujemna."_s},
        {"a negative single-precision threshold", u"INSERT INTO DPRWMECH (ID, MCHP1) VALUES (9, :x)"_s,
         {{u"x"_s, -0.5f}}, u"Wartość w polu \"P1\" nie może być ujemna."_s},
        {"unsigned numbers that fit", u"INSERT INTO PWYBUCHCZYNNOSC (ID, W) VALUES (10, :x)"_s,
         {{u"x"_s, QVariant::fromValue(ushort(32767))}}, {}},
        {"an unsigned count that fits", u"INSERT INTO PEM0300PP (ID, LICZPRAC) VALUES (11, :x)"_s,
         {{u"x"_s, 12u}}, {}},
        {"the largest SMALLINT", u"INSERT INTO PWYBUCHCZYNNOSC (ID, W) VALUES (5, :x)"_s, {{u"x"_s, 32767}}, {}},
        {"an amount with its two decimals", u"INSERT INTO OZ10 (ID, WKOSZZASOGL) VALUES (6, :x)"_s,
         {{u"x"_s, u"12.50"_s}}, {}},
        // The engine's own overflow, of a sum the program cannot check beforehand.
        {"an overflow only the engine finds", u"UPDATE PWYBUCHCZYNNOSC SET W = :x + 1 WHERE ID = 5"_s,
         {{u"x"_s, 32767}}, numericOverflowMessage()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(refusal(*f.db, c.sql, c.params), c.refusal);
    }
    EXPECT_EQ(f.db->scalar(u"SELECT WKOSZZASOGL FROM OZ10 WHERE ID = 6"_s).toDouble(), 12.5);
    EXPECT_EQ(f.db->scalar(u"SELECT W FROM PWYBUCHCZYNNOSC WHERE ID = 5"_s).toInt(), 32767);
}

TEST(ColumnRules, ADatasetsUpdateNamesTheFieldAsTheGridShowsIt) {
    auto f = freshDatabase(kTables);
    f.db->exec(u"INSERT INTO PWYBUCHCZYNNOSC (ID, W, Z) VALUES (1, 1, 1)"_s);
    // W declared wider than its column: only the update's check can see the column's range.
    Dataset ds;
    ds.setTableName(u"PWYBUCHCZYNNOSC"_s);
    ds.addField(u"ID"_s, FieldType::Integer);
    ds.addField(u"W"_s, FieldType::Integer);
    ds.addField(u"Z"_s, FieldType::Float);
    ds.open(*f.db);
    DatasetModel model(&ds);
    model.setColumns({gridColumn(u"W"_s, u"Waga\nkryterium\nw (1,2,3)"_s, 5), gridColumn(u"Z"_s, u"&Zważona\nwartość"_s, 5)});
    kelm::test::PrompterGuard prompter;
    // A text that is no number, typed in the grid, is told with the column's title.
    prompter->expectWarning(u"'abc' nie jest poprawną liczbą (pole 'Zważona wartość')."_s);
    EXPECT_FALSE(model.setData(model.index(0, 1), u"abc"_s));
    ASSERT_TRUE(model.setData(model.index(0, 0), u"40000"_s));
    ASSERT_TRUE(model.submit());
    try {
        applyUpdates({&ds}, *f.db);
        ADD_FAILURE() << "the update took a number its column cannot hold";
    } catch (const DbError& e) {
        EXPECT_EQ(e.message(), u"Wartość w polu \"Waga kryterium w (1,2,3)\" jest poza zakresem: pole mieści liczby "
                               u"od -32768 do 32767."_s);
    }
    EXPECT_EQ(f.db->scalar(u"SELECT W FROM PWYBUCHCZYNNOSC WHERE ID = 1"_s).toInt(), 1);
}

TEST(ColumnRules, TheColumnOfAParameterIsFoundInTheStatement) {
    using kelm::db::detail::parameterTargets;
    struct Case {
        QString sql;
        QStringList columns; // per parameter; "T.C" or empty
    };
    const Case cases[] = {
        {u"INSERT INTO T (A, B, C) VALUES (:x, 1, :y)"_s, {u"T.A"_s, u"T.C"_s}},
        {u"insert into t (a, \"B\") values (coalesce(:x, 0), :y) returning id"_s, {QString(), u"T.B"_s}},
        {u"UPDATE OR INSERT INTO T (ID, A) VALUES (:Id, :A) MATCHING (ID)"_s, {u"T.ID"_s, u"T.A"_s}},
        {u"UPDATE T x SET x.A = :a, B = (SELECT MAX(B) FROM U WHERE U.K = :k), C = :c WHERE A = :w"_s,
         {u"T.A"_s, QString(), u"T.C"_s, QString()}},
        {u"UPDATE T SET A = :a + 1, B = :b ROWS 1"_s, {QString(), u"T.B"_s}},
        {u"SELECT A FROM T WHERE A = :a"_s, {QString()}},
        {u"INSERT INTO T VALUES (:a, :b)"_s, {QString(), QString()}},
        {u"/* :a */ UPDATE T SET A = ':b', B = :b -- :c\n WHERE 1 = 1"_s, {u"T.B"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql.toStdString());
        QStringList got;
        for (const auto& t : parameterTargets(c.sql)) got << (t.column.isEmpty() ? QString() : t.table + u'.' + t.column);
        EXPECT_EQ(got, c.columns);
    }
}
