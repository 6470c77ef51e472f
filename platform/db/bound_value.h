#pragma once
// The checks a value passes before it is bound to a statement's parameter, so that the database
// never receives what it would store wrongly or refuse in English: numbers that are not finite
// (NaN, infinities) or do not fit their column (a single-precision column, a whole-number or
// decimal column), texts that are not numbers bound to a number, negative values in the columns
// that hold a time, a dose, a cost, a voltage, a threshold or a count (column_rules.h), texts
// longer than their column, and texts with a lone UTF-16 surrogate (the engine would store it as
// "?" without a word). Each refusal is a Polish sentence naming the field as the user knows it.

#include <QString>
#include <QVariant>

namespace kelm::db {

struct ColumnRule;

// What the engine described for a parameter.
struct ParameterShape {
    int maxChars = -1;            // characters of a CHAR/VARCHAR parameter; -1: no limit
    bool singlePrecision = false; // a FLOAT parameter
    bool number = false;          // any numeric parameter
    bool exact = false;           // a whole-number or decimal parameter: its range, unscaled
    qint64 minimum = 0;
    qint64 maximum = 0;
    int decimals = 0;
};

// The field a value goes to: the statement's parameter, the table and column it is stored into
// (empty when the statement only compares or computes with it) and, when the caller knows it,
// the field's name as the user sees it.
struct BoundField {
    QString parameter;
    QString table;
    QString column;
    QString label;
};

// What a prepared statement checks the values of one parameter against: the field, the rule of
// the column it is stored into (looked up once, when the statement is prepared; nullptr when the
// column has none) and the parameter's shape.
struct BoundCheck {
    BoundField field;
    const ColumnRule* rule = nullptr;
    ParameterShape shape;
};

// The check of a field, its column's rule looked up.
BoundCheck boundCheck(const BoundField& field, const ParameterShape& shape);

// The field's name as the user knows it: the label given, the column's own (column_rules.h), the
// column, else the parameter.
QString fieldLabel(const BoundField& field);
QString fieldLabel(const BoundCheck& check);

// Why the value may not be bound to the parameter; empty when it may. The field's name is only
// made for a refusal.
QString boundValueProblem(const BoundCheck& check, const QVariant& value);
QString boundValueProblem(const BoundField& field, const QVariant& value, const ParameterShape& shape);

// Why a number may not be stored into the column (not finite, or negative where the column's
// rule does not allow it), naming the field by `label` (empty: as fieldLabel does); empty when
// it may. Datasets refuse a typed value with it at once.
QString columnValueProblem(const QString& table, const QString& column, const QString& label, const QVariant& value);

// The sentence for a text the engine still found too long, naming the field (any field when the
// label is empty).
QString truncationMessage(const QString& label);

// The sentence for a number the engine still found out of its column's range.
QString numericOverflowMessage();

// Characters as the engine counts them (code points), trailing blanks left out (the engine drops
// them without an error when they do not fit).
int storedLength(const QString& text);

} // namespace kelm::db
