// The yearly accident figures of a workstation: "Świa&dczenia" of the main window opens them
// under the workstation lock; typing, totals, the year range, the import from the accident
// registry by the date setting, storing while the window stays open, and the read-only user.

#include "core/bit_btn_with_color.h"
#include "core/modal_result.h"
#include "core/my_ini_file.h"
#include "report_fixture.h"
#include "reports/reports_menu.h"
#include "reports/z10_yearly.h"
#include "reports/z10_yearly_window.h"
#include "support/scripted_prompter.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace kelm;
using namespace kelm::reports;
using kelm::test::PrompterGuard;

namespace {

// Drives the yearly figures window from the main window's button and checks what is shown against
// the rows of OZ10. SetUp prepares the commands, the database and a fixed date; otworz() then
// selects a workstation, hooks the modal window and clicks the button, which returns after the
// window has closed. The test's lambda therefore runs inside that click and has to close the
// window itself. Expected warnings and questions are queued in the prompter before the step that
// raises them. Checks on the database after otworz() see what the window left behind.
class Z10Yearly : public kelm::test::ReportFixture {
protected:
    void SetUp() override {
        // The commands first: the main window enables its buttons by them as it opens.
        registerReports();
        ReportFixture::SetUp();
        glowne = registry::frmStanowiska();
        // A fixed date keeps the tests independent of the clock: they expect the window to open on
        // 2026 and to refuse 2027.
        core::programState().DataStanu = QDate(2026, 3, 10);
    }
    void TearDown() override {
        // Both commands are emptied before the base is torn down, so that neither is left for the
        // next test.
        registry::UstawPolecenieSwiadczen({});
        registry::UstawPolecenieWydrukow({});
        ReportFixture::TearDown();
    }
    // Needed after a login with other rights: the buttons are enabled as the main window opens, so
    // the window from SetUp would still show the earlier rights. The pointer is replaced, and
    // later calls of otworz() use the new window.
    void otworzGlowne() {
        glowne = kelm::test::openMainWindowFromRegistry();
        kelm::test::makeActive(glowne);
    }
    // Selects the workstation in the main tree and clicks "Świa&dczenia"; fn drives the window.
    void otworz(const QString& wezel, const std::function<void(TfrmZ10Info&)>& fn) {
        const QModelIndex i = kelm::test::nodeByText(glowne->tvStruktPrzeds, wezel);
        // A failed ASSERT leaves this helper, not the calling test: the test goes on to its next
        // statement without fn having run.
        ASSERT_TRUE(i.isValid()) << wezel.toStdString();
        glowne->tvStruktPrzeds->setCurrentIndex(i);
        ASSERT_TRUE(glowne->bSwiadczenia->isEnabled());
        bool pokazane = false;
        // The hook has to be in place before the click, because click() does not return while the
        // modal window is open. The locals captured by reference stay alive for the same reason.
        kelm::test::whenModalShown([&](QWidget* w) {
            auto* okno = qobject_cast<TfrmZ10Info*>(w);
            if (!okno) {
                ADD_FAILURE() << "another window: " << w->objectName().toStdString();
                w->close();
                return;
            }
            pokazane = true;
            fn(*okno);
            // A window that fn left open would keep click() waiting and hang the test, so it is
            // reported and then ended by force.
            if (okno->isVisible()) {
                ADD_FAILURE() << "the window stayed open";
                okno->done(core::mrIgnore);
            }
        });
        glowne->bSwiadczenia->click();
        // Without this check a window that never came up would pass unnoticed, since the
        // expectations inside fn would simply not run.
        EXPECT_TRUE(pokazane);
    }
    // Types the text into the edit and leaves it with Tab.
    static void wpisz(QLineEdit* e, const QString& tekst) {
        ASSERT_TRUE(e);
        e->setFocus();
        // The old text is selected so that the typed one replaces it; otherwise "3" typed into "0"
        // would be added to the zero.
        e->selectAll();
        QTest::keyClicks(e, tekst);
        // Leaving the field matters as much as typing: the tests look at totals, warnings and the
        // reloaded year after this Tab.
        QTest::keyClick(e, Qt::Key_Tab);
    }
    // kol is the column: W for accidents at work, C for occupational diseases, O for their total.
    // sufiks names the row, so 'W' with LiczPrzyp is the field stored as WLiczPrzyp.
    static QString tekst(TfrmZ10Info& o, char16_t kol, const char16_t* sufiks) {
        return o.Pole(QChar(kol), QString::fromUtf16(sufiks))->text();
    }
    static QVariant wartosc(const QString& sql, const db::Params& p = {}) {
        return core::DajBazeDanych().scalar(sql, p);
    }
    // An accident of the workstation with its injured persons (days, amount, contract).
    struct Poszkodowany {
        // Days of absence; the import is expected to add them up over the counted persons.
        int dni;
        double kwota;
        int umowa = 1;
    };
    void wypadek(int id, int stan, const QString& data, const QString& zgloszono, int typ, int rodzaj,
                 const QList<Poszkodowany>& osoby) {
        auto& b = core::DajBazeDanych();
        b.exec(u"INSERT INTO SkwWypadki (Id, Data, DataZg, TypWyp, RodzajWyp) VALUES (:I, :D, :Z, :T, :R)"_s,
               {{u"I"_s, 1000 + id}, {u"D"_s, data}, {u"Z"_s, zgloszono}, {u"T"_s, typ}, {u"R"_s, rodzaj}});
        // Numbers the persons within the accident: accident 1 is stored as 1001 with persons 1010
        // and 1011, accident 2 as 1002 with persons from 1020. More than ten persons would run
        // into the numbers of the next accident.
        int n = 0;
        for (const Poszkodowany& p : osoby)
            b.exec(u"INSERT INTO SkwPoszkodowani (IdPoszk, IdWypadku, IdStanow, RodzUmowy, DniNiezdR, KwotaZus) "
                   u"VALUES (:I, :W, :S, :U, :D, :K)"_s,
                   {{u"I"_s, 1000 + id * 10 + n++}, {u"W"_s, 1000 + id}, {u"S"_s, stan}, {u"U"_s, p.umowa},
                    {u"D"_s, p.dni}, {u"K"_s, p.kwota}});
    }

