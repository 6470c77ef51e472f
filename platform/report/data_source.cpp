/*
 * Turns field values into default text and looks them up in rows held in memory. displayText
 * fetches the value through the virtual value(), so a source that implements the lookup gets its
 * text from defaultDisplayText. The table's lookup reads the row at pos_ and leaves that cursor
 * where it is.
 */
#include "platform/report/data_source.h"

#include <QDate>
#include <QDateTime>

namespace kelm::report {

DataSource::~DataSource() = default;

QString DataSource::displayText(const QString& field) const {
    return defaultDisplayText(value(field));
}

QString defaultDisplayText(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return QString();
    switch (v.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(v.toDouble(), 'g', 15);
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return v.toString();
    }
}

TableDataSource::TableDataSource(QStringList fields, std::vector<QVariantList> rows)
    : fields_(std::move(fields)), rows_(std::move(rows)) {}

QVariant TableDataSource::value(const QString& field) const {
    // Also covers a table without rows, where position 0 is already the end.
    if (eof()) return {};
    qsizetype col = fields_.indexOf(field);
    if (col < 0) {
        // No exact match: case is ignored, and the last such field wins.
        for (qsizetype i = 0; i < fields_.size(); ++i)
            if (fields_.at(i).compare(field, Qt::CaseInsensitive) == 0) col = i;
    }
    const QVariantList& row = rows_[static_cast<size_t>(pos_)];
    return col < 0 || col >= row.size() ? QVariant() : row.at(col);
}

} // namespace kelm::report
