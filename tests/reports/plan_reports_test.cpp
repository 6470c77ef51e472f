// The measurement plan (by factor and by workstation) and the change-of-assessment list: each
// dialog driven by clicks and keys on the test enterprise, the pages checked by their texts and
// golden dumps.

#include "report_fixture.h"
#include "core/bit_btn_with_color.h"
#include "output/preview_window.h"
#include "reports/plan_reports.h"
#include "support/scripted_prompter.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

using namespace Qt::StringLiterals;
using namespace kelm;
using namespace kelm::reports;
using kelm::test::PrompterGuard;

namespace {

// Writes sessions with chosen dates and assessments for the fixture's workstations, then drives
// the two report dialogs and compares what each control printed. The base class supplies the
// steps: wiersze stores a session and its factor rows, pokaz opens a dialog, kliknij and wpisz
// operate it, and teksty and lista read the result. Data goes in before the dialog is opened, and
// the program dates are fixed after the fixture's own SetUp, since the default periods are counted
// from them. The long scenario reuses one dialog, so its stages undo their settings before the
// next one starts.
constexpr int kHalas = 30001, kDrgMiejsc = 10100, kDrgOgolne = 10200;

class Plans : public kelm::test::ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        // Comes after the base SetUp because opening the main window sets the program's dates
        // itself; with today's date the expected periods would shift.
        core::programState().DataStanu = QDate(2026, 3, 10);
        core::programState().DataWydruku = QDate(2026, 3, 11);
    }
    // The dialog lives in this class's own okno, which the base TearDown does not see. The preview
    // is closed and the dialog destroyed here, before the base resets the demo program under them.
    void TearDown() override {
        if (okno && okno->Podglad) okno->Podglad->close();
        okno.reset();
        ReportFixture::TearDown();
    }
    // Puts factors on a workstation without measuring them. The plan prints a factor only where
    // this assignment exists, even if a session has a row for it.
    static void przypisz(int stan, const QList<int>& czynniki) {
        for (int c : czynniki)
            core::DajBazeDanych().exec(u"INSERT INTO OCzStan (IDStan, IDCzynn) VALUES (:S, :C)"_s,
                                       {{u"S"_s, stan}, {u"C"_s, c}});
    }
    // Filled by position, so the field order matters: {kHalas, date, {}, 0, 1, 20, 30, text} means
    // no next date, measured, komp 20 and konc 30. An empty QVariant stands for no value.
    struct Wiersz {
        int czynn;
        QVariant dataPom, termin;
        int zmTerm = 0, mierzony = 1, komp = 0, konc = 0;
        QVariant uzasadnienie = {};
    };
    // Stores a session through sesja, then completes its rows. Session ids must be unique, and
    // fewer than 100 rows fit before the row ids run into those of the next session.
    void wiersze(int id, int stan, const QString& data, const QList<Wiersz>& w) {
        QList<int> c;
        for (const Wiersz& x : w) c << x.czynn;
        sesja(id, stan, data, c);
        for (int n = 0; n < w.size(); ++n) {
            const Wiersz& x = w[n];
            // Rows are addressed by the numbering of sesja, which starts at 1: the second row of
            // session 904 is 90402. Every listed column is written, so a field left out of the
            // braces gets the default from Wiersz.
            core::DajBazeDanych().exec(
                u"UPDATE PCzynSes SET DataPom = :D, TermNastBad = :T, ZMTERM = :Z, Mierzony = :M, OcenaKomp = :K, "
                u"OcenaKonc = :O, UmotZmOceny = :U WHERE ID = :I"_s,
                {{u"D"_s, x.dataPom}, {u"T"_s, x.termin}, {u"Z"_s, x.zmTerm}, {u"M"_s, x.mierzony}, {u"K"_s, x.komp},
                 {u"O"_s, x.konc}, {u"U"_s, x.uzasadnienie}, {u"I"_s, id * 100 + n + 1}});
        }
    }
    // Hides the fixture's version in order to activate the window as well. The reference stays
    // valid after the move, since only ownership passes to okno; a second call would destroy the
    // earlier dialog.
    template <class D> D& pokaz() {
        auto d = std::make_unique<D>();
        d->PodgladModalny = false;
        d->show();
        // Leaving a picker is seen by its focus: the dialog is the active window.
        kelm::test::makeActive(d.get());
        kelm::test::pumpEvents();
        D& r = *d;
        okno = std::move(d);
        return r;
    }
    // Collects the texts of all pages into one list, so comparing it with an expected list checks
    // the order and the number of printed entries as well as their wording.
    static QStringList teksty(const std::vector<report::Page>& pages, const QString& control) {
        QStringList l;
        for (const report::TextInfo& t : report::texts(pages))
            if (t.control == control) l << t.text;
        return l;
    }
    static QStringList lista(const TDialogRaportu& d) {
        QStringList l;
        for (int i = 0; i < d.lbCzynniki->count(); ++i) l << d.lbCzynniki->item(i)->text();
        return l;
    }
    // Clicks near the left edge, on the indicator: a check box or radio button stretched wider
    // than its text does not react over its whole width, so a click in the centre could miss.
    static void kliknij(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }
    // Puts a date into a picker and leaves it with Tab (which first walks the date's sections).
    static void wpisz(QDateEdit* e, const QDate& d) {
        // Focus is needed first: the loop stops as soon as the picker has lost it, and the dialog
        // takes notice of the date on leaving. The limit of five keeps a picker that holds its
        // focus from looping forever.
        e->setFocus();
        e->setDate(d);
        for (int i = 0; i < 5 && e->hasFocus(); ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        kelm::test::pumpEvents(1);
    }
    // Hides the member of the same name in ReportFixture, which stays empty in these tests.
    std::unique_ptr<TDialogRaportu> okno;
};

