// Day-number dates and their texts.

#include "core/delphi.h"

#include <QStringList>
#include <QTime>
#include <cmath>

namespace kelm::core {

QDate dateBase() { return QDate(1899, 12, 30); }
QDate noFurtherMeasurementDate() { return QDate(9999, 1, 1); }

TDateTime toDateTime(const QDate& d) {
    if (!d.isValid()) return kEmptyDate;
    return static_cast<double>(dateBase().daysTo(d));
}

TDateTime toDateTime(const QDateTime& dt) {
    if (!dt.isValid()) return kEmptyDate;
    const double days = static_cast<double>(dateBase().daysTo(dt.date()));
    // Times are kept to the millisecond: 1900-01-01 18:00 is day 2 plus 64800000 / 86400000, so
    // 2.75.
    const double frac = dt.time().msecsSinceStartOfDay() / 86400000.0;
    // Before day 0 the time still counts forward from midnight: -1.25 is 1899-12-29 06:00.
    return days >= 0 ? days + frac : days - frac;
}

// Everything between -1 and 1, both excluded, truncates to day 0 and gives the null date, so a
// bare time of day such as 0.75 has no date here.
QDate toQDate(TDateTime t) {
    const qint64 days = Trunc(t);
    if (days == 0) return QDate();
    return dateBase().addDays(days);
}

QDateTime toQDateTime(TDateTime t) {
    // Only exactly 0 is empty here, unlike in toQDate: 0.25 gives 1899-12-30 06:00.
    if (t == kEmptyDate) return QDateTime();
    const qint64 days = Trunc(t);
    // The fraction carries the sign of t while the clock runs forward from midnight, hence fabs:
    // -1.25 is day -1 at 06:00.
    qint64 ms = static_cast<qint64>(std::llround(std::fabs(Frac(t)) * 86400000.0));
    qint64 carry = 0;
    // Rounding can reach a full 24 hours, which QTime cannot hold. The day number then moves one
    // away from zero: 1.9999999999 becomes day 2 at 00:00, 1900-01-01.
    if (ms >= 86400000) {
        ms -= 86400000;
        carry = t >= 0 ? 1 : -1;
    }
    return QDateTime(dateBase().addDays(days + carry), QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)));
}

QDate Today() { return QDate::currentDate(); }
QDateTime Now() { return QDateTime::currentDateTime(); }

QDate EncodeDate(int Year, int Month, int Day) {
    const QDate d(Year, Month, Day);
    // QDate itself accepts years before 1 and after 9999, so the year range needs its own test.
    if (!d.isValid() || Year < 1 || Year > 9999)
        throw EConvertError(QStringLiteral("Nieprawidłowa data: rok %1, miesiąc %2, dzień %3").arg(Year).arg(Month).arg(Day));
    return d;
}

bool IsLeapYear(int Year) { return QDate::isLeapYear(Year); }

// A month outside 1 to 12 makes the QDate invalid, and the result is then 0.
int DaysInAMonth(int Year, int Month) { return QDate(Year, Month, 1).daysInMonth(); }

QDate IncMonth(const QDate& d, int Months) {
    if (!d.isValid()) return d;
    // Months are counted in one number so that a step across a year end needs no special case.
    // 2024-01-31 plus 1 gives 24289, that is year 2024, remainder 1, February, and the day drops
    // from 31 to 29. Stepping back a month then gives 2024-01-29, not the 31st.
    int total = d.year() * 12 + (d.month() - 1) + Months;
    const int year = total / 12;
    const int month = total % 12 + 1;
    const int day = std::min(d.day(), DaysInAMonth(year, month));
    return QDate(year, month, day);
}

int DaysBetween(const QDate& a, const QDate& b) {
    // daysTo returns 0 when either date is invalid, so such a pair counts as no days apart.
    const qint64 n = a.daysTo(b);
    return static_cast<int>(n < 0 ? -n : n);
}

// Times of day count, unlike in the QDate overload: 2.25 and 4.0 are 1.75 days apart and give 1,
// though their calendar dates differ by 2.
int DaysBetween(TDateTime a, TDateTime b) {
    // Whole days of the span; a hair below a whole day still counts as that day.
    return static_cast<int>(Trunc(std::fabs(a - b) + 1e-9));
}

// Day 0 is an ordinary date for these three: the empty date gives 1899, 12 and 30.
int YearOf(TDateTime t) { return dateBase().addDays(Trunc(t)).year(); }
int MonthOf(TDateTime t) { return dateBase().addDays(Trunc(t)).month(); }
int DayOf(TDateTime t) { return dateBase().addDays(Trunc(t)).day(); }

// ---------------------------------------------------------------------------------------
// Texts

