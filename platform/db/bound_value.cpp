/*
 * Decides whether a value can be bound to a query parameter and words the message when it cannot;
 * an empty string means that no problem was found. A BoundCheck joins a field with its column rule
 * and shape. Numbers, and texts meant for number columns, end in numberProblem, while other texts
 * are tested for broken Unicode and length. columnValueProblem is the lighter test for callers
 * that have no shape.
 */
#include "platform/db/bound_value.h"

#include "platform/db/column_rules.h"

#include <QLocale>
#include <QMetaType>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace kelm::db {

namespace {

// Guards numberOf, which reads the raw storage by type: a type added here needs its own case
// there, or it would be read as a double.
bool isNumber(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float: return true;
    default: return false;
    }
}

// A number as it was bound: a signed or unsigned whole number compared exactly, else a real one,
// and its value as a double.
struct Number {
    // Tells which of whole and positive is meaningful; v is filled for every kind, so the finite,
    // single-precision and sign tests need not look at the kind.
    enum class Kind { Signed, Unsigned, Real };
    Kind kind = Kind::Real;
    qint64 whole = 0;     // Signed
    quint64 positive = 0; // Unsigned
    double v = 0;
};

// T must be exactly the type stored in the variant, since the storage is read with no conversion
// or check.
template <typename T> T held(const QVariant& value) {
    return *static_cast<const T*>(value.constData());
}

// The number a value of one of the numeric types holds, read without the variant's conversions
// (isNumber(value) must hold).
Number numberOf(const QVariant& value) {
    auto whole = [](qint64 w) { return Number{.kind = Number::Kind::Signed, .whole = w, .v = double(w)}; };
    auto positive = [](quint64 u) { return Number{.kind = Number::Kind::Unsigned, .positive = u, .v = double(u)}; };
    auto real = [](double d) { return Number{.kind = Number::Kind::Real, .v = d}; };
    switch (value.typeId()) {
    case QMetaType::Int: return whole(held<int>(value));
    case QMetaType::Short: return whole(held<short>(value));
    case QMetaType::Long: return whole(held<long>(value));
    case QMetaType::LongLong: return whole(held<qlonglong>(value));
    case QMetaType::UInt: return positive(held<uint>(value));
    case QMetaType::ULong: return positive(held<ulong>(value));
    case QMetaType::ULongLong: return positive(held<qulonglong>(value));
    // A 16-bit value is exact in a double, so the real path loses nothing here.
    case QMetaType::UShort: return real(held<ushort>(value));
    case QMetaType::Float: return real(double(held<float>(value)));
    default: return real(held<double>(value));
    }
}

bool hasLoneSurrogate(const QString& text) {
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate()) {
            if (i + 1 < n && text.at(i + 1).isLowSurrogate()) {
                // Skips the low half just matched; otherwise the next turn would report it as
                // unpaired.
                ++i;
                continue;
            }
            return true;
        }
        if (c.isLowSurrogate()) return true;
    }
    return false;
}

// An unscaled whole number of a decimal column as the user reads it ("2147483647", 2 -> "21474836.47").
QString scaledText(qint64 unscaled, int decimals) {
    if (decimals <= 0) return QString::number(unscaled);
    const bool negative = unscaled < 0;
    // The sign is removed from the text because negating the smallest qint64 would overflow.
    QString digits = QString::number(unscaled).remove(u'-');
    // Pads so that a digit stands before the point: 5 with 2 decimals becomes 005, then 0.05.
    if (digits.size() <= decimals) digits = QString(decimals + 1 - digits.size(), u'0') + digits;
    digits.insert(digits.size() - decimals, u'.');
    return negative ? u'-' + digits : digits;
}

// A whole number's power of ten for a decimal column's scale (exact; 1 for a column without decimals).
long double scaleOf(int decimals) {
    return decimals == 0 ? 1.0L : std::pow(10.0L, decimals);
}

// The problem of a number, whatever it was bound as.
QString numberProblem(const BoundCheck& check, const Number& n) {
    const ParameterShape& shape = check.shape;
    const double v = n.v;
    // Must come before the comparisons: NaN compares false with every limit and would pass them
    // all.
    if (!std::isfinite(v))
        return u"Niepoprawna wartość liczbowa w polu \"%1\": liczba musi być skończona."_s.arg(fieldLabel(check));
    if (shape.singlePrecision && std::abs(v) > double(std::numeric_limits<float>::max()))
        return u"Wartość w polu \"%1\" jest poza zakresem liczb, które można zapisać."_s.arg(fieldLabel(check));
    if (shape.exact) {
        // The engine rounds to the column's decimals; whole numbers are compared exactly.
        bool outside = false;
        if (n.kind == Number::Kind::Signed) {
            // Scaling brings the number to the unit of the limits: with 2 decimals, 21474837
            // becomes 2147483700, above a maximum of 2147483647.
            const long double unscaled = static_cast<long double>(n.whole) * scaleOf(shape.decimals);
            outside = unscaled < static_cast<long double>(shape.minimum) ||
                      unscaled > static_cast<long double>(shape.maximum);
        } else if (n.kind == Number::Kind::Unsigned) {
            // An unsigned number is never negative, so just the upper limit is compared.
            outside = static_cast<long double>(n.positive) * scaleOf(shape.decimals) >
                      static_cast<long double>(shape.maximum);
        } else {
            // With 2 decimals and a maximum of 2147483647, 21474836.474 rounds to the maximum and
            // passes, while 21474836.476 gives 2147483648 and is refused.
            const long double unscaled = std::round(static_cast<long double>(v) * scaleOf(shape.decimals));
            outside = unscaled < static_cast<long double>(shape.minimum) ||
                      unscaled > static_cast<long double>(shape.maximum);
        }
        if (outside)
            return u"Wartość w polu \"%1\" jest poza zakresem: pole mieści liczby od %2 do %3."_s.arg(
                fieldLabel(check), scaledText(shape.minimum, shape.decimals),
                scaledText(shape.maximum, shape.decimals));
    }
    // The mere presence of a column rule forbids negatives. Tested last, so a number below the
    // column's range gets the range message instead.
    if (v < 0 && check.rule) return u"Wartość w polu \"%1\" nie może być ujemna."_s.arg(fieldLabel(check));
    return {};
}

} // namespace