TEST(PlanRules, ConditionsTitlesAndNames) {
    // The first argument asks for unmeasured factors and wins over the second: no dates are used.
    // The trailing space belongs to the expected text here and below.
    EXPECT_EQ(WarunekPlanu(true, true), u"PCzynSes.DataPom is null "_s);
    // Including overdue dates drops the lower bound, so everything due up to the end date matches.
    EXPECT_EQ(WarunekPlanu(false, true), u"( PCzynSes.TermNastBad <= :do ) "_s);
    EXPECT_EQ(WarunekPlanu(false, false), u"( PCzynSes.TermNastBad >= :od  AND PCzynSes.TermNastBad <= :do ) "_s);
    const QDate od(2026, 3, 10), dod(2027, 3, 10);
    EXPECT_EQ(TytulPlanu(false, false, od, dod), u" Plan pomiarów od 2026-03-10 do 2027-03-10 w :"_s);
    EXPECT_EQ(TytulPlanu(false, true, od, dod),
              u" Plan pomiarów od 2026-03-10 do 2027-03-10 wraz z badaniami zaległymi w :"_s);
    // Without a period the dates passed in are ignored.
    EXPECT_EQ(TytulPlanu(true, false, od, dod), u"Czynniki niemierzone w : "_s);
    const struct {
        // -1 and 0 both give an empty name, so a missing assessment prints nothing instead of a
        // wrong word.
        int kod;
        const char16_t* nazwa;
    } oceny[] = {{10, u"małe"}, {20, u"średnie"}, {30, u"duże"}, {40, u"praca wzbr."}, {-1, u""}, {0, u""}};
    for (const auto& o : oceny) EXPECT_EQ(NazwaOcenyZmiany(o.kod), QString::fromUtf16(o.nazwa)) << o.kod;
}

