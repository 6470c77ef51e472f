#pragma once
// One field of a Dataset: its definition (type, size, required, label, display format,
// visibility, hooks) and typed access to its value in the dataset's active row.
//
//   ds.fieldByName(u"IDSESJAPOM"_s).asInteger();
//   ds.fieldByName(u"STATUS"_s).setAsInteger(3);          // dataset in edit or insert
//   ds.fieldByName(u"MIERZONY"_s).setBooleanTexts(u"Tak"_s, u"Nie"_s);
//
// Reading a NULL gives 0, 0.0, the empty text, an invalid date; isNull() tells.
// Field names are compared without regard to case; they are kept upper-case.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <functional>

namespace kelm::db {

class Dataset;
struct DatasetPrivate;
class UpdateWriter;

enum class FieldType {
    Unknown, // taken from the table or the first value read
    SmallInt,
    Integer,
    BigInt,
    Float,   // FLOAT, single precision
    Double,  // DOUBLE PRECISION
    Numeric, // NUMERIC/DECIMAL with decimals, held as double
    String,
    Memo, // BLOB SUB_TYPE TEXT
    Blob, // binary BLOB
    Date,
    Time,
    DateTime,
    Boolean,
};

bool isNumericType(FieldType t);

class Field {
public:
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

    // ---- definition
    QString name() const { return m_name; }
    FieldType type() const { return m_type; }
    int size() const { return m_size; } // characters of a text field; 0 = no limit
    int index() const { return m_index; }
    Dataset& dataset() const { return *m_dataset; }
    bool isCalculated() const { return m_calculated; }
    // True when the field is a column of the table the dataset writes to.
    bool isColumn() const { return m_column; }

    bool isRequired() const { return m_required; }
    Field& setRequired(bool on);
    bool isReadOnly() const { return m_readOnly; }
    Field& setReadOnly(bool on);
    bool isVisible() const { return m_visible; }
    Field& setVisible(bool on);
    QString displayLabel() const { return m_label.isEmpty() ? m_name : m_label; }
    Field& setDisplayLabel(const QString& label);
    // In characters; 0 = the type's default (the size of a text field, 10 for numbers ...).
    int displayWidth() const;
    Field& setDisplayWidth(int chars);
    // Float fields: "0.##", "0.00", "#,##0.0" (see display_format.h); dates: "yyyy-mm-dd hh:nn".
    QString displayFormat() const { return m_displayFormat; }
    Field& setDisplayFormat(const QString& format);
    // Shows 1 / 0 (or true / false) as the two texts and reads them back when typed.
    Field& setBooleanTexts(const QString& trueText, const QString& falseText);

    // ---- hooks
    // Text shown (displayText true) or edited (false); replaces the standard conversion.
    std::function<QString(const Field&, bool displayText)> onGetText;
    // Text typed by the user; the hook sets the value (field.setValue(...)).
    std::function<void(Field&, const QString& text)> onSetText;
    // Runs after a new value is put into the field; reading the field gives the new value.
    // Throw DatasetError (message) or DatasetAbort to refuse: the old value comes back.
    std::function<void(Field&)> onValidate;
    // Runs after a value was accepted.
    std::function<void(Field&)> onChange;

    // ---- value of the active row
    QVariant value() const;
    void setValue(const QVariant& v); // converted to the field's type; throws DatasetError
    // The value as read from the database (before the pending change); null for a new row.
    QVariant oldValue() const;
    bool isNull() const { return value().isNull(); }
    void clear() { setValue(QVariant()); }

    int asInteger() const;
    void setAsInteger(int v) { setValue(v); }
    qint64 asLargeInt() const;
    double asFloat() const;
    void setAsFloat(double v) { setValue(v); }
    QString asString() const; // the plain text of the value (no display format)
    void setAsString(const QString& v);
    QDateTime asDateTime() const;
    void setAsDateTime(const QDateTime& v) { setValue(v); }
    QDate asDate() const;
    void setAsDate(const QDate& v) { setValue(v); }
    bool asBoolean() const;
    void setAsBoolean(bool v);

    // Display text (hook or display format) and edit text (hook or plain text).
    QString displayText() const;
    QString text() const;
    // Sets the value from typed text: the hook, else a conversion by type ("" = NULL).
    // A text that is not a number or a date throws DatasetError.
    void setText(const QString& text);

private:
    friend class Dataset;
    friend struct DatasetPrivate;
    friend class UpdateWriter;
    Field(Dataset* ds, const QString& name, FieldType type, int size, bool calculated);

    Dataset* m_dataset;
    QString m_name;
    FieldType m_type;
    int m_size;
    FieldType m_declaredType; // as declared (Unknown: from the table)
    int m_declaredSize;
    int m_index = -1;
    bool m_calculated;
    bool m_declared = true;          // defined by code (kept across close/open)
    bool m_column = false;           // written to the update table
    bool m_compare = false;          // original value checked when the row is updated
    bool m_filledByDatabase = false; // a NULL is filled by the database (id by trigger, default)
    bool m_required = false;
    bool m_requiredByCode = false;
    bool m_readOnly = false;
    bool m_visible = true;
    int m_width = 0;
    QString m_label;
    QString m_displayFormat;
    int m_sourceColumn = -1; // column of the SELECT while loading
};

// Value conversion shared by fields and datasets.
namespace detail {
// The value in the field type's own QVariant type; ok=false when it cannot be converted.
QVariant toFieldType(FieldType type, const QVariant& v, bool* ok);
// Field type that fits a value read from the database.
FieldType typeOfValue(const QVariant& v);
// Plain text of a value (no display format).
QString plainText(FieldType type, const QVariant& v);
// Display text of a value with a display format (empty format: plain text with the standard
// precision of the type).
QString displayTextOf(FieldType type, const QVariant& v, const QString& format);
// Typed value of a text; throws DatasetError with a Polish message.
QVariant parseText(FieldType type, const QString& text, const QString& fieldLabel);
} // namespace detail

} // namespace kelm::db