QString FormatDateTime(const QString& Format, const QDateTime& dt) { return text::formatDateTime(Format, dt); }

QString DateToStr(const QDate& d) {
    if (!d.isValid()) return QString();
    return text::formatDateTime(formatSettings().ShortDateFormat, d, QTime(0, 0));
}

QString DateTimeToStr(const QDateTime& dt) {
    if (!dt.isValid()) return QString();
    QString s = DateToStr(dt.date());
    if (dt.time() != QTime(0, 0)) s += QLatin1Char(' ') + text::formatDateTime(formatSettings().LongTimeFormat, dt.date(), dt.time());
    return s;
}

std::optional<QDate> TryStrToDate(const QString& Text) {
    const FormatSettings& fs = formatSettings();
    // Order of the parts from the short date format.
    QString order;
    // The first occurrence of each letter sets its place, so yyyy-MM-dd yields "ymd" and
    // dd.MM.yyyy "dmy". A format lacking one of the three falls back to "ymd".
    for (QChar c : fs.ShortDateFormat) {
        const QChar lc = c.toLower();
        if ((lc == u'd' || lc == u'm' || lc == u'y') && !order.contains(lc)) order += lc;
    }
    if (order.size() != 3) order = QStringLiteral("ymd");
    const QStringList parts = Text.trimmed().split(fs.DateSeparator);
    if (parts.size() != 2 && parts.size() != 3) return std::nullopt;
    QList<int> nums;
    QList<int> lengths;
    for (const QString& p : parts) {
        const QString s = p.trimmed();
        // At most four digits per part also keeps toInt from overflowing. An empty part, as
        // between two adjacent separators, rejects the text.
        if (s.isEmpty() || s.size() > 4) return std::nullopt;
        for (QChar c : s)
            if (c.unicode() < '0' || c.unicode() > '9') return std::nullopt;
        nums << s.toInt();
        // The typed length is kept because the number alone cannot tell "24" from "0024"; only the
        // former is completed with a century.
        lengths << int(s.size());
    }
    int y = Today().year(), m = 0, d = 0;
    if (parts.size() == 3) {
        for (int k = 0; k < 3; ++k) {
            if (order[k] == u'y') {
                y = nums[k];
                if (lengths[k] <= 2) {
                    // Two-digit years fall within 50 years of the current one.
                    const int cur = Today().year();
                    // With 2024 as the current year the window is 1975 to 2074: "74" becomes 2074,
                    // while "75" becomes 2075 and then 1975.
                    y += (cur / 100) * 100;
                    if (y > cur + 50) y -= 100;
                    else if (y < cur - 49) y += 100;
                }
            } else if (order[k] == u'm') {
                m = nums[k];
            } else {
                d = nums[k];
            }
        }
    } else {
        // Without a year the other two keep their relative order: "ymd" leaves "md", so 5 and 7
        // mean 7 May.
        const QString dm = QString(order).remove(QLatin1Char('y'));
        for (int k = 0; k < 2; ++k) (dm[k] == u'm' ? m : d) = nums[k];
    }
    const QDate date(y, m, d);
    if (!date.isValid() || y < 1 || y > 9999) return std::nullopt;
    return date;
}

QDate NajwczesniejszaData() { return QDate(1900, 1, 1); }
QDate NajpozniejszaData() { return QDate(9999, 12, 31); }

std::optional<QDate> DataPola(const QString& Text) {
    const std::optional<QDate> d = TryStrToDate(Text);
    if (!d || *d < NajwczesniejszaData() || *d > NajpozniejszaData()) return std::nullopt;
    return d;
}

QString KomunikatZakresuDaty(const QString& Text) {
    // The limits go through DateToStr, so they appear in the same short date format that
    // TryStrToDate reads.
    return QStringLiteral("Niepoprawna data: ") + Text.trimmed() + QStringLiteral(". Proszę wpisać datę od ") +
           DateToStr(NajwczesniejszaData()) + QStringLiteral(" do ") + DateToStr(NajpozniejszaData()) +
           QLatin1Char('.');
}

QString BladPolaDaty(const QString& Text, const QString& KomunikatFormatu) {
    if (DataPola(Text)) return {};
    // The second parse separates the two refusals: with the format yyyy-MM-dd and "-" as
    // separator, "1899-12-31" parses and gets the range message, "abc" gets KomunikatFormatu.
    return TryStrToDate(Text) ? KomunikatZakresuDaty(Text) : KomunikatFormatu;
}

QDate StrToDate(const QString& Text) {
    if (auto d = TryStrToDate(Text)) return *d;
    throw EConvertError(QStringLiteral("'%1' nie jest poprawną datą").arg(Text));
}

} // namespace kelm::core