// Data for the default period 2026-03-10 to 2027-03-10, with one reason per workstation to be in
// or out. S01 has noise due inside it, a far date of 9999-01-01 and an unmeasured factor; S02 is
// overdue; S03 has a due factor that is not assigned to it; S04 is due on 2027-06-01, after the
// end.
class MeasurementPlan : public Plans {
protected:
    void SetUp() override {
        Plans::SetUp();
        przypisz(S1, {kHalas, kDrgMiejsc, kDrgOgolne});
        przypisz(S2, {kHalas, kDrgOgolne});
        przypisz(S3, {kHalas}); // general vibration no longer on the workstation
        przypisz(S4, {kHalas});
        wiersze(901, S1, u"2025-05-01"_s,
                {{kHalas, u"2025-05-01"_s, u"2026-05-01"_s},
                 {kDrgMiejsc, u"2025-05-01"_s, u"9999-01-01"_s},
                 {kDrgOgolne, QVariant(), QVariant()}});
        // S2: the older session's vibration is not in the latest one; noise overdue.
        wiersze(902, S2, u"2024-01-01"_s, {{kDrgOgolne, u"2024-01-01"_s, u"2026-06-01"_s}});
        wiersze(903, S2, u"2025-06-01"_s, {{kHalas, u"2025-06-01"_s, u"2026-01-01"_s}});
        wiersze(904, S3, u"2025-07-01"_s,
                {{kHalas, u"2025-07-01"_s, u"2026-09-01"_s}, {kDrgOgolne, u"2025-07-01"_s, u"2026-09-01"_s}});
        wiersze(905, S4, u"2025-08-01"_s, {{kHalas, u"2025-08-01"_s, u"2027-06-01"_s}});
    }
};

// Goes through the options one after another in a single dialog, so a stage also shows that
// nothing of the previous one is left over.
TEST_F(MeasurementPlan, ByFactorWithItsOptions) {
    PrompterGuard prompts;
    auto& d = pokaz<TfrmPlanPom>();
    EXPECT_EQ(d.windowTitle(), u"Plan pomiarów czynników na stanowiskach"_s);
    EXPECT_EQ(d.dtOd->date(), QDate(2026, 3, 10));
    EXPECT_EQ(d.dtDo->date(), QDate(2027, 3, 10));
    choose(u"[AA] Firma Testowa"_s, &d);
    // Offered: the latest sessions' factors due in the period, also one no longer on its workstation.
    EXPECT_EQ(lista(d), (QStringList{u"Drgania ogólne"_s, u"Hałas"_s}));
    QTest::mouseClick(d.bPodglad, Qt::LeftButton);
    ASSERT_TRUE(d.Podglad);
    EXPECT_EQ(d.Podglad->NazwaPliku, u"PlanPom"_s);
    const auto& s1 = d.Forma()->Raport.pages();
    EXPECT_EQ(teksty(s1, u"QRSysData2"_s), (QStringList{u" Plan pomiarów od 2026-03-10 do 2027-03-10 w :"_s}));
    EXPECT_EQ(teksty(s1, u"qrlCzynnik"_s), (QStringList{u"Hałas"_s})) << "a factor off its workstation is not printed";
    // The order does not follow the due dates: S03 with 2026-09-01 stands before S01 with
    // 2026-05-01.
    EXPECT_EQ(teksty(s1, u"qrlStanow"_s), (QStringList{u"S03 Kierownik"_s, u"S01 Tokarz"_s}));
    EXPECT_EQ(teksty(s1, u"tTermin"_s), (QStringList{u"2026-09-01"_s, u"2026-05-01"_s}));
    EXPECT_TRUE(teksty(s1, u"qrlBrakTerminuUzasad"_s).isEmpty());
    expectGolden(s1, u"plan_pom"_s);
    d.Podglad->close();

    // Overdue dates too: S02's noise; its unit chain printed once for S01 and S02.
    kliknij(d.cbPrzypPom);
    QTest::mouseClick(d.bPodglad, Qt::LeftButton);
    const auto& s2 = d.Forma()->Raport.pages();
    EXPECT_EQ(teksty(s2, u"qrlStanow"_s), (QStringList{u"S03 Kierownik"_s, u"S01 Tokarz"_s, u"S02 Frezer"_s}));
    EXPECT_EQ(teksty(s2, u"lSkrotNazwa"_s).size(), 2);
    // value(0) gives an empty string if no title was printed, so the check fails without reading
    // past the list.
    EXPECT_TRUE(teksty(s2, u"QRSysData2"_s).value(0).endsWith(u" wraz z badaniami zaległymi w :"_s));
    d.Podglad->close();
    // A second click switches the overdue dates off again, so the next stage changes only the end
    // date.
    kliknij(d.cbPrzypPom);

    // A date without a further measurement: the configured text with "*" and the footnote once.
    wpisz(d.dtDo, QDate(9999, 12, 31));
    EXPECT_TRUE(lista(d).contains(u"Drgania miejscowe"_s));
    QTest::mouseClick(d.bPodglad, Qt::LeftButton);
    const auto& s3 = d.Forma()->Raport.pages();
    // The text is taken from the program's setting instead of being spelled out, so the check
    // holds whatever the setting says.
    EXPECT_TRUE(teksty(s3, u"tTermin"_s).contains(core::DajTxtTermin(0) + u"*"_s));
    EXPECT_EQ(teksty(s3, u"qrlBrakTerminuUzasad"_s).size(), 1);
    d.Podglad->close();
    // The next run without such a date prints no footnote.
    wpisz(d.dtDo, QDate(2027, 3, 10));
    QTest::mouseClick(d.bPodglad, Qt::LeftButton);
    EXPECT_TRUE(teksty(d.Forma()->Raport.pages(), u"qrlBrakTerminuUzasad"_s).isEmpty());
    d.Podglad->close();

    // Unmeasured factors: no period, no next date.
    kliknij(d.rbNiemierzone);
    EXPECT_FALSE(d.dtOd->isEnabled());
    EXPECT_FALSE(d.cbPrzypPom->isEnabled());
    EXPECT_FALSE(d.Label3->isEnabled());
    // Just one row has no measurement date, the general vibration of S01 in session 901.
    EXPECT_EQ(lista(d), (QStringList{u"Drgania ogólne"_s}));
    QTest::mouseClick(d.bPodglad, Qt::LeftButton);
    const auto& s4 = d.Forma()->Raport.pages();
    EXPECT_EQ(teksty(s4, u"QRSysData2"_s), (QStringList{u"Czynniki niemierzone w : "_s}));
    EXPECT_EQ(teksty(s4, u"qrlStanow"_s), (QStringList{u"S01 Tokarz"_s}));
    EXPECT_TRUE(teksty(s4, u"tTermin"_s).isEmpty());
    d.Podglad->close();
    kliknij(d.rbMierzone);
    EXPECT_TRUE(d.dtOd->isEnabled());

    // "Wybrany " without a factor: the wrong choice is told.
    kliknij(d.rbWybrany);
    d.lbCzynniki->clearSelection();
    // The expectation has to be registered before the click that raises the warning.
    prompts->expectWarning(u"Źle zaznaczono składniki do wydruku"_s);
    QTest::mouseClick(d.bPodglad, Qt::LeftButton);
}

