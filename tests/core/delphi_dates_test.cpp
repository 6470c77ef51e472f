/*
 * Checks the conversions between Qt dates and day numbers held in doubles, then the calendar
 * helpers and the text forms that rest on them. The whole part of a day number counts days and the
 * fraction is the time of day; day 0 doubles as the empty date. Text is printed and read by the
 * shared formatSettings(), so the tests that touch text declare a SettingsGuard first. Unreadable
 * text ends either in EConvertError or, with TryStrToDate, in an empty optional.
 */
#include "core/delphi.h"

#include "support/format_settings_guard.h"
#include "support/printers.h"

#include <gtest/gtest.h>

using namespace kelm::core;
using namespace Qt::Literals::StringLiterals;

TEST(DelphiDates, DayNumbersCountFrom30December1899) {
    EXPECT_EQ(QDate(1899, 12, 30), dateBase());
    // 1 January 1900 is two days after the base of 30 December 1899, hence 2.0 and not 1.0.
    EXPECT_DOUBLE_EQ(2.0, toDateTime(QDate(1900, 1, 1)));
    EXPECT_DOUBLE_EQ(43449.0, toDateTime(QDate(2018, 12, 15)));
    EXPECT_DOUBLE_EQ(kNoFurtherMeasurement, toDateTime(noFurtherMeasurementDate()));
    EXPECT_EQ(QDate(9999, 1, 1), toQDate(kNoFurtherMeasurement));
    EXPECT_EQ(QDate(2018, 12, 15), toQDate(43449.75));  // the time is dropped
}

TEST(DelphiDates, TheEmptyDateIsDayZero) {
    EXPECT_DOUBLE_EQ(kEmptyDate, toDateTime(QDate()));
    EXPECT_DOUBLE_EQ(kEmptyDate, toDateTime(QDateTime()));
    // Zero converts back to an invalid date, so 30 December 1899 itself cannot be recovered from
    // its day number.
    EXPECT_FALSE(toQDate(0).isValid());
    EXPECT_FALSE(toQDateTime(0).isValid());
    EXPECT_EQ(QString(), DateToStr(QDate()));
}

TEST(DelphiDates, TimeOfDayIsTheFraction) {
    const QDateTime six(QDate(2000, 1, 1), QTime(6, 0));
    // 36526 is 1 January 2000, and 6 of 24 hours is 0.25.
    EXPECT_DOUBLE_EQ(36526.25, toDateTime(six));
    EXPECT_EQ(six, toQDateTime(36526.25));
    // Before day 0 the fraction still counts forward from midnight.
    const QDateTime before(QDate(1899, 12, 29), QTime(6, 0));
    // The sign belongs to the day alone: -1 is 29 December and the size of the fraction, 0.25, is
    // 06:00. Plain addition of -1 and 0.25 would give -0.75.
    EXPECT_DOUBLE_EQ(-1.25, toDateTime(before));
    EXPECT_EQ(before, toQDateTime(-1.25));
    const QDateTime t(QDate(2019, 3, 1), QTime(23, 59, 59, 999));
    // The last millisecond of a day shows whether the way back rounds: cutting off the tiny error
    // of the double could give 998 ms.
    EXPECT_EQ(t, toQDateTime(toDateTime(t)));
}

TEST(DelphiDates, IncMonthKeepsTheDayOrTakesTheMonthsLast) {
    const struct {
        QDate in;
        int months;
        QDate out;
    } cases[] = {
        {{2018, 12, 15}, 1, {2019, 1, 15}}, {{2018, 8, 31}, 1, {2018, 9, 30}}, {{2018, 5, 10}, 12, {2019, 5, 10}},
        {{2018, 1, 31}, 1, {2018, 2, 28}},  {{2020, 1, 31}, 1, {2020, 2, 29}}, {{2019, 3, 31}, -1, {2019, 2, 28}},
        {{2019, 1, 15}, -1, {2018, 12, 15}}, {{2018, 12, 31}, -12, {2017, 12, 31}}, {{2018, 5, 10}, 0, {2018, 5, 10}},
        {{2018, 12, 1}, 0, {2018, 12, 1}},  {{2018, 11, 30}, 25, {2020, 12, 30}},
    };
    // The day is cut only when the target month is too short: 31 January plus 1 gives 28 or 29
    // February. 30 November 2018 plus 25 months is 30 December 2020, so a month's last day does
    // not stick to the end of the month.
    for (const auto& c : cases) EXPECT_EQ(c.out, IncMonth(c.in, c.months)) << c.in.toString().toStdString() << " " << c.months;
}