    registry::TfrmStanowiska* glowne = nullptr;
};

TEST_F(Z10Yearly, EmptyYearShowsZerosAndOkStoresTheFirstRecordUnderTheLock) {
    PrompterGuard prompts;
    ASSERT_EQ(wartosc(u"SELECT COUNT(*) FROM OZ10"_s).toInt(), 0);
    // Starts at -1 so that a lambda that never ran can be told from a lock that was not found (0).
    int blokady = -1;
    otworz(u"[S01] Tokarz"_s, [&](TfrmZ10Info& o) {
        // Counted from inside the window, as the lock is open (CzasZak empty) just while the
        // window is up; the same query after closing must give 0.
        blokady = wartosc(u"SELECT COUNT(*) FROM OStanow WHERE ID = :Id AND CompName = 'TU' AND CzasZak IS NULL"_s,
                          {{u"Id"_s, S1}})
                      .toInt();
        EXPECT_EQ(o.windowTitle(), u"Dane do sprawozdania Z10"_s);
        EXPECT_EQ(o.eRok->text(), u"2026"_s);
        // Goes through the whole table of rows in the three columns: rows of amounts start as
        // "0.00", rows of counts as "0".
        for (const WierszZ10& w : wierszeZ10())
            for (char16_t k : {u'W', u'C', u'O'})
                EXPECT_EQ(tekst(o, k, w.Sufiks), w.Kwota ? u"0.00"_s : u"0"_s)
                    << QString::fromUtf16(w.Sufiks).toStdString();
        EXPECT_TRUE(o.Pole(u'O', u"LiczPrzyp"_s)->isReadOnly());
        // Both edits of a row give the total, in either order; amounts keep two decimals.
        wpisz(o.Pole(u'C', u"LiczPrzyp"_s), u"2"_s);
        wpisz(o.Pole(u'W', u"LiczPrzyp"_s), u"3"_s);
        EXPECT_EQ(tekst(o, u'O', u"LiczPrzyp"), u"5"_s);
        wpisz(o.Pole(u'W', u"KoszZasOgl"_s), u"1234.56"_s);
        wpisz(o.Pole(u'C', u"KoszZasOgl"_s), u"0.5"_s);
        EXPECT_EQ(tekst(o, u'O', u"KoszZasOgl"), u"1235.06"_s);
        wpisz(o.Pole(u'C', u"KoszPozSwiad"_s), u"7.1"_s);
        QTest::mouseClick(o.bOK, Qt::LeftButton);
    });
    EXPECT_EQ(blokady, 1);
    // The lock is released afterwards.
    EXPECT_EQ(wartosc(u"SELECT COUNT(*) FROM OStanow WHERE ID = :Id AND CompName = 'TU' AND CzasZak IS NULL"_s,
                      {{u"Id"_s, S1}})
                  .toInt(),
              0);
    EXPECT_EQ(wartosc(u"SELECT Id FROM OZ10 WHERE IdStan = :S AND Rok = 2026"_s, {{u"S"_s, S1}}).toInt(), 1);
    // One number checks both columns: 3 accidents and 2 diseases give 3 + 10 * 2 = 23, while
    // swapped columns would give 32.
    EXPECT_EQ(wartosc(u"SELECT WLiczPrzyp + 10 * CLiczPrzyp FROM OZ10 WHERE Id = 1"_s).toInt(), 23);
    // Opened again: the figures as stored, 1234.56 exactly.
    otworz(u"[S01] Tokarz"_s, [&](TfrmZ10Info& o) {
        EXPECT_EQ(o.IdRekordu(), 1);
        EXPECT_EQ(tekst(o, u'W', u"KoszZasOgl"), u"1234.56"_s);
        EXPECT_EQ(tekst(o, u'C', u"KoszZasOgl"), u"0.50"_s);
        EXPECT_EQ(tekst(o, u'O', u"KoszZasOgl"), u"1235.06"_s);
        EXPECT_EQ(tekst(o, u'C', u"KoszPozSwiad"), u"7.10"_s);
        EXPECT_EQ(tekst(o, u'O', u"LiczPrzyp"), u"5"_s);
        wpisz(o.Pole(u'W', u"LiczPrzyp"_s), u"4"_s);
        QTest::mouseClick(o.bOK, Qt::LeftButton);
    });
    // Updated in place; a second workstation's record takes the next Id.
    EXPECT_EQ(wartosc(u"SELECT COUNT(*) FROM OZ10"_s).toInt(), 1);
    EXPECT_EQ(wartosc(u"SELECT WLiczPrzyp FROM OZ10 WHERE Id = 1"_s).toInt(), 4);
    otworz(u"[S02] Frezer"_s, [&](TfrmZ10Info& o) {
        // Id 0 marks a workstation and year with no stored record yet. "Ok" on untouched zeros
        // still stores one, which the query below finds under Id 2.
        EXPECT_EQ(o.IdRekordu(), 0);
        QTest::mouseClick(o.bOK, Qt::LeftButton);
    });
    EXPECT_EQ(wartosc(u"SELECT Id FROM OZ10 WHERE IdStan = :S"_s, {{u"S"_s, S2}}).toInt(), 2);
}

TEST_F(Z10Yearly, YearOutsideTheRangeIsRefusedAndAYearChangeDropsWhatWasTyped) {
    PrompterGuard prompts;
    DaneZ10 d;
    d.IdStan = S1;
    d.Rok = 2020;
    // Index 0 is the row LiczPrzyp, so the 9 must show up there when 2020 is loaded.
    d.W[0] = 9;
    {
        // The block ends the transaction before the window opens, so the window reads a committed
        // row.
        db::Transaction tr(core::DajBazeDanych());
        ZapiszDaneZ10(tr, d);
        tr.commit();
    }
    otworz(u"[S01] Tokarz"_s, [&](TfrmZ10Info& o) {
        struct Przypadek {
            QString rok;
            bool ostrzezenie;
            QString pokazany;
        };
        // The order counts, as each case starts from the year the previous one left. 1985 and 2027
        // lie just outside the range and fall back to 2026; 1986 is the lowest year taken; 2020 is
        // the one with a stored record.
        for (const Przypadek& p : {Przypadek{u"1985"_s, true, u"2026"_s}, Przypadek{u"2027"_s, true, u"2026"_s},
                                   Przypadek{u"1986"_s, false, u"1986"_s}, Przypadek{u"2020"_s, false, u"2020"_s}}) {
            SCOPED_TRACE(p.rok.toStdString());
            // Typed before each change of year, so that the 0 expected below proves a reload, even
            // where the year was refused.
            wpisz(o.Pole(u'W', u"LiczAbsOgl"_s), u"17"_s);
            if (p.ostrzezenie) prompts->expectWarning(u"Podaj właściwą datę!"_s);
            wpisz(o.eRok, p.rok);
            EXPECT_TRUE(prompts->queue.empty());
            EXPECT_EQ(o.eRok->text(), p.pokazany);
            // Whatever was typed is gone: the year shown is loaded.
            EXPECT_EQ(tekst(o, u'W', u"LiczAbsOgl"), u"0"_s);
            EXPECT_EQ(tekst(o, u'W', u"LiczPrzyp"), p.pokazany == u"2020"_s ? u"9"_s : u"0"_s);
        }
        QTest::mouseClick(o.bAnuluj, Qt::LeftButton);
    });
    // Still the one record prepared above: moving through the years and cancelling stored nothing.
    EXPECT_EQ(wartosc(u"SELECT COUNT(*) FROM OZ10"_s).toInt(), 1);
}

TEST_F(Z10Yearly, ImportTakesTheAccidentsOfTheYearByTheDateSetting) {
    PrompterGuard prompts;
    // Accident 1: in 2025 by its date, reported in 2026; two injured, one without an amount.
    wypadek(1, S1, u"2025-12-30"_s, u"2026-01-04"_s, 0, 0, {{10, 500.25}, {4, 0}});
    // Accident 2: 2026 both ways; of the kind that counts with contract 2 (its person with
    // contract 1 and a type outside the list does not count).
    wypadek(2, S1, u"2026-02-01"_s, u"2026-02-02"_s, 9, 1, {{3, 100}, {1, 0, 1}});
    // Neither counts: a type outside the list with contract 1, another workstation.
    wypadek(3, S1, u"2026-02-05"_s, u"2026-02-05"_s, 2, 0, {{50, 999}});
    wypadek(4, S2, u"2026-02-05"_s, u"2026-02-05"_s, 0, 0, {{60, 888}});
    // Gives contract 2 to the person with 3 days; the one with 1 day keeps contract 1. Were both
    // counted, accident 2 would bring 4 days instead of 3.
    core::DajBazeDanych().exec(u"UPDATE SkwPoszkodowani SET RodzUmowy = 2 WHERE IdWypadku = 1002 AND DniNiezdR = 3"_s);

    struct Przypadek {
        const char16_t* ustawienie;
        QString rok;
        QString wypadki, odszkodowania, dni, kwota;
    };
    // Setting "0" goes by the accident's date, "1" by the date it was reported. For 2026, "0"
    // finds accident 2 alone: 3 days and 100.00. "1" finds both: 10 + 4 + 3 = 17 days and 500.25 +
    // 100 = 600.25. Accident 1 has two injured but adds one compensation, as the second has no
    // amount.
    const Przypadek przypadki[] = {
        {u"0", u"2026"_s, u"1"_s, u"1"_s, u"3"_s, u"100.00"_s},
        {u"1", u"2026"_s, u"2"_s, u"2"_s, u"17"_s, u"600.25"_s},
        {u"0", u"2025"_s, u"1"_s, u"1"_s, u"14"_s, u"500.25"_s},
        {u"1", u"2024"_s, u"0"_s, u"0"_s, u"0"_s, u"0.00"_s},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.rok.toStdString() + " " + QString::fromUtf16(p.ustawienie).toStdString());
        core::IniFile().ZapiszUstawienie(u"GLOBAL"_s, u"DataOdniesienia"_s, QString::fromUtf16(p.ustawienie));
        otworz(u"[S01] Tokarz"_s, [&](TfrmZ10Info& o) {
            // The year comes first: changing it reloads the figures and would drop the two typed
            // below.
            if (p.rok != o.eRok->text()) wpisz(o.eRok, p.rok);
            wpisz(o.Pole(u'C', u"LiczAbsOgl"_s), u"5"_s);
            wpisz(o.Pole(u'W', u"KoszZasOgl"_s), u"3.00"_s);
            QTest::mouseClick(o.bbPobierz, Qt::LeftButton);
            EXPECT_EQ(tekst(o, u'W', u"LiczPrzyp"), p.wypadki);
            EXPECT_EQ(tekst(o, u'W', u"LiczOdszWyp"), p.odszkodowania);
            EXPECT_EQ(tekst(o, u'W', u"LiczAbsOgl"), p.dni);
            EXPECT_EQ(tekst(o, u'W', u"LiczAbsZak"), p.dni);
            EXPECT_EQ(tekst(o, u'W', u"KoszOdszWyp"), p.kwota);
            // The totals follow; the disease column and the other rows stay.
            EXPECT_EQ(tekst(o, u'O', u"LiczAbsOgl"), QString::number(p.dni.toInt() + 5));
            EXPECT_EQ(tekst(o, u'O', u"KoszOdszWyp"), p.kwota);
            EXPECT_EQ(tekst(o, u'W', u"KoszZasOgl"), u"3.00"_s);
            // Cancelling leaves no record behind, so the next case starts from zeros again.
            QTest::mouseClick(o.bAnuluj, Qt::LeftButton);
        });
    }
    // Nothing was written.
    EXPECT_EQ(wartosc(u"SELECT COUNT(*) FROM OZ10"_s).toInt(), 0);
}

