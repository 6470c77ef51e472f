// The measurement-session window on a database copy with the test family's noise kind (its
// entry panel and rating) and stand-ins for the other families: opening, the grades a panel
// reports, the employees, the dates, the rights, saving all or nothing and finding everything
// again after reopening.

#include "session_window_fixture.h"
#include "support/grid_typing.h"

#include <QDateEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::framework;
using kelm::test::kDataSesji;
using kelm::test::kStan;
using kelm::test::SessionWindow;
using kelm::test::TCzynnikTestowy;
using kelm::test::TPomTestowy;
using kelm::ui::Answer;
using kelm::ui::PromptKind;

namespace {

// The session row goes in by plain SQL with no PCzynSes row beside it, so the loaded session holds
// no measurement. Otworz must report that by returning false after the warning, and a caller must
// not show the window then.
TEST_F(SessionWindow, ASessionWithoutMeasurementsIsNotOpened) {
    kelm::test::PrompterGuard prompts;
    exec(
        u"INSERT INTO OSesPom (ID, IDStan, Nazwa, Data, moznaKas) VALUES (990001, :St, 'Pusta', '2024-01-01', 'T')"_s,
        {{u"St"_s, kStan}});
    // Expected prompts are queued before the call that raises them, because the guard answers in
    // place of a real message box.
    prompts->expectWarning(
        u" Pusta sesja! W chwili jej utworzenia ze stanowiskiem nie były związane żadne czynniki!"_s);
    window = std::make_unique<TfrmPomiar>();
    EXPECT_FALSE(window->Otworz(st().DajSesje().object(0)));
    EXPECT_FALSE(window->isVisible());
}

TEST_F(SessionWindow, GradesReportedByThePanel) {
    kelm::test::PrompterGuard prompts;
    // The second argument is the employee's group. Code 1 counts as a man, so these two make the
    // caption read 2 and give the overall grade a group to be taken from.
    pracownik(990101, 1, QDate(2010, 1, 1));
    pracownik(990102, 1, QDate(2010, 1, 1));
    TfrmPomiar& w = otworz(nowaSesja());
    EXPECT_EQ(w.windowTitle(), u"Sesja pomiarowa - Pomiary / Stanowisko - Szlifierz"_s);
    EXPECT_EQ(w.gbMezczyzni->title(), u"Mężczyźni: 2"_s);
    w.eData->setText(u"2024-03-01"_s);
    // UstawOceny is a callback on the kind, through which a panel reports its grades to the
    // window. The assertion ends the test here if it is not set, before an empty callback could be
    // called.
    ASSERT_TRUE(kind->UstawOceny);

    // Code 12 with two men: the juveniles' red caption, the men alone decide, 36 months.
    kind->UstawOceny(12, 12, 12, 12, 0);
    // The four grades stand in the order men, women, pregnant women, juveniles. A 40 is no radio
    // button but the group's red caption, which is why the juveniles' button is expected unchecked
    // below.
    EXPECT_EQ(ocenyGrup(), (std::array<int, 4>{10, 10, 10, 40}));
    EXPECT_TRUE(czerwony(w.gbMlodociani));
    EXPECT_FALSE(w.rbOcenaMldcDuze->isChecked());
    // The juveniles' 40 does not raise the overall grade, as only men are employed here and theirs
    // is 10.
    EXPECT_EQ(ocenaLaczna(), 10);
    EXPECT_EQ(ocenaKoncowa(), 10);
    EXPECT_EQ(w.OkresBadan, 36);
    // The next date is the measurement date plus the period: 2024-03-01 and 36 months give
    // 2027-03-01. The trailing 0 in the call means that the panel brings no date of its own.
    EXPECT_EQ(w.eNastBad->text(), u"2027-03-01"_s);

    // Code 13 empties the next date.
    kind->UstawOceny(13, 13, 13, 13, 0);
    // A period of -1 stands for no next measurement date, as opposed to 0, which gives the
    // measurement date itself.
    EXPECT_EQ(w.OkresBadan, -1);
    EXPECT_EQ(w.eNastBad->text(), QString());

    // A date from the panel gives the period.
    kind->UstawOceny(20, 20, 20, 20, kelm::core::toDateTime(QDate(2025, 3, 1)));
    EXPECT_EQ(w.eNastBad->text(), u"2025-03-01"_s);
    // Here the calculation runs backwards: from 2024-03-01 to the panel's 2025-03-01 is 12 months.
    EXPECT_EQ(w.OkresBadan, 12);

    // An own date is not replaced; an unmeasured factor gets none.
    w.cbNastBad->click();
    kind->UstawOceny(30, 30, 30, 30, 0);
    // Grade 30 is reported without a date, which would normally set the next date anew. With the
    // own-date box ticked only the grades follow, so the final grade changes to 30 and the date
    // stays.
    EXPECT_EQ(w.eNastBad->text(), u"2025-03-01"_s);
    EXPECT_EQ(ocenaKoncowa(), 30);
}

TEST_F(SessionWindow, CodesWithPeriodsAndAWorkstationWithoutEmployees) {
    kelm::test::PrompterGuard prompts;
    TfrmPomiar& w = otworz(nowaSesja());
    w.eData->setText(u"2024-03-01"_s);
    // The grades arrive while no one is employed: each group still shows its own 20, but the
    // overall and final grades stay 0 because they take only groups with employees into account.
    kind->UstawOceny(20, 20, 20, 20, 0);
    EXPECT_EQ(ocenyGrup(), (std::array<int, 4>{20, 20, 20, 20}));
    EXPECT_EQ(ocenaLaczna(), 0) << "nobody employed";
    EXPECT_EQ(ocenaKoncowa(), 0);
    EXPECT_EQ(w.eNastBad->text(), u"2024-03-01"_s) << "period 0: the measurement date";

    pracownik(990201, 1, QDate(2010, 1, 1));
    pracownik(990202, 2, QDate(2010, 1, 1));
    // The window took its head counts when it opened, before these two employees were added, so
    // they have to be read again before the next grades are reported.
    w.CzytajZatrudnionych(kStan, kelm::core::toDateTime(kDataSesji));
    // A four-digit code is the grade times 100 plus the period in months: 2012 is grade 20 for 12
    // months, 3006 is grade 30 for 6 months. 9900 leaves its group without a grade.
    kind->UstawOceny(2012, 3006, 9900, 9900, 0);
    EXPECT_EQ(ocenyGrup(), (std::array<int, 4>{20, 30, 0, 0}));
    EXPECT_EQ(ocenaLaczna(), 30);
    // The women's code supplies both the higher grade and the shorter period, so the result is 30
    // and 6 months: 2024-03-01 becomes 2024-09-01.
    EXPECT_EQ(w.OkresBadan, 6);
    EXPECT_EQ(w.eNastBad->text(), u"2024-09-01"_s);
}

// The final grade has three radio buttons and a fourth state, the red caption, toggled by
// gbOcenaClick. ZapiszDaneOgolne turns what is shown into the number kept in the measurement, so
// the test calls it after each toggle.
TEST_F(SessionWindow, ForbiddenWorkIsTheRedCaptionOfTheFinalGrade) {
    kelm::test::PrompterGuard prompts;
    TfrmPomiar& w = otworz(nowaSesja());
    w.rbOcenaKoncSrednie->click();
    EXPECT_EQ(ocenaKoncowa(), 20);
    w.gbOcenaClick();
    EXPECT_TRUE(czerwony(w.gbOcena));
    // The red caption and the buttons exclude each other, so setting one has to clear the other.
    // Otherwise the stored grade would be ambiguous between 20 and 40.
    EXPECT_FALSE(w.rbOcenaKoncSrednie->isChecked());
    TGenPomCzynnika& p = *w.BiezPomiar;
    w.ZapiszDaneOgolne(p);
    EXPECT_EQ(p.OcenaKonc, 40);
    w.gbOcenaClick();
    EXPECT_FALSE(czerwony(w.gbOcena));
    w.ZapiszDaneOgolne(p);
    // Switching the caption off does not bring back the earlier 20. No grade is left, and 0 is
    // stored.
    EXPECT_EQ(p.OcenaKonc, 0);

    // 25 is none of the known grades. The call warns and leaves all buttons unset instead of
    // rounding to a neighbour such as 20 or 30.
    prompts->expectWarning(u" Błąd wewnętrzny! Niewłaściwa ocena ryzyka w UstawOceneRyzyka : 25"_s);
    w.UstawOceneRyzyka(w.rbOcenaKoncMale, w.rbOcenaKoncSrednie, w.rbOcenaKoncDuze, w.gbOcena, 25);
    EXPECT_EQ(ocenaKoncowa(), 0);
}

TEST_F(SessionWindow, PagesFollowTheFactorAndTheRights) {
    kelm::test::PrompterGuard prompts;
    czynnik(40010);
    TSesjaPom& s = nowaSesja();
    TfrmPomiar& w = otworz(s);
    const QString pole = w.lbCzynniki->item(1)->text();
    // The checks below take noise to be the first, selected item and the added factor the second,
    // so the test stops if the list order differs.
    ASSERT_EQ(w.lbCzynniki->item(0)->text(), u"Hałas"_s);
    // The noise panel on the first entry page; the 0 Hz - 300 GHz field has none and no exposure time.
    EXPECT_EQ(w.LiczbaPaneli, 1);
    EXPECT_EQ(w.pcDanePom->tabText(1), u"Hałas - pomiar"_s);
    EXPECT_TRUE(w.pcDanePom->isTabVisible(1));
    EXPECT_FALSE(w.pcDanePom->isTabVisible(2));
    // The kind owns one form, and its panel is moved into the window's entry page rather than
    // copied. Its parent widget therefore tells where the panel is at the moment.
    EXPECT_EQ(kind->form().gbTest->parentWidget(), w.ts[0]);
    EXPECT_FALSE(w.eCzasEksp->isHidden());
    wybierz(pole);
    EXPECT_TRUE(w.eCzasEksp->isHidden());
    EXPECT_TRUE(w.lCzasEksp->isHidden());
    EXPECT_EQ(w.LiczbaPaneli, 0);
    EXPECT_FALSE(w.pcDanePom->isTabVisible(1));
    // On a factor without a panel the noise panel is parked in smietnik. It stays alive there, so
    // returning to noise can put the same widgets back on the entry page.
    EXPECT_EQ(kind->form().gbTest->parentWidget(), w.smietnik);
    wybierz(u"Hałas"_s);
    EXPECT_FALSE(w.eCzasEksp->isHidden());
    EXPECT_TRUE(w.bDanePom->isEnabled()) << "the test family has a card editor";

    // The panel goes back to its form when the window is done.
    w.Zakoncz(kelm::core::mrIgnore);
    // Qt deletes child widgets with their parent. A panel still inside the window when that is
    // destroyed would be lost to the form, and the next window opened for this kind would find it
    // gone.
    EXPECT_EQ(kind->form().gbTest->parentWidget(), &kind->form());

    // Read only: entry pages, the measured mark, the general data and the own date are locked.
    login(1);
    // Rights are set by login before otworz, so the window opens under them. Level 1 is read only,
    // 2 is full and 0 is no access; a named right passed to login overrides the general level.
    TfrmPomiar& r = otworz(s);
    EXPECT_FALSE(kind->form().ePoziom->isEnabled());
    EXPECT_FALSE(r.cbMierzony->isEnabled());
    EXPECT_TRUE(r.eNastBad->isReadOnly());
    EXPECT_FALSE(r.cbNastBad->isEnabled());
    EXPECT_FALSE(r.eKto->isEnabled());
    EXPECT_FALSE(r.rbOcenaKoncMale->isEnabled());
    // Row 6 is one of the noise results, which a read-only user may still see. The pointer is
    // tested first, so a missing cell fails the check instead of crashing the test.
    EXPECT_TRUE(r.sgWartWprowadzone->item(6, 1) && !r.sgWartWprowadzone->item(6, 1)->text().isEmpty());
    r.Zakoncz(kelm::core::mrIgnore);

    // No access to noise: its entry tab is hidden, its results stay out of the grid.
    login(2, u"PHALAS"_s, 0);
    TfrmPomiar& n = otworz(s);
    // The counterpart of the read-only case: with PHALAS at 0 and everything else at 2, the noise
    // rows 6 to 8 are blank while row 5 still has its text.
    EXPECT_FALSE(n.pcDanePom->isTabVisible(1));
    EXPECT_TRUE(n.cbNastBad->isHidden());
    for (int row : {6, 7, 8})
        EXPECT_EQ(n.sgWartWprowadzone->item(row, 1)->text(), QString()) << row;
    EXPECT_FALSE(n.sgWartWprowadzone->item(5, 1)->text().isEmpty());
    EXPECT_FALSE(n.bDanePom->isEnabled());
}

// Two cases of limited rights: none of the factors may be written, then one of two. After OK the
// test compares the database with the session objects, since refused text must remain in neither.
TEST_F(SessionWindow, OkOfAUserWhoMayOnlyReadStoresNothing) {
    kelm::test::PrompterGuard prompts;
    pracownik(990301, 1, QDate(2010, 1, 1));
    TSesjaPom& s = nowaSesja();
    const kelm::db::Params sesja{{u"S"_s, s.ID}};

    // Read-only on every factor: told so, nothing written, the session read again.
    login(1);
    TfrmPomiar& r = otworz(s);
    // setText from code also works on a disabled field. The typed name thus reaches the window,
    // and it is the OK handling itself that has to refuse to store it.
    r.eKto->setText(u"Nowak"_s);
    prompts->expectMessage(kelm::core::komunikatTylkoOdczyt());
    r.bOK->click();
    EXPECT_FALSE(r.isVisible());
    // The window closes but must not report mrOk, because Zakoncz is handed this result and has to
    // drop the typed text and read the session again.
    EXPECT_NE(r.result(), kelm::core::mrOk);
    r.Zakoncz(r.result());
    EXPECT_EQ(value(u"SELECT KtoWykonal FROM PCzynSes WHERE IDSesjaPom = :S"_s, sesja).toString(), QString());
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM OZatrudn WHERE IdStan = :St"_s, {{u"St"_s, kStan}}).toInt(), 0);
    EXPECT_EQ(s.Pomiary().front()->KtoWykonal, QString()) << "what was not stored is not kept";

    // Full right on the other factor, read-only on noise: only the other one is written, and
    // noise holds again what the database holds.
    window.reset();
    // The window is released before the workstation because it points to a session the workstation
    // holds. The next st() loads a new object, and nothing below uses a reference into the old
    // one.
    stanowisko.reset();
    czynnik(40010);
    TSesjaPom& d = nowaSesja(kDataSesji.addDays(1), u"Druga"_s);
    login(2, u"PHALAS"_s, 1);
    TfrmPomiar& m = otworz(d);
    ASSERT_EQ(m.lbCzynniki->count(), 2);
    // Noise is the selected factor, so this name goes to the measurement the user may only read.
    // After the switch the second name goes to the writable one, and OK has one to store and one
    // to leave out.
    m.eKto->setText(u"Nowak"_s);
    wybierz(m.lbCzynniki->item(1)->text());
    m.eKto->setText(u"Lis"_s);
    m.bOK->click();
    ASSERT_EQ(m.result(), kelm::core::mrOk);
    m.Zakoncz(m.result());
    // LIST joins the names of all matching rows into one text. The exact answer "Lis" therefore
    // shows that one row has a name and that it is not the noise row.
    EXPECT_EQ(value(u"SELECT LIST(KtoWykonal) FROM PCzynSes WHERE IDSesjaPom = :S AND KtoWykonal <> ''"_s,
                    {{u"S"_s, d.ID}})
                  .toString(),
              u"Lis"_s);
    // Objects in memory must agree with the rows: factor 30001 is noise, whose typed name has to
    // be gone, and the other keeps the stored one.
    for (const auto& p : d.Pomiary())
        EXPECT_EQ(p->KtoWykonal, p->DajIdCzynn() == 30001 ? QString() : u"Lis"_s) << p->DajIdCzynn();
}

TEST_F(SessionWindow, TheCloseBoxAsksAndAnulujDoesNot) {
    kelm::test::PrompterGuard prompts;
    TSesjaPom& s = nowaSesja();
    TfrmPomiar& w = otworz(s);
    w.eKto->setText(u"Nowak"_s);
    // Answer No must leave the window open with its text, so that the same unsaved change raises
    // the same question at the second close.
    prompts->expect(PromptKind::YesNo, Answer::No, {}, u"Nie zapamiętane zmiany, czy zamknąć okno ?"_s);
    w.close();
    EXPECT_TRUE(w.isVisible());
    prompts->expect(PromptKind::YesNo, Answer::Yes, {}, u"Nie zapamiętane zmiany, czy zamknąć okno ?"_s);
    w.close();
    EXPECT_FALSE(w.isVisible());
    // The close box ends in mrCancel and Anuluj in mrIgnore. In both cases nothing is stored; only
    // the close box asks first.
    EXPECT_EQ(w.result(), kelm::core::mrCancel);
    w.Zakoncz(w.result());
    EXPECT_EQ(s.Pomiary().front()->KtoWykonal, QString()) << "read again from the database";

    TfrmPomiar& a = otworz(s);
    a.eKto->setText(u"Nowak"_s);
    a.bAnuluj->click();
    EXPECT_FALSE(a.isVisible());
    EXPECT_EQ(a.result(), kelm::core::mrIgnore);
    // The two recorded calls are the ones from the close box above, so the count would reach 3 if
    // Anuluj asked as well.
    EXPECT_EQ(prompts->calls.size(), 2) << "no question for Anuluj";
}

TEST_F(SessionWindow, EmployeesOfTheSessionDate) {
    kelm::test::PrompterGuard prompts;
    // The arguments are id, group, first day, last day and surname; an empty last day means still
    // employed. The five dates lie on either side of the session date to test both ends of the
    // range.
    pracownik(990301, 1, QDate(2010, 1, 1), kDataSesji, u"Adamski"_s);
    pracownik(990302, 1, QDate(2010, 1, 1), kDataSesji.addDays(-1), u"Bartnik"_s);
    pracownik(990303, 2, kDataSesji.addDays(1), {}, u"Cebula"_s);
    pracownik(990304, 5, QDate(2023, 9, 1), {}, u"Dąbek"_s);
    pracownik(990305, 3, kDataSesji, {}, u"Ekiert"_s);
    TfrmPomiar& w = otworz(nowaSesja());
    // Bartnik left the day before and Cebula starts the day after, so both drop out. Adamski,
    // Dąbek and Ekiert remain.
    EXPECT_EQ(w.cbPracow->count(), 3);
    EXPECT_EQ(w.cbPracow->itemText(0), u"Adamski Jan"_s) << "employment ending on the session date counts";
    EXPECT_EQ(w.cbPracow->itemText(1), u"Dąbek Jan"_s);
    EXPECT_EQ(w.IleMezczyzn, 1);
    // The employed women are a pregnant one (group 3) and a juvenile one (group 5). Each is
    // counted in her own group and not here; Cebula, of group 2, has not started yet.
    EXPECT_EQ(w.IleKobiet, 0);
    EXPECT_EQ(w.IleKobietWCiazy, 1);
    EXPECT_EQ(w.IleMlodocianych, 1);
    // Dąbek counts twice, among the juveniles and among the juvenile women, so the two numbers
    // must not be added up.
    EXPECT_EQ(w.IleMlodocianychKobiet, 1);
    EXPECT_EQ(w.gbMlodociani->title(), u"Młodociani: 1"_s);
    EXPECT_EQ(w.gbKobCiez->title(), u"Kobiety w ciąży: 1"_s);
    // One bit for each group that has employees. The value is 13; the bit worth 2 is missing
    // because the women's count is 0.
    EXPECT_EQ(w.DajGrupyZatrudnionych(), 1 | 4 | 8);
}

TEST_F(SessionWindow, ExposureTimeAndDatesAreCheckedOnLeavingTheirFields) {
    kelm::test::PrompterGuard prompts;
    czynnik(10300);
    TfrmPomiar& w = otworz(nowaSesja(QDate(2004, 11, 9)));
    // Each row is a typed text and the warning it must raise. A decimal comma is refused while a
    // point is taken, and zero is allowed although negative times are not.
    const struct {
        const char16_t *tekst, *komunikat; // no message: taken
    } czasy[] = {
        {u"12,5", u"Niepoprawny format danych: pole - czas ekspozycji."},
        {u"-480", u"Czas ekspozycji nie może być ujemny."},
        {u"1e39", u"Niepoprawny format danych: pole - czas ekspozycji."}, // beyond what the column holds
        {u"0", nullptr},
        {u"12.5", nullptr},
    };
    for (const auto& c : czasy) {
        w.eCzasEksp->setText(QString::fromUtf16(c.tekst));
        if (c.komunikat) prompts->expectWarning(QString::fromUtf16(c.komunikat));
        // eCzasEkspExit returns true when the text is taken. The negated pointer is true exactly
        // for the rows without a message, so one line covers both outcomes.
        EXPECT_EQ(w.eCzasEkspExit(), !c.komunikat) << QString::fromUtf16(c.tekst).toStdString();
    }

    // A changed date the kind refuses comes back.
    w.eData->setText(u"2004-11-10"_s);
    // eDataEnter remembers the text the field holds on entry, and eDataExit puts that text back
    // when a date is refused. It must therefore run after the starting date is set and before the
    // new one is.
    w.eDataEnter();
    w.eData->setText(u"2004-11-20"_s);
    // The refusal holds for one check: the same date is accepted at the second eDataExit without
    // the flag being reset.
    kind->odmowDaty = true;
    w.eDataExit();
    EXPECT_EQ(w.eData->text(), u"2004-11-10"_s);
    EXPECT_FALSE(w.DataZmieniona);
    w.eData->setText(u"2004-11-20"_s);
    w.eDataExit();
    EXPECT_TRUE(w.DataZmieniona);
    EXPECT_EQ(kelm::core::toQDate(w.BiezPomiar->DataPom), QDate(2004, 11, 20));

    prompts->expectWarning(u"Niepoprawna data (dzisiejsza data: "_s);
    // Entering again moves the fallback to the date just accepted, so the impossible 2004-13-40
    // gives way to 2004-11-20 and not to 2004-11-10.
    w.eDataEnter();
    w.eData->setText(u"2004-13-40"_s);
    w.eDataExit();
    EXPECT_EQ(w.eData->text(), u"2004-11-20"_s);

    // Illuminance dated before 2004-11-09 in a session of that day: Yes takes the reference date.
    wybierz(u"Oświetlenie - natężenie"_s);
    // The remembered text belongs to the factor shown, so the field has to be entered again after
    // the switch.
    w.eDataEnter();
    w.eData->setText(u"2004-11-08"_s);
    // Two prompts follow each other, a message and then the question. They are queued in the order
    // in which they must appear.
    prompts->expectMessage(u" Data pomiaru niezgodna z datą sesji pomiarowej. "_s);
    prompts->expect(PromptKind::YesNo, Answer::Yes, {}, u"Czy zmienić datę pomiaru na datę aktualną ?"_s);
    w.eDataExit();
    EXPECT_EQ(w.eData->text(), u"2024-06-30"_s);

    // The own next date: emptied, it means no further measurement; a wrong date is refused.
    w.cbNastBad->click();
    // Ticking the own-date box is what makes the next date editable; until then it is calculated
    // from the grades.
    EXPECT_FALSE(w.eNastBad->isReadOnly());
    w.eNastBad->clear();
    prompts->expectMessage(
        u" Brak konieczności dokonywania pomiarów danego czynnika zostanie oznaczony przez datę: "
        u"9999-01-01"_s);
    w.eNastBadExit();
    // The year 9999 is an ordinary date in the field and marks that no further measurement is
    // needed, which keeps it apart from a date not yet filled in.
    EXPECT_EQ(w.eNastBad->text(), u"9999-01-01"_s);
    w.eNastBad->setText(u"jutro"_s);
    prompts->expectWarning(u"Niepoprawna data"_s);
    w.eNastBadExit();
}

TEST_F(SessionWindow, AClickOnTheEmptyDateProposesTheReferenceDateAndThePickerFollowsTheTypedOne) {
    kelm::test::PrompterGuard prompts;
    TfrmPomiar& w = otworz(nowaSesja());
    // Focus moves and key presses reach the fields only in an active window, and the date is
    // checked on losing focus. Without this the Tab presses below would prove nothing.
    ASSERT_TRUE(kelm::test::makeActive(&w));
    ASSERT_TRUE(w.eData->text().isEmpty());
    EXPECT_EQ(w.dtPomiar->date(), QDate(2024, 6, 30)) << "with no date the picker shows the reference date";
    QTest::mouseClick(w.eData, Qt::LeftButton);
    EXPECT_EQ(w.eData->text(), u"2024-06-30"_s) << "the reference date proposed";
    // Typed next, a date replaces the proposed one and is taken on leaving; the picker shows it.
    QTest::keyClicks(w.eData, u"2024-03-05"_s);
    QTest::keyClick(w.eData, Qt::Key_Tab);
    // The focus change and the updates it causes may still wait in the event queue, so it is
    // emptied before the field, the measurement and the picker are compared.
    kelm::test::pumpEvents();
    EXPECT_EQ(w.eData->text(), u"2024-03-05"_s);
    EXPECT_EQ(kelm::core::toQDate(w.BiezPomiar->DataPom), QDate(2024, 3, 5));
    EXPECT_EQ(w.dtPomiar->date(), QDate(2024, 3, 5));
    // Another date typed over it: the picker follows again; a refused one leaves the taken date.
    QTest::mouseClick(w.eData, Qt::LeftButton);
    // The proposal came only because the field was empty. Here it holds a date, so the whole text
    // is selected first; typed characters would otherwise be inserted into it.
    w.eData->selectAll();
    QTest::keyClicks(w.eData, u"2024-02-29"_s);
    QTest::keyClick(w.eData, Qt::Key_Tab);
    kelm::test::pumpEvents();
    EXPECT_EQ(w.dtPomiar->date(), QDate(2024, 2, 29));
    QTest::mouseClick(w.eData, Qt::LeftButton);
    w.eData->selectAll();
    // 2024 is a leap year, so 29 February was accepted above, while 30 February does not exist and
    // must bring back the last accepted date.
    QTest::keyClicks(w.eData, u"2024-02-30"_s);
    prompts->expectWarning(u"Niepoprawna data (dzisiejsza data: "_s);
    QTest::keyClick(w.eData, Qt::Key_Tab);
    kelm::test::pumpEvents();
    EXPECT_EQ(w.eData->text(), u"2024-02-29"_s);
    EXPECT_EQ(w.dtPomiar->date(), QDate(2024, 2, 29));
}

TEST_F(SessionWindow, ADateOutsideTheRangeIsRefusedAndThePickerShowsTheFactorsDate) {
    kelm::test::PrompterGuard prompts;
    czynnik(10300);
    TfrmPomiar& w = otworz(nowaSesja());
    ASSERT_TRUE(kelm::test::makeActive(&w));
    const auto wpisz = kelm::test::fieldEnter; // the text over the field's own, Tab to leave it
    // The picker is read at each call, so every check sees its present date and not the one from
    // when the lambda was made.
    const auto pokazana = [&w] { return w.dtPomiar->date(); };
    wpisz(w.eData, u"2024-03-04"_s);
    EXPECT_EQ(pokazana(), QDate(2024, 3, 4)) << "the picker beside the date shows it";
    // Kept from before the refused dates, to show that a refusal does not recalculate the next
    // date either.
    const QString nastepny = w.eNastBad->text();
    for (const char16_t* zla : {u"1800-01-01", u"1899-12-30"}) {
        const QString tekst = QString::fromUtf16(zla);
        SCOPED_TRACE(tekst.toStdString());
        prompts->expectWarning(u"Niepoprawna data: "_s + tekst + u". Proszę wpisać datę od 1900-01-01 do 9999-12-31."_s);
        // Counted anew for each date. Leaving the field moves the focus and may run its check
        // again, and a second warning for the same text would show up here as one call too many.
        const qsizetype przed = prompts->calls.size();
        wpisz(w.eData, tekst);
        EXPECT_EQ(prompts->calls.size(), przed + 1) << "one message";
        EXPECT_EQ(w.eData->text(), u"2024-03-04"_s) << "the measurement keeps its date";
        EXPECT_EQ(kelm::core::toQDate(w.BiezPomiar->DataPom), QDate(2024, 3, 4));
        EXPECT_EQ(w.eNastBad->text(), nastepny);
        EXPECT_EQ(pokazana(), QDate(2024, 3, 4));
    }
    EXPECT_EQ(w.dtPomiar->minimumDate(), QDate(1900, 1, 1)) << "nor can the picker give such a date";
    // Another factor: the picker follows its date, the reference date while it has none.
    wybierz(u"Oświetlenie - natężenie"_s);
    // DataPola gives no value when the field holds no date. Both cases are allowed here, because
    // the point is that the picker agrees with the newly selected factor.
    const std::optional<QDate> data = kelm::core::DataPola(w.eData->text());
    EXPECT_EQ(pokazana(), data ? *data : kelm::core::programState().DataStanu);
    EXPECT_NE(pokazana(), QDate(2024, 3, 4));
}

TEST_F(SessionWindow, ASaveThatFailsWritesNothingAndTheWindowStaysOpen) {
    kelm::test::PrompterGuard prompts;
    pracownik(990401, 1, QDate(2010, 1, 1));
    TSesjaPom& s = nowaSesja();
    // The constraint makes the database itself refuse a level of 250, so the error comes up while
    // the save is under way and not in a check made by the window.
    exec(u"ALTER TABLE PTESTPOM ADD CONSTRAINT CHK_PTESTPOM CHECK (POZIOM < 200)"_s);
    TfrmPomiar& w = otworz(s);
    w.eKto->setText(u"Nowak"_s);
    w.eData->setText(u"2024-03-01"_s);
    kind->form().ePoziom->setText(u"250"_s);
    // The constraint's name is enough to recognise the database error in the warning, whatever
    // text surrounds it.
    prompts->expectWarning(u"CHK_PTESTPOM"_s);
    w.bOK->click();
    EXPECT_TRUE(w.isVisible()) << "the window stays open with what was typed";
    EXPECT_EQ(w.eKto->text(), u"Nowak"_s);
    const kelm::db::Params sesja{{u"S"_s, s.ID}};
    // The name was valid on its own, so finding it in the table would mean that part of the save
    // had survived. The same goes for the head counts in OZatrudn.
    EXPECT_EQ(value(u"SELECT KtoWykonal FROM PCzynSes WHERE IDSesjaPom = :S"_s, sesja).toString(), QString());
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM OZatrudn WHERE IdStan = :St"_s, {{u"St"_s, kStan}}).toInt(), 0);

    // A failure that is no database error is shown as well.
    kind->form().ePoziom->setText(u"83"_s);
    // 83 satisfies the constraint, so this time the kind's own store step fails. The flag works
    // once, which lets the next OK on the same window succeed with nothing retyped.
    kind->failNextStore = true;
    prompts->expectWarning(u"Błąd testowy zapisu"_s);
    w.bOK->click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM OZatrudn WHERE IdStan = :St"_s, {{u"St"_s, kStan}}).toInt(), 0);

    w.bOK->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), kelm::core::mrOk);
    EXPECT_EQ(value(u"SELECT KtoWykonal FROM PCzynSes WHERE IDSesjaPom = :S"_s, sesja).toString(),
              u"Nowak"_s);
    EXPECT_FLOAT_EQ(value(u"SELECT POZIOM FROM PTESTPOM WHERE IDSesjaPom = :S"_s, sesja).toFloat(), 83.0f);
    // A successful OK also writes the head counts for the session's year, the rows that had to be
    // absent after both failures.
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM OZatrudn WHERE IdStan = :St AND Rok = 2024"_s, {{u"St"_s, kStan}})
                  .toInt(),
              1);
}