TEST_F(MeasurementPlan, ByWorkstation) {
    PrompterGuard prompts;
    auto& d = pokaz<TfrmPlanPom>();
    choose(u"[AA] Firma Testowa"_s, &d);
    kliknij(d.rbStanowisk);
    kliknij(d.cbPrzypPom);
    QTest::mouseClick(d.bPodglad, Qt::LeftButton);
    ASSERT_TRUE(d.Podglad);
    const auto& s = d.Forma()->Raport.pages();
    EXPECT_EQ(teksty(s, u"QRLabel12"_s), (QStringList{u"Stanowisko/ czynnik"_s}));
    // The workstations come in the same order as in the layout by factor. The unit chain differs:
    // S01 and S02 share one there, while here each prints its own.
    EXPECT_EQ(teksty(s, u"qrlStanow"_s), (QStringList{u"S03 Kierownik"_s, u"S01 Tokarz"_s, u"S02 Frezer"_s}));
    EXPECT_EQ(teksty(s, u"qrlCzynnik"_s), (QStringList{u"Hałas"_s, u"Hałas"_s, u"Hałas"_s}));
    // Every workstation below an intermediate level prints its chain, without the final break.
    EXPECT_EQ(teksty(s, u"lSkrotNazwa"_s), (QStringList{u"Wydział A"_s, u"Wydział A\r    Oddział A1"_s,
                                                         u"Wydział A\r    Oddział A1"_s}));
    expectGolden(s, u"plan_pom_stan"_s);
    EXPECT_TRUE(prompts->calls.isEmpty()) << prompts->texts().join(u"|"_s).toStdString();
}