TEST_F(Z10Yearly, ReadOnlyUserSeesTheFiguresAndStoresNothing) {
    PrompterGuard prompts;
    DaneZ10 d;
    d.IdStan = S1;
    d.Rok = 2026;
    // Index 3 is the row KoszZasOgl, read back below as "1234.56".
    d.W[3] = 1234.56;
    {
        db::Transaction tr(core::DajBazeDanych());
        ZapiszDaneZ10(tr, d);
        tr.commit();
    }
    // Levels 1 and 3 both open the window without full access.
    for (int prawo : {1, 3}) {
        SCOPED_TRACE(prawo);
        kelm::test::loginWithEveryRight(prawo);
        otworzGlowne();
        otworz(u"[S01] Tokarz"_s, [&](TfrmZ10Info& o) {
            EXPECT_FALSE(o.PelnyDostep());
            EXPECT_EQ(tekst(o, u'W', u"KoszZasOgl"), u"1234.56"_s);
            EXPECT_TRUE(o.eRok->isReadOnly());
            EXPECT_TRUE(o.Pole(u'W', u"LiczPrzyp"_s)->isReadOnly());
            EXPECT_TRUE(o.Pole(u'C', u"KoszPozSwiad"_s)->isReadOnly());
            EXPECT_FALSE(o.bbPobierz->isEnabled());
            // setText() gets past the read-only state, which stops just the user's typing. "Ok"
            // thus meets a changed figure and must still not store it.
            o.Pole(u'W', u"LiczPrzyp"_s)->setText(u"8"_s);
            QTest::mouseClick(o.bOK, Qt::LeftButton);
        });
        EXPECT_EQ(wartosc(u"SELECT WLiczPrzyp FROM OZ10"_s).toInt(), 0);
    }
    // Without the right the button is off.
    kelm::test::loginWithEveryRight(0);
    glowne = kelm::test::openMainWindowFromRegistry();
    EXPECT_FALSE(glowne->bSwiadczenia->isEnabled());
}

