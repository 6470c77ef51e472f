/*
 * Gives typed access to one field of a dataset's active row and converts values between text,
 * QVariant and the field types. The typed getters start from value(), which looks the field up in
 * the active row by its index; the setters end in setValue(), which leaves the change to
 * DatasetPrivate::assign. Typed text passes through a hook or parseText, and shown text through a
 * hook, plainText or displayTextOf. toFieldType brings values of other QVariant types to the one a
 * field holds, using the same parser for text.
 */
#include "platform/db/field.h"

#include "platform/db/dataset_p.h"
#include "platform/db/display_format.h"

#include <QTime>
#include <cmath>
#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace kelm::db {

// Boolean is not counted as numeric, nor is Unknown, whose real type is not settled yet.
bool isNumericType(FieldType t) {
    switch (t) {
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::BigInt:
    case FieldType::Float:
    case FieldType::Double:
    case FieldType::Numeric:
        return true;
    default:
        return false;
    }
}

// The declared type and size start equal to the working ones and are kept beside them. The index
// stays -1 until the field is given a place in the rows; until then value() gives null.
Field::Field(Dataset* ds, const QString& name, FieldType type, int size, bool calculated)
    : m_dataset(ds), m_name(name.toUpper()), m_type(type), m_size(size), m_declaredType(type),
      m_declaredSize(size), m_calculated(calculated) {}

// Both flags follow the call, so setRequired(false) also withdraws a requirement set by code
// earlier.
Field& Field::setRequired(bool on) {
    m_required = on;
    m_requiredByCode = on;
    return *this;
}
Field& Field::setReadOnly(bool on) {
    m_readOnly = on;
    return *this;
}
Field& Field::setVisible(bool on) {
    m_visible = on;
    return *this;
}
Field& Field::setDisplayLabel(const QString& label) {
    m_label = label;
    return *this;
}
Field& Field::setDisplayWidth(int chars) {
    m_width = chars;
    return *this;
}
Field& Field::setDisplayFormat(const QString& format) {
    m_displayFormat = format;
    return *this;
}

// A width of 0 or less falls back to the type. A text field of size 12 gives 12, one of size 200
// is capped at 60, and one without a limit gives 20.
int Field::displayWidth() const {
    if (m_width > 0) return m_width;
    switch (m_type) {
    case FieldType::String:
        return m_size > 0 ? std::min(m_size, 60) : 20;
    case FieldType::Memo:
    case FieldType::Blob:
        return 20;
    case FieldType::Date:
        return 10;
    case FieldType::DateTime:
        return 18;
    case FieldType::Time:
        return 8;
    case FieldType::Boolean:
        return 5;
    case FieldType::SmallInt:
        return 6;
    default:
        return 10;
    }
}

// Works by installing both text hooks, so it replaces any set before, and a hook set afterwards
// replaces its half. The hooks hold their own copies of the two texts.
Field& Field::setBooleanTexts(const QString& trueText, const QString& falseText) {
    onGetText = [trueText, falseText](const Field& f, bool) -> QString {
        if (f.isNull()) return QString();
        return f.asBoolean() ? trueText : falseText;
    };
    // Typed text is matched without regard to case or outer spaces. Blank text clears the field,
    // and anything but the two texts is refused with a message naming them. A Boolean field
    // receives true or false, any other type 1 or 0.
    onSetText = [trueText, falseText](Field& f, const QString& text) {
        const QString t = text.trimmed();
        const bool boolean = f.type() == FieldType::Boolean;
        if (t.isEmpty())
            f.clear();
        else if (t.compare(trueText, Qt::CaseInsensitive) == 0)
            f.setValue(boolean ? QVariant(true) : QVariant(1));
        else if (t.compare(falseText, Qt::CaseInsensitive) == 0)
            f.setValue(boolean ? QVariant(false) : QVariant(0));
        else
            throw DatasetError(u"Pole '"_s + f.displayLabel() + u"': dozwolone wartości to "_s + trueText +
                               u" i "_s + falseText + u'.');
    };
    return *this;
}