TEST_F(SessionWindow, ANegativeExposureTimeIsNotStoredByOk) {
    kelm::test::PrompterGuard prompts;
    TSesjaPom& s = nowaSesja();
    TfrmPomiar& w = otworz(s);
    // Setting the text from code does not pass through leaving the field, so the check made there
    // has not run. OK has to make it again before it stores anything.
    w.eCzasEksp->setText(u"-480"_s);
    prompts->expectWarning(u"Czas ekspozycji nie może być ujemny."_s);
    w.bOK->click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM PCzynSes WHERE IDSesjaPom = :S AND CzasEksp < 0"_s, {{u"S"_s, s.ID}})
                  .toInt(),
              0);
    w.eCzasEksp->setText(u"480"_s);
    w.bOK->click();
    ASSERT_EQ(w.result(), kelm::core::mrOk);
    EXPECT_FLOAT_EQ(value(u"SELECT CzasEksp FROM PCzynSes WHERE IDSesjaPom = :S"_s, {{u"S"_s, s.ID}}).toFloat(),
                    480.f);
}

TEST_F(SessionWindow, TheEditsHoldWhatTheirColumnsHold) {
    kelm::test::PrompterGuard prompts;
    TSesjaPom& s = nowaSesja();
    TfrmPomiar& w = otworz(s);
    // Each field is paired with its column. The names are in capitals because Firebird keeps
    // unquoted identifiers that way in its system tables, and the query compares them as text.
    const QList<QPair<QLineEdit*, QString>> pola{
        {w.eNazwLab, u"NAZWALAB"_s},   {w.eKto, u"KTOWYKONAL"_s},        {w.eKodUp, u"KODUPRAW"_s},
        {w.eMiejsce, u"MIEJSCEPOM"_s}, {w.eZrodloZagr, u"ZRODLOZAGR"_s}, {w.eAparatura, u"APARATURA"_s},
        {w.eOpisPracy, u"OPISPRACY"_s}};
    for (const auto& [edycja, kolumna] : pola) {
        // RDB$CHARACTER_LENGTH counts characters, not bytes. That is the right measure for a field
        // limit, which counts typed letters too.
        const int dlugosc =
            value(u"SELECT f.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS r JOIN RDB$FIELDS f ON "
                  u"f.RDB$FIELD_NAME = r.RDB$FIELD_SOURCE WHERE r.RDB$RELATION_NAME = 'PCZYNSES' AND "
                  u"r.RDB$FIELD_NAME = :K"_s,
                  {{u"K"_s, kolumna}})
                .toInt();
        EXPECT_EQ(edycja->maxLength(), dlugosc) << kolumna.toStdString();
        // The letter takes two bytes in UTF-8 but is one character. Filling every field with it to
        // the limit would expose a limit or a column measured in bytes.
        edycja->setText(QString(edycja->maxLength(), u'ż'));
    }
    w.bOK->click();
    ASSERT_EQ(w.result(), kelm::core::mrOk);
    for (const auto& [edycja, kolumna] : pola)
        EXPECT_EQ(value(u"SELECT "_s + kolumna + u" FROM PCzynSes WHERE IDSesjaPom = :S"_s, {{u"S"_s, s.ID}})
                      .toString()
                      .size(),
                  edycja->maxLength())
            << kolumna.toStdString();
}

