#pragma once
// A data tab of the own factors shown on its own with the program's own-factor family: the ratings
// its callback receives are collected (men, women, pregnant women, juveniles), and each call must
// pass no next-measurement date.

#include "factors/own/register.h"
#include "support/families.h"
#include "support/test_env.h"

#include <QList>
#include <gtest/gtest.h>

namespace kelm::test {

template <class F, framework::TUstawOcenyGrup F::*Callback> class OwnTabTest : public ::testing::Test {
protected:
    void SetUp() override {
        own::registerOwnFactors(freshFamilies());
        familiesHolder()->registerStandInKinds();
        F& f = F::Forma();
        f.*Callback = [this](int M, int K, int KC, int Ml, core::TDateTime Data) {
            oceny << QList<int>{M, K, KC, Ml};
            EXPECT_EQ(Data, 0);
        };
        f.show();
        f.activateWindow();
        pumpEvents();
    }
    void TearDown() override { dropFamilies(); }
    QList<QList<int>> oceny;
};

} // namespace kelm::test