// No active row, or a field without a place in it, reads as null rather than failing; the typed
// getters build on this.
QVariant Field::value() const {
    const Row* r = m_dataset->d->activeRow();
    if (!r || m_index < 0 || m_index >= r->values.size()) return QVariant();
    return r->values.at(m_index);
}

void Field::setValue(const QVariant& v) {
    m_dataset->d->assign(*this, v);
}

// Looks first in the edit backup, then in the row's original values, and takes the current value
// when neither applies. Calculated fields have no old value and give null.
QVariant Field::oldValue() const {
    const Row* r = m_dataset->d->activeRow();
    if (!r || m_index < 0 || m_calculated) return QVariant();
    if (r->status == RowStatus::Inserted) return QVariant();
    DatasetPrivate* d = m_dataset->d.get();
    // During its first edit a row is still marked Unchanged, so the values from before the edit
    // are in editBackup.
    if (d->editRow == r && r->status == RowStatus::Unchanged && m_index < d->editBackup.size())
        return d->editBackup.at(m_index);
    if (!r->original.isEmpty()) return r->original.at(m_index);
    return r->values.at(m_index);
}

// Fractional types round halves away from zero: 2.5 gives 3 and -2.5 gives -3. For the other types
// a value that does not convert throws instead of passing as 0.
int Field::asInteger() const {
    const QVariant v = value();
    if (v.isNull()) return 0;
    if (m_type == FieldType::Float || m_type == FieldType::Double || m_type == FieldType::Numeric)
        return int(std::lround(v.toDouble()));
    bool ok = false;
    const int i = v.toInt(&ok);
    if (!ok) throw DatasetError(u"'"_s + asString() + u"' nie jest poprawną liczbą całkowitą."_s);
    return i;
}

qint64 Field::asLargeInt() const {
    const QVariant v = value();
    return v.isNull() ? 0 : v.toLongLong();
}

double Field::asFloat() const {
    const QVariant v = value();
    if (v.isNull()) return 0.0;
    // Text takes the same path as typed input, so "2,5" gives 2.5 and a text that is no number
    // throws. Blank text parses to null and so gives 0.0.
    if (v.typeId() == QMetaType::QString)
        return detail::parseText(FieldType::Double, v.toString(), displayLabel()).toDouble();
    return v.toDouble();
}

QString Field::asString() const {
    return detail::plainText(m_type, value());
}

// Bypasses the onSetText hook, unlike setText(). Text, memo and Unknown fields take the string
// untouched; for the others it is parsed, so "12" becomes a number in an Integer field and blank
// text becomes null.
void Field::setAsString(const QString& v) {
    if (m_type == FieldType::String || m_type == FieldType::Memo || m_type == FieldType::Unknown)
        setValue(v);
    else
        setValue(detail::parseText(m_type, v, displayLabel()));
}

// A date alone is placed at midnight. A time alone needs some day to make a QDateTime and gets
// 1899-12-30, the day displayTextOf() uses too.
QDateTime Field::asDateTime() const {
    const QVariant v = value();
    if (v.typeId() == QMetaType::QDate) return QDateTime(v.toDate(), QTime(0, 0));
    if (v.typeId() == QMetaType::QTime) return QDateTime(QDate(1899, 12, 30), v.toTime());
    return v.toDateTime();
}

QDate Field::asDate() const {
    const QVariant v = value();
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
    return v.toDate();
}

// Text counts as true only for T, TRUE, 1 or TAK, in any case and with outer spaces ignored. Any
// other text is false without an error, whereas parseText() refuses words it does not know.
bool Field::asBoolean() const {
    const QVariant v = value();
    if (v.isNull()) return false;
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed().toUpper();
        return s == u"T"_s || s == u"TRUE"_s || s == u"1"_s || s == u"TAK"_s;
    }
    return v.toDouble() != 0.0;
}

