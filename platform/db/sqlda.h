#pragma once
// Internal: an XSQLDA with its data buffers, and the conversions between QVariant and the
// engine's column types.

#include "platform/db/bound_value.h"

#include <ibase.h>

#include <QDate>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <vector>

namespace kelm::db {
enum class FieldType;
}

namespace kelm::db::detail {

// A column as the engine describes it: its type (without the nullable bit), its length in bytes,
// its scale and its sub-type (the character set of a text).
struct ColumnType {
    short type = 0;
    short len = 0;
    short scale = 0;
    short subtype = 0;
};

// True for the column types whose values are decoded from their bytes alone (not blobs, whose
// bytes are an id read through a transaction, nor the types we do not handle).
bool decodedWithoutEngine(short type);
// The value of a column's bytes (the engine's own layout: a VARCHAR as its length and bytes),
// as Query::value gives it; only for types decodedWithoutEngine.
QVariant decodeValue(const ColumnType& c, const char* data);
// The same in a field type's own value type, as toFieldType() makes it from decodeValue(); a
// value that does not convert stays as read.
QVariant decodeFieldValue(const ColumnType& c, const char* data, FieldType type);

// True when both hold a text of the same character set (not OCTETS) and the same bytes, e.g. a
// text column given back by a statement exactly as its parameter bound it.
bool sameText(const XSQLVAR& a, const XSQLVAR& b);

class SqlDa {
public:
    explicit SqlDa(int columns = 1);
    ~SqlDa();
    SqlDa(const SqlDa&) = delete;
    SqlDa& operator=(const SqlDa&) = delete;

    XSQLDA* get() { return m_da; }
    int count() const { return m_da->sqld; }
    bool needsMore() const { return m_da->sqld > m_da->sqln; }
    void resize(int columns); // keeps nothing; describe again after it
    XSQLVAR& var(int i) { return m_da->sqlvar[i]; }
    const XSQLVAR& var(int i) const { return m_da->sqlvar[i]; }

    // Output: the described type of column i, whether the fetched row's value is NULL, and the
    // value's bytes in the engine's layout.
    ColumnType columnType(int i) const;
    bool isNull(int i) const {
        const XSQLVAR& x = var(i);
        return (x.sqltype & 1) && *x.sqlind < 0;
    }
    const char* data(int i) const { return var(i).sqldata; }

    // After describe: remembers the described types and gives every column a buffer.
    void allocateForDescribed();

    // Output: the value of column i of the fetched row. Blobs are read through db/tr.
    QVariant value(int i, isc_db_handle* db, isc_tr_handle* tr) const;
    // The same as text, integer or date without a QVariant where the column's type is the one
    // asked for; other types as value() converts them. NULL: empty text, 0, an invalid date.
    QString text(int i, isc_db_handle* db, isc_tr_handle* tr) const;
    int integer(int i, isc_db_handle* db, isc_tr_handle* tr) const;
    QDate date(int i, isc_db_handle* db, isc_tr_handle* tr) const;
    // A VARCHAR column's bytes as held (UTF-8); empty for NULL; other types throw.
    QByteArrayView utf8(int i) const;
    // Output: the value of column i in a field type's own value type, as toFieldType() makes it
    // from value(); taken straight from the buffer where the column's type fits the field's.
    QVariant fieldValue(int i, FieldType type, isc_db_handle* db, isc_tr_handle* tr) const;

    // Input: the described length and precision of parameter i (after allocateForDescribed).
    ParameterShape shape(int i) const;
    // Input: sets parameter i from v (null QVariant -> NULL). Blobs are written through db/tr.
    void setValue(int i, const QVariant& v, isc_db_handle* db, isc_tr_handle* tr);

private:
    char* buffer(int i, std::size_t bytes);

    // The last timestamp a column gave in fieldValue() and its value (made through the local time
    // zone, the costliest to decode; rows alike often share it).
    struct LastTimestamp {
        bool set = false;
        std::int64_t bytes = 0;
        FieldType type{};
        QVariant value;
    };

    XSQLDA* m_da = nullptr;
    std::vector<ColumnType> m_described;
    mutable std::vector<LastTimestamp> m_lastTimestamps;
    std::vector<std::vector<std::int64_t>> m_buffers; // 8-byte aligned
    std::vector<short> m_nulls;
};

// The row a statement fetched: its output columns, and the handles its blobs are read through.
struct FetchedRow {
    const SqlDa* out = nullptr;
    isc_db_handle* db = nullptr;
    isc_tr_handle* tr = nullptr;
};

} // namespace kelm::db::detail
