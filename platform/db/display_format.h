#pragma once
// Display formats of dataset fields, written as the program writes them elsewhere:
//   numbers  "0", "#", ".", ",", "E+"/"E-", literal text, up to three sections
//            "positive;negative;zero" ("0.##", "0.00", "#,##0.0 m")
//   dates    d dd m mm yy yyyy h hh n nn s ss zzz am/pm (m right after h: minutes)
// The built-in formatters are the program's shared ones (platform/text), so grids and
// reports format alike; a caller may still install others.

#include <QDateTime>
#include <QString>
#include <functional>

namespace kelm::db {

using FloatFormatter = std::function<QString(const QString& format, double value)>;
using DateTimeFormatter = std::function<QString(const QString& format, const QDateTime& value)>;

// Installs formatters for every dataset; an empty function restores the built-in one.
void setDisplayFormatters(FloatFormatter floatFormatter, DateTimeFormatter dateTimeFormatter);

QString formatFloatDisplay(const QString& format, double value);
QString formatDateTimeDisplay(const QString& format, const QDateTime& value);

// The built-in ones: text::formatFloat / text::formatDateTime.
QString builtinFormatFloat(const QString& format, double value);
QString builtinFormatDateTime(const QString& format, const QDateTime& value);

} // namespace kelm::db
