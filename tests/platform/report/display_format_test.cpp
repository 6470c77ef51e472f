// Display formats of data fields.

#include "platform/report/display_format.h"
#include "support/printers.h"

#include <QDateTime>
#include <gtest/gtest.h>

using namespace kelm::report;

// The rules themselves are tested with the shared implementation (tests/platform/text).
TEST(DisplayFormat, ValuesByTheirType) {
    EXPECT_EQ(QStringLiteral("5.00"), formatValue(QStringLiteral("0.00"), 5));
    EXPECT_EQ(QStringLiteral("2009-01-10"), formatValue(QStringLiteral("yyyy-mm-dd"), QDate(2009, 1, 10)));
    EXPECT_EQ(QStringLiteral("14:05"), formatValue(QStringLiteral("hh:nn"), QTime(14, 5)));
    EXPECT_EQ(QStringLiteral("abc"), formatValue(QStringLiteral("0.00"), QStringLiteral("abc")));
    EXPECT_EQ(QString(), formatValue(QStringLiteral("0.00"), QVariant()));
    EXPECT_EQ(QStringLiteral("0.1"), formatValue(QString(), 0.1));
}