TEST_F(SessionWindow, WhatIsSavedIsFoundAgainAfterReopening) {
    kelm::test::PrompterGuard prompts;
    // Two more factors whose names sort differently by the Polish alphabet than by code points.
    exec(
        u"INSERT INTO DCzynn VALUES (2101, 'łańcuchy i liny', '2101', 'TCzynnikMech', 120, 'PMech', 0, '')"_s);
    exec(
        u"INSERT INTO DCzynn VALUES (2102, 'Zawieszone ładunki', '2102', 'TCzynnikMech', 120, 'PMech', 0, '')"_s);
    czynnik(2101);
    czynnik(2102);
    pracownik(990501, 1, QDate(2010, 1, 1), {}, u"Adamski"_s);
    pracownik(990502, 2, QDate(2010, 1, 1), {}, u"Bartnik"_s);
    nowaSesja();
    TfrmPomiar& w = otworz(*st().DajSesje().object(0));
    // By code points "Z" comes before "ł", which would put the load last but one; in the Polish
    // alphabet ł comes before z. The lower-case initial must not matter either.
    const QStringList kolejnosc{u"Hałas"_s, u"łańcuchy i liny"_s, u"Zawieszone ładunki"_s};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(w.lbCzynniki->item(i)->text(), kolejnosc[i]);

    w.eData->setText(u"2024-03-04"_s);
    w.eKto->setText(u"Jan Nowak"_s);
    w.eMiejsce->setText(u"Hala 2, stanowisko szlifierskie"_s);
    w.eCzasEksp->setText(u"240"_s);
    // Index 1 is Bartnik, the second in the sorted list. A choice of the first employee could not
    // be told apart from a default after reopening.
    w.cbPracow->setCurrentIndex(1);
    kind->form().ePoziom->setText(u"83"_s);
    // The level was set from code, so the steps that follow typing are called by hand: the first
    // reads the page into the measurement, the second refreshes the form and has the grades
    // reported.
    kind->ZczytajTabyDlaCzynnika(*w.BiezPomiar);
    kind->OdswiezForm(*w.BiezPomiar);
    EXPECT_EQ(ocenyGrup(), (std::array<int, 4>{20, 20, 20, 20}));
    EXPECT_EQ(w.eNastBad->text(), u"2025-03-04"_s);
    // The switch must keep what was entered for noise, because a single OK then has to store both
    // factors.
    wybierz(u"Zawieszone ładunki"_s);
    w.eKto->setText(u"Anna Lis"_s);
    w.bOK->click();
    ASSERT_EQ(w.result(), kelm::core::mrOk);
    w.Zakoncz(w.result());

    // ponownie() supplies the session read afresh from the database, so the values below come from
    // stored rows and not from objects left in memory.
    TfrmPomiar& r = otworz(ponownie());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r.Sesja->Pomiary()[size_t(i)]->DajNazweCzynn(), kolejnosc[i])
            << "the session reads them in list order";
        EXPECT_EQ(r.lbCzynniki->item(i)->text(), kolejnosc[i]);
    }
    EXPECT_EQ(r.eData->text(), u"2024-03-04"_s);
    EXPECT_EQ(r.eKto->text(), u"Jan Nowak"_s);
    EXPECT_EQ(r.eMiejsce->text(), u"Hala 2, stanowisko szlifierskie"_s);
    EXPECT_EQ(r.eCzasEksp->text(), u"240"_s);
    EXPECT_EQ(r.cbPracow->currentText(), u"Bartnik Jan"_s);
    EXPECT_EQ(kind->form().ePoziom->text(), u"83"_s);
    EXPECT_EQ(ocenyGrup(), (std::array<int, 4>{20, 20, 20, 20}));
    EXPECT_EQ(ocenaKoncowa(), 20);
    EXPECT_EQ(r.eNastBad->text(), u"2025-03-04"_s);
    EXPECT_EQ(r.sgWartWprowadzone->item(12, 1)->text(), u"Jan Nowak"_s);
    wybierz(u"Zawieszone ładunki"_s);
    EXPECT_EQ(r.eKto->text(), u"Anna Lis"_s);
    EXPECT_EQ(value(u"SELECT Uciazliwi + Zagrozeni FROM OZatrudn WHERE IdStan = :St AND Rok = 2024"_s,
                    {{u"St"_s, kStan}})
                  .toInt(),
              0)
        << "grade 20 of a physical factor marks nobody";
}

