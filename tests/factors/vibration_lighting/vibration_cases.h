#pragma once
// What the vibration tests share: short names of the two kinds for the tables of cases and the
// comparison of a calculation report with its golden file.

#include "factors/vibration_lighting/rules/vibration_limits.h"
#include "platform/report/inspect.h"
#include "support/test_env.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace vibration_test {

inline constexpr kelm::vibration::Drgania O = kelm::vibration::Drgania::Ogolne;
inline constexpr kelm::vibration::Drgania M = kelm::vibration::Drgania::Miejscowe;

inline void porownajZWzorcem(const QStringList& MeasInfo, const QString& plik) {
    const auto g = kelm::report::compareWithGolden(
        MeasInfo.join(u'\n') + u'\n',
        kelm::test::sourceDir() + QStringLiteral("/tests/factors/vibration_lighting/golden/") + plik);
    EXPECT_TRUE(g.ok) << g.message.toStdString();
}

} // namespace vibration_test