TEST_F(Z10Yearly, FailedSaveKeepsTheWindowAndTheTypedFigures) {
    PrompterGuard prompts;
    DaneZ10 d;
    d.IdStan = S1;
    d.Rok = 2026;
    {
        // The record has to exist beforehand, so that the second connection has a row to hold.
        db::Transaction tr(core::DajBazeDanych());
        ZapiszDaneZ10(tr, d);
        tr.commit();
    }
    // Another computer holds the row.
    auto inna = core::openSecondConnection();
    db::Transaction obca(*inna);
    // The uncommitted update keeps the row locked until the rollback below, so the first "Ok"
    // cannot write it.
    db::Query(obca, u"UPDATE OZ10 SET CLiczPrzyp = 1"_s).exec();
    otworz(u"[S01] Tokarz"_s, [&](TfrmZ10Info& o) {
        wpisz(o.Pole(u'W', u"LiczPrzyp"_s), u"6"_s);
        prompts->expectMessage(u"Server bazy danych zajęty!"_s);
        QTest::mouseClick(o.bOK, Qt::LeftButton);
        // An empty queue shows that the expected message really appeared.
        EXPECT_TRUE(prompts->queue.empty());
        EXPECT_TRUE(o.isVisible());
        EXPECT_EQ(tekst(o, u'W', u"LiczPrzyp"), u"6"_s);
        // Once the other computer is done, "Ok" stores it.
        obca.rollback();
        QTest::mouseClick(o.bOK, Qt::LeftButton);
    });
    EXPECT_EQ(wartosc(u"SELECT WLiczPrzyp FROM OZ10"_s).toInt(), 6);
    // A figure that is no number is refused on leaving and on "Ok" (once), naming the field; the
    // total stays.
    otworz(u"[S01] Tokarz"_s, [&](TfrmZ10Info& o) {
        const QString blad = u"'1.5x' nie jest poprawną kwotą (pole \"Kwota (w PLN) wypłaconych zasiłków chorobowych "
                             u"w tym : finasowanych ze środków zakładu (wypadki przy pracy)\")."_s;
        prompts->expectWarning(blad);
        wpisz(o.Pole(u'W', u"KoszZasZak"_s), u"1.5x"_s);
        EXPECT_EQ(tekst(o, u'O', u"KoszZasZak"), u"0.00"_s);
        prompts->expectWarning(blad);
        QTest::mouseClick(o.bOK, Qt::LeftButton);
        EXPECT_TRUE(o.isVisible());
        // The close box asks; No keeps the window, Yes closes it without storing.
        prompts->expect(ui::PromptKind::YesNo, ui::Answer::No, {}, u"Nie zapamiętane zmiany"_s);
        // The call goes through QDialog, where reject() is public; being virtual, it still reaches
        // the window's own handling, as the close box does.
        static_cast<QDialog&>(o).reject();
        EXPECT_TRUE(o.isVisible());
        prompts->expect(ui::PromptKind::YesNo, ui::Answer::Yes, {}, u"Nie zapamiętane zmiany"_s);
        static_cast<QDialog&>(o).reject();
    });
    EXPECT_EQ(wartosc(u"SELECT WLiczPrzyp FROM OZ10"_s).toInt(), 6);
}

