#pragma once
// Display formats of data fields, given as format strings: numbers as "0.00", "0.##",
// "#,##0.0", "0.# E-", dates and times as "yyyy-mm-dd", "dd.mm.yyyy hh:nn". The rules and the
// separators are the program's own (platform/text), so reports show values as the grids and
// the rest of the program do.

#include <QString>
#include <QVariant>

namespace kelm::report {

// A number by a display format of '0' / '#' placeholders, '.', ',', "E+" / "E-",
// literals and "pos;neg;zero" sections (text::formatFloat).
QString formatFloat(const QString& format, double value);

// A date or time by a format: yyyy/yy year, m/mm month (minutes after h), n/nn minutes,
// d/dd day, h/hh hour, s/ss second, z/zzz millisecond, am/pm, '/' and ':' the date and
// time separators (text::formatDateTime).
QString formatDateTime(const QString& format, const QDateTime& value);

// A value by a display format: numbers by formatFloat, dates by formatDateTime, other
// values as text. An empty format gives the default text.
QString formatValue(const QString& format, const QVariant& value);

} // namespace kelm::report
