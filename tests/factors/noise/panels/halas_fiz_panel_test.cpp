// The harmful-noise entry panel and the exposure calculator offscreen; the panel in the
// measurement-session window on a database copy: rating by the window's date, reading back,
// saving and reopening.

#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "core/database_connection.h"
#include "core/delphi.h"
#include "core/modal_result.h"
#include "core/options.h"
#include "core/program_state.h"
#include "factors/noise/kinds.h"
#include "factors/noise/noise_workstation.h"
#include "factors/noise/panels/halas_fiz_panel.h"
#include "factors/noise/register.h"
#include "framework/exposure_calculator.h"
#include "framework/factor_manager.h"
#include "framework/measurement_session_window.h"
#include "framework/session.h"
#include "framework/workstation.h"
#include "platform/db/transaction.h"
#include "support/families.h"
#include "support/printers.h"
#include "support/grid_typing.h"
#include "support/scripted_prompter.h"
#include "support/session_window_fixture.h"
#include "support/test_db.h"
#include "support/test_env.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::noise;
using namespace kelm::framework;

namespace {

// Enters levels in the harmful-noise panel and checks the multiples, grades and messages that
// follow. The first fixture uses the panel without a window and catches the four grades through a
// callback; the second places it in a session window, where the date, the exposure time and the
// stored rows take part. Text set by setText is followed by a direct call of the field's handler,
// or of OK, while the tests about focus and leaving a field type real keys. Opening the window
// comes before work on its panel, and expected messages are announced before the step that raises
// them.
class NoisePanel : public ::testing::Test {
protected:
    // Options are shared by the whole process, so they are reset before the panel is used. The
    // families are registered before the form is fetched.
    void SetUp() override {
        kelm::core::resetOpcje();
        registerNoise(kelm::test::freshFamilies());
        kelm::test::familiesHolder()->registerStandInKinds();
        f = &TvofrmHalasFiz::Forma();
        // The codes arrive in the order men, women, pregnant women, young workers. The lambda
        // holds this, so it is valid only as long as the fixture lives.
        f->PrzekazOceneHalasFiz = [this](int M, int K, int KC, int Ml, kelm::core::TDateTime) {
            kody = {M, K, KC, Ml};
        };
    }
    void TearDown() override { kelm::test::dropFamilies(); }
    // The form comes from Forma() by reference; the fixture does not own it.
    TvofrmHalasFiz* f = nullptr;
    // Starting at zeros lets a callback that never came show up as 0 instead of a grade.
    std::array<int, 4> kody{};
};

TEST_F(NoisePanel, PeriodTwoRoundsMeasuredLevelsUp) {
    TPomCzynnikaHalasFiz p(nullptr, nullptr);
    // The version is set before PokazPom because the panel rates by the measurement it is shown.
    p.Wersja = 2;
    f->PokazPom(p);
    // 87.1 must become 88, where rounding to the nearest would give 87. Against 85 dB the multiple
    // is 10^0.3 = 1.995, shown as 2, and men get grade 30.
    f->eZmPoz->setText(u"87.1"_s);
    f->ObliczKrotnosc(f->eZmPoz);
    EXPECT_EQ(f->eZmPoz->text(), u"88"_s);
    EXPECT_EQ(f->eKrPoz->text(), u"2"_s);
    EXPECT_EQ(kody[0], 30);
}

TEST_F(NoisePanel, UncertaintyFrom0To99) {
    // 9.9 is the highest value accepted and 10 is already outside the range; letters bring a
    // different message.
    const struct {
        const char16_t* tekst;
        const char16_t* komunikat; // empty: accepted
    } cases[] = {{u"9.9", u""},
                 {u"10", u"Zakres niepewności pomiarowej: od 0 dB do 9.9 dB "},
                 {u"abc", u"Niepoprawny format"}};
    for (const auto& c : cases) {
        kelm::test::PrompterGuard prompter;
        const QString k = QString::fromUtf16(c.komunikat);
        if (!k.isEmpty()) prompter->expectMessage(k);
        f->eZmPozNP->setText(QString::fromUtf16(c.tekst));
        // The exit handler is called directly because setText does not make the field lose focus.
        f->eCNPExit(f->eZmPozNP);
    }
}

TEST_F(NoisePanel, CalculatorGrades) {
    kelm::framework::TfrmKalkulator& k = kelm::framework::DajFrmKalkulator();
    // 10 ticks the small grade and 30 the large one. 40 ticks nothing for men and turns their box
    // red, while 99 leaves the women's box in another colour.
    k.UstawOcenyGrup(40, 99, 10, 30);
    EXPECT_FALSE(k.rbOcenaMzczMale->isChecked() || k.rbOcenaMzczSrednie->isChecked() ||
                 k.rbOcenaMzczDuze->isChecked());
    EXPECT_EQ(k.gbMezczyzni->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_NE(k.gbKobiety->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_TRUE(k.rbOcenaKbtWCMale->isChecked());
    EXPECT_TRUE(k.rbOcenaMldcDuze->isChecked());
    kelm::test::PrompterGuard prompter;
    // 13 is not a code the calculator knows: it must be reported by its number and not be taken
    // for the nearby 10.
    prompter->expectWarning(u"Niewłaściwa ocena ryzyka w UstawOceneRyzyka : 13"_s);
    k.UstawOcenyGrup(13, 0, 0, 0);
    EXPECT_FALSE(k.rbOcenaMzczMale->isChecked());
}

TEST_F(NoisePanel, CalculatorTrackBarFromTheExposureTime) {
    kelm::framework::TfrmKalkulator& k = kelm::framework::DajFrmKalkulator();
    // One step of the slider is ten minutes, so 480 gives 48 and 600 gives 60. 485 is cut to 48
    // steps, and the label shows the 480 the slider stands for, not the text given.
    const struct {
        const char16_t* czas;
        int min, max, poz;
        const char16_t* eksp;
    } cases[] = {{u"480", 0, 48, 48, u"480 [min]"},
                 {u"600", 0, 60, 60, u"600 [min]"},
                 {u"485", 0, 48, 48, u"480 [min]"}};
    for (const auto& c : cases) {
        // The same calculator is prepared again in each pass, so the range of 60 left by the
        // second case must shrink back to 48 in the third.
        k.Przygotuj(f->gbHalasKalkulator, f->eCzas, 0, u"Nagłówek"_s, {}, QString::fromUtf16(c.czas));
        EXPECT_EQ(k.tbCzas->minimum(), c.min);
        EXPECT_EQ(k.tbCzas->maximum(), c.max);
        EXPECT_EQ(k.tbCzas->value(), c.poz);
        EXPECT_EQ(k.lCzasEksp->text(), QString::fromUtf16(c.eksp));
    }
}

// A workstation with harmful noise, one man and one woman employed, and its session window.
class NoiseInSessionWindow : public kelm::test::SessionWindowOn<kelm::test::NoiseWorkstation> {
protected:
    void SetUp() override {
        SessionWindowOn::SetUp();
        czynnik(30001);
        for (int plec : {1, 2}) {
            // Gives 990501 and 990502. The person is inserted before the employment row that
            // refers to the same ID.
            const int id = 990500 + plec;
            exec(u"INSERT INTO ODanOs (IdOsoby, Nazwisko, Imie, Plec) VALUES (:Id, 'Kowalski', 'Jan', :P)"_s,
                 {{u"Id"_s, id}, {u"P"_s, plec}});
            exec(u"INSERT INTO OPracow (IdPrac, IdStan, DataZatr) VALUES (:Id, :St, '2010-01-01')"_s,
                 {{u"Id"_s, id}, {u"St"_s, kStan}});
        }
        // The session comes last because its measurements are made from the factors the
        // workstation has by then.
        nowaSesja(QDate(2024, 3, 1));
    }
    static QVariant value(const QString& sql) { return scalar(sql); }
    // The card rows of this workstation's sessions (the demo's workstations have their own).
    static QString kartyStanowiska() {
        // Gives the tail of a query, with a leading space, so that a caller can put its own SELECT
        // list in front.
        return u" FROM PHalF WHERE IDSesjaPom IN (SELECT ID FROM OSesPom WHERE IDStan = "_s + QString::number(kStan) +
               u")"_s;
    }

    static TvofrmHalasFiz& panel() { return TvofrmHalasFiz::Forma(); }
    // The user gives the measurement date: the action-threshold page comes with it.
    static void zDniem(TfrmPomiar& w) {
        // Setting the text does not leave the field, so the exit handler that takes the date over
        // is called by hand.
        w.eData->setText(u"2024-03-04"_s);
        w.eDataExit();
    }
    // The grade of each worker group the window shows (10, 20, 30; 0 for none).
    std::array<int, 4> oceny() const {
        TfrmPomiar& w = *window;
        auto o = [](QRadioButton* m, QRadioButton* s, QRadioButton* d) {
            // A ticked button adds its code and the others add 0, so a group with nothing ticked
            // gives 0.
            return 10 * m->isChecked() + 20 * s->isChecked() + 30 * d->isChecked();
        };
        return {o(w.rbOcenaMzczMale, w.rbOcenaMzczSrednie, w.rbOcenaMzczDuze),
                o(w.rbOcenaKbtMale, w.rbOcenaKbtSrednie, w.rbOcenaKbtDuze),
                o(w.rbOcenaKbtWCMale, w.rbOcenaKbtWCSrednie, w.rbOcenaKbtWCDuze),
                o(w.rbOcenaMldcMale, w.rbOcenaMldcSrednie, w.rbOcenaMldcDuze)};
    }
};

TEST_F(NoiseInSessionWindow, EnteredRatedSavedAndFoundAgain) {
    kelm::test::PrompterGuard prompts;
    TfrmPomiar& w = otworz();
    ASSERT_TRUE(dynamic_cast<TPomCzynnikaHalasFiz*>(w.BiezPomiar));
    EXPECT_EQ(w.LiczbaPaneli, 1) << "no action thresholds without a measurement date";
    zDniem(w);
    EXPECT_EQ(w.LiczbaPaneli, 2);
    // 83 dB against 85 gives 10^-0.2 = 0.63, medium for adults. Against 65 and 80 the multiples
    // are about 63 and 2, both large. The level also passes the action threshold of 80.
    panel().eZmPoz->setText(u"83"_s);
    panel().ObliczKrotnosc(panel().eZmPoz);
    EXPECT_EQ(panel().eZmPozProgDz->text(), u"83"_s);
    EXPECT_EQ(panel().lProgDz->text(), u"Próg działania: przekroczony"_s);
    EXPECT_EQ(oceny(), (std::array<int, 4>{20, 20, 30, 30})) << "85 dB for adults, 65 and 80 for the others";
    w.bOK->click();
    // The test stops here if OK was refused, since the stored row and the reopened window depend
    // on it.
    ASSERT_EQ(w.result(), kelm::core::mrOk);
    w.Zakoncz(w.result());
    EXPECT_EQ(value(u"SELECT COUNT(*)"_s + kartyStanowiska()).toInt(), 1);
    EXPECT_FLOAT_EQ(value(u"SELECT ZmPoz"_s + kartyStanowiska()).toFloat(), 83.f);

    // Nothing is typed this time, so the level, the limit and the grades must come from the stored
    // measurement.
    otworz();
    EXPECT_EQ(panel().eZmPoz->text(), u"83"_s);
    EXPECT_EQ(panel().eDopPozK->text(), u"65"_s);
    EXPECT_EQ(oceny(), (std::array<int, 4>{20, 20, 30, 30}));
}

TEST_F(NoiseInSessionWindow, GradesFollowTheMeasurementDateOfTheWindow) {
    kelm::test::PrompterGuard prompts;
    TfrmPomiar& w = otworz();
    std::array<int, 4> kody{};
    // This takes the place of the handler for the rest of the test, so the full codes, with their
    // period, can be compared and not just the buttons.
    panel().PrzekazOceneHalasFiz = [&](int M, int K, int KC, int Ml, kelm::core::TDateTime) {
        kody = {M, K, KC, Ml};
    };
    // A code with a period is the grade times 100 plus the months: 2024 is grade 20 with 24
    // months, 2012 grade 20 with 12. 82 dB against 85 gives 0.501, shown as 0.5; 82.1 dB gives
    // 0.513, shown as 0.51.
    const struct {
        const char16_t *data, *poziom, *prog;
        int kod; // of men and women
    } cases[] = {
        {u"2011-04-15", u"82", u"85", 2024},   // a multiple shown as 0.5 is medium before 2011-04-16
        {u"2011-04-16", u"82", u"85", 1024},   // and small from that day
        {u"2011-04-16", u"82", u"80", 2024},   // unless the level is above the action threshold
        {u"2005-05-05", u"82.1", u"85", 20},   // no period before 2005-05-06
        {u"2005-05-06", u"82.1", u"85", 2012}, // 0.51 > 0.5: twelve months
    };
    for (const auto& c : cases) {
        // The date field is set but not left, so the rating has to use the date as it stands in
        // the window.
        w.eData->setText(QString::fromUtf16(c.data));
        panel().eProgDzPoz->setText(QString::fromUtf16(c.prog));
        panel().eZmPoz->setText(QString::fromUtf16(c.poziom));
        // The calculation comes after the three texts are set, because the grade depends on the
        // date and the threshold as well as on the level.
        panel().ObliczKrotnosc(panel().eZmPoz);
        EXPECT_EQ(kody[0], c.kod) << QString::fromUtf16(c.data).toStdString();
        EXPECT_EQ(kody[1], c.kod);
    }
}

TEST_F(NoiseInSessionWindow, ATextThatIsNotANumberChangesNothingWhenThePanelIsReadBack) {
    kelm::test::PrompterGuard prompts;
    TfrmPomiar& w = otworz();
    zDniem(w);
    auto& p = dynamic_cast<TPomCzynnikaHalasFiz&>(*w.BiezPomiar);
    TGenCzynnik& kind = *p.DajCzynnik();
    panel().eZmPoz->setText(u"91"_s);
    panel().eZmSz->setText(u"120"_s);
    // This good read sets the starting values 91 and 120, which the refused reads below must leave
    // alone.
    kind.ZczytajTabyDlaCzynnika(p);
    ASSERT_EQ(p.ZmPoz, 91.f);
    for (QLineEdit* e : {panel().eZmPozNP, panel().eProgDzSzcz, panel().eZmMaks}) {
        const QString stary = e->text();
        // 95 is valid, so the measurement would change to it if the read stored fields one by one
        // before meeting the faulty text.
        panel().eZmPoz->setText(u"95"_s);
        e->setText(u"9,x"_s);
        EXPECT_THROW(kind.ZczytajTabyDlaCzynnika(p), kelm::core::Exception) << e->objectName().toStdString();
        EXPECT_EQ(p.ZmPoz, 91.f) << "the value read before the faulty text is not taken either";
        EXPECT_EQ(p.ZmSzcz, 120.f);
        EXPECT_EQ(p.Wersja, 4);
        // The old text is put back so that the next pass has one faulty field only.
        e->setText(stary);
    }
}

TEST_F(NoiseInSessionWindow, ARefusedLevelGivesOneMessageAndTheFieldTheGradesFollow) {
    kelm::test::PrompterGuard prompts;
    TfrmPomiar& w = otworz();
    zDniem(w);
    // Focus moves by key press only work in the active window, so the test cannot go on without
    // it.
    ASSERT_TRUE(kelm::test::makeActive(&w));
    const auto wpisz = kelm::test::fieldEnter; // the text over the field's own, Tab to leave it
    // The panel's page in front, as a click on its tab brings it.
    for (int i = 0; i < w.pcDanePom->count(); ++i)
        if (w.pcDanePom->widget(i)->isAncestorOf(panel().eZmPoz)) w.pcDanePom->setCurrentIndex(i);
    ASSERT_TRUE(panel().eZmPoz->isVisible());
    wpisz(panel().eZmPoz, u"83"_s);
    ASSERT_EQ(oceny(), (std::array<int, 4>{20, 20, 30, 30}));
    const QString krotnosc = panel().eKrPoz->text();
    // A decimal comma is refused just like letters.
    for (const char16_t* zly : {u"abc", u"8,3"}) {
        SCOPED_TRACE(QString::fromUtf16(zly).toStdString());
        prompts->expectMessage(u"Niepoprawny format danych liczbowych!!!"_s);
        wpisz(panel().eZmPoz, QString::fromUtf16(zly));
        EXPECT_EQ(panel().eZmPoz->text(), u"83"_s) << "the value the grades were given for";
        EXPECT_EQ(panel().eKrPoz->text(), krotnosc);
        EXPECT_EQ(oceny(), (std::array<int, 4>{20, 20, 30, 30}));
        // Focus must return to the refused field, so that the user can type again at once.
        EXPECT_EQ(QApplication::focusWidget(), panel().eZmPoz);
    }
    // Nothing left to refuse: Ok stores without a second message.
    QTest::mouseClick(w.bOK, Qt::LeftButton);
    ASSERT_EQ(w.result(), kelm::core::mrOk);
    w.Zakoncz(w.result());
    // One message for each of the two wrong texts; OK has added none.
    EXPECT_EQ(prompts->calls.size(), 2);
    EXPECT_FLOAT_EQ(value(u"SELECT ZmPoz"_s + kartyStanowiska()).toFloat(), 83.f);
}

TEST_F(NoiseInSessionWindow, ALostConnectionWhileTheRatingLooksForThePreviousMeasurementIsShown) {
    kelm::test::PrompterGuard prompts;
    TfrmPomiar& w = otworz();
    zDniem(w);
    w.eCzasEksp->setText(u"240"_s);
    // The program's attachment is lost while the window is open.
    const QVariant ja = value(u"SELECT CURRENT_CONNECTION FROM RDB$DATABASE"_s);
    // Deleting its row from MON$ATTACHMENTS makes Firebird close that attachment. A second
    // connection does it, so that the one giving the order stays alive.
    kelm::core::openSecondConnection()->exec(u"DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = :Id"_s,
                                             {{u"Id"_s, ja}});
    // A multiple of 0.16 asks for the previous measurement, which needs the database.
    prompts->expectWarning(u"connection shutdown"_s);
    panel().eZmPoz->setFocus();
    panel().eZmPoz->clear();
    // Real keys and Tab are used so that the rating starts from leaving the field, as it does for
    // a user.
    QTest::keyClicks(panel().eZmPoz, u"78"_s);
    QTest::keyClick(panel().eZmPoz, Qt::Key_Tab);
    // One failure must give one message, not one for each query or group.
    EXPECT_EQ(prompts->texts().size(), 1) << prompts->texts().join(u'|').toStdString();
    // The window goes on: what was typed is there and typing is taken.
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(panel().eZmPoz->text(), u"78"_s);
    EXPECT_EQ(w.eCzasEksp->text(), u"240"_s);
    EXPECT_EQ(w.eData->text(), u"2024-03-04"_s);
    panel().eZmPoz->setFocus();
    // The new characters are added to the text already there, which shows that the field still
    // takes input after the error.
    QTest::keyClicks(panel().eZmPoz, u".5"_s);
    EXPECT_EQ(panel().eZmPoz->text(), u"78.5"_s);
    // Leaving the edit runs the check again: the same message.
    prompts->allowAnyMessage = true;
    // The window goes before the connection it was using; the reset then drops the dead
    // connection.
    window.reset();
    kelm::core::resetDatabase();
}

// The page the tab bar marks is the page shown, after a date change that rebuilds the pages too.
TEST_F(NoiseInSessionWindow, TheMarkedTabIsThePageShownAfterADateChange) {
    kelm::test::PrompterGuard prompts;
    TfrmPomiar& w = otworz();
    // QTabWidget keeps its pages in an inner QStackedWidget. The tab bar and that stack have
    // separate indexes, which can drift apart when pages are rebuilt, so both are compared and the
    // page must be visible as well.
    auto zgodne = [&w] {
        const auto* stos = w.pcDanePom->findChild<QStackedWidget*>();
        return stos && w.pcDanePom->tabBar()->currentIndex() == stos->currentIndex() &&
               stos->currentWidget()->isVisible();
    };
    w.pcDanePom->setCurrentIndex(1);
    // Pending events are handled first, so that the check sees the settled state.
    kelm::test::pumpEvents();
    ASSERT_TRUE(zgodne());
    w.pcDanePom->setCurrentIndex(0);
    w.eData->setFocus();
    w.eDataEnter();
    QTest::keyClicks(w.eData, u"2024-03-04"_s);
    // Leaving the date field rebuilds the pages, which brings the second panel.
    QTest::keyClick(w.eData, Qt::Key_Tab);
    kelm::test::pumpEvents();
    ASSERT_EQ(w.LiczbaPaneli, 2);
    EXPECT_TRUE(zgodne()) << "tab " << w.pcDanePom->tabBar()->currentIndex();
    // The date left by a click on the panel's tab.
    w.eData->setFocus();
    w.eDataEnter();
    // The old date is selected so that typing replaces it and does not add to it.
    w.eData->selectAll();
    QTest::keyClicks(w.eData, u"2011-04-16"_s);
    // One click has to do two things: take over the new date, with the rebuilding of pages it
    // causes, and choose tab 1.
    QTest::mouseClick(w.pcDanePom->tabBar(), Qt::LeftButton, {}, w.pcDanePom->tabBar()->tabRect(1).center());
    kelm::test::pumpEvents();
    EXPECT_EQ(kelm::core::toQDate(w.BiezPomiar->DataPom), QDate(2011, 4, 16));
    EXPECT_TRUE(zgodne()) << "tab " << w.pcDanePom->tabBar()->currentIndex();
    for (int strona : {1, 2, 0}) {
        QTest::mouseClick(w.pcDanePom->tabBar(), Qt::LeftButton, {},
                          w.pcDanePom->tabBar()->tabRect(strona).center());
        kelm::test::pumpEvents();
        EXPECT_EQ(w.pcDanePom->currentIndex(), strona);
        EXPECT_TRUE(zgodne()) << strona;
    }
}

// The calculator of the page opens from the session window, also on a page that may only be read.
TEST_F(NoiseInSessionWindow, TheCalculatorOpensFromThePage) {
    kelm::test::PrompterGuard prompts;
    TfrmPomiar& w = otworz();
    zDniem(w);
    w.pcDanePom->setCurrentIndex(1);
    ASSERT_TRUE(panel().bbKalkulator->isVisible());
    EXPECT_TRUE(panel().bbKalkulator->isEnabled());
    QWidget* otwarty = nullptr;
    // The hook is set before the click because a modal dialog holds click() until it closes. If no
    // dialog appears, otwarty stays null and the cast below fails the test.
    kelm::test::whenModalShown([&](QWidget* d) {
        otwarty = d;
        d->close();
    });
    panel().bbKalkulator->click();
    EXPECT_TRUE(qobject_cast<kelm::framework::TfrmKalkulator*>(otwarty));
    EXPECT_TRUE(w.isVisible());
}

// Letters in a level are refused on OK by the message the field gives when it is left.
TEST_F(NoiseInSessionWindow, LettersInALevelAreRefusedInPolishOnOk) {
    kelm::test::PrompterGuard prompts;
    TfrmPomiar& w = otworz();
    zDniem(w);
    // The field is not left after this, so its own check has not run and OK must find the faulty
    // text itself.
    panel().eZmPoz->setText(u"abc"_s);
    prompts->expectWarning(u"Niepoprawny format danych liczbowych!!!"_s);
    w.bOK->click();
    EXPECT_TRUE(w.isVisible());
    // After the refusal the same window must accept a corrected level and store it.
    panel().eZmPoz->setText(u"83"_s);
    w.bOK->click();
    EXPECT_EQ(w.result(), kelm::core::mrOk);
    EXPECT_FLOAT_EQ(value(u"SELECT ZmPoz"_s + kartyStanowiska()).toFloat(), 83.f);
}

} // namespace