// The rule is looked up here, so a caller that keeps the result can check many values without
// repeating the lookup.
BoundCheck boundCheck(const BoundField& field, const ParameterShape& shape) {
    return {.field = field, .rule = columnRule(field.table, field.column), .shape = shape};
}

// Falls back from the caller's label to the rule's, then to the column name and at last to the
// parameter name.
QString fieldLabel(const BoundCheck& check) {
    if (!check.field.label.isEmpty()) return check.field.label;
    if (check.rule) return check.rule->label;
    if (!check.field.column.isEmpty()) return check.field.column;
    return check.field.parameter;
}

QString fieldLabel(const BoundField& field) {
    return fieldLabel(boundCheck(field, {}));
}

// Counts code points without trailing spaces: "ab", one emoji and two spaces are 6 UTF-16 units
// but give 3. A lone surrogate counts as one.
int storedLength(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u' ') --end;
    int chars = 0;
    for (qsizetype i = 0; i < end; ++i)
        if (!text.at(i).isLowSurrogate() || i == 0 || !text.at(i - 1).isHighSurrogate()) ++chars;
    return chars;
}

// Nulls and values of no numeric type, numeric text included, pass. No range is tested, as there
// is no shape to give one.
QString columnValueProblem(const QString& table, const QString& column, const QString& label, const QVariant& value) {
    if (value.isNull() || !isNumber(value)) return {};
    const double v = value.toDouble();
    // A lambda, so that the label is worked out only when a message needs it.
    auto pole = [&] { return label.isEmpty() ? fieldLabel({{}, table, column, {}}) : label; };
    if (!std::isfinite(v))
        return u"Niepoprawna wartość liczbowa w polu \"%1\": liczba musi być skończona."_s.arg(pole());
    if (v < 0 && columnRule(table, column)) return u"Wartość w polu \"%1\" nie może być ujemna."_s.arg(pole());
    return {};
}

QString boundValueProblem(const BoundCheck& check, const QVariant& value) {
    if (isNumber(value)) return numberProblem(check, numberOf(value));
    if (value.isNull()) return {};
    const ParameterShape& shape = check.shape;
    if (value.typeId() == QMetaType::QString) {
        const QString& text = *static_cast<const QString*>(value.constData());
        if (shape.number) {
            // A number given as text (a decimal column's exact value): the engine would refuse a
            // text that is no number in English.
            bool ok = false;
            // The C locale takes a point as the decimal separator whatever the user's settings.
            // Empty or blank text does not parse and is refused.
            const double v = QLocale::c().toDouble(text.trimmed(), &ok);
            if (!ok)
                return u"'%1' w polu \"%2\" nie jest poprawną liczbą."_s.arg(text.trimmed(), fieldLabel(check));
            return numberProblem(check, {.kind = Number::Kind::Real, .v = v});
        }
        if (hasLoneSurrogate(text))
            return u"Pole \"%1\" zawiera niedozwolony znak (niepełny znak Unicode). Popraw tekst i spróbuj "
                   u"ponownie."_s.arg(fieldLabel(check));
        // A text of no more UTF-16 units than the field's characters fits without counting.
        if (shape.maxChars >= 0 && text.size() > shape.maxChars) {
            // The exact count decides, since trailing spaces and surrogate pairs can bring a text
            // that has too many units back within the limit.
            const int length = storedLength(text);
            if (length > shape.maxChars)
                return u"Tekst w polu \"%1\" jest za długi: pole mieści najwyżej %2 znaków, wpisano %3."_s.arg(
                    fieldLabel(check), QString::number(shape.maxChars), QString::number(length));
        }
        return {};
    }
    // Values of other types, such as dates, pass unchecked.
    return {};
}

QString boundValueProblem(const BoundField& field, const QVariant& value, const ParameterShape& shape) {
    return boundValueProblem(boundCheck(field, shape), value);
}

// An empty label gives a message that names no field.
QString truncationMessage(const QString& label) {
    if (label.isEmpty())
        return u"Wpisany tekst jest za długi: nie mieści się w polu bazy danych. Skróć go i spróbuj ponownie."_s;
    return u"Tekst w polu \"%1\" jest za długi: nie mieści się w polu bazy danych. Skróć go i spróbuj ponownie."_s.arg(
        label);
}

QString numericOverflowMessage() {
    return u"Wpisana liczba jest poza zakresem, który pole bazy danych może zapisać. Popraw wartość i spróbuj "
           u"ponownie."_s;
}

} // namespace kelm::db