TEST_F(Z10Yearly, ANegativeAmountIsRefusedAndTheDecimalCommaTaken) {
    PrompterGuard prompts;
    otworz(u"[S01] Tokarz"_s, [&](TfrmZ10Info& o) {
        const QString ujemna = u"Wartość w polu \"Kwota (w PLN) wypłaconych zasiłków chorobowych (wypadki przy "
                               u"pracy)\" nie może być ujemna."_s;
        prompts->expectWarning(ujemna);
        wpisz(o.Pole(u'W', u"KoszZasOgl"_s), u"-100"_s);
        // Lets pending events run first, so that the focus is checked after it has settled.
        kelm::test::pumpEvents();
        EXPECT_EQ(QApplication::focusWidget(), o.Pole(u'W', u"KoszZasOgl"_s)) << "the refused figure keeps the focus";
        prompts->expectWarning(ujemna);
        QTest::mouseClick(o.bOK, Qt::LeftButton);
        EXPECT_TRUE(o.isVisible()) << "nothing stored";
        EXPECT_EQ(QApplication::focusWidget(), o.Pole(u'W', u"KoszZasOgl"_s));
        // The next keys mend the refused figure itself.
        QTest::keyClicks(QApplication::focusWidget(), u"100,5"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), o.Pole(u'C', u"KoszZasOgl"_s));
        prompts->expectWarning(u"Wartość w polu \"Liczba dni absencji ogółem (choroby zawodowe)\" nie może być "
                               u"ujemna."_s);
        wpisz(o.Pole(u'C', u"LiczAbsOgl"_s), u"-3"_s);
        kelm::test::pumpEvents();
        EXPECT_EQ(QApplication::focusWidget(), o.Pole(u'C', u"LiczAbsOgl"_s));
        wpisz(o.Pole(u'C', u"LiczAbsOgl"_s), u"3"_s);
        // The comma was taken as the decimal sign; the amount is shown with a dot and two
        // decimals.
        EXPECT_EQ(tekst(o, u'O', u"KoszZasOgl"), u"100.50"_s);
        QTest::mouseClick(o.bOK, Qt::LeftButton);
    });
    EXPECT_EQ(wartosc(u"SELECT COUNT(*) FROM OZ10"_s).toInt(), 1);
    EXPECT_DOUBLE_EQ(wartosc(u"SELECT WKoszZasOgl FROM OZ10"_s).toDouble(), 100.5);
    EXPECT_EQ(wartosc(u"SELECT CLiczAbsOgl FROM OZ10"_s).toInt(), 3);
    // A negative amount an earlier version stored is shown as it is, and "Ok" wants it mended.
    core::DajBazeDanych().exec(u"UPDATE OZ10 SET WKoszZasOgl = -100"_s);
    otworz(u"[S01] Tokarz"_s, [&](TfrmZ10Info& o) {
        EXPECT_EQ(tekst(o, u'W', u"KoszZasOgl"), u"-100.00"_s);
        EXPECT_EQ(tekst(o, u'O', u"KoszZasOgl"), u"-100.00"_s);
        prompts->expectWarning(u"Wartość w polu \"Kwota (w PLN) wypłaconych zasiłków chorobowych (wypadki przy "
                               u"pracy)\" nie może być ujemna."_s);
        QTest::mouseClick(o.bOK, Qt::LeftButton);
        EXPECT_TRUE(o.isVisible());
        // Closes the window without storing and without the question that reject() asks, so the
        // -100 stays in the table.
        o.done(core::mrIgnore);
    });
    EXPECT_DOUBLE_EQ(wartosc(u"SELECT WKoszZasOgl FROM OZ10"_s).toDouble(), -100);
}

TEST_F(Z10Yearly, WithoutAWorkstationTheButtonAsksForOne) {
    PrompterGuard prompts;
    // [U1] is a department, not a workstation, so the click must end in the warning. otworz() is
    // not used, as it expects a window.
    glowne->tvStruktPrzeds->setCurrentIndex(kelm::test::nodeByText(glowne->tvStruktPrzeds, u"[U1] Wydział A"_s));
    prompts->expectWarning(u" Wybierz stanowisko "_s);
    glowne->bSwiadczenia->click();
    EXPECT_TRUE(prompts->queue.empty());
}

} // namespace
