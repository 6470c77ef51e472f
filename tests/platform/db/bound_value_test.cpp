// Values checked before they reach the database: numbers that are not finite or do not fit a
// single-precision column, negative times and costs, texts longer than their column and texts
// with a lone UTF-16 surrogate are refused with a Polish sentence naming the field, and nothing
// is stored; a truncation the engine still finds is told in Polish too.

#include "db_test_util.h"
#include "platform/db/bound_value.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "support/printers.h"

#include <gtest/gtest.h>
#include <limits>

using namespace Qt::StringLiterals;
using namespace kelm::db;
using kelm::test::freshDatabase;

namespace {

// Sends values through Query into a fresh table W and compares the message of the DbError, or its
// absence, with the expected one, then reads the column back to see what was stored. CZASEKSP and
// KOSZTPOM refuse negative numbers and are named in messages by a Polish label, while the other
// columns appear under their own names. Later tests let a too long text arise inside the engine
// and check storedLength, the character count by itself.
const QString kValueTable = uR"(
CREATE TABLE W (
  ID INTEGER NOT NULL PRIMARY KEY,
  CZASEKSP DOUBLE PRECISION, KOSZTPOM DOUBLE PRECISION, F FLOAT, D DOUBLE PRECISION,
  V VARCHAR(5), C CHAR(3), MEMO BLOB SUB_TYPE TEXT);
)"_s;

// NaN compares false with every number, so a test for negative or too large values alone would let
// it through.
constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Half of a surrogate pair: with nothing after it, as at the end of a text, it is no valid
// character.
const QString kLoneSurrogate = QString(QChar(0xD800));

} // namespace

TEST(BoundValues, RefusedBeforeTheDatabaseWithAPolishMessageNamingTheField) {
    struct Case {
        const char* what;
        QString column;
        QVariant value;
        QString refusal; // empty: stored and read back as given (or as `stored`)
        // Needed where the column changes the value: 3e38 comes back rounded to single precision,
        // and trailing blanks are dropped.
        QVariant stored = {};
    };
    // Several cases sit near a limit: a single holds up to about 3.4e38, so 3e38 fits and 1e39
    // does not. Lengths are in characters, so five emoji fit in VARCHAR(5) although they take ten
    // UTF-16 units.
    const Case cases[] = {
        {"a whole shift", u"CZASEKSP"_s, 480.0, {}},
        {"no exposure", u"CZASEKSP"_s, 0.0, {}},
        {"a negative exposure time", u"CZASEKSP"_s, -480.0,
         u"Wartość w polu \"czas ekspozycji\" nie może być ujemna."_s},
        {"a negative whole number", u"CZASEKSP"_s, -1, u"Wartość w polu \"czas ekspozycji\" nie może być ujemna."_s},
        {"NaN", u"CZASEKSP"_s, kNotANumber,
         u"Niepoprawna wartość liczbowa w polu \"czas ekspozycji\": liczba musi być skończona."_s},
        {"+inf", u"KOSZTPOM"_s, kInfinity,
         u"Niepoprawna wartość liczbowa w polu \"koszt pomiaru\": liczba musi być skończona."_s},
        {"-inf", u"D"_s, -kInfinity, u"Niepoprawna wartość liczbowa w polu \"D\": liczba musi być skończona."_s},
        {"a negative cost", u"KOSZTPOM"_s, -0.01, u"Wartość w polu \"koszt pomiaru\" nie może być ujemna."_s},
        {"a negative number where it may be", u"D"_s, -5.5, {}},
        {"1e39 into single precision", u"F"_s, 1e39,
         u"Wartość w polu \"F\" jest poza zakresem liczb, które można zapisać."_s},
        {"the largest single", u"F"_s, 3e38, {}, QVariant(3e38f)},
        {"a text as long as its column", u"V"_s, u"abcde"_s, {}},
        {"Polish letters take one character each", u"V"_s, u"ąęśćź"_s, {}},
        {"a character outside the basic plane is one", u"V"_s, u"😀😀😀😀😀"_s, {}},
        {"a text longer than its column", u"V"_s, u"abcdef"_s,
         u"Tekst w polu \"V\" jest za długi: pole mieści najwyżej 5 znaków, wpisano 6."_s},
        {"trailing blanks the engine drops", u"V"_s, u"abcde   "_s, {}, u"abcde"_s},
        {"a fixed-width column", u"C"_s, u"ABCD"_s,
         u"Tekst w polu \"C\" jest za długi: pole mieści najwyżej 3 znaków, wpisano 4."_s},
        {"a lone high surrogate", u"V"_s, QString(u"a"_s + kLoneSurrogate),
         u"Pole \"V\" zawiera niedozwolony znak (niepełny znak Unicode). Popraw tekst i spróbuj ponownie."_s},
        {"a lone low surrogate in a memo", u"MEMO"_s, QString(u"tekst "_s + QChar(0xDC00)),
         u"Pole \"MEMO\" zawiera niedozwolony znak (niepełny znak Unicode). Popraw tekst i spróbuj ponownie."_s},
        {"a long memo", u"MEMO"_s, u"Zażółć "_s.repeated(2000), {}},
    };
    auto f = freshDatabase(kValueTable);
    int id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ++id;
        QString refusal;
        try {
            Transaction tr(*f.db);
            Query q(tr, u"INSERT INTO W (ID, "_s + c.column + u") VALUES (:Id, :"_s + c.column + u')');
            // A refusal may come from bind or from exec; both are inside the try, and commit is
            // then not reached.
            q.bind(u"Id"_s, id).bind(c.column, c.value).exec();
            tr.commit();
        } catch (const DbError& e) {
            refusal = e.message();
        }
        EXPECT_EQ(refusal, c.refusal);
        // No row under this key gives an invalid value, which is how a refused case proves that
        // nothing was stored.
        const QVariant back = f.db->scalar(u"SELECT "_s + c.column + u" FROM W WHERE ID = :Id"_s, {{u"Id"_s, id}});
        if (c.refusal.isEmpty())
            EXPECT_EQ(back.toString(), (c.stored.isValid() ? c.stored : c.value).toString());
        else
            EXPECT_FALSE(back.isValid()) << "stored all the same";
    }
}

TEST(BoundValues, ATruncationTheEngineStillFindsIsToldInPolish) {
    auto f = freshDatabase(kValueTable);
    // Without a row the UPDATE would have nothing to compute and the overlong text would never
    // arise.
    f.db->exec(u"INSERT INTO W (ID, V) VALUES (1, 'a')"_s);
    Transaction tr(*f.db);
    // The three letters of the parameter fit by themselves; joined with xyz they make six
    // characters for a column of five, which shows only once the engine computes the expression.
    Query q(tr, u"UPDATE W SET V = :Przedrostek || 'xyz' WHERE ID = 1"_s);
    q.bind(u"Przedrostek"_s, u"abc"_s);
    try {
        q.exec();
        FAIL() << "the engine took a text longer than its column";
    } catch (const DbError& e) {
        EXPECT_EQ(e.message(), u"Tekst w polu \"Przedrostek\" jest za długi: nie mieści się w polu bazy danych. "
                               u"Skróć go i spróbuj ponownie."_s);
    }
}

TEST(BoundValues, StoredLengthCountsCharactersAsTheEngineDoes) {
    EXPECT_EQ(storedLength(u"abc"_s), 3);
    EXPECT_EQ(storedLength(u"abc  "_s), 3);
    // Three UTF-16 units, but two characters.
    EXPECT_EQ(storedLength(u"😀a"_s), 2);
    EXPECT_EQ(storedLength(QString()), 0);
}
