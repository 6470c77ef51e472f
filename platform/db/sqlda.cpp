/*
 * Moves values between Qt types and the Firebird client's XSQLDA descriptors. For output,
 * allocateForDescribed() gives the described columns their buffers, and after a fetch the readers
 * decode them; decodeValue() and decodeFieldValue() need just a column type and the bytes, so they
 * also work on copied bytes. For input, setValue() rewrites a parameter's descriptor to suit the
 * value, while m_described keeps what the engine described. Blob columns hold an id, so their
 * content is read and written through the database and transaction handles.
 */
#include "platform/db/sqlda.h"

#include "platform/db/fb_status.h"
#include "platform/db/field.h"

#include <QDate>
#include <QDateTime>
#include <QStringEncoder>
#include <QTime>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

using namespace Qt::StringLiterals;

namespace kelm::db::detail {

namespace {

// ISC_DATE counts days from 1858-11-17 (Julian day 2400001); ISC_TIME counts 1/10000 s.
constexpr qint64 kIscDateEpoch = 2400001;

// Day 0 is 1858-11-17, day 1 is 1858-11-18; earlier dates are negative.
QDate decodeDate(ISC_DATE d) { return QDate::fromJulianDay(qint64(d) + kIscDateEpoch); }
// Qt keeps milliseconds, so the last digit is dropped: 12345 units (1.2345 s) become 1234 ms, and
// encodeTime() would give 12340 back.
QTime decodeTime(ISC_TIME t) { return QTime::fromMSecsSinceStartOfDay(int(t / 10)); }
ISC_DATE encodeDate(const QDate& d) { return ISC_DATE(d.toJulianDay() - kIscDateEpoch); }
ISC_TIME encodeTime(const QTime& t) { return ISC_TIME(t.msecsSinceStartOfDay()) * 10; }

// For a negative scale: 12345 with scale -2 is 12345 / 100 = 123.45. Dividing by a whole power of
// ten avoids the rounding error of multiplying by 0.01, which a double cannot hold exactly.
double scaled(qint64 value, short scale) { return double(value) / std::pow(10.0, -scale); }

// The bytes may lie at any address, such as after the two length bytes of a VARCHAR or inside a
// packed record, so they are copied and not read through a cast pointer.
template <typename T> T load(const char* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
template <typename T> void store(char* p, T v) { std::memcpy(p, &v, sizeof v); }
// The value a variant of type T holds (its typeId() must be T's).
template <typename T> const T& held(const QVariant& v) { return *static_cast<const T*>(v.constData()); }

// A scaled number becomes a double whatever its width; wide chooses between a 64-bit and a 32-bit
// integer for whole numbers.
QVariant integer(qint64 v, short scale, bool wide) {
    if (scale < 0) return scaled(v, scale);
    if (scale > 0) return double(v) * std::pow(10.0, scale);
    return wide ? QVariant(v) : QVariant(int(v));
}

// Appends piece after piece until the engine reports the end of the blob. The handles must belong
// to the transaction in which the id was fetched.
QByteArray readBlob(ISC_QUAD id, isc_db_handle* db, isc_tr_handle* tr) {
    ISC_STATUS_ARRAY status;
    isc_blob_handle blob = 0;
    isc_open_blob2(status, db, tr, &blob, &id, 0, nullptr);
    check(status, u"Nie można odczytać pola BLOB"_s);
    QByteArray data;
    char chunk[32768];
    for (;;) {
        unsigned short got = 0;
        const ISC_STATUS rc = isc_get_segment(status, &blob, &got, sizeof chunk, chunk);
        // isc_segment means that the segment is longer than the chunk: the bytes received are good
        // and the next call brings the rest.
        if (rc == 0 || status[1] == isc_segment) {
            data.append(chunk, got);
            continue;
        }
        if (status[1] == isc_segstr_eof) break;
        // The error is built before the close, because closing writes its own result into the same
        // status array.
        const DbError err = statusError(status, u"Nie można odczytać pola BLOB"_s);
        isc_close_blob(status, &blob);
        throw err;
    }
    isc_close_blob(status, &blob);
    check(status, u"Nie można odczytać pola BLOB"_s);
    return data;
}

// Creates a new blob and returns its id, which the caller puts into a parameter. Empty data writes
// no segment but still gives a blob, so it differs from NULL.
ISC_QUAD writeBlob(const QByteArray& data, isc_db_handle* db, isc_tr_handle* tr) {
    ISC_STATUS_ARRAY status;
    isc_blob_handle blob = 0;
    ISC_QUAD id{};
    isc_create_blob2(status, db, tr, &blob, &id, 0, nullptr);
    check(status, u"Nie można zapisać pola BLOB"_s);
    for (qsizetype pos = 0; pos < data.size();) {
        // A segment's length is an unsigned short, so larger data is split: 70000 bytes go as
        // 32000, 32000 and 6000.
        const auto n = static_cast<unsigned short>(std::min<qsizetype>(32000, data.size() - pos));
        isc_put_segment(status, &blob, n, data.constData() + pos);
        if (failed(status)) {
            // As in readBlob(), the error is taken before the status array is used again.
            // Cancelling discards the part already written.
            const DbError err = statusError(status, u"Nie można zapisać pola BLOB"_s);
            isc_cancel_blob(status, &blob);
            throw err;
        }
        pos += n;
    }
    isc_close_blob(status, &blob);
    check(status, u"Nie można zapisać pola BLOB"_s);
    return id;
}

// fieldValue() compares a timestamp's raw bytes as one 64-bit number, which needs the sizes to be
// equal.
static_assert(sizeof(ISC_TIMESTAMP) == sizeof(std::int64_t));

// A VARCHAR has a two-byte length in front of its text: 40 bytes of text need 42. The lowest bit
// of a type tells that it may be NULL and is masked off before comparing.
std::size_t storageSize(short type, short len) {
    return static_cast<std::size_t>(len) + ((type & ~1) == SQL_VARYING ? 2 : 0);
}

// A VARCHAR of a character set (not OCTETS): its bytes are text.
bool isCharacterVarying(const XSQLVAR& x) {
    // The low byte of the subtype is the character set; the high byte, the collation, does not
    // matter here.
    return (x.sqltype & ~1) == SQL_VARYING && (x.sqlsubtype & 0xFF) != kCharsetOctets;
}
// The bytes a VARCHAR holds.
QByteArrayView varyingBytes(const XSQLVAR& x) { return {x.sqldata + 2, load<short>(x.sqldata)}; }

} // namespace

SqlDa::SqlDa(int columns) { resize(columns); }

SqlDa::~SqlDa() { std::free(m_da); }

// Replaces the descriptor with a zeroed one, so the statement has to be described again and
// pointers to the old entries are invalid.
void SqlDa::resize(int columns) {
    // Room for at least one entry, so that a statement without columns still has a descriptor to
    // pass.
    if (columns < 1) columns = 1;
    std::free(m_da);
    m_da = static_cast<XSQLDA*>(std::calloc(1, XSQLDA_LENGTH(columns)));
    if (!m_da) throw std::bad_alloc();
    m_da->version = SQLDA_VERSION1;
    // sqln is the capacity; the engine reports the number of columns it found in sqld.
    m_da->sqln = static_cast<ISC_SHORT>(columns);
}

// Counts in 8-byte words with one to spare: 42 bytes need 6, so 7 are kept, and 0 bytes still give
// one. The buffer grows but does not shrink, and growing may move it, so callers must store the
// returned pointer in sqldata again.
char* SqlDa::buffer(int i, std::size_t bytes) {
    auto& b = m_buffers[static_cast<std::size_t>(i)];
    const std::size_t words = (bytes + 7) / 8 + 1;
    if (b.size() < words) b.resize(words);
    return reinterpret_cast<char*>(b.data());
}

// To be called after the statement is described and before its buffers are used. The description
// is copied because setValue() later overwrites the descriptor's type, length and scale.
void SqlDa::allocateForDescribed() {
    const int n = count();
    m_described.assign(static_cast<std::size_t>(n), {});
    m_buffers.assign(static_cast<std::size_t>(n), {});
    // Sized in full before the loop takes addresses of its elements; a later resize would leave
    // the sqlind pointers dangling.
    m_nulls.assign(static_cast<std::size_t>(n), 0);
    m_lastTimestamps.assign(static_cast<std::size_t>(n), {});
    for (int i = 0; i < n; ++i) {
        XSQLVAR& x = var(i);
        auto& d = m_described[static_cast<std::size_t>(i)];
        d.type = static_cast<short>(x.sqltype & ~1);
        d.len = x.sqllen;
        d.scale = x.sqlscale;
        d.subtype = x.sqlsubtype;
        x.sqldata = buffer(i, storageSize(x.sqltype, x.sqllen));
        x.sqlind = &m_nulls[static_cast<std::size_t>(i)];
    }
}

// Gives the type without its NULL bit, so that it can be compared directly with the SQL_
// constants.
ColumnType SqlDa::columnType(int i) const {
    const XSQLVAR& x = var(i);
    return {.type = static_cast<short>(x.sqltype & ~1), .len = x.sqllen, .scale = x.sqlscale, .subtype = x.sqlsubtype};
}

// True where the bytes in the buffer are the whole value. RowStore keeps such columns raw and
// decodes them later; a blob gives false, as it needs an open transaction. A type added here also
// needs a case in decodeValue(), whose default returns a null value.
bool decodedWithoutEngine(short type) {
    switch (type) {
    case SQL_VARYING:
    case SQL_TEXT:
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64:
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIME:
    case SQL_TIMESTAMP:
    case SQL_BOOLEAN:
    case SQL_NULL: return true;
    default: return false;
    }
}

// The value must not be NULL: the bytes carry no such mark, so callers test it first.
QVariant decodeValue(const ColumnType& c, const char* p) {
    const short charset = static_cast<short>(c.subtype & 0xFF);
    switch (c.type) {
    case SQL_VARYING: {
        const auto len = load<short>(p);
        if (charset == kCharsetOctets) return QByteArray(p + 2, len);
        return QString::fromUtf8(p + 2, len);
    }
    case SQL_TEXT: {
        if (charset == kCharsetOctets) return QByteArray(p, c.len);
        QString s = QString::fromUtf8(p, c.len);
        // UTF8 CHAR(n) arrives padded to 4*n bytes; keep the n characters of the column.
        if (charset == kCharsetUtf8) {
            // A CHAR(3) holding "ab" has length 12 and arrives as "ab" with 10 spaces; 12 / 4 = 3,
            // so it is cut to "ab" with one space. The loop removes nothing but spaces.
            const qsizetype chars = c.len / 4;
            while (s.size() > chars && s.endsWith(u' ')) s.chop(1);
        }
        return s;
    }
    case SQL_SHORT: return integer(load<ISC_SHORT>(p), c.scale, false);
    case SQL_LONG: return integer(load<ISC_LONG>(p), c.scale, false);
    case SQL_INT64: return integer(load<ISC_INT64>(p), c.scale, true);
    case SQL_FLOAT: return load<float>(p);
    case SQL_DOUBLE:
    case SQL_D_FLOAT: return load<double>(p);
    case SQL_TYPE_DATE: return decodeDate(load<ISC_DATE>(p));
    case SQL_TYPE_TIME: return decodeTime(load<ISC_TIME>(p));
    case SQL_TIMESTAMP: {
        const auto ts = load<ISC_TIMESTAMP>(p);
        return QDateTime(decodeDate(ts.timestamp_date), decodeTime(ts.timestamp_time));
    }
    case SQL_BOOLEAN: return load<unsigned char>(p) != 0;
    default: return QVariant(); // SQL_NULL
    }
}

// True when both are character VARCHARs with the same bytes. False does not mean that the texts
// differ: two NULLs or two CHAR columns give false as well.
bool sameText(const XSQLVAR& a, const XSQLVAR& b) {
    // The indicator is read just when the type's lowest bit says there may be one.
    auto isNull = [](const XSQLVAR& x) { return (x.sqltype & 1) && *x.sqlind < 0; };
    if (!isCharacterVarying(a) || !isCharacterVarying(b) || isNull(a) || isNull(b)) return false;
    // Equal bytes in different character sets can be different texts.
    if ((a.sqlsubtype & 0xFF) != (b.sqlsubtype & 0xFF)) return false;
    const QByteArrayView x = varyingBytes(a), y = varyingBytes(b);
    return x.size() == y.size() && std::memcmp(x.data(), y.data(), std::size_t(x.size())) == 0;
}

namespace {

// A value as read, in a field type's own value type; one that does not convert stays as read.
QVariant convertedToField(QVariant v, FieldType type) {
    // NULL stays NULL and is not turned into a zero or an empty text.
    if (v.isNull() || type == FieldType::Unknown) return v;
    bool ok = true;
    QVariant converted = toFieldType(type, v, &ok);
    return ok ? converted : v;
}

} // namespace

// Decodes the common pairings of column and field type directly, without a variant in between. A
// pairing not handled leaves the switch by break and takes the general way at the end, so a case
// may be left out without losing a value.
QVariant decodeFieldValue(const ColumnType& c, const char* p, FieldType type) {
    const short charset = static_cast<short>(c.subtype & 0xFF);
    const bool text = type == FieldType::String || type == FieldType::Memo;
    const bool real = type == FieldType::Double || type == FieldType::Numeric;
    switch (c.type) {
    case SQL_VARYING:
        if (text && charset != kCharsetOctets) return QString::fromUtf8(p + 2, load<short>(p));
        break;
    case SQL_SHORT:
    case SQL_LONG: {
        const qint64 v = c.type == SQL_SHORT ? load<ISC_SHORT>(p) : load<ISC_LONG>(p);
        if (c.scale < 0 && real) return scaled(v, c.scale);
        // Scaled numbers are settled above for real fields: 1250 with scale -2 gives 12.5. For
        // another field type the raw 1250 would be wrong, so it goes the general way, where the
        // scale is applied first.
        if (c.scale != 0) break;
        if (type == FieldType::Integer || type == FieldType::SmallInt) return int(v);
        if (type == FieldType::BigInt) return v;
        if (real) return double(v);
        break;
    }
    case SQL_INT64: {
        const qint64 v = load<ISC_INT64>(p);
        if (c.scale < 0 && real) return scaled(v, c.scale);
        if (c.scale == 0 && type == FieldType::BigInt) return v;
        break;
    }
    case SQL_FLOAT:
        if (type == FieldType::Float) return load<float>(p);
        break;
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        if (real) return load<double>(p);
        break;
    case SQL_TYPE_DATE:
        if (type == FieldType::Date) {
            const QDate d = decodeDate(load<ISC_DATE>(p));
            // A date that Qt does not accept reads as NULL.
            return d.isValid() ? QVariant(d) : QVariant();
        }
        break;
    case SQL_TIMESTAMP:
        if (type == FieldType::DateTime) {
            const auto ts = load<ISC_TIMESTAMP>(p);
            const QDateTime dt(decodeDate(ts.timestamp_date), decodeTime(ts.timestamp_time));
            return dt.isValid() ? QVariant(dt) : QVariant();
        }
        break;
    case SQL_BOOLEAN:
        if (type == FieldType::Boolean) return load<unsigned char>(p) != 0;
        break;
    default:
        break;
    }
    // The rest (other pairings, CHAR padding) as a value converted to the field's type.
    return convertedToField(decodeValue(c, p), type);
}

QVariant SqlDa::value(int i, isc_db_handle* db, isc_tr_handle* tr) const {
    // Tested first, since the buffer of a NULL column holds no value of this row.
    if (isNull(i)) return QVariant();
    const XSQLVAR& x = var(i);
    const ColumnType c = columnType(i);
    if (decodedWithoutEngine(c.type)) return decodeValue(c, x.sqldata);
    if (c.type == SQL_BLOB) {
        // The buffer holds the blob's 8-byte id; the content takes further calls to the engine.
        const QByteArray data = readBlob(load<ISC_QUAD>(x.sqldata), db, tr);
        // Subtype 1 is text; the other subtypes stay bytes.
        if (x.sqlsubtype == 1) return QString::fromUtf8(data);
        return data;
    }
    throw clientError(u"Nieobsługiwany typ kolumny "_s + QString::fromUtf8(x.aliasname, x.aliasname_length));
}

// NULL gives a null string, which compares equal to an empty one; use isNull() where the
// difference matters.
QString SqlDa::text(int i, isc_db_handle* db, isc_tr_handle* tr) const {
    if (isNull(i)) return {};
    const XSQLVAR& x = var(i);
    if (isCharacterVarying(x)) return QString::fromUtf8(varyingBytes(x));
    return value(i, db, tr).toString();
}

// Returns a view of the column's own buffer, not a copy: it must be used before the next fetch
// overwrites it. The type is checked before NULL, so a wrong column throws even on a row where it
// is NULL.
QByteArrayView SqlDa::utf8(int i) const {
    const XSQLVAR& x = var(i);
    if (!isCharacterVarying(x))
        throw clientError(u"Kolumna "_s + QString::fromUtf8(x.aliasname, x.aliasname_length) +
                          u" nie jest kolumną tekstową"_s);
    if (isNull(i)) return {};
    return varyingBytes(x);
}

int SqlDa::integer(int i, isc_db_handle* db, isc_tr_handle* tr) const {
    if (isNull(i)) return 0;
    const XSQLVAR& x = var(i);
    // Raw integers are returned as they are just without a scale; 1250 with scale -2 means 12.5
    // and has to go through value().
    if (x.sqlscale == 0) {
        if ((x.sqltype & ~1) == SQL_LONG) return load<ISC_LONG>(x.sqldata);
        if ((x.sqltype & ~1) == SQL_SHORT) return load<ISC_SHORT>(x.sqldata);
    }
    return value(i, db, tr).toInt();
}

QDate SqlDa::date(int i, isc_db_handle* db, isc_tr_handle* tr) const {
    if (isNull(i)) return {};
    const XSQLVAR& x = var(i);
    if ((x.sqltype & ~1) == SQL_TYPE_DATE) return decodeDate(load<ISC_DATE>(x.sqldata));
    return value(i, db, tr).toDate();
}

// Adds the field's type to value(). Needs allocateForDescribed() to have sized the timestamp
// cache.
QVariant SqlDa::fieldValue(int i, FieldType type, isc_db_handle* db, isc_tr_handle* tr) const {
    if (isNull(i)) return QVariant();
    const ColumnType c = columnType(i);
    if (c.type == SQL_TIMESTAMP) {
        LastTimestamp& last = m_lastTimestamps[static_cast<std::size_t>(i)];
        const auto bytes = load<std::int64_t>(var(i).sqldata);
        // A column that repeats its last timestamp reuses the decoded value. The field type is
        // part of the comparison, because the same bytes give a different value for another type.
        // The cache changes although the method is const, so calls on one object must not run at
        // the same time.
        if (!last.set || last.bytes != bytes || last.type != type)
            last = {.set = true, .bytes = bytes, .type = type, .value = decodeFieldValue(c, var(i).sqldata, type)};
        return last.value;
    }
    if (decodedWithoutEngine(c.type)) return decodeFieldValue(c, var(i).sqldata, type);
    // blobs (read through the transaction), and the types we do not handle (an error)
    return convertedToField(value(i, db, tr), type);
}

// Describes what the parameter accepts from m_described, so the answer stays the same after
// setValue() has changed the descriptor.
ParameterShape SqlDa::shape(int i) const {
    const auto& d = m_described[static_cast<std::size_t>(i)];
    ParameterShape s;
    s.singlePrecision = d.type == SQL_FLOAT;
    switch (d.type) {
    case SQL_SHORT:
        s.minimum = std::numeric_limits<ISC_SHORT>::min();
        s.maximum = std::numeric_limits<ISC_SHORT>::max();
        break;
    case SQL_LONG:
        s.minimum = std::numeric_limits<ISC_LONG>::min();
        s.maximum = std::numeric_limits<ISC_LONG>::max();
        break;
    case SQL_INT64:
        s.minimum = std::numeric_limits<ISC_INT64>::min();
        s.maximum = std::numeric_limits<ISC_INT64>::max();
        break;
    default:
        break;
    }
    // The limits set above are those of the stored integer, before the scale: a SMALLINT with
    // scale -2 has maximum 32767 and decimals 2, so it holds up to 327.67.
    s.exact = d.type == SQL_SHORT || d.type == SQL_LONG || d.type == SQL_INT64;
    s.decimals = s.exact && d.scale < 0 ? -d.scale : 0;
    s.number = s.exact || d.type == SQL_FLOAT || d.type == SQL_DOUBLE || d.type == SQL_D_FLOAT;
    if (d.type == SQL_TEXT || d.type == SQL_VARYING) {
        // The length is in bytes: as many bytes per character as the character set may take.
        const short charset = static_cast<short>(d.subtype & 0xFF);
        const int perChar = charset == kCharsetUtf8 ? 4 : charset == 3 /* UNICODE_FSS */ ? 3 : 1;
        // A UTF-8 VARCHAR(20) is described with 80 bytes: 80 / 4 = 20. OCTETS holds bytes, not
        // characters, so no limit is set.
        if (charset != kCharsetOctets) s.maxChars = d.len / perChar;
    }
    return s;
}

// Chooses the descriptor's type from the value, not from the column, and leaves the conversion to
// the engine; the described type decides where the value alone does not, as for blobs, booleans
// and NULL. Throws for a text that is too long or a type that has no text form.
void SqlDa::setValue(int i, const QVariant& v, isc_db_handle* db, isc_tr_handle* tr) {
    XSQLVAR& x = var(i);
    const auto& d = m_described[static_cast<std::size_t>(i)];
    short& ind = m_nulls[static_cast<std::size_t>(i)];
    x.sqlind = &ind;
    // Reset for each value, since an earlier NULL may have left -1 here.
    ind = 0;
    // Stores a value of fixed size. len must be the size of value in bytes, as the engine reads
    // that many from the buffer. The scale is cleared because the value is complete in itself.
    auto fixed = [&](short type, short len, auto value) {
        x.sqltype = static_cast<short>(type | 1);
        x.sqllen = len;
        x.sqlscale = 0;
        x.sqlsubtype = 0;
        x.sqldata = buffer(i, sizeof value);
        store(x.sqldata, value);
    };
    auto text = [&](const QByteArray& bytes, short charset) {
        // sqllen is a short: 32767 less the two length bytes leaves 32765. Checked before the
        // casts below, which would otherwise cut the size.
        if (bytes.size() > 32765) throw clientError(u"Za długi tekst parametru (ponad 32765 bajtów)."_s);
        x.sqltype = SQL_VARYING | 1;
        x.sqllen = static_cast<short>(bytes.size());
        x.sqlscale = 0;
        x.sqlsubtype = charset;
        x.sqldata = buffer(i, std::size_t(bytes.size()) + 2);
        store(x.sqldata, static_cast<short>(bytes.size()));
        std::memcpy(x.sqldata + 2, bytes.constData(), std::size_t(bytes.size()));
    };
    // A text encoded straight into the parameter's buffer (as toUtf8() encodes it).
    auto utf8Text = [&](QStringView chars) {
        constexpr qsizetype kMaxBytes = 32765;
        auto tooLong = [] { return clientError(u"Za długi tekst parametru (ponad 32765 bajtów)."_s); };
        if (chars.size() > kMaxBytes) throw tooLong(); // never fewer bytes than UTF-16 units
        QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
        // requiredSpace() is an upper bound; the true size is known after encoding. "zł" has two
        // UTF-16 units but three bytes in UTF-8, so the limit is tested again below.
        x.sqldata = buffer(i, std::size_t(encoder.requiredSpace(chars.size())) + 2);
        const qsizetype bytes = encoder.appendToBuffer(x.sqldata + 2, chars) - (x.sqldata + 2);
        if (bytes > kMaxBytes) throw tooLong();
        x.sqltype = SQL_VARYING | 1;
        x.sqllen = static_cast<short>(bytes);
        x.sqlscale = 0;
        x.sqlsubtype = kCharsetUtf8;
        store(x.sqldata, static_cast<short>(bytes));
    };
    // The content is written first; the parameter itself then carries the new blob's 8-byte id.
    auto blob = [&](const QByteArray& bytes) { fixed(SQL_BLOB, 8, writeBlob(bytes, db, tr)); };
    // Puts back the described type, length and scale, which an earlier value may have replaced, so
    // that NULL is sent as the column's own type.
    auto setNull = [&]() {
        x.sqltype = static_cast<short>(d.type | 1);
        x.sqllen = d.len;
        x.sqlscale = d.scale;
        x.sqlsubtype = d.subtype;
        x.sqldata = buffer(i, storageSize(d.type, d.len));
        ind = -1;
    };

    if (v.isNull()) return setNull();
    switch (v.typeId()) {
    // The usual types read as held, without the variant's conversions.
    case QMetaType::Bool:
        // A BOOLEAN column gets a boolean; another column gets a SMALLINT of 1 or 0, so flags kept
        // as numbers work too.
        if (d.type == SQL_BOOLEAN) return fixed(SQL_BOOLEAN, 1, static_cast<unsigned char>(held<bool>(v)));
        return fixed(SQL_SHORT, 2, static_cast<ISC_SHORT>(held<bool>(v) ? 1 : 0));
    case QMetaType::Int: return fixed(SQL_LONG, 4, static_cast<ISC_LONG>(held<int>(v)));
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar: return fixed(SQL_LONG, 4, static_cast<ISC_LONG>(v.toInt()));
    // Unsigned 32-bit values go out as 64-bit: 4294967295 does not fit a signed INTEGER.
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::ULongLong: return fixed(SQL_INT64, 8, static_cast<ISC_INT64>(v.toLongLong()));
    case QMetaType::LongLong: return fixed(SQL_INT64, 8, static_cast<ISC_INT64>(held<qlonglong>(v)));
    case QMetaType::Double: return fixed(SQL_DOUBLE, 8, held<double>(v));
    case QMetaType::Float: return fixed(SQL_FLOAT, 4, held<float>(v));
    case QMetaType::QDate: {
        const QDate& date = held<QDate>(v);
        // In Qt 6 a variant holding an invalid date is not itself null, so the test at the top
        // does not catch it; the same holds for time and timestamp below.
        if (!date.isValid()) return setNull();
        return fixed(SQL_TYPE_DATE, 4, encodeDate(date));
    }
    case QMetaType::QTime: {
        const QTime& time = held<QTime>(v);
        if (!time.isValid()) return setNull();
        return fixed(SQL_TYPE_TIME, 4, encodeTime(time));
    }
    case QMetaType::QDateTime: {
        const QDateTime& dt = held<QDateTime>(v);
        if (!dt.isValid()) return setNull();
        ISC_TIMESTAMP ts{encodeDate(dt.date()), encodeTime(dt.time())};
        return fixed(SQL_TIMESTAMP, 8, ts);
    }
    case QMetaType::QByteArray: {
        const QByteArray bytes = v.toByteArray();
        if (d.type == SQL_BLOB) return blob(bytes);
        const bool textTarget = d.type == SQL_TEXT || d.type == SQL_VARYING;
        // For a text column the bytes are taken to be in the column's character set already; for
        // other targets they are sent as OCTETS, without a character set.
        return text(bytes, textTarget ? static_cast<short>(d.subtype & 0xFF) : kCharsetOctets);
    }
    case QMetaType::QString:
        // Text for a blob column falls through, to be encoded and written as a blob.
        if (d.type != SQL_BLOB) return utf8Text(*static_cast<const QString*>(v.constData()));
        [[fallthrough]];
    default: {
        // Other types are sent as text if Qt can convert them to it, and the engine turns the text
        // into the column's type.
        if (v.typeId() != QMetaType::QString && !v.canConvert<QString>())
            throw clientError(u"Nieobsługiwany typ wartości parametru: "_s + QString::fromLatin1(v.typeName()));
        const QByteArray bytes = v.toString().toUtf8();
        if (d.type == SQL_BLOB) return blob(bytes);
        return text(bytes, kCharsetUtf8);
    }
    }
}

} // namespace kelm::db::detail