// A text field stores T or N, which asBoolean() reads back as true and false; the remaining types
// get 1 or 0.
void Field::setAsBoolean(bool v) {
    if (m_type == FieldType::Boolean)
        setValue(v);
    else if (m_type == FieldType::String)
        setValue(v ? u"T"_s : u"N"_s);
    else
        setValue(v ? 1 : 0);
}

QString Field::displayText() const {
    if (onGetText) return onGetText(*this, true);
    return detail::displayTextOf(m_type, value(), m_displayFormat);
}

QString Field::text() const {
    if (onGetText) return onGetText(*this, false);
    return asString();
}

// The hook takes over completely: when it is set, nothing is stored unless the hook itself calls
// setValue(). Without it, text and memo fields keep the typed spaces, while the other types go
// through parseText().
void Field::setText(const QString& text) {
    if (onSetText) {
        onSetText(*this, text);
        return;
    }
    if (m_type == FieldType::String || m_type == FieldType::Memo)
        setValue(text);
    else
        setValue(detail::parseText(m_type, text, displayLabel()));
}

namespace detail {

FieldType typeOfValue(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
        return FieldType::Integer;
    // Unsigned int belongs here because its upper half does not fit Integer: 3000000000 would
    // overflow an int.
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return FieldType::BigInt;
    case QMetaType::Float:
        return FieldType::Float;
    case QMetaType::Double:
        return FieldType::Double;
    case QMetaType::QDate:
        return FieldType::Date;
    case QMetaType::QTime:
        return FieldType::Time;
    case QMetaType::QDateTime:
        return FieldType::DateTime;
    case QMetaType::Bool:
        return FieldType::Boolean;
    case QMetaType::QByteArray:
        return FieldType::Blob;
    default:
        return FieldType::String;
    }
}