TEST_F(SessionWindow, DetailDataAreStoredBeforeTheCardEditorOpens) {
    kelm::test::PrompterGuard prompts;
    TSesjaPom& s = nowaSesja();
    TfrmPomiar& w = otworz(s);
    QList<int> wywolanie;
    QString zapisany;
    // This function takes the editor's place. It records its arguments, reads the row as another
    // connection sees it, and then changes the row as an editor's OK would.
    w.EdytujKarte = [&](int IdPCzynSes, int IdSesji, int Kod, int Wersja) {
        wywolanie = {IdPCzynSes, IdSesji, Kod, Wersja};
        // The editor works through its own connection: the row is committed.
        auto drugie = kelm::test::openTestDatabase(db().connectionString());
        zapisany =
            drugie->scalar(u"SELECT KtoWykonal FROM PCzynSes WHERE ID = :Id"_s, {{u"Id"_s, IdPCzynSes}})
                .toString();
        exec(u"UPDATE PCzynSes SET Status = 3, CzasEksp = 120 WHERE ID = :Id"_s, {{u"Id"_s, IdPCzynSes}});
    };
    // With no measurement date the button only gives this message. The editor is not called, so
    // the list of arguments stays empty.
    prompts->expectMessage(u"Nieokreślona data pomiaru !"_s);
    w.bDanePom->click();
    EXPECT_TRUE(wywolanie.isEmpty());

    w.eDataEnter();
    w.eData->setText(u"2024-03-01"_s);
    w.eDataExit();
    w.eKto->setText(u"Nowak"_s);
    w.bDanePom->click();
    ASSERT_EQ(wywolanie.size(), 4);
    EXPECT_EQ(wywolanie[0], s.Pomiary().front()->Id);
    EXPECT_EQ(wywolanie[1], s.ID);
    EXPECT_EQ(wywolanie[2], 30001);
    // The last argument is the card version, here 2 for a measurement dated 2024-03-01.
    EXPECT_EQ(wywolanie[3], 2);
    EXPECT_EQ(zapisany, u"Nowak"_s);
    // What the editor stored comes back into the window.
    EXPECT_EQ(w.eCzasEksp->text(), u"120"_s);
    EXPECT_TRUE(w.SprawdzNiepewnosc);
    // Status 3 marks a measurement with detail data. Its level now comes from the card, so typing
    // one on the entry page would contradict it.
    EXPECT_FALSE(kind->form().ePoziom->isEnabled()) << "detail data lock the entry page";

    // Read only: the editor opens (and writes nothing itself), the window writes nothing.
    login(1);
    TfrmPomiar& r = otworz(s);
    // Cleared so that the four arguments counted below can only come from the new window, which
    // needs its own EdytujKarte because the function belongs to the window object.
    wywolanie.clear();
    r.EdytujKarte = [&](int IdPCzynSes, int IdSesji, int Kod, int Wersja) {
        wywolanie = {IdPCzynSes, IdSesji, Kod, Wersja};
    };
    r.eKto->setText(u"Inny"_s);
    r.bDanePom->click();
    EXPECT_EQ(wywolanie.size(), 4);
    EXPECT_EQ(value(u"SELECT KtoWykonal FROM PCzynSes WHERE IDSesjaPom = :S"_s, {{u"S"_s, s.ID}}).toString(),
              u"Nowak"_s);
}

