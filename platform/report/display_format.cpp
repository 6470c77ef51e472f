/*
 * Picks the formatter for a value by its stored type. Numbers and dates go on to the text library,
 * which interprets the format string; null values and empty formats are settled before the type is
 * looked at. Types without a case ignore the format.
 */
#include "platform/report/display_format.h"

#include "platform/report/data_source.h"
#include "platform/text/delphi_format.h"

#include <QDateTime>

namespace kelm::report {

QString formatFloat(const QString& format, double value) {
    return text::formatFloat(format, value);
}

QString formatDateTime(const QString& format, const QDateTime& value) {
    return text::formatDateTime(format, value);
}

QString formatValue(const QString& format, const QVariant& value) {
    if (!value.isValid() || value.isNull()) return QString();
    if (format.isEmpty()) return defaultDisplayText(value);
    switch (value.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Short:
        return formatFloat(format, value.toDouble());
    case QMetaType::QDate:
        return formatDateTime(format, value.toDate().startOfDay());
    case QMetaType::QDateTime:
        return formatDateTime(format, value.toDateTime());
    case QMetaType::QTime:
        // A bare time needs a date to be formatted; 1899-12-30 is day zero of Delphi's TDateTime.
        return formatDateTime(format, QDateTime(QDate(1899, 12, 30), value.toTime()));
    default:
        return value.toString();
    }
}

} // namespace kelm::report