// Callers must test ok and not the result: null input and blank text for a number or date give
// null with ok still true. A break out of the switch means failure.
QVariant toFieldType(FieldType type, const QVariant& v, bool* ok) {
    *ok = true;
    if (v.isNull()) return QVariant();
    const int id = v.typeId();
    // Turns the parser's exception into ok=false. The label can be empty because the message is
    // dropped.
    auto fromText = [&](FieldType t) -> QVariant {
        try {
            return parseText(t, v.toString(), QString());
        } catch (const DatasetError&) {
            *ok = false;
            return QVariant();
        }
    };
    switch (type) {
    case FieldType::SmallInt:
    case FieldType::Integer: {
        if (id == QMetaType::Int) return v;
        if (id == QMetaType::QString) return fromText(type);
        if (id == QMetaType::Double || id == QMetaType::Float) {
            const double d = v.toDouble();
            // Checked before rounding, since std::lround has no defined result for infinity, NaN
            // or values beyond its range. 2.5 becomes 3, while 3e9 leaves the switch as a failure.
            if (!std::isfinite(d) || std::fabs(d) > double(std::numeric_limits<int>::max())) break;
            return int(std::lround(d));
        }
        if (id == QMetaType::Bool) return v.toBool() ? 1 : 0;
        const qint64 i = v.toLongLong(ok);
        // A 64-bit value such as 3000000000 is refused here instead of being cut down to a wrong
        // int.
        if (!*ok || i > std::numeric_limits<int>::max() || i < std::numeric_limits<int>::min()) break;
        return int(i);
    }
    case FieldType::BigInt: {
        if (id == QMetaType::LongLong) return v;
        if (id == QMetaType::QString) return fromText(type);
        if (id == QMetaType::Double || id == QMetaType::Float) return qint64(std::llround(v.toDouble()));
        const qint64 i = v.toLongLong(ok);
        return *ok ? QVariant(i) : QVariant();
    }
    case FieldType::Float: {
        if (id == QMetaType::Float) return v;
        if (id == QMetaType::QString) return fromText(type);
        const double d = v.toDouble(ok);
        return *ok ? QVariant(float(d)) : QVariant();
    }
    case FieldType::Double:
    case FieldType::Numeric: {
        if (id == QMetaType::Double) return v;
        if (id == QMetaType::QString) return fromText(type);
        const double d = v.toDouble(ok);
        return *ok ? QVariant(d) : QVariant();
    }
    case FieldType::String:
    case FieldType::Memo:
        if (id == QMetaType::QString) return v;
        if (id == QMetaType::Float) return plainText(FieldType::Float, v);
        if (id == QMetaType::Double) return plainText(FieldType::Double, v);
        // Bytes are read as UTF-8, matching the Blob case below, which writes text as UTF-8.
        if (id == QMetaType::QByteArray) return QString::fromUtf8(v.toByteArray());
        // The value's own type is passed on, not String, so that a bool becomes "True" and not
        // "1".
        return plainText(typeOfValue(v), v);
    case FieldType::Blob:
        if (id == QMetaType::QByteArray) return v;
        return v.toString().toUtf8();
    case FieldType::Date:
        // Qt 6 does not treat a QVariant holding an invalid QDate as null. It is made null here so
        // that isNull() tells the truth; ok stays true.
        if (id == QMetaType::QDate) return v.toDate().isValid() ? v : QVariant();
        if (id == QMetaType::QDateTime)
            return v.toDateTime().isValid() ? QVariant(v.toDateTime().date()) : QVariant();
        if (id == QMetaType::QString) return fromText(type);
        break;
    case FieldType::DateTime:
        if (id == QMetaType::QDateTime) return v.toDateTime().isValid() ? v : QVariant();
        if (id == QMetaType::QDate)
            return v.toDate().isValid() ? QVariant(QDateTime(v.toDate(), QTime(0, 0))) : QVariant();
        if (id == QMetaType::QString) return fromText(type);
        break;
    case FieldType::Time:
        if (id == QMetaType::QTime) return v.toTime().isValid() ? v : QVariant();
        if (id == QMetaType::QDateTime) return v.toDateTime().time();
        if (id == QMetaType::QString) return fromText(type);
        break;
    case FieldType::Boolean:
        if (id == QMetaType::Bool) return v;
        if (id == QMetaType::QString) return fromText(type);
        return v.toDouble() != 0.0;
    case FieldType::Unknown:
        return v;
    }
    *ok = false;
    // Reached through the breaks: a number out of range, or a source type with no conversion, such
    // as a time for a Date field.
    return QVariant();
}

namespace {
// Writes the number with at most the given significant digits and a short exponent: 1e+20 becomes
// "1E20", and 1.5e-07 becomes "1.5E-7".
QString generalNumber(double v, int precision) {
    QString s = QString::number(v, 'g', precision);
    const qsizetype e = s.indexOf(u'e');
    if (e >= 0) {
        QString mant = s.left(e), exp = s.mid(e + 1);
        const bool neg = exp.startsWith(u'-');
        if (exp.startsWith(u'+') || neg) exp.remove(0, 1);
        // Stops at one digit, so an exponent of zeros would keep its last one.
        while (exp.size() > 1 && exp.startsWith(u'0'))
            exp.remove(0, 1);
        s = mant + u'E' + (neg ? u"-"_s : QString()) + exp;
    }
    return s;
}
} // namespace