// Session 906 is dated 2026-04-01, after the reference date 2026-03-10. Its due date 2026-12-01
// lies inside the period on purpose: if the session were taken, S01 would still be printed but
// with that date instead of 2026-05-01.
TEST_F(MeasurementPlan, ASessionAfterTheReferenceDateIsNotTheLatestInEitherLayout) {
    // S01's newest session lies after the reference date: its noise due date is not S01's.
    wiersze(906, S1, u"2026-04-01"_s, {{kHalas, u"2026-04-01"_s, u"2026-12-01"_s}});
    auto& d = pokaz<TfrmPlanPom>();
    choose(u"[AA] Firma Testowa"_s, &d);
    for (bool wgStanowisk : {false, true}) {
        // The dialog opens in the layout by factor, so only the second pass has to switch.
        if (wgStanowisk) kliknij(d.rbStanowisk);
        QTest::mouseClick(d.bPodglad, Qt::LeftButton);
        ASSERT_TRUE(d.Podglad);
        const auto& s = d.Forma()->Raport.pages();
        EXPECT_EQ(teksty(s, u"qrlStanow"_s), (QStringList{u"S03 Kierownik"_s, u"S01 Tokarz"_s})) << wgStanowisk;
        EXPECT_EQ(teksty(s, u"tTermin"_s), (QStringList{u"2026-09-01"_s, u"2026-05-01"_s})) << wgStanowisk;
        d.Podglad->close();
    }
}

TEST_F(MeasurementPlan, RealLengthNamesArePrintedWholeInBothLayouts) {
    // Must run before the dialog is opened and the node chosen: it rewrites the names in the
    // database and reopens the main window, and the tree then shows the long texts that pelnyWezel
    // builds.
    pelneDlugosci();
    auto& d = pokaz<TfrmPlanPom>();
    choose(pelnyWezel(u"AA"_s, u"Firma Testowa"_s), &d);
    kliknij(d.cbPrzypPom);
    // With overdue dates on and the end at 9999-12-31, the far date of S01 and the later one of
    // S04 are in the period too, so the long texts meet more rows.
    wpisz(d.dtDo, QDate(9999, 12, 31));
    for (const char* golden : {"plan_pom_pelne", "plan_pom_stan_pelne"}) {
        // Compared through std::string, since == on two char pointers would compare addresses. The
        // layout stays switched, so its golden file has to come second.
        if (golden == std::string("plan_pom_stan_pelne")) kliknij(d.rbStanowisk);
        QTest::mouseClick(d.bPodglad, Qt::LeftButton);
        ASSERT_TRUE(d.Podglad) << golden;
        expectGolden(d.Forma()->Raport.pages(), QString::fromLatin1(golden));
        d.Podglad->close();
    }
}

