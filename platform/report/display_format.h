#pragma once
// Display formats of data fields, as the original field formats were written:
// numbers as "0.00", "0.##", "#,##0.0", "0.# E-" (decimal separator "."), dates and
// times as "yyyy-mm-dd", "dd.mm.yyyy hh:nn".

#include <QString>
#include <QVariant>

namespace kelm::report {

// A number by a format of digit placeholders: '0' always prints a digit, '#' only a
// significant one; '.' the decimal point, ',' in the integer part groups thousands;
// "E+" / "E-" (followed by up to four '0') scientific notation; text in quotes and
// other characters print as they are; "pos;neg;zero" sections. The value is taken with
// 15 significant digits and rounded half away from zero.
QString formatFloat(const QString& format, double value);

// A date or time by a format: yyyy/yy year, m/mm month (minutes after h), n/nn minutes,
// d/dd day, h/hh hour, s/ss second.
QString formatDateTime(const QString& format, const QDateTime& value);

// A value by a display format: numbers by formatFloat, dates by formatDateTime, other
// values as text. An empty format gives the default text.
QString formatValue(const QString& format, const QVariant& value);

} // namespace kelm::report