TEST(DelphiDates, CalendarHelpers) {
    EXPECT_EQ(7, DaysBetween(QDate(2019, 1, 1), QDate(2018, 12, 25)));
    EXPECT_EQ(7, DaysBetween(toDateTime(QDate(2018, 12, 25)), toDateTime(QDate(2019, 1, 1))));
    // Whole days are counted, so 0.9 of a day is still 0.
    EXPECT_EQ(0, DaysBetween(36526.0, 36526.9));
    EXPECT_EQ(2018, YearOf(43449.5));
    EXPECT_EQ(12, MonthOf(43449.5));
    EXPECT_EQ(15, DayOf(43449.5));
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_EQ(29, DaysInAMonth(2020, 2));
    EXPECT_EQ(QDate(2020, 2, 29), EncodeDate(2020, 2, 29));
    // A day the month lacks is refused here, whereas IncMonth moves it to the month's last.
    EXPECT_THROW(EncodeDate(2019, 2, 29), EConvertError);
}

TEST(DelphiDates, TextsFollowTheShortDateFormat) {
    SettingsGuard g;
    const QDate d(2019, 1, 5);
    EXPECT_EQ(u"2019-01-05"_s, DateToStr(d));
    EXPECT_EQ(u"2019-01-05"_s, DateTimeToStr(QDateTime(d, QTime(0, 0))));  // no time at midnight
    EXPECT_EQ(u"2019-01-05 09:05:03"_s, DateTimeToStr(QDateTime(d, QTime(9, 5, 3))));

    // The settings are shared, and the next test expects the year-first form again, so this change
    // must not outlive the test.
    formatSettings().ShortDateFormat = u"dd.MM.yyyy"_s;
    formatSettings().DateSeparator = u'.';
    EXPECT_EQ(u"05.01.2019"_s, DateToStr(d));
    EXPECT_EQ(d, StrToDate(u"05.01.2019"_s));
    EXPECT_EQ(d, StrToDate(u"5.1.2019"_s));
    EXPECT_THROW(StrToDate(u"2019-01-05"_s), EConvertError);
}

TEST(DelphiDates, StrToDateReadsTheShortDateFormat) {
    SettingsGuard g;
    EXPECT_EQ(QDate(2019, 1, 5), StrToDate(u"2019-01-05"_s));
    EXPECT_EQ(QDate(2019, 1, 5), StrToDate(u" 2019-1-5 "_s));
    EXPECT_EQ(QDate(Today().year(), 3, 7), StrToDate(u"03-07"_s));  // no year: this year
    EXPECT_EQ(QDate(2019, 1, 5), StrToDate(u"19-01-05"_s));         // two-digit year near today
    // Besides days that do not exist, a missing part, a surplus part, a letter among the digits
    // and a foreign separator each refuse the whole text.
    for (const char* bad : {"2019-02-30", "abc", "", "2019-01", "2019-01-05-01", "2019-0a-05", "2019.01.05"})
        EXPECT_FALSE(TryStrToDate(QString::fromUtf8(bad)).has_value()) << bad;
    try {
        StrToDate(u"2019-13-01"_s);
        // Reached only when StrToDate returns normally; without it the test would pass with no
        // exception at all.
        FAIL() << "no exception";
    } catch (const EConvertError& e) {
        EXPECT_EQ(u"'2019-13-01' nie jest poprawną datą"_s, e.Message());
    }
}

// DataPola gives the date or nothing, and BladPolaDaty gives an empty text exactly for the
// accepted dates. A readable date outside the range gets the range message, while unreadable text
// gets the wording passed in by the field.
TEST(DelphiDates, ADateFieldTakesDatesFrom1900To9999WithOneMessageForTheRest) {
    SettingsGuard g;
    const QString format = u"Niepoprawna data (dzisiejsza data: ...)"_s; // a field's own text
    const QString zakres = u"Proszę wpisać datę od 1900-01-01 do 9999-12-31."_s;
    const struct {
        const char16_t* tekst;
        bool przyjeta;
        const char16_t* komunikat; // a part of the refusal
    } przypadki[] = {
        {u"1900-01-01", true, u""},
        {u"9999-12-31", true, u""},
        {u"2024-02-29", true, u""},
        {u"1899-12-31", false, u"Niepoprawna data: 1899-12-31. "},
        {u"1899-12-30", false, u"Niepoprawna data: 1899-12-30. "}, // the empty date is no date typed
        {u" 1800-01-01 ", false, u"Niepoprawna data: 1800-01-01. "},
        {u"0001-01-01", false, u"Niepoprawna data: 0001-01-01. "},
        {u"2024-02-30", false, u"(dzisiejsza data: ...)"},
        {u"abc", false, u"(dzisiejsza data: ...)"},
    };
    for (const auto& p : przypadki) {
        const QString tekst = QString::fromUtf16(p.tekst);
        SCOPED_TRACE(tekst.toStdString());
        EXPECT_EQ(DataPola(tekst).has_value(), p.przyjeta);
        const QString blad = BladPolaDaty(tekst, format);
        EXPECT_EQ(blad.isEmpty(), p.przyjeta);
        if (!p.przyjeta) {
            EXPECT_TRUE(blad.contains(QString::fromUtf16(p.komunikat))) << blad.toStdString();
        }
        // The colon tells the two refusals apart, because the field's own text goes on with a
        // bracket after the same two words.
        if (blad.startsWith(u"Niepoprawna data: "_s)) {
            EXPECT_TRUE(blad.endsWith(zakres)) << "the range named";
        }
    }
}
