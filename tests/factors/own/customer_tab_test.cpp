// The customer methods' data tab driven by keys: points chosen on a scale (the chemical-risk
// prefix, an item that is no number), a measured value typed against the thresholds with its
// multiples and points for one or two groups, an empty value, a value that is no number refused,
// and the fire-risk lists.

#include "factors/own/customer_tab.h"
#include "own_tab_fixture.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::own;

namespace {

// Each test takes the form by reference from Forma() and puts it into the state it needs with one
// of the Ustaw or Pokaz methods. The form hands its ratings to PrzekazOceneIqPiTi, and the tests
// read them from oceny, the latest one last. A rating is a list of four codes with men first and
// women second.
class CustomerTab : public kelm::test::OwnTabTest<TfrmTab_IqPiTi, &TfrmTab_IqPiTi::PrzekazOceneIqPiTi> {
protected:
    // Ctrl+A selects the old text so that the typed keys replace it instead of being added to it.
    // Tab then moves the focus away, which ends the edit, and the events are run before the caller
    // checks anything.
    static void wpisz(QLineEdit* e, const QString& Tekst) {
        e->setFocus();
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(e, Tekst);
        QTest::keyClick(e, Qt::Key_Tab);
        kelm::test::pumpEvents();
    }
    // An ATEX scale measured by a value: men 10..50, women 5..25.
    static TDaneSkali skala(int TypWartDop) {
        TDaneSkali s;
        s.TypDanych = 1;
        s.NazwaParam = u"Stężenie"_s;
        s.Precyzja = 1;
        // 0 gives men and women one common row of thresholds, 1 gives women their own row with
        // their own multiple and points.
        s.TypWartDop = qint16(TypWartDop);
        s.WartOc = 0;
        s.WartDopM = {10, 20, 30, 40, 50};
        s.WartDopK = {5, 10, 15, 20, 25};
        return s;
    }
};

TEST_F(CustomerTab, PointsChosenByKeys) {
    TfrmTab_IqPiTi& f = TfrmTab_IqPiTi::Forma();
    f.UstawSkalePunktow(tmCR, MetodaKlienta(tmCR)->Pozycje);
    EXPECT_EQ(f.cmbPkt->currentIndex(), -1) << "no item chosen";
    // -1 stands for no choice, both as the list's index and as the points.
    EXPECT_EQ(f.WybranePunkty(), -1);
    f.cmbPkt->setFocus();
    // Home chooses the first item and the two Down keys go on to the third, so the keys start from
    // a known place although nothing was chosen.
    QTest::keyClick(f.cmbPkt, Qt::Key_Home);
    QTest::keyClick(f.cmbPkt, Qt::Key_Down);
    QTest::keyClick(f.cmbPkt, Qt::Key_Down);
    EXPECT_EQ(f.cmbPkt->currentText(), u"CR5"_s);
    // back() on an empty list is undefined, so the test stops here if the keys have produced no
    // rating.
    ASSERT_FALSE(oceny.isEmpty());
    EXPECT_EQ(oceny.back(), (QList<int>{20, 20, 20, 20}));
    EXPECT_EQ(f.WybranePunkty(), 5);
    QTest::keyClick(f.cmbPkt, Qt::Key_End);
    EXPECT_EQ(oceny.back(), (QList<int>{30, 30, 30, 30}));

    // Showing stored points chooses their item and rates it; points off the scale choose none.
    f.UstawSkalePunktow(tmATEX, MetodaKlienta(tmATEX)->Pozycje);
    // The argument is the number of points, not a place in the list, and the rating follows
    // without a key being pressed.
    f.PokazPunkty(tmATEX, 6);
    EXPECT_EQ(f.cmbPkt->currentText(), u"6"_s);
    EXPECT_EQ(oceny.back(), (QList<int>{30, 30, 30, 30}));
    f.PokazPunkty(tmATEX, -1);
    EXPECT_EQ(f.cmbPkt->currentIndex(), -1);
    EXPECT_EQ(oceny.back(), (QList<int>{10, 10, 10, 10})) << "no choice rates 10";
    // An item that is no number: 0 points, 10.
    f.cmbPkt->addItem(u"x"_s);
    // The added item stands last, so End reaches it.
    f.cmbPkt->setFocus();
    QTest::keyClick(f.cmbPkt, Qt::Key_End);
    EXPECT_EQ(f.cmbPkt->currentText(), u"x"_s);
    EXPECT_EQ(oceny.back(), (QList<int>{10, 10, 10, 10}));
}

TEST_F(CustomerTab, MeasuredValueOfOneGroup) {
    TfrmTab_IqPiTi& f = TfrmTab_IqPiTi::Forma();
    // A marker in the women's field: it is still there later if the form did not write the
    // multiple.
    f.edKrK->setText(u"stary"_s);
    // The last two numbers are the admissible values of men and women; the multiple is the
    // measured value divided by them.
    f.PokazWartosc(tmATEX, skala(0), 50, 25);
    EXPECT_EQ(f.Tag(f.edWart), tmATEX);
    EXPECT_EQ(f.edWart->text(), u"0.0"_s);
    EXPECT_EQ(f.lNazwaParam->text(), u"Stężenie"_s);
    EXPECT_EQ(f.edWartDopM->text(), u"50.0"_s);
    EXPECT_EQ(f.lbMK->text(), u"Mężczyźni, kobiety"_s);
    EXPECT_TRUE(f.lbK->isHidden());
    EXPECT_TRUE(f.edKrK->isHidden());
    EXPECT_EQ(oceny.back(), (QList<int>{10, 10, 10, 10}));

    // 20 / 50 gives 0.4. Points are one more than the number of thresholds exceeded, and a
    // threshold that is only equalled does not count: 20 is above 10 but not above 20, so 1 + 1 =
    // 2.
    wpisz(f.edWart, u"20"_s);
    EXPECT_EQ(f.edKrM->text(), u"0.4"_s);
    EXPECT_EQ(f.edPktM->text(), u"2"_s) << "20 equals threshold 2: only threshold 1 is exceeded";
    EXPECT_EQ(f.edPktK->text(), u"2"_s) << "women take the men's points";
    EXPECT_EQ(f.edKrK->text(), u"stary"_s) << "the women's multiple is not written";
    EXPECT_EQ(oceny.back(), (QList<int>{20, 20, 20, 20})) << "2 points from 2017 on";
    EXPECT_EQ(f.WartoscZmierzona(), 20.f);

    // An empty value runs nothing.
    const auto ile = oceny.size();
    // The field is emptied without leaving it; neither a new rating nor a new multiple may come
    // from that.
    f.edWart->setFocus();
    QTest::keyClick(f.edWart, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(f.edWart, Qt::Key_Delete);
    EXPECT_EQ(oceny.size(), ile);
    EXPECT_EQ(f.edKrM->text(), u"0.4"_s);
}

TEST_F(CustomerTab, MeasuredValueOfTwoGroupsAndARefusedText) {
    kelm::test::PrompterGuard prompts;
    TfrmTab_IqPiTi& f = TfrmTab_IqPiTi::Forma();
    TDaneSkali s = skala(1);
    s.WartOc = 12;
    f.PokazWartosc(tmATEX, s, 50, 25);
    EXPECT_EQ(f.lbMK->text(), u"Mężczyźni"_s);
    EXPECT_FALSE(f.lbK->isHidden());
    EXPECT_EQ(f.edWartDopK->text(), u"25.0"_s);
    // 12 / 25 = 0.48. For men 12 is above 10 only, which gives 2 points; for women it is above 5
    // and 10, which gives 3. Both numbers of points rate 20.
    EXPECT_EQ(f.edKrK->text(), u"0.48"_s);
    EXPECT_EQ(f.edPktM->text(), u"2"_s);
    EXPECT_EQ(f.edPktK->text(), u"3"_s);
    EXPECT_EQ(oceny.back(), (QList<int>{20, 20, 20, 20}));

    // 30.5 is above 10, 20 and 30 of the men's thresholds, so 4 points and 20; it is above all
    // five of the women's, so 6 points and 30.
    wpisz(f.edWart, u"30.5"_s);
    EXPECT_EQ(f.edPktM->text(), u"4"_s);
    EXPECT_EQ(f.edPktK->text(), u"6"_s);
    EXPECT_EQ(oceny.back(), (QList<int>{20, 30, 30, 30})) << "pregnant women and juveniles as women";

    // A text that is no number: the message, the value and its rating as they were.
    prompts->expectError(u"'30,5' nie jest poprawną wartością liczbową"_s);
    // The decimal sign is a point, so the comma makes the text no number. The expected message has
    // to be announced before the keys that cause it.
    wpisz(f.edWart, u"30,5"_s);
    EXPECT_EQ(oceny.back(), (QList<int>{20, 30, 30, 30}));
    EXPECT_EQ(f.edWart->text(), u"30.5"_s);
    EXPECT_EQ(f.edPktK->text(), u"6"_s);
    EXPECT_EQ(f.WartoscZmierzona(), 30.5f);

    // Every threshold 0: the multiple "0.00", 1 point, 10.
    TDaneSkali zero = skala(0);
    // Only the men's row is cleared, because a scale with one group does not use the women's. The
    // value 7 lies above each 0 and still gets 1 point.
    zero.WartDopM.fill(0);
    zero.WartOc = 7;
    f.PokazWartosc(tmATEX, zero, 0, 0);
    EXPECT_EQ(f.edKrM->text(), u"0.00"_s);
    EXPECT_EQ(f.edPktM->text(), u"1"_s);
    EXPECT_EQ(oceny.back(), (QList<int>{10, 10, 10, 10}));
}

TEST_F(CustomerTab, ChemicalRiskPointsShownWithTheirPrefix) {
    TfrmTab_IqPiTi& f = TfrmTab_IqPiTi::Forma();
    TDaneSkali s = skala(0);
    s.WartOc = 35;
    // The method comes from the first argument, not from the scale: three exceeded thresholds mean
    // 4 points under tmATEX but CR8 under tmCR.
    f.PokazWartosc(tmCR, s, 40, 20);
    EXPECT_EQ(f.edPktM->text(), u"CR8"_s) << "over the first three of four thresholds";
    EXPECT_EQ(oceny.back(), (QList<int>{30, 30, 30, 30}));
}

TEST_F(CustomerTab, FireRiskListsChosenByKeys) {
    TfrmTab_IqPiTi& f = TfrmTab_IqPiTi::Forma();
    // 0 means not chosen, for the weight and for the probability.
    f.PokazFR(0, 0);
    EXPECT_EQ(f.cbFRWaga->currentIndex(), -1);
    EXPECT_EQ(oceny.back(), (QList<int>{10, 10, 10, 10})) << "no weight: 10";
    f.cbFRWaga->setFocus();
    QTest::keyClick(f.cbFRWaga, Qt::Key_End);
    EXPECT_EQ(f.cbFRWaga->currentText(), u"katastrofalna"_s);
    EXPECT_EQ(oceny.back(), (QList<int>{30, 30, 30, 30})) << "weight 5 without probability";
    // Up goes back one weight at a time, from 5 to 4 here and to 3 below, where the probability is
    // added.
    QTest::keyClick(f.cbFRWaga, Qt::Key_Up);
    EXPECT_EQ(oceny.back(), (QList<int>{20, 20, 20, 20})) << "weight 4 without probability";
    QTest::keyClick(f.cbFRWaga, Qt::Key_Up);
    f.cbFRPrawd->setFocus();
    QTest::keyClick(f.cbFRPrawd, Qt::Key_Home);
    EXPECT_EQ(oceny.back(), (QList<int>{10, 10, 10, 10})) << "W3/P1";
    QTest::keyClick(f.cbFRPrawd, Qt::Key_End);
    EXPECT_EQ(oceny.back(), (QList<int>{30, 30, 30, 30})) << "W3/P5";
    // Both numbers count from 1 in the order of the lists, and showing them rates them at once.
    f.PokazFR(2, 4);
    EXPECT_EQ(f.cbFRWaga->currentText(), u"średnia"_s);
    EXPECT_EQ(f.cbFRPrawd->currentText(), u"częste"_s);
    EXPECT_EQ(oceny.back(), (QList<int>{20, 20, 20, 20}));
}

} // namespace