// The form follows the type held in the QVariant; the field type matters only for bools and byte
// arrays.
QString plainText(FieldType type, const QVariant& v) {
    if (v.isNull()) return QString();
    switch (v.typeId()) {
    case QMetaType::Float:
        // Seven digits hide what widening a float to double brings in: 0.1f, about 0.10000000149
        // as a double, is written as "0.1".
        return generalNumber(double(v.toFloat()), 7);
    case QMetaType::Double:
        return generalNumber(v.toDouble(), 15);
    case QMetaType::QDate:
        return v.toDate().toString(u"yyyy-MM-dd"_s);
    case QMetaType::QTime:
        return v.toTime().toString(u"hh:mm:ss"_s);
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        // Midnight is left out, so 2024-05-01 00:00:00 gives "2024-05-01"; parseText() puts
        // midnight back when it reads such a text for a DateTime field.
        if (dt.time() == QTime(0, 0)) return dt.date().toString(u"yyyy-MM-dd"_s);
        return dt.toString(u"yyyy-MM-dd hh:mm:ss"_s);
    }
    case QMetaType::Bool:
        if (type == FieldType::Boolean) return v.toBool() ? u"True"_s : u"False"_s;
        return v.toBool() ? u"1"_s : u"0"_s;
    case QMetaType::QByteArray:
        return type == FieldType::Blob ? u"(BLOB)"_s : QString::fromUtf8(v.toByteArray());
    default:
        return v.toString();
    }
}

// A format applies only to the number and date types listed; text, bools and bytes ignore it and
// come out as plain text.
QString displayTextOf(FieldType type, const QVariant& v, const QString& format) {
    if (v.isNull() || format.isEmpty()) return plainText(type, v);
    switch (v.typeId()) {
    case QMetaType::Float:
        return formatFloatDisplay(format, double(v.toFloat()));
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::LongLong:
        return formatFloatDisplay(format, v.toDouble());
    case QMetaType::QDate:
        return formatDateTimeDisplay(format, QDateTime(v.toDate(), QTime(0, 0)));
    case QMetaType::QDateTime:
        return formatDateTimeDisplay(format, v.toDateTime());
    case QMetaType::QTime:
        return formatDateTimeDisplay(format, QDateTime(QDate(1899, 12, 30), v.toTime()));
    default:
        return plainText(type, v);
    }
}

namespace {
// Expects year-month-day. The year must have four characters, so "24-05-01" is refused rather than
// read as the year 24, while "2024-5-1" passes. A day that does not exist, such as 2024-02-30,
// fails the validity test.
std::optional<QDate> parseDate(const QString& s) {
    const QStringList parts = s.split(u'-');
    if (parts.size() != 3) return std::nullopt;
    bool ok1 = false, ok2 = false, ok3 = false;
    const int y = parts[0].toInt(&ok1), m = parts[1].toInt(&ok2), d = parts[2].toInt(&ok3);
    if (!ok1 || !ok2 || !ok3 || parts[0].size() != 4) return std::nullopt;
    const QDate date(y, m, d);
    if (!date.isValid()) return std::nullopt;
    return date;
}
std::optional<QTime> parseTime(const QString& s) {
    const QStringList parts = s.split(u':');
    if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
    // The seconds flag starts true because the seconds may be left out.
    bool ok1 = false, ok2 = false, ok3 = true;
    const int h = parts[0].toInt(&ok1), m = parts[1].toInt(&ok2);
    double sec = 0;
    if (parts.size() == 3) sec = parts[2].toDouble(&ok3);
    if (!ok1 || !ok2 || !ok3) return std::nullopt;
    // The fraction of the seconds becomes milliseconds: 12.25 gives 12 s and 250 ms. The remainder
    // keeps a fraction that rounds up to 1000 from making the time invalid.
    const QTime t(h, m, int(sec), int(std::lround((sec - std::floor(sec)) * 1000)) % 1000);
    if (!t.isValid()) return std::nullopt;
    return t;
}
} // namespace