// A family's steps around the card editor: the first before it opens, the second once the window
// has read the measurement back and refilled its page.
TEST_F(SessionWindow, FamilyStepsRunAroundTheCardEditor) {
    kelm::test::PrompterGuard prompts;
    TSesjaPom& s = nowaSesja();
    TfrmPomiar& w = otworz(s);
    QStringList kroki;
    FamilyRegistry& r = FamilyRegistry::current();
    r.onCardOpening(30001, [&](const kelm::framework::CardOpening& o) {
        kroki << u"przed "_s + QString::number(o.KodCzynnika);
    });
    // The step reads the field when it runs, not when it is registered. Getting 120 proves that
    // the window had already read the row back; called any earlier, it would report the old time.
    r.onCardClosed(30001, [&](const kelm::framework::CardOpening& o) {
        kroki << u"po "_s + QString::number(o.KodCzynnika) + u" "_s + w.eCzasEksp->text();
    });
    // Registered for a different factor code, so it must stay silent while the card of 30001 is
    // closed.
    r.onCardClosed(30002, [&](const kelm::framework::CardOpening&) { kroki << u"inny"_s; });
    w.EdytujKarte = [&](int IdPCzynSes, int, int, int) {
        kroki << u"edytor"_s;
        exec(u"UPDATE PCzynSes SET Status = 3, CzasEksp = 120 WHERE ID = :Id"_s, {{u"Id"_s, IdPCzynSes}});
    };
    w.eDataEnter();
    w.eData->setText(u"2024-03-01"_s);
    w.eDataExit();
    w.bDanePom->click();
    // One list collects the entries of all the steps, so the comparison checks their order as well
    // as that each ran once.
    EXPECT_EQ(kroki, (QStringList{u"przed 30001"_s, u"edytor"_s, u"po 30001 120"_s}));
}

