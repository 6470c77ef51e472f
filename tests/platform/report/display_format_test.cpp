// Display formats of data fields.

#include "platform/report/display_format.h"
#include "support/printers.h"

#include <QDateTime>
#include <gtest/gtest.h>

using namespace kelm::report;

TEST(DisplayFormat, NumbersByPlaceholders) {
    struct Case {
        const char* format;
        double value;
        const char* expected;
    } cases[] = {
        {"0.##", 85.3, "85.3"}, // level on a measurement band
        {"0", 120.4, "120"},
        {"0.##", 1.257, "1.26"}, // multiple
        {"0.00", 1.005, "1.01"}, // 15 significant digits, half away from zero
        {"0.00", 2.5, "2.50"},
        {"0", 2.5, "3"},
        {"0", -2.5, "-3"},
        {"0", 0.4, "0"},
        {"0.0", -0.04, "0.0"}, // rounded to zero: no sign
        {"0.###", 0.1234, "0.123"},
        {"0.######", 0.000012, "0.000012"},
        {"00.0", 5, "05.0"},
        {"#.##", 0.5, ".5"},
        {"#,##0.00", 1234567.891, "1,234,567.89"},
        {"0.00 'dB'", 85, "85.00 dB"},
        {"0.0;(0.0);zero", -1, "(1.0)"},
        {"0.0;(0.0);zero", 0, "zero"},
        {"0.0E+00", 12345, "1.2E+04"},
        {"0.##E-0", 0.000153, "1.53E-4"},
        {"0.0E-", 9.99, "1.0E1"},
        {"", 0.1, "0.1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QString::fromUtf8(c.expected), formatFloat(QString::fromUtf8(c.format), c.value))
            << c.format << " " << c.value;
}

TEST(DisplayFormat, DatesTimesAndOtherValues) {
    const QDateTime t(QDate(2009, 1, 10), QTime(14, 5, 9));
    EXPECT_EQ(QStringLiteral("2009-01-10"), formatDateTime(QStringLiteral("yyyy-mm-dd"), t));
    EXPECT_EQ(QStringLiteral("10.01.2009 14:05"), formatDateTime(QStringLiteral("dd.mm.yyyy hh:nn"), t));
    EXPECT_EQ(QStringLiteral("14:05:09"), formatDateTime(QStringLiteral("hh:mm:ss"), t));
    EXPECT_EQ(QStringLiteral("10/1/09"), formatDateTime(QStringLiteral("d/m/yy"), t));
    EXPECT_EQ(QStringLiteral("5.00"), formatValue(QStringLiteral("0.00"), 5));
    EXPECT_EQ(QStringLiteral("2009-01-10"), formatValue(QStringLiteral("yyyy-mm-dd"), QDate(2009, 1, 10)));
    EXPECT_EQ(QStringLiteral("abc"), formatValue(QStringLiteral("0.00"), QStringLiteral("abc")));
    EXPECT_EQ(QString(), formatValue(QStringLiteral("0.00"), QVariant()));
    EXPECT_EQ(QStringLiteral("0.1"), formatValue(QString(), 0.1));
}
