#pragma once
// The checks a value passes before it is bound to a statement's parameter, so that the database
// never receives what it would store wrongly or refuse in English: numbers that are not finite
// (NaN, infinities) or do not fit a single-precision column, negative values in the columns that
// hold a time or a cost, texts longer than their column, and texts with a lone UTF-16 surrogate
// (the engine would store it as "?" without a word). Each refusal is a Polish sentence naming
// the field.

#include <QString>
#include <QVariant>

namespace kelm::db {

// What the engine described for a parameter.
struct ParameterShape {
    int maxChars = -1;            // characters of a CHAR/VARCHAR parameter; -1: no limit
    bool singlePrecision = false; // a FLOAT parameter
};

// The field's name as the user knows it (the columns named in messages), else the parameter's
// own name.
QString fieldLabel(const QString& parameter);

// Why the value may not be bound to the parameter; empty when it may.
QString boundValueProblem(const QString& parameter, const QVariant& value, const ParameterShape& shape);

// The sentence for a text the engine still found too long, naming the field (empty when the
// field is not known).
QString truncationMessage(const QString& parameter);

// Characters as the engine counts them (code points), trailing blanks left out (the engine drops
// them without an error when they do not fit).
int storedLength(const QString& text);

} // namespace kelm::db