// The card printouts: offered once the card has detail data; the measurement is stored before the
// dispatcher prints it, full or short.
TEST_F(SessionWindow, CardPrintoutsStoreTheMeasurementAndGoThroughTheDispatcher) {
    kelm::test::PrompterGuard prompts;
    TSesjaPom& s = nowaSesja();
    TfrmPomiar& w = otworz(s);
    EXPECT_FALSE(w.bWydrPPom->isEnabled()) << "no detail data yet";
    EXPECT_FALSE(w.bWydrSPom->isEnabled());
    const int id = s.Pomiary().front()->Id;
    w.Zakoncz(kelm::core::mrIgnore);
    exec(u"UPDATE PCzynSes SET Status = 3 WHERE ID = :Id"_s, {{u"Id"_s, id}});
    // The row and the object in memory are both changed, because the window is opened again on the
    // same session object without reading it from the database.
    s.Pomiary().front()->Status = 3;
    TfrmPomiar& d = otworz(s);
    ASSERT_TRUE(d.bWydrPPom->isEnabled());
    ASSERT_TRUE(d.bWydrSPom->isEnabled());
    QList<QVariantList> wydruki;
    d.DrukujKarte = [&](int IdPCzynSes, int Kod, bool Pelny, int Wersja) {
        wydruki << QVariantList{IdPCzynSes, Kod, Pelny, Wersja,
                                value(u"SELECT KtoWykonal FROM PCzynSes WHERE ID = :Id"_s, {{u"Id"_s, id}})};
    };
    d.eKto->setText(u"Kowal"_s);
    d.bWydrPPom->click();
    d.bWydrSPom->click();
    ASSERT_EQ(wydruki.size(), 2);
    const int wersja = s.Pomiary().front()->DajWersjeKarty();
    // The third value tells the full printout (true) from the short one (false); all the others
    // must be the same for both buttons.
    EXPECT_EQ(wydruki[0], (QVariantList{id, 30001, true, wersja, u"Kowal"_s}));
    EXPECT_EQ(wydruki[1], (QVariantList{id, 30001, false, wersja, u"Kowal"_s}));
    d.Zakoncz(kelm::core::mrIgnore);

    // Without the right to the full (short) printout its button stays off.
    kelm::core::TPrawaDostepu::Wartosci v;
    // All rights start at 2 and only WKARTPOMS is taken away, so the difference between the two
    // buttons can come from nothing else.
    v.fill(2);
    auto prawa = std::make_shared<kelm::core::TPrawaDostepu>(v);
    prawa->WKARTPOMS = 0;
    kelm::core::ustawZalogowanegoUzytkownika({1, u"admin"_s, u"admin"_s, prawa});
    TfrmPomiar& r = otworz(s);
    EXPECT_TRUE(r.bWydrPPom->isEnabled());
    EXPECT_FALSE(r.bWydrSPom->isEnabled());
}