// The trimmed text is used for parsing and for messages, while the text and blob results keep the
// original spaces. The label only adds the field's name to a message and may be empty.
QVariant parseText(FieldType type, const QString& text, const QString& fieldLabel) {
    const QString t = text.trimmed();
    // Blank input means null except for text and memo, where an empty text is a value of its own.
    if (t.isEmpty() && type != FieldType::String && type != FieldType::Memo) return QVariant();
    const QString quoted = u"'"_s + t + u"'"_s;
    const QString where = fieldLabel.isEmpty() ? QString() : u" (pole '"_s + fieldLabel + u"')"_s;
    switch (type) {
    case FieldType::SmallInt:
    case FieldType::Integer: {
        bool ok = false;
        const int v = t.toInt(&ok);
        if (!ok) {
            (void)t.toLongLong(&ok);
            // The second, 64-bit attempt only chooses the message: "3000000000" is reported as out
            // of range, "abc" as not a number. Both are refused.
            if (ok) throw DatasetError(quoted + u" przekracza zakres liczby"_s + where + u'.');
            throw DatasetError(quoted + u" nie jest poprawną liczbą całkowitą"_s + where + u'.');
        }
        if (type == FieldType::SmallInt && (v < -32768 || v > 32767))
            throw DatasetError(quoted + u" przekracza zakres liczby"_s + where + u'.');
        return v;
    }
    case FieldType::BigInt: {
        bool ok = false;
        const qint64 v = t.toLongLong(&ok);
        if (!ok) throw DatasetError(quoted + u" nie jest poprawną liczbą całkowitą"_s + where + u'.');
        return v;
    }
    case FieldType::Float:
    case FieldType::Double:
    case FieldType::Numeric: {
        QString n = t;
        // Accepts the decimal comma: "12,5" is read as 12.5. Thousands separators are not
        // supported, so "1.234,56" turns into "1.234.56" and is refused.
        n.replace(u',', u'.');
        bool ok = false;
        const double v = n.toDouble(&ok);
        if (!ok || !std::isfinite(v))
            throw DatasetError(quoted + u" nie jest poprawną liczbą"_s + where + u'.');
        // Tested before narrowing: 1e39 is a valid double but lies beyond the range of a float.
        if (type == FieldType::Float && std::abs(v) > double(std::numeric_limits<float>::max()))
            throw DatasetError(quoted + u" przekracza zakres liczby"_s + where + u'.');
        return type == FieldType::Float ? QVariant(float(v)) : QVariant(v);
    }
    case FieldType::Date: {
        const QString datePart = t.section(u' ', 0, 0);
        // Anything after the date is refused, so "2024-05-01 10:00" does not silently lose its
        // time in a Date field.
        if (const auto d = parseDate(datePart); d && t.section(u' ', 1).trimmed().isEmpty()) return *d;
        throw DatasetError(quoted + u" nie jest poprawną datą (rrrr-mm-dd)"_s + where + u'.');
    }
    case FieldType::DateTime: {
        const auto d = parseDate(t.section(u' ', 0, 0));
        // Everything after the first space is the time, with extra spaces trimmed. If it is
        // missing, midnight is used; if it is there but malformed, the whole text is refused.
        const QString rest = t.section(u' ', 1).trimmed();
        if (d && rest.isEmpty()) return QDateTime(*d, QTime(0, 0));
        if (d) {
            if (const auto tm = parseTime(rest)) return QDateTime(*d, *tm);
        }
        throw DatasetError(quoted + u" nie jest poprawną datą i godziną (rrrr-mm-dd gg:mm)"_s + where + u'.');
    }
    case FieldType::Time: {
        if (const auto tm = parseTime(t)) return *tm;
        throw DatasetError(quoted + u" nie jest poprawną godziną (gg:mm)"_s + where + u'.');
    }
    case FieldType::Boolean: {
        const QString u = t.toUpper();
        if (u == u"1"_s || u == u"T"_s || u == u"TRUE"_s || u == u"TAK"_s) return true;
        if (u == u"0"_s || u == u"N"_s || u == u"F"_s || u == u"FALSE"_s || u == u"NIE"_s) return false;
        throw DatasetError(quoted + u" nie jest wartością logiczną (Tak/Nie)"_s + where + u'.');
    }
    case FieldType::Blob:
        // Takes the untrimmed text, since spaces are part of the content.
        return text.toUtf8();
    default:
        return text;
    }
}

} // namespace detail

} // namespace kelm::db
