#include "platform/db/bound_value.h"

#include <QMetaType>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace kelm::db {

namespace {

struct KnownField {
    const char16_t* column;
    const char16_t* label;
    bool nonNegative; // a time or a cost
};

// The columns whose values have a meaning the database itself does not check.
constexpr KnownField kKnownFields[] = {
    {u"CZASEKSP", u"czas ekspozycji", true},
    {u"KOSZTPOM", u"koszt pomiaru", true},
    {u"KOSZTPRZEW", u"koszt przewidywany", true},
    {u"KOSZTRZECZ", u"koszt rzeczywisty", true},
};

const KnownField* knownField(const QString& parameter) {
    for (const KnownField& f : kKnownFields)
        if (parameter.compare(QString::fromUtf16(f.column), Qt::CaseInsensitive) == 0) return &f;
    return nullptr;
}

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

bool hasLoneSurrogate(const QString& text) {
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate()) {
            if (i + 1 < n && text.at(i + 1).isLowSurrogate()) {
                ++i;
                continue;
            }
            return true;
        }
        if (c.isLowSurrogate()) return true;
    }
    return false;
}

} // namespace

QString fieldLabel(const QString& parameter) {
    if (const KnownField* f = knownField(parameter)) return QString::fromUtf16(f->label);
    return parameter;
}

int storedLength(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u' ') --end;
    int chars = 0;
    for (qsizetype i = 0; i < end; ++i)
        if (!text.at(i).isLowSurrogate() || i == 0 || !text.at(i - 1).isHighSurrogate()) ++chars;
    return chars;
}

QString boundValueProblem(const QString& parameter, const QVariant& value, const ParameterShape& shape) {
    if (value.isNull()) return {};
    const QString pole = fieldLabel(parameter);
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        if (hasLoneSurrogate(text))
            return u"Pole \"%1\" zawiera niedozwolony znak (niepełny znak Unicode). Popraw tekst i spróbuj "
                   u"ponownie."_s.arg(pole);
        if (shape.maxChars >= 0) {
            const int length = storedLength(text);
            if (length > shape.maxChars)
                return u"Tekst w polu \"%1\" jest za długi: pole mieści najwyżej %2 znaków, wpisano %3."_s.arg(
                    pole, QString::number(shape.maxChars), QString::number(length));
        }
        return {};
    }
    if (!isNumber(value)) return {};
    const double v = value.toDouble();
    if (!std::isfinite(v)) return u"Niepoprawna wartość liczbowa w polu \"%1\": liczba musi być skończona."_s.arg(pole);
    if (shape.singlePrecision && std::abs(v) > double(std::numeric_limits<float>::max()))
        return u"Wartość w polu \"%1\" jest poza zakresem liczb, które można zapisać."_s.arg(pole);
    if (const KnownField* f = knownField(parameter); f && f->nonNegative && v < 0)
        return u"Wartość w polu \"%1\" nie może być ujemna."_s.arg(pole);
    return {};
}

QString truncationMessage(const QString& parameter) {
    if (parameter.isEmpty())
        return u"Wpisany tekst jest za długi: nie mieści się w polu bazy danych. Skróć go i spróbuj ponownie."_s;
    return u"Tekst w polu \"%1\" jest za długi: nie mieści się w polu bazy danych. Skróć go i spróbuj ponownie."_s.arg(
        fieldLabel(parameter));
}

} // namespace kelm::db