// "Dane Pomiarowe" opens the family's card editor through the card dispatcher; what the editor's
// OK saves is in the database and back in the window.
TEST_F(SessionWindow, DanePomiaroweOpensTheCardEditorWhoseOkSavesTheCard) {
    // The card editor works through the program-wide main data, so that is given its own
    // connection to the same test database.
    kelm::core::setMainData(
        std::make_unique<kelm::core::TMainData>(kelm::test::openTestDatabase(db().connectionString())));
    // A failed ASSERT returns from the test at once. Clearing the global in a destructor makes
    // sure that later tests do not inherit this connection.
    struct Koniec {
        ~Koniec() { kelm::core::setMainData(nullptr); }
    } koniec;
    kelm::test::PrompterGuard prompts;
    TSesjaPom& s = nowaSesja();
    TfrmPomiar& w = otworz(s);
    w.eDataEnter();
    w.eData->setText(u"2024-03-01"_s);
    w.eDataExit();
    bool otwarty = false;
    // Prepared before the click, because the button opens a modal editor and does not return until
    // that is closed. The function fills the card and presses OK from inside.
    kelm::test::whenModalShown(u"EdTestForm"_s, [&otwarty](QWidget* f) {
        auto& e = *static_cast<kelm::test::TEdTestForm*>(f);
        otwarty = true;
        e.PTbl.append();
        e.PTbl.fieldByName(u"POMIARID"_s).setValue(1);
        e.PTbl.post();
        // The measurement point is posted first, so that the single reading of 4.0 has a row to
        // belong to.
        e.PPTbl.append();
        e.PPTbl.fieldByName(u"NR"_s).setValue(1);
        e.PPTbl.fieldByName(u"WARTOSC"_s).setValue(4.0);
        e.PPTbl.post();
        e.PTbl.checkBrowseMode();
        e.OKBtn->click();
    });
    w.bDanePom->click();
    ASSERT_TRUE(otwarty);
    const kelm::db::Params id{{u"Id"_s, s.Pomiary().front()->Id}};
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM PTESTKARTAPP WHERE ID = :Id"_s, id).toInt(), 1);
    // With one reading the card's result equals it, so 4.0 in and 4.0 out shows that the
    // calculation ran and was saved.
    EXPECT_EQ(value(u"SELECT WYNIK FROM PTESTKARTA WHERE ID = :Id"_s, id).toDouble(), 4.0);
    EXPECT_EQ(value(u"SELECT STATUS FROM PCzynSes WHERE ID = :Id"_s, id).toInt(), 3);
    EXPECT_EQ(w.eCzasEksp->text(), u"10"_s) << "the exposure time the card computed";
}

