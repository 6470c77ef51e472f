#pragma once
// Display formatting by Delphi's rules, one implementation for every layer that shows numbers
// and dates (the core's conversions, dataset fields, report controls): the process-wide format
// settings, float-to-text conversions, number display formats and date/time display formats.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace kelm::text {

// ---------------------------------------------------------------------------------------
// Format settings of the process

struct FormatSettings {
    QChar DecimalSeparator = u'.';
    // Not fixed at start-up; the Polish regional default (no-break space) is kept.
    QChar ThousandSeparator = QChar(0x00A0);
    QChar DateSeparator = u'-';
    QChar TimeSeparator = u':';
    QString ShortDateFormat = QStringLiteral("yyyy-MM-dd");
    QString LongTimeFormat = QStringLiteral("hh:nn:ss");
};

// The settings every conversion below uses; start-up and the options may change them.
FormatSettings& formatSettings();
// Back to the fixed start-up values (decimal ".", dates yyyy-MM-dd).
void resetFormatSettings();

// ---------------------------------------------------------------------------------------
// Numbers

enum class TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber };

// Float to text with Precision significant digits (at most 18). Fixed/Number: Digits decimals,
// exponent form when the integer part has more digits than Precision. Exponent: "d.dE+x"
// with at least Digits exponent digits. General: the shorter fixed form, exponent form below
// 0.0001 or beyond Precision digits. Halves round away from zero on the decimal digits.
// NaN and infinities give "NAN", "INF", "-INF".
QString floatToStrF(double value, TFloatFormat format, int precision, int digits);

// A number by a display format of up to three sections "positive;negative;zero" (';' inside
// quotes does not split; an empty negative or zero section falls back to the first one, an
// empty first section or format gives the general form with 15 digits). In a section:
//   '0'  a digit that always prints; '#' a digit that prints only when significant. The
//        integer part prints from the leftmost '0', the decimals up to the rightmost '0';
//        integer digits beyond the placeholders print at the first one, the others fill the
//        placeholders from the right, so literals between them stay in place ("000-000");
//   '.'  the first one is the decimal separator, printed only when decimals follow;
//   ','  the integer part groups thousands with the thousand separator;
//   "E+" / "E-" (also "e"), followed by '0's for the least exponent digits: scientific form,
//        with as many integer digits as placeholders before the point; "E+" signs every
//        exponent, "E-" only negative ones;
//   '...' / "..." literal text; any other character prints as it is.
// The value is taken with 18 significant digits and rounded half away from zero on its
// decimal digits. The first section puts '-' before a negative value unless it shows as zero;
// the negative section prints no sign. Beyond 18 integer digits the general form is used.
QString formatFloat(const QString& format, double value);

// ---------------------------------------------------------------------------------------
// Dates and times

// A date and time by a display format (letters in either case):
//   yy / yyyy year in two / four digits (y, yyy alike); m / mm month, as minutes right after
//   an hour (letters between count, other characters do not); d / dd day; h / hh hour;
//   n / nn minute; s / ss second; z / zzz millisecond; am/pm and a/p print the half of the
//   day as written in the format and switch the hours to the 12-hour clock (also an hour
//   before them); '/' the date separator, ':' the time separator; '...' / "..." literal
//   text; any other character prints as it is. Longer runs print as the two-digit forms.
// An invalid date and time gives the empty text.
QString formatDateTime(const QString& format, const QDateTime& dateTime);
QString formatDateTime(const QString& format, const QDate& date, const QTime& time);

} // namespace kelm::text