// Only S01 may be listed. S02 has a final assessment of -1, S03 goes from 20 to 20, and S04 lies
// after the reference date. In session 910 the unmeasured row is left out, while the measured one
// with -1 is printed beside the changed noise row. Session 914 shows that an older session of the
// same workstation is listed too.
TEST_F(Plans, TheChangeOfAssessmentList) {
    wiersze(910, S1, u"2025-06-01"_s,
            {{kHalas, u"2025-06-01"_s, {}, 0, 1, 20, 30, u"Nowe maszyny"_s},
             {kDrgOgolne, u"2025-06-01"_s, {}, 0, 1, 10, -1},
             {kDrgMiejsc, u"2025-06-01"_s, {}, 0, 0, 10, 20, u"Niemierzony"_s}});
    wiersze(914, S1, u"2025-04-01"_s, {{kHalas, u"2025-04-01"_s, {}, 0, 1, 10, 20}});
    wiersze(911, S2, u"2025-07-01"_s, {{kHalas, u"2025-07-01"_s, {}, 0, 1, 20, -1, u"Brak"_s}});
    wiersze(912, S3, u"2025-08-01"_s, {{kHalas, u"2025-08-01"_s, {}, 0, 1, 20, 20, u"Zgodne"_s}});
    wiersze(913, S4, u"2026-04-01"_s, {{kHalas, u"2026-04-01"_s, {}, 0, 1, 10, 30, u"Po dacie"_s}});
    PrompterGuard prompts;
    auto& d = pokaz<TfrmZmianaOceny>();
    EXPECT_EQ(d.dtOd->date(), QDate(2025, 3, 10));
    choose(u"[AA] Firma Testowa"_s, &d);
    // A session in the period but after the reference date is not listed.
    wpisz(d.dtDo, QDate(2026, 12, 31));
    QTest::mouseClick(d.bPodglad, Qt::LeftButton);
    ASSERT_TRUE(d.Podglad);
    EXPECT_EQ(d.Podglad->NazwaPliku, u"ZestZmianOcen"_s);
    const auto& s = d.Forma()->Raport.pages();
    EXPECT_EQ(teksty(s, u"lStanowisko"_s), (QStringList{u"S01 Tokarz"_s}));
    // Sorted by session date, although 910 was stored before 914.
    EXPECT_EQ(teksty(s, u"lNazwaDataSes"_s), (QStringList{u"S / 2025-04-01"_s, u"S / 2025-06-01"_s}));
    EXPECT_EQ(teksty(s, u"lCzynnik"_s), (QStringList{u"Hałas"_s, u"Drgania ogólne"_s, u"Hałas"_s}));
    EXPECT_EQ(teksty(s, u"lOcenaP"_s), (QStringList{u"małe"_s, u"małe"_s, u"średnie"_s}));
    // Read together with the two lists above, entry by entry: noise 10 to 20, vibration 10 to -1,
    // noise 20 to 30. The -1 still prints an empty entry, which keeps the lists aligned.
    EXPECT_EQ(teksty(s, u"lOcenaZ"_s), (QStringList{u"średnie"_s, {}, u"duże"_s}));
    // Unlike the final assessment, a missing justification leaves no entry, so two of the three
    // rows add nothing here.
    EXPECT_EQ(teksty(s, u"lUzasadnienie"_s), (QStringList{u"Nowe maszyny"_s}));
    expectGolden(s, u"zmiana_oceny"_s);
    EXPECT_TRUE(prompts->calls.isEmpty()) << prompts->texts().join(u"|"_s).toStdString();
}

} // namespace

namespace {

// Both sessions fall into the default period, which is left as it is. The assessments 40 and 30
// add names that the shorter list above does not cover together.
TEST_F(Plans, TheChangeOfAssessmentListPrintsRealLengthTextsWhole) {
    wiersze(910, S1, u"2025-06-01"_s,
            {{kHalas, u"2025-06-01"_s, {}, 0, 1, 20, 40, u"Nowe maszyny"_s},
             {kDrgOgolne, u"2025-06-01"_s, {}, 0, 1, 40, 30, u"Hermetyzacja"_s}});
    wiersze(914, S2, u"2025-04-01"_s, {{kHalas, u"2025-04-01"_s, {}, 0, 1, 10, 20, u"Zmiana technologii"_s}});
    // The rows must exist by now, because lengthening rewrites stored texts and does not affect
    // later inserts.
    pelneDlugosci();
    // The justification is not among the columns pelneDlugosci lengthens, so it is stretched
    // separately to 250 characters.
    wydluz(u"PCzynSes"_s, u"ID"_s, u"UmotZmOceny"_s, 250);
    auto& d = pokaz<TfrmZmianaOceny>();
    choose(pelnyWezel(u"AA"_s, u"Firma Testowa"_s), &d);
    QTest::mouseClick(d.bPodglad, Qt::LeftButton);
    ASSERT_TRUE(d.Podglad);
    expectGolden(d.Forma()->Raport.pages(), u"zmiana_oceny_pelne"_s);
}

} // namespace