TEST_F(SessionWindow, ThePreviousMeasurementOfTheFactor) {
    kelm::test::PrompterGuard prompts;
    TSesjaPom& stara = nowaSesja(QDate(2012, 5, 1), u"Stara"_s);
    // The measurement date is separate from the session date and is what the search compares, so
    // it is set and stored along with the older session.
    stara.Pomiary().front()->DataPom = kelm::core::toDateTime(QDate(2012, 5, 1));
    ASSERT_TRUE(stara.Zapisz(db()));
    TfrmPomiar& w = otworz(nowaSesja(QDate(2015, 6, 1), u"Nowa"_s));
    w.GrupaM = 1;
    static_cast<TPomTestowy*>(w.BiezPomiar)->Krotnosc = 0.05f;
    w.eData->setText(u"2015-06-01"_s);
    // The current multiple of 0.05 is below the limit of 0.1, and 37 months lie between 2012-05-01
    // and 2015-06-01, more than the required 24.
    EXPECT_TRUE(w.SprawdzPoprzPomiar(u"0.1"_s, 24));
    w.eData->setText(u"2013-06-01"_s);
    // From 2012-05-01 to 2013-06-01 is only 13 months.
    EXPECT_FALSE(w.SprawdzPoprzPomiar(u"0.1"_s, 24)) << "the previous one is less than 24 months older";
    w.BiezPomiar->DataPom = kelm::core::toDateTime(QDate(2010, 6, 1));
    w.eData->setText(u"2010-06-01"_s);
    // The required gap is 0 months here, so the interval cannot be the reason for the refusal.
    EXPECT_FALSE(w.SprawdzPoprzPomiar(u"0.1"_s, 0)) << "another card version";
    w.BiezPomiar->DataPom = kelm::core::toDateTime(QDate(2015, 6, 1));
    static_cast<TPomTestowy*>(w.BiezPomiar)->Krotnosc = 0.2f;
    w.eData->setText(u"2015-06-01"_s);
    EXPECT_FALSE(w.SprawdzPoprzPomiar(u"0.1"_s, 0));
    // The same measurement fails with a limit of 0.1 and passes with 0.2, so a value equal to the
    // limit is still accepted.
    EXPECT_TRUE(w.SprawdzPoprzPomiar(u"0.2"_s, 0));
}

// ---- exposed counts per year ------------------------------------------------------------------

class ExposedCounts : public SessionWindow {
protected:
    // Sessions on the workstation; the first one's noise measurement rated Fizyczne 30 for men.
    void sesje(const QList<QDate>& daty) {
        // The year serves as the session's name, so the dates given should fall in different
        // years. Every session's first measurement gets the grade, not just that of the earliest
        // one.
        for (const QDate& d : daty) {
            TSesjaPom& s = nowaSesja(d, d.toString(u"yyyy"_s));
            s.Pomiary().front()->OcenaM = 30;
            // A failed ASSERT leaves only this helper; the calling test goes on and fails later on
            // its year list.
            ASSERT_TRUE(s.Zapisz(db()));
        }
    }
    QList<int> lata() {
        QList<int> l;
        kelm::db::Transaction tr(db());
        kelm::db::Query q(tr, u"SELECT Rok FROM OZatrudn WHERE IdStan = :St ORDER BY Rok"_s);
        q.bind(u"St"_s, kStan).exec();
        while (q.next())
            l << q.value(0).toInt();
        return l;
    }
    void zapisz(const QDate& dataStanu) {
        kelm::core::programState().DataStanu = dataStanu;
        // Dropping the workstation makes the next st() load the sessions again, so the counts are
        // worked out from stored data and the new reference date.
        stanowisko.reset();
        kelm::db::Transaction tr(db());
        // The starting date is fixed, so each test's list of sessions has to begin with
        // 2015-03-10.
        ZapiszZatrudnienie(tr, st(), QDate(2015, 3, 10), dataStanu);
        // lata() reads in a transaction of its own and would not see the new rows without this
        // commit.
        tr.commit();
    }
};

TEST_F(ExposedCounts, YearsUpToTheNextSessionOrTheReferenceYear) {
    pracownik(990601, 1, QDate(2010, 1, 1));
    sesje({QDate(2015, 3, 10), QDate(2018, 5, 1)});
    zapisz(QDate(2020, 6, 1));
    // The session of 2018 takes over from its own year on, so the rows of the first one end with
    // 2017, well before the reference year 2020.
    EXPECT_EQ(lata(), (QList<int>{2015, 2016, 2017}));
    exec(u"DELETE FROM OZatrudn"_s);
    zapisz(QDate(2018, 6, 1));
    // With the reference date in 2018, the year of the next session, that year is still written,
    // so the list grows by one.
    EXPECT_EQ(lata(), (QList<int>{2015, 2016, 2017, 2018}));
}

TEST_F(ExposedCounts, ThroughTheReferenceYearWhenTheNextSessionIsInIt) {
    pracownik(990601, 1, QDate(2010, 1, 1));
    sesje({QDate(2015, 3, 10), QDate(2020, 2, 1)});
    zapisz(QDate(2020, 6, 1));
    EXPECT_EQ(lata(), (QList<int>{2015, 2016, 2017, 2018, 2019, 2020}));
}

TEST_F(ExposedCounts, AnExistingYearKeepsItsHeadCountsAndAMissingOneTakesTheNightWorkers) {
    pracownik(990701, 1, QDate(2010, 1, 1));                      // exposed man
    pracownik(990702, 2, QDate(2010, 1, 1));                      // woman, not exposed
    pracownik(990703, 1, QDate(2010, 1, 1), QDate(2016, 12, 31)); // gone on the last day of 2016
    sesje({QDate(2015, 3, 10), QDate(2018, 5, 1)});
    // A row for 2015 with made-up head counts of 7 and 3 night workers. Such numbers cannot arise
    // from the three employees, so any recount would be noticed.
    exec(u"INSERT INTO OZatrudn VALUES (:St, 2015, 7, 7, 7, 3, 0, 0)"_s, {{u"St"_s, kStan}});
    zapisz(QDate(2020, 6, 1));
    // A year without a row gives an empty list, which fails the comparison instead of passing as
    // zeros.
    auto wiersz = [&](int rok) {
        kelm::db::Transaction tr(db());
        kelm::db::Query q(tr,
                          u"SELECT Mezczyzni, Kobiety, Mlodociani, Nocni, Zagrozeni, Uciazliwi FROM OZatrudn "
                          u"WHERE IdStan = :St AND Rok = :R"_s);
        q.bind(u"St"_s, kStan).bind(u"R"_s, rok).exec();
        QList<int> l;
        if (q.next())
            for (int i = 0; i < 6; ++i)
                l << q.value(i).toInt();
        return l;
    };
    // The two exposed are the men 990701 and 990703, both employed in 2015.
    EXPECT_EQ(wiersz(2015), (QList<int>{7, 7, 7, 3, 2, 0})) << "only the exposed counts change";
    // The row is missing, so heads are counted: one man, as the other left on 31 December, and one
    // woman. The 3 night workers are carried over from 2015, since the employee records give no
    // such number.
    EXPECT_EQ(wiersz(2016), (QList<int>{1, 1, 0, 3, 1, 0}))
        << "employment ending on 31 December does not count";
    EXPECT_EQ(wiersz(2017), (QList<int>{1, 1, 0, 3, 1, 0}));
}

} // namespace
