#pragma once
// Checks that a summary laid out in columns keeps every line of the result text it was made
// from: each line (a result text may end its lines with CR alone), blanks at its ends aside,
// stands whole in one of the summary's lines.

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace kelm::test {

inline ::testing::AssertionResult everyLineLaidOut(const QString& report, const QString& summary) {
    const QStringList laidOut = summary.split(QStringLiteral("\r\n"));
    for (const QString& line : report.split(QRegularExpression(QStringLiteral("[\r\n]+")))) {
        const QString l = line.trimmed();
        if (l.isEmpty()) continue;
        bool found = false;
        for (const QString& s : laidOut) found = found || s.contains(l);
        if (!found)
            return ::testing::AssertionFailure()
                   << "\"" << l.toStdString() << "\" is missing from the summary:\n" << summary.toStdString();
    }
    return ::testing::AssertionSuccess();
}

} // namespace kelm::test
