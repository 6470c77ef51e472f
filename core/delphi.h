#pragma once
// The language rules the whole program's numbers, texts and dates follow, in one place:
// rounding, float-to-text conversions, Format, text-to-number conversions, day-number dates
// (TDateTime) and the process-wide format settings.

#include "platform/text/delphi_format.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QByteArray>
#include <exception>
#include <initializer_list>
#include <optional>
#include <variant>

namespace kelm::core {

// ---------------------------------------------------------------------------------------
// Exceptions

// Base of the program's own exceptions; carries the text shown to the user.
class Exception : public std::exception {
public:
    explicit Exception(const QString& message);
    const QString& Message() const { return m_message; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// A text that is not a number or a date, or a Format pattern that does not fit its arguments.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// ---------------------------------------------------------------------------------------
// Rounding

// Nearest integer, halves to the even neighbour (0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -1.5 -> -2).
qint64 Round(double x);
// Integer part toward zero, as an integer / as a real; fraction with the sign of x.
qint64 Trunc(double x);
double Int(double x);
double Frac(double x);

// ---------------------------------------------------------------------------------------
// Format settings of the process

// The settings live with the shared display formatting, so that grids and reports follow them.
using FormatSettings = text::FormatSettings;

// The settings every conversion below uses; start-up and the options may change them.
FormatSettings& formatSettings();
// Back to the fixed start-up values (decimal ".", dates yyyy-MM-dd).
void resetFormatSettings();

// ---------------------------------------------------------------------------------------
// Numbers to text

using TFloatFormat = text::TFloatFormat;

// Float to text with Precision significant digits (at most 18). Fixed/Number: Digits decimals,
// exponent form when the integer part has more digits than Precision. Exponent: "d.dE+x"
// with at least Digits exponent digits. General: the shorter fixed form, exponent form below
// 0.0001 or beyond Precision digits. Halves round away from zero on the decimal digits.
QString FloatToStrF(double Value, TFloatFormat Format, int Precision, int Digits);
// General form with 15 significant digits ("0.1", "1E-5", "1E20").
QString FloatToStr(double Value);
// Fixed notation with the given decimals, as Format("%.nf").
QString FormatFloatF(double Value, int Decimals);
// Display formats made of "0", "#", ".", ",", "E+"/"E-", quoted and other literal text,
// up to three sections "positive;negative;zero" ("0.##", "0.00", "0.# E-"); see
// text::formatFloat for the rules.
QString FormatFloat(const QString& Format, double Value);

// One argument of DelphiFormat.
class FormatArg {
public:
    FormatArg(int v) : m_v(qint64(v)) {}
    FormatArg(unsigned v) : m_v(qint64(v)) {}
    FormatArg(long v) : m_v(qint64(v)) {}
    FormatArg(long long v) : m_v(qint64(v)) {}
    FormatArg(double v) : m_v(v) {}
    FormatArg(float v) : m_v(double(v)) {}
    FormatArg(const QString& v) : m_v(v) {}
    FormatArg(const char16_t* v) : m_v(QString::fromUtf16(v)) {}
    const std::variant<qint64, double, QString>& value() const { return m_v; }

private:
    std::variant<qint64, double, QString> m_v;
};

// Format with the pattern rules of the program's texts: "%" [index ":"] ["-"] [width]
// ["." precision] type, types d u x (integers), f n e g (reals; f and n print two decimals
// without a precision, n with thousand separators), s (texts), "%%". A width pads on the left
// ("-": on the right); the precision of d is the minimum digit count, of s the maximum length.
// A pattern that does not fit its argument raises EConvertError.
QString DelphiFormat(const QString& Fmt, std::initializer_list<FormatArg> Args);

// ---------------------------------------------------------------------------------------
// Text to numbers

// Optional blanks, sign, digits with the decimal separator, optional exponent, optional blanks.
// Anything else (a decimal comma, thousand separators, an empty text) raises EConvertError.
double StrToFloat(const QString& Text);
std::optional<double> TryStrToFloat(const QString& Text);
// Optional blanks and sign, decimal digits or "$" and hex digits.
int StrToInt(const QString& Text);
std::optional<int> TryStrToInt(const QString& Text);

// ---------------------------------------------------------------------------------------
// Dates: TDateTime day numbers

// Days since 1899-12-30 (day 0), the time of day as the fraction. Day 0 is the empty date.
using TDateTime = double;
constexpr TDateTime kEmptyDate = 0.0;
// 9999-01-01: the next measurement is not needed.
constexpr TDateTime kNoFurtherMeasurement = 2958101.0;
QDate noFurtherMeasurementDate();
// Day 0 as a calendar date: 1899-12-30.
QDate dateBase();

// Null/invalid dates become 0; 0 becomes a null QDate/QDateTime (the empty date).
TDateTime toDateTime(const QDate& d);
TDateTime toDateTime(const QDateTime& dt);
QDate toQDate(TDateTime t);
QDateTime toQDateTime(TDateTime t);

QDate Today();
QDateTime Now();
// A date from its parts; a day that does not exist raises EConvertError.
QDate EncodeDate(int Year, int Month, int Day);
bool IsLeapYear(int Year);
int DaysInAMonth(int Year, int Month);
// The same day Months later (earlier when negative); a missing day becomes the month's last.
QDate IncMonth(const QDate& d, int Months = 1);
// Whole days between two dates, always >= 0.
int DaysBetween(const QDate& a, const QDate& b);
int DaysBetween(TDateTime a, TDateTime b);
int YearOf(TDateTime t);
int MonthOf(TDateTime t);
int DayOf(TDateTime t);

// Date and time patterns: d dd m mm yy yyyy h hh n nn s ss z zzz (m after h: minutes),
// am/pm, "/" the date separator, ":" the time separator, quoted literals; the rest is
// literal (see text::formatDateTime). An invalid date and time gives the empty text.
QString FormatDateTime(const QString& Format, const QDateTime& dt);
// The short date format; the empty text for the empty date.
QString DateToStr(const QDate& d);
// Short date, a blank and the long time; the time is left out at midnight.
QString DateTimeToStr(const QDateTime& dt);
// Numbers in the order of the short date format, split by the date separator; a text without
// the year takes the current one. Anything else raises EConvertError.
QDate StrToDate(const QString& Text);
std::optional<QDate> TryStrToDate(const QString& Text);

// The dates a date field of the program takes: from 1900-01-01 to 9999-12-31 (stored dates,
// their periods and the empty date 1899-12-30 need no earlier one).
QDate NajwczesniejszaData();
QDate NajpozniejszaData();
// The text of a date field as such a date; nothing for a text that is no date or a date outside
// the range.
std::optional<QDate> DataPola(const QString& Text);
// The one message for a date outside the range, whatever the field: "Niepoprawna data: <text>.
// Proszę wpisać datę od 1900-01-01 do 9999-12-31."
QString KomunikatZakresuDaty(const QString& Text);
// The refusal of a date field's text: empty for a date the program takes, the field's own
// message KomunikatFormatu for a text that is no date, KomunikatZakresuDaty for one outside the
// range.
QString BladPolaDaty(const QString& Text, const QString& KomunikatFormatu);

} // namespace kelm::core
