// Display formats of numbers and dates: the program's one implementation of them.

#include "platform/text/delphi_format.h"
#include "support/printers.h"

#include <QDateTime>
#include <gtest/gtest.h>
#include <limits>

using namespace kelm::text;

namespace {

// Every case starts from the start-up settings: decimal ".", thousands a no-break space,
// dates "-", times ":".
struct SettingsGuard {
    SettingsGuard() { resetFormatSettings(); }
    ~SettingsGuard() { resetFormatSettings(); }
};

// The thousand separator in the expected texts below.
QString withNbsp(const char* text) {
    return QString::fromUtf8(text).replace(u'_', QChar(0x00A0));
}

} // namespace

TEST(DelphiFormat, NumbersByDisplayFormats) {
    SettingsGuard g;
    const struct {
        const char* format;
        double value;
        const char* expected; // '_' stands for the thousand separator
    } cases[] = {
        // optional and required decimals, half away from zero on 18 significant digits
        {"0.##", 85.3, "85.3"},
        {"0.##", 12.345, "12.35"},
        {"0.##", 1.257, "1.26"},
        {"0.##", 2.5, "2.5"},
        {"0.##", 3, "3"},
        {"0.##", 0, "0"},
        {"0.##", 0.5, "0.5"},
        {"0.##", -4.25, "-4.25"},
        {"0.##", 1.005, "1"}, // stored a hair below 1.005
        {"0.00", 1.005, "1.00"},
        {"0.00", 2.675, "2.67"}, // also a hair below
        {"0.00", 2.5, "2.50"},
        {"0.00", 3, "3.00"},
        {"0.0#", 2.5, "2.5"},
        {"0.#", 12.34, "12.3"},
        {"0.#", -1.25, "-1.3"},
        {"0.###", 0.1234, "0.123"},
        {"0.###", 0.0123, "0.012"},
        {"0.######", 0.000012, "0.000012"},
        {"0.#0", 1.5, "1.50"}, // decimals up to the last '0' print
        {"0", 120.4, "120"},
        {"0", 123.4, "123"},
        {"0", 2.5, "3"},
        {"0", -2.5, "-3"},
        {"0", 0.4, "0"},
        {"0.0", -0.04, "0.0"}, // rounded to zero: no sign
        // integer placeholders
        {"00.0", 5, "05.0"},
        {"0#", 5, "05"}, // the integer part prints from the leftmost '0'
        {"#.##", 0.5, ".5"},
        {"#", 0, ""},
        {"#", -5, "-5"},
        {".00", 5.25, "5.25"},
        {"000-000", 123456, "123-456"}, // literals between placeholders stay in place
        {"#,##0.00", 1234567.891, "1_234_567.89"},
        {"#,##0.00", 0.5, "0.50"},
        {"#,##0", 999, "999"},
        {"#,##0", 1000, "1_000"},
        // literals and sections
        {"0.00 'dB'", 85, "85.00 dB"},
        {"0.0 \"dB\"", 85.04, "85.0 dB"},
        {"'a;b' 0", 5, "a;b 5"},
        {"$0.00", -5, "-$5.00"},
        {"0.0;(0.0);zero", -1, "(1.0)"},
        {"0.0;(0.0);zero", 0, "zero"},
        {"0.00;(0.00)", -1.5, "(1.50)"},
        {"0.00;(0.00);zero", 0, "zero"},
        {"0.0;;zero", -2, "-2.0"}, // an empty negative section: the first one, with the sign
        {";(0)", 5, "5"},          // an empty first section: the general form
        {";(0)", -5, "(5)"},
        {"", 0.1, "0.1"},
        {"", 1e20, "1E20"},
        {"0", 1e20, "1E20"}, // beyond 18 integer digits: the general form
        // scientific
        {"0.0E+00", 12345, "1.2E+04"},
        {"0.0E+00", 1234.5, "1.2E+03"},
        {"0.0E+00", 0, "0.0E+00"},
        {"0.##E-0", 0.000153, "1.53E-4"},
        {"0.00e+00", 0.000153, "1.53e-04"},
        {"0.0E-", 9.99, "1.0E1"}, // rounding carries into the exponent
        {"0.# E-", 0.0000123, "1.2 E-5"},
        {"0.0 E-", 0.00001, "1.0 E-5"},
        {"0.# E-", 0.00001, "1 E-5"},
        {"0.# E-", 1e-8, "1 E-8"},
        {"00.0E+0", 12345, "12.3E+3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withNbsp(c.expected), formatFloat(QString::fromUtf8(c.format), c.value))
            << c.format << " " << c.value;
    EXPECT_EQ(QStringLiteral("NAN"),
              formatFloat(QStringLiteral("0.00"), std::numeric_limits<double>::quiet_NaN()));
    EXPECT_EQ(QStringLiteral("-INF"),
              formatFloat(QStringLiteral("0.00"), -std::numeric_limits<double>::infinity()));
}

TEST(DelphiFormat, DatesAndTimesByDisplayFormats) {
    SettingsGuard g;
    const QDateTime t1(QDate(2009, 1, 10), QTime(14, 5, 9, 7));
    const QDateTime t2(QDate(2019, 1, 5), QTime(9, 5));
    const QDateTime midnight(QDate(2019, 1, 5), QTime(0, 30));
    const struct {
        const char* format;
        QDateTime value;
        const char* expected;
    } cases[] = {
        {"yyyy-mm-dd", t1, "2009-01-10"},
        {"dd.mm.yyyy hh:nn", t1, "10.01.2009 14:05"},
        {"hh:mm:ss", t1, "14:05:09"}, // m right after an hour: minutes
        {"hh:mm d.m.yy", t2, "09:05 5.1.19"},
        {"hh 'h' mm", t2, "09 h 05"}, // a quoted literal does not count
        {"hh z mm", t1, "14 7 01"},   // another specifier does
        {"d/m/yy", t1, "10-1-09"},    // '/' the date separator
        {"yyyy/mm/dd hh:nn", t2, "2019-01-05 09:05"},
        {"y yyy", t1, "09 2009"},
        {"hh:nn:ss.zzz", t1, "14:05:09.007"},
        {"'dnia' dd", t2, "dnia 05"},
        {"\"o\" h:nn", t2, "o 9:05"},
        {"h:nn am/pm", t1, "2:05 pm"},
        {"hh:nn AM/PM", t2, "09:05 AM"},
        {"h a/p", midnight, "12 a"},
        {"h:nn", midnight, "0:30"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QString::fromUtf8(c.expected), formatDateTime(QString::fromUtf8(c.format), c.value))
            << c.format;
    EXPECT_EQ(QString(), formatDateTime(QStringLiteral("yyyy-mm-dd"), QDateTime()));
    EXPECT_EQ(QStringLiteral("05"), formatDateTime(QStringLiteral("dd"), QDate(2019, 1, 5), QTime()));
}

TEST(DelphiFormat, SeparatorsFollowTheFormatSettings) {
    SettingsGuard g;
    formatSettings().DecimalSeparator = u',';
    formatSettings().ThousandSeparator = u' ';
    formatSettings().DateSeparator = u'.';
    formatSettings().TimeSeparator = u'-';
    EXPECT_EQ(QStringLiteral("1 234,50"), formatFloat(QStringLiteral("#,##0.00"), 1234.5));
    EXPECT_EQ(QStringLiteral("1,5E+03"), formatFloat(QStringLiteral("0.0E+00"), 1500));
    EXPECT_EQ(QStringLiteral("0,1"), formatFloat(QString(), 0.1));
    EXPECT_EQ(QStringLiteral("05.01.2019 09-05"),
              formatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), QDateTime(QDate(2019, 1, 5), QTime(9, 5))));
}
