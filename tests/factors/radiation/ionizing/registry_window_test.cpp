// The yearly dose registry on a database copy, driven with the mouse and the keyboard: a new year's
// defaults and four-year sum, typed doses rated and saved with the following years, the ratings
// of the categories, a year with quarterly rows, deleting a year, 29 February, year texts, the
// read-only right and two programs saving one year.

#include "dose_registry_fixture.h"

#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "support/test_db.h"

#include <QPushButton>

using namespace Qt::StringLiterals;
using kelm::ionizing::TfrmOsPromJon;
using kelm::ionizing::TOsPromJon;

namespace {

// Works on yearly dose rows through the window, and in two tests directly through the record class
// and the limit check. A test first stores its rows and settings, then wOknie runs the given steps
// on an open window, and the database is read after it has closed. Closing counts as a step: with
// unsaved changes it asks whether to save. Expected boxes are queued before the action that raises
// them. The stored ratings used here are 10 small, 20 medium, 30 large and 40 work forbidden.
class DoseRegistryWindow : public kelm::test::DoseRegistryTest {};

// For 2024 the four preceding years are 2020 to 2023: 30 + 20 + 0 + 15 = 65. The year 2022 has no
// row and adds nothing; counting 2019 as well would give 115.
TEST_F(DoseRegistryWindow, ANewYearShowsTheDefaultsAndTheFourPrecedingYears) {
    rok(kNowak, 2019, 50); // five years back: not counted
    rok(kNowak, 2020, 30);
    rok(kNowak, 2021, 20);
    rok(kNowak, 2023, 15);
    wOknie([&](TfrmOsPromJon& f) {
        // The list as at the reference date, by surname; the first is shown at once.
        ASSERT_EQ(f.lbPracow->count(), 3);
        EXPECT_EQ(f.lbPracow->item(0)->text(), u"Kowalska Anna"_s);
        EXPECT_EQ(f.lbPracow->item(1)->text(), u"Nowak Jan"_s);
        EXPECT_EQ(f.lbPracow->currentRow(), 0);
        wybierz(f, u"Nowak Jan"_s);
        EXPECT_EQ(f.eRok->text(), u"2024"_s);
        // The picker starts at the reference date, and the year edit takes its year from the same
        // day.
        EXPECT_EQ(f.dtRok->date(), QDate(2024, 6, 30));
        const QList<QPair<QLineEdit*, QString>> pola{
            {f.ePomDawSkut, u"0"_s},        {f.eDopDawSkut, u"20"_s},           {f.eDopDawSkutMlod, u"6"_s},
            {f.ePom4DawSkut, u"65"_s},      {f.eDop5DawSkut, u"100"_s},         {f.ePomDawRownOczy, u"0"_s},
            {f.eDopDawRownOczy, u"150"_s},  {f.eDopDawRownOczyMlod, u"50"_s},   {f.ePomDawRownSkora, u"0"_s},
            {f.eDopDawRownSkora, u"500"_s}, {f.eDopDawRownSkoraMlod, u"150"_s}, {f.ePomDawRownInne, u"0"_s},
            {f.eDopDawRownInne, u"500"_s},  {f.eDopDawRownInneMlod, u"150"_s}};
        for (const auto& [e, t] : pola)
            EXPECT_EQ(e->text(), t) << e->objectName().toStdString();
        // 65 mSv in four years, below the five-year 100: rated small.
        EXPECT_EQ(zaznaczona(f), u"Małe"_s);
        EXPECT_EQ(f.rbOcenaMale->palette().color(QPalette::Window), QColor(0, 128, 0));
        // The limits and the four-year sum are worked out, not typed, so their edits stay
        // read-only even for a user who may write.
        EXPECT_TRUE(f.eDopDawSkut->isReadOnly());
        EXPECT_TRUE(f.ePom4DawSkut->isReadOnly());
        EXPECT_TRUE(f.bZapisz->isEnabled());
    });
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM POsDawRokPrmJon WHERE Rok = 2024"_s), 0)
        << "showing stores nothing";
}

// Saving 2020 changes the four-year sums of 2021 to 2024, so their rows have to be rewritten along
// with it. The rows start with a sum of 0 and rating 30, which makes a skipped row show up. There
// is no row for 2023, and the rewriting has to pass over that gap.
TEST_F(DoseRegistryWindow, ATypedDoseIsRatedAndSavingRewritesTheFourFollowingYearsOfThatPerson) {
    // Stale sums and ratings of the following years, and another person's year.
    rok(kNowak, 2021, 10, 0, 30);
    rok(kNowak, 2022, 0, 0, 30);
    rok(kNowak, 2024, 5, 0, 30);
    // The sum for 2025 covers 2021 to 2024, so 2020 has no part in it. The odd 99 would be
    // replaced if the rewriting went one year too far.
    rok(kNowak, 2025, 1, 99, 30);
    rok(kZielinski, 2021, 3, 0, 30);
    wOknie([&](TfrmOsPromJon& f) {
        wybierz(f, u"Nowak Jan"_s);
        wpisz(f.eRok, u"2020"_s);
        QTest::mouseClick(f.bPokaz, Qt::LeftButton);
        EXPECT_EQ(f.ePom4DawSkut->text(), u"0"_s);
        wpisz(f.ePomDawSkut, u"20"_s);
        // Leaving the edit is what rates the typed dose; nothing has been saved at this point.
        QTest::keyClick(f.ePomDawSkut, Qt::Key_Tab);
        // S4 0: the limit is 50, 20 / 50 = 0.4.
        EXPECT_EQ(zaznaczona(f), u"Średnie"_s);
        EXPECT_TRUE(f.Zmiany);
        QTest::mouseClick(f.bZapisz, Qt::LeftButton);
        EXPECT_FALSE(f.Zmiany);
    });
    EXPECT_DOUBLE_EQ(wartoscRoku(kNowak, 2020, u"SkutRok"_s).toDouble(), 20);
    EXPECT_EQ(wartoscRoku(kNowak, 2020, u"OcenaRyz"_s).toInt(), 20);
    // The limits are stored in the year's row together with the doses.
    EXPECT_DOUBLE_EQ(wartoscRoku(kNowak, 2020, u"DopSkut5Lat"_s).toDouble(), 100);
    const struct {
        int rok;
        double s4;
        int ocena;
    } nastepne[] = {
        {2021, 20, 10}, // 2017..2020; L = 50, 10 / 50
        {2022, 30, 10}, // 2018..2021
        {2024, 30, 10}, // 2020..2023; 5 / 50
        {2025, 99, 30}, // five years later: untouched
    };
    // With 20 saved for 2020, the sum of 2022 is 20 + 10 = 30, and that of 2024 is 20 + 10 + 0 + 0
    // = 30. Their own doses give 0 / 50 and 5 / 50, both small.
    for (const auto& n : nastepne) {
        EXPECT_DOUBLE_EQ(wartoscRoku(kNowak, n.rok, u"Skut4Lata"_s).toDouble(), n.s4) << n.rok;
        EXPECT_EQ(wartoscRoku(kNowak, n.rok, u"OcenaRyz"_s).toInt(), n.ocena) << n.rok;
    }
    EXPECT_EQ(wartoscRoku(kZielinski, 2021, u"OcenaRyz"_s).toInt(), 30) << "another person's year";
}

TEST_F(DoseRegistryWindow, SavingAShownYearKeepsItsDosesAsStoredNotAsShown) {
    rok(kNowak, 2024, 1.2345);
    wOknie([&](TfrmOsPromJon& f) {
        wybierz(f, u"Nowak Jan"_s);
        EXPECT_EQ(f.ePomDawSkut->text(), u"1.23"_s);
        QTest::mouseClick(f.bZapisz, Qt::LeftButton);
    });
    // 1.2345 has no exact binary form, so it is compared in single precision. Doses such as 20 or
    // 12.5 are exact and can be compared as doubles.
    EXPECT_FLOAT_EQ(wartoscRoku(kNowak, 2024, u"SkutRok"_s).toFloat(), 1.2345f);
}

TEST_F(DoseRegistryWindow, EnteringTheNextDoseAfterAChangeAsksWhetherToSaveIt) {
    wOknie([&](TfrmOsPromJon& f) {
        wybierz(f, u"Nowak Jan"_s);
        wpisz(f.ePomDawRownOczy, u"160"_s);
        // Leaving for the next dose shows the year again, after the question.
        (*prompts)->expect(kelm::ui::PromptKind::YesNo, kelm::ui::Answer::Yes, {}, u"Czy zapamiętać"_s);
        QTest::mouseClick(f.ePomDawRownSkora, Qt::LeftButton);
        // One dose over its own limit is enough for large, although the effective dose is still 0.
        EXPECT_EQ(zaznaczona(f), u"Duże"_s) << "eyes 160 of 150";
        EXPECT_EQ(f.ePomDawRownOczy->text(), u"160"_s);
    });
    // The Yes alone stored the row; "Zapisz" was never clicked.
    EXPECT_EQ(wartoscRoku(kNowak, 2024, u"OcenaRyz"_s).toInt(), 30);
}

// The trailing letter makes the text invalid, not the comma, which is accepted as a decimal sign.
// The refused text is replaced by "0" at once, while the focus is checked only after the pending
// events have run.
TEST_F(DoseRegistryWindow, ADoseThatIsNoNumberIsRefused) {
    wOknie([&](TfrmOsPromJon& f) {
        wybierz(f, u"Nowak Jan"_s);
        wpisz(f.ePomDawSkut, u"1,5x"_s);
        (*prompts)->expectWarning(u"Błędny format liczby"_s);
        QTest::keyClick(f.ePomDawSkut, Qt::Key_Tab);
        EXPECT_EQ(f.ePomDawSkut->text(), u"0"_s);
        kelm::test::pumpEvents();
        EXPECT_EQ(f.focusWidget(), f.ePomDawSkut) << "the edit gets the focus back";
        // The edit now holds "0", a change: closing asks.
        (*prompts)->expect(kelm::ui::PromptKind::YesNo, kelm::ui::Answer::No, {}, u"Czy zapamiętać"_s);
    });
    // The No at closing leaves the table empty.
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM POsDawRokPrmJon"_s), 0);
}

// Two refusals in a row on the same edit: the box and the returning focus must not leave the check
// switched off for the next text.
TEST_F(DoseRegistryWindow, AfterTheBoxOfARefusedDoseTheNextOneIsCheckedToo) {
    wOknie([&](TfrmOsPromJon& f) {
        wybierz(f, u"Nowak Jan"_s);
        // The boxes take the focus from the window as on screen.
        (*prompts)->modal = true;
        for (const QString& Tekst : {u"nan"_s, u"abc"_s}) {
            wpisz(f.ePomDawSkut, Tekst);
            (*prompts)->expectWarning(u"Błędny format liczby"_s);
            QTest::keyClick(f.ePomDawSkut, Qt::Key_Tab);
            kelm::test::pumpEvents();
            EXPECT_EQ(f.ePomDawSkut->text(), u"0"_s) << Tekst.toStdString();
            EXPECT_EQ(f.focusWidget(), f.ePomDawSkut) << "the edit gets the focus back";
        }
        // A number is taken and rated: 30 of 50.
        wpisz(f.ePomDawSkut, u"30"_s);
        QTest::keyClick(f.ePomDawSkut, Qt::Key_Tab);
        kelm::test::pumpEvents();
        EXPECT_EQ(zaznaczona(f), u"Średnie"_s);
        QTest::mouseClick(f.bZapisz, Qt::LeftButton);
    });
    EXPECT_FLOAT_EQ(wartoscRoku(kNowak, 2024, u"SkutRok"_s).toFloat(), 30.0f);
    EXPECT_EQ(wartoscRoku(kNowak, 2024, u"OcenaRyz"_s).toInt(), 20);
}

// Answering Yes saves the 5 and shows the year again while the focus is moving to the eye dose.
// The dose typed after that must still count: a rating left over from the 5 would be 5 / 50 = 0.1,
// small.
TEST_F(DoseRegistryWindow, AfterTheQuestionTheRatingFollowsTheDoseTypedNext) {
    wOknie([&](TfrmOsPromJon& f) {
        wybierz(f, u"Nowak Jan"_s);
        (*prompts)->modal = true;
        wpisz(f.ePomDawSkut, u"5"_s);
        // Entering the eye dose asks about the change; then the eye dose is typed and saved.
        (*prompts)->expect(kelm::ui::PromptKind::YesNo, kelm::ui::Answer::Yes, {}, u"Czy zapamiętać"_s);
        QTest::mouseClick(f.ePomDawRownOczy, Qt::LeftButton);
        kelm::test::pumpEvents();
        wpisz(f.ePomDawRownOczy, u"160"_s);
        // Clicked straight from the edit without Tab, so saving has to take in the dose just
        // typed.
        QTest::mouseClick(f.bZapisz, Qt::LeftButton);
        kelm::test::pumpEvents();
        EXPECT_EQ(zaznaczona(f), u"Duże"_s) << "eyes 160 of 150";
    });
    EXPECT_FLOAT_EQ(wartoscRoku(kNowak, 2024, u"RownOczyRok"_s).toFloat(), 160.0f);
    EXPECT_EQ(wartoscRoku(kNowak, 2024, u"OcenaRyz"_s).toInt(), 30);
}

// The three people cover different limits. Category 0 is rated like an adult, 20 / 50 = 0.4,
// medium. The juvenile's limit is 6, so 6.5 is already large, though it would be small for an
// adult. For the pregnant woman the category decides, even at dose 0.
TEST_F(DoseRegistryWindow, CategoriesAreRatedByTheirOwnLimits) {
    exec(u"UPDATE ODanOs SET Plec = 0 WHERE IdOsoby = :Id"_s, {{u"Id"_s, kNowak}});
    rok(kNowak, 2024, 20);      // category 0: an adult, 20 / 50
    rok(kZielinski, 2024, 6.5); // juvenile: 6.5 / 6
    rok(kKowalska, 2024, 0);
    wOknie([&](TfrmOsPromJon& f) {
        // The pregnant woman first: work forbidden, nothing checked, the caption red.
        EXPECT_EQ(f.lbPracow->currentRow(), 0);
        EXPECT_EQ(zaznaczona(f), QString());
        EXPECT_EQ(f.gbOcena->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        // Nothing was typed, yet saving works and stores 40 for work forbidden.
        QTest::mouseClick(f.bZapisz, Qt::LeftButton);
        wybierz(f, u"Nowak Jan"_s);
        EXPECT_EQ(zaznaczona(f), u"Średnie"_s);
        // The red caption belongs to the previous person and has to be set back when the next one
        // is shown.
        EXPECT_EQ(f.gbOcena->palette().color(QPalette::WindowText), QColor(0, 0, 0));
        wybierz(f, u"Zieliński Piotr"_s);
        EXPECT_EQ(zaznaczona(f), u"Duże"_s);
        EXPECT_EQ(f.rbOcenaDuze->palette().color(QPalette::Window), QColor(255, 0, 0));
    });
    EXPECT_EQ(wartoscRoku(kKowalska, 2024, u"OcenaRyz"_s).toInt(), 40);
}

// The quarterly rows are the source of the year's doses, 1 + 2 = 3, so typing, saving and deleting
// are closed here. Moving to another year and opening the quarterly rows stay possible.
TEST_F(DoseRegistryWindow, AYearWithQuarterlyRowsTakesItsDosesFromThemOnly) {
    const int Id = rok(kNowak, 2024, 3);
    kwartal(Id, 2024, 1, 1);
    kwartal(Id, 2024, 2, 2);
    wOknie([&](TfrmOsPromJon& f) {
        wybierz(f, u"Nowak Jan"_s);
        for (QWidget* w :
             QList<QWidget*>{f.ePomDawSkut, f.ePomDawRownOczy, f.ePomDawRownInne, f.bZapisz, f.bUsun})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        for (QWidget* w : QList<QWidget*>{f.eRok, f.dtRok, f.bPokaz, f.lRok, f.bPomEdc, f.bPomPgl})
            EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
        // Another year of the same person has none.
        wpisz(f.eRok, u"2023"_s);
        QTest::mouseClick(f.bPokaz, Qt::LeftButton);
        // The lock follows the year shown, so it must be lifted again when a year without
        // quarterly rows comes up.
        EXPECT_TRUE(f.ePomDawSkut->isEnabled());
        EXPECT_TRUE(f.bZapisz->isEnabled());
    });
}

// "Usuń" is disabled for a year shown with quarterly rows. The year is therefore shown first and
// the row added afterwards, which leaves the button enabled with a quarterly row already in the
// database.
TEST_F(DoseRegistryWindow, DeletingAYearDeletesItsQuarterlyRows) {
    const int Id = rok(kNowak, 2024, 3);
    wOknie([&](TfrmOsPromJon& f) {
        wybierz(f, u"Nowak Jan"_s);
        EXPECT_EQ(f.ePomDawSkut->text(), u"3"_s);
        // Another program adds quarterly rows to the year meanwhile.
        kwartal(Id, 2024, 1, 1);
        (*prompts)->expect(kelm::ui::PromptKind::YesNo, kelm::ui::Answer::No, {}, u"Czy usunąć"_s);
        QTest::mouseClick(f.bUsun, Qt::LeftButton);
        EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM POsDawRokPrmJon"_s), 1) << "No keeps the year";
        (*prompts)->expect(kelm::ui::PromptKind::YesNo, kelm::ui::Answer::Yes, {}, u"Czy usunąć"_s);
        QTest::mouseClick(f.bUsun, Qt::LeftButton);
        EXPECT_EQ(f.ePomDawSkut->text(), u"0"_s) << "the defaults of a year without a row";
    });
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM POsDawRokPrmJon"_s), 0);
    // Deleting the year must take the quarterly row with it, although the window had not seen that
    // row when it loaded the year.
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM POsDawSzczPrmJon"_s), 0);
}

// The reference date has to be set before the window opens, because the window takes its first
// date from it.
TEST_F(DoseRegistryWindow, YearTextsAndTheTwentyNinthOfFebruary) {
    kelm::core::programState().DataStanu = QDate(2024, 2, 29);
    rok(kNowak, 2023, 4);
    wOknie([&](TfrmOsPromJon& f) {
        wybierz(f, u"Nowak Jan"_s);
        EXPECT_EQ(f.dtRok->date(), QDate(2024, 2, 29));
        wpisz(f.eRok, u"2023"_s);
        QTest::keyClick(f.eRok, Qt::Key_Tab);
        // Only the year is replaced in the picker's date; a day that the new year lacks falls back
        // to the last one of February.
        EXPECT_EQ(f.dtRok->date(), QDate(2023, 2, 28)) << "a year without 29 February";
        QTest::mouseClick(f.bPokaz, Qt::LeftButton);
        EXPECT_EQ(f.ePomDawSkut->text(), u"4"_s);
        // The picker writes its year into the edit.
        f.dtRok->setFocus();
        // The key steps the year part of the date, from 2023 to 2024. The doses shown still belong
        // to 2023, as "Pokaż" has not been clicked.
        QTest::keyClick(f.dtRok, Qt::Key_Up);
        EXPECT_EQ(f.eRok->text(), u"2024"_s);
        // A year that is no number: told once, when the edit is left for "Pokaż".
        wpisz(f.eRok, u"20x3"_s);
        (*prompts)->expectMessage(u"Zły format danych!"_s);
        QTest::mouseClick(f.bPokaz, Qt::LeftButton);
        EXPECT_EQ(f.ePomDawSkut->text(), u"4"_s) << "the year shown stays";
        // Leaving the edit with a bad year raises the message, so a valid year is put back before
        // the window closes.
        wpisz(f.eRok, u"2023"_s);
    });
}

// The right is set by logging in before the window opens. Editing is blocked at two levels: the
// controls are read-only or disabled, and the storing step itself refuses.
TEST_F(DoseRegistryWindow, ReadOnlyRightShowsAndPrintsButWritesNothing) {
    zaloguj(kelm::core::pdOdczyt);
    rok(kNowak, 2021, 5);
    wOknie([&](TfrmOsPromJon& f) {
        wybierz(f, u"Nowak Jan"_s);
        EXPECT_TRUE(f.ePomDawSkut->isReadOnly());
        EXPECT_FALSE(f.bZapisz->isEnabled());
        EXPECT_FALSE(f.bUsun->isEnabled());
        EXPECT_FALSE(f.bPomEdc->isEnabled());
        EXPECT_TRUE(f.bPomPgl->isEnabled());
        QTest::keyClicks(f.ePomDawSkut, u"7"_s);
        EXPECT_EQ(f.ePomDawSkut->text(), u"0"_s);
        // "Podgląd" shows the person's rows without storing the year.
        wpisz(f.eRok, u"2021"_s);
        // Registered before the click, because a modal window holds the click until it is closed.
        // The cast relies on the object name belonging to that window class.
        kelm::test::whenModalShown(u"frmOsDawProm_KP"_s, [](QWidget* e) {
            auto& k = static_cast<kelm::ionizing::TfrmOsDawProm_KP&>(*e);
            EXPECT_EQ(k.OKBtn->text(), u"Zamknij"_s);
            QTest::mouseClick(k.OKBtn, Qt::LeftButton);
        });
        QTest::mouseClick(f.bPomPgl, Qt::LeftButton);
        // A storing step reached all the same refuses.
        (*prompts)->expectMessage(kelm::core::komunikatTylkoOdczyt());
        // Called directly, since the disabled button would swallow a click. The false result
        // reports that nothing was saved.
        EXPECT_FALSE(f.bZapiszClick());
    });
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM POsDawRokPrmJon"_s), 1);
    // Neither showing 2024 nor opening the preview may create a row for it.
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM POsDawRokPrmJon WHERE Rok = 2024"_s), 0);
}

// With an empty list there is no person to whom a year could belong, so the dose edit is disabled
// along with the buttons.
TEST_F(DoseRegistryWindow, WithoutEmployeesTheRecordButtonsAreDisabled) {
    exec(u"DELETE FROM OPracow"_s);
    wOknie([&](TfrmOsPromJon& f) {
        EXPECT_EQ(f.lbPracow->count(), 0);
        for (QWidget* w : QList<QWidget*>{f.bPokaz, f.bZapisz, f.bUsun, f.bPomEdc, f.bPomPgl, f.ePomDawSkut})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    });
}

// Both records are loaded before either is saved, so both believe the year is new. The second save
// must find the row stored in between and update it instead of inserting another; the later dose,
// 9, wins.
TEST_F(DoseRegistryWindow, TwoProgramsSavingOnePersonsYearLeaveOneRow) {
    auto drugi = kelm::test::openTestDatabase(db().connectionString());
    TOsPromJon a(kNowak, 2024, 1), b(kNowak, 2024, 1);
    {
        kelm::db::Transaction t1(db()), t2(*drugi);
        a.Wczytaj(t1, 2024);
        b.Wczytaj(t2, 2024);
        t1.commit();
        t2.commit();
    }
    // An Id of -1 marks a year that has no stored row.
    ASSERT_EQ(a.Id, -1);
    ASSERT_EQ(b.Id, -1);
    a.Dawki.SkutRok = 4;
    b.Dawki.SkutRok = 9;
    {
        kelm::db::Transaction t1(db());
        a.Zapisz(t1);
        t1.commit();
    }
    {
        // Begun after the first save was committed, so this transaction can see the other
        // program's row.
        kelm::db::Transaction t2(*drugi);
        b.Zapisz(t2);
        t2.commit();
    }
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM POsDawRokPrmJon"_s), 1);
    // The second record has taken over the Id of the existing row.
    EXPECT_EQ(a.Id, b.Id);
    EXPECT_DOUBLE_EQ(wartoscRoku(kNowak, 2024, u"SkutRok"_s).toDouble(), 9);
}

// Unlike a text that is no number, a negative dose stays in the edit. Saving checks it again, so
// the same warning comes twice: on leaving the edit and on "Zapisz".
TEST_F(DoseRegistryWindow, ANegativeDoseIsRefusedNamingItsFieldAndTheDecimalCommaTaken) {
    wOknie([&](TfrmOsPromJon& f) {
        wybierz(f, u"Nowak Jan"_s);
        const QString ujemna =
            u"Wartość w polu \"Dawka równoważna dla oczu [mSv]\" nie może być ujemna."_s;
        wpisz(f.ePomDawRownOczy, u"-5"_s);
        (*prompts)->expectWarning(ujemna);
        QTest::keyClick(f.ePomDawRownOczy, Qt::Key_Tab);
        kelm::test::pumpEvents();
        EXPECT_EQ(f.focusWidget(), f.ePomDawRownOczy) << "the edit gets the focus back";
        EXPECT_EQ(f.ePomDawRownOczy->text(), u"-5"_s) << "kept for its correction";
        (*prompts)->expectWarning(ujemna);
        QTest::mouseClick(f.bZapisz, Qt::LeftButton);
        EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM POsDawRokPrmJon"_s), 0) << "nothing stored";
        wpisz(f.ePomDawRownOczy, u"12,5"_s);
        QTest::mouseClick(f.bZapisz, Qt::LeftButton);
    });
    EXPECT_DOUBLE_EQ(wartoscRoku(kNowak, 2024, u"RownOczyRok"_s).toDouble(), 12.5);
}

// Another program stores the same person's new year while this one saves it: told in Polish, the
// typed doses stay, and the next "Zapisz" stores them over the other program's row.
TEST_F(DoseRegistryWindow, TwoProgramsSavingOnePersonsNewYearAtOnce) {
    auto drugi = kelm::test::openTestDatabase(db().connectionString());
    // Kept open while the window works: the inserted row is not yet committed, so the window shows
    // 2024 as a new year but collides with the row on saving.
    auto jego = std::make_unique<kelm::db::Transaction>(*drugi);
    kelm::db::Query(*jego, u"INSERT INTO POsDawRokPrmJon (Id, IdOsoby, Rok, SkutRok) VALUES (0, :O, 2024, 3)"_s)
        .bind(u"O"_s, kNowak)
        .exec();
    wOknie([&](TfrmOsPromJon& f) {
        wybierz(f, u"Nowak Jan"_s);
        wpisz(f.ePomDawSkut, u"7"_s);
        QTest::keyClick(f.ePomDawSkut, Qt::Key_Tab);
        (*prompts)->expectWarning(u"Zapis nie powiódł się: ten rok tej osoby został właśnie zapisany w innym "
                                  u"programie."_s);
        QTest::mouseClick(f.bZapisz, Qt::LeftButton);
        EXPECT_EQ(f.ePomDawSkut->text(), u"7"_s) << "what was typed stays";
        EXPECT_TRUE(f.Zmiany);
        // Once committed, the row is visible to the next save, which updates it: the 3 is replaced
        // by the typed 7 and one row remains.
        jego->commit();
        QTest::mouseClick(f.bZapisz, Qt::LeftButton);
        EXPECT_FALSE(f.Zmiany) << "stored on the second try";
    });
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM POsDawRokPrmJon"_s), 1);
    EXPECT_DOUBLE_EQ(wartoscRoku(kNowak, 2024, u"SkutRok"_s).toDouble(), 7);
}

// The rows show separate reasons for exceeding: the yearly dose, the five-year sum and the
// category. A year without a row does not count as exceeded.
TEST_F(DoseRegistryWindow, DoseAboveTheLimitOfAStoredYear) {
    rok(kNowak, 2024, 60);
    rok(kNowak, 2023, 5);
    rok(kNowak, 2022, 0, 100);
    rok(kKowalska, 2024, 0);
    kelm::db::Transaction Tr(db());
    EXPECT_TRUE(kelm::ionizing::JestPrzekroczenie(Tr, kNowak, 2024)) << "60 of 50";
    EXPECT_FALSE(kelm::ionizing::JestPrzekroczenie(Tr, kNowak, 2023));
    // The dose of 2022 is 0 and no earlier years are stored, so the result rests on the stored
    // four-year sum of 100, which leaves nothing of the five-year limit.
    EXPECT_TRUE(kelm::ionizing::JestPrzekroczenie(Tr, kNowak, 2022)) << "five years used up";
    EXPECT_TRUE(kelm::ionizing::JestPrzekroczenie(Tr, kKowalska, 2024)) << "pregnant";
    EXPECT_FALSE(kelm::ionizing::JestPrzekroczenie(Tr, kNowak, 2021)) << "no row";
}

} // namespace
