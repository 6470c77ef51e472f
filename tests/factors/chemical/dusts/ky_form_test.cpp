// The dust entry form's psychophysical-load panel: the points become one rating for the four
// worker groups through the form's callback.

#include "core/delphi.h"
#include "factors/chemical/dusts/ky_form.h"
#include "support/families.h"

#include <QGroupBox>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using kelm::chemical::TkyForm;

namespace {

// Typing into ePunkty drives the form: the change of text is rated and handed to the
// PrzekazOceneKyForm callback, which the fixture stores in oceny and daty. TkyForm::Forma() is
// shared, so SetUp starts from fresh families before installing a callback that captures the
// fixture, and TearDown drops them again. A test clears oceny before the step whose calls it wants
// to see.
class KyFormPsych : public ::testing::Test {
protected:
    void SetUp() override {
        kelm::test::freshFamilies();
        TkyForm& f = TkyForm::Forma();
        f.PrzekazOceneKyForm = [this](int M, int K, int KC, int Ml, kelm::core::TDateTime T) {
            oceny.push_back({M, K, KC, Ml});
            daty.push_back(T);
        };
    }
    void TearDown() override { kelm::test::dropFamilies(); }
    std::vector<std::array<int, 4>> oceny;
    std::vector<kelm::core::TDateTime> daty;
};

TEST_F(KyFormPsych, PointsRateAllGroupsAlike) {
    const struct {
        QString punkty;
        int ocena;
    } przypadki[] = {{u"0"_s, 10}, {u"3"_s, 10}, {u"4"_s, 20}, {u"11"_s, 20}, {u"12"_s, 30}};
    // The cases stand on the edges of the steps: 0 to 3 points rate 10, 4 to 11 rate 20, and 12
    // rates 30.
    TkyForm& f = TkyForm::Forma();
    for (const auto& c : przypadki) {
        oceny.clear();
        f.ePunkty->setText(c.punkty);
        ASSERT_FALSE(oceny.empty()) << c.punkty.toStdString();
        EXPECT_EQ((std::array{c.ocena, c.ocena, c.ocena, c.ocena}), oceny.back()) << c.punkty.toStdString();
        EXPECT_EQ(0, daty.back());
    }
}

TEST_F(KyFormPsych, EmptyOrFaultyPointsPassNothing) {
    TkyForm& f = TkyForm::Forma();
    // A line edit signals only a real change of text, so it needs content before clear() can
    // trigger anything.
    f.ePunkty->setText(u"5"_s);
    oceny.clear();
    f.ePunkty->clear();
    EXPECT_TRUE(oceny.empty());
    {
        // Signals are blocked so that the bad text does not raise the exception inside Qt's signal
        // delivery; the handler is called directly below, where it can be caught.
        const QSignalBlocker b(f.ePunkty);
        f.ePunkty->setText(u"x"_s);
    }
    EXPECT_THROW(f.ePunktyChange(), kelm::core::EConvertError);
    EXPECT_TRUE(oceny.empty());
}

TEST_F(KyFormPsych, OneFormWithItsNamedPanel) {
    TkyForm& f = TkyForm::Forma();
    EXPECT_EQ(&f, &TkyForm::Forma());
    EXPECT_EQ(u"Obciążenie psychiczne"_s, f.gbObcPsych->title());
    EXPECT_EQ(f.ePunkty, f.gbObcPsych->findChild<QLineEdit*>(u"ePunkty"_s));
    EXPECT_TRUE(f.eNDS->isHidden());
    EXPECT_TRUE(f.eKrotnosc->isHidden());
    EXPECT_TRUE(f.eKrotnosc->isReadOnly());
}

} // namespace
