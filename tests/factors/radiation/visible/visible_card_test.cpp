// The visible radiation card editor offscreen on a database copy, driven by keys: rows typed in
// the grid (their quantity, the refused hazard and thermal time of variant 1, the conversion of a
// time-integrated value), the card row from the representatives and the exposure time handed to
// the session factor, a variant-2 card choosing by its own limits; the printout of a
// photochemical-only card compared with its dump, the thermal lines when there is a thermal
// representative, and the dispatcher's routes.

#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "core/program_state.h"
#include "factors/radiation/visible/cards/visible_card_editor.h"
#include "factors/radiation/visible/printouts/visible_printout.h"
#include "factors/radiation/visible/visible_workstation.h"
#include "factors/vibration_lighting/printout_pages.h"
#include "framework/family_registry.h"
#include "platform/db/dataset_model.h"
#include "support/card_session.h"
#include "support/grid_typing.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::radiation;
namespace wyd = kelm::test::wydruki;

namespace {

// Both ids are made up by the test. kWcPom serves as the ID of the PCzynSes row, of the card row
// in PPRMWIDZ and of its detail rows in PPRMWIDZP, which is how the three belong together.
constexpr int kWcSes = 900741;
constexpr int kWcPom = 900742;

class VisibleCard : public kelm::test::CardSession<kelm::test::VisibleWorkstation> {
protected:
    // The session date would by itself mean variant 1. The variant 2 tests keep this date and set
    // WERSJA in the card row, so the editor has to go by the stored variant.
    VisibleCard() : CardSession(kWcSes, u"Widzialne"_s, u"2009-05-10"_s, {&kelm::core::TPrawaDostepu::PPROMIEN}) {}
    void SetUp() override {
        CardSession::SetUp();
        // Pinned so that what is printed does not change with the day of the run; strony() fixes
        // the report's own print date for the same reason.
        kelm::core::programState().DataWydruku = QDate(2016, 4, 1);
    }
    // Inserts the session factor and an all-zero card row under the same id, so a test may call it
    // once, before the editor or the printout is opened. CZASEKSP starts at 8, which lets a test
    // see the exposure time being replaced.
    static void karta(int Status, int Wersja) {
        exec(u"INSERT INTO PCzynSes (ID, IDSESJAPOM, IDCZYNN, STATUS, CZASEKSP, NRKARTYPOM, DATAPOM) "
             u"VALUES (:Id, :S, 50008, :St, 8, 0, '2009-05-10')"_s,
             {{u"Id"_s, kWcPom}, {u"S"_s, kWcSes}, {u"St"_s, Status}});
        exec(u"INSERT INTO PPRMWIDZ (ID, IDSESJAPOM, IDCZYNN, WERSJA, WYMIARZRF, T, WARTZM, WARTZMDOP, WYMIARZRT, "
             u"TI, WARTZMLS, WARTDOPLS) VALUES (:Id, :S, 50008, :W, 0, 0, 0, 0, 0, 0, 0, 0)"_s,
             {{u"Id"_s, kWcPom}, {u"S"_s, kWcSes}, {u"W"_s, Wersja}});
    }
    // Nr becomes POMIARID, the number the editor shows for a representative row. Alfa goes into
    // WYMIARZR, and PARAM stays empty.
    static void wiersz(int Nr, const QString& Zagr, double T, double Alfa, double Wart) {
        exec(u"INSERT INTO PPRMWIDZP (ID, POMIARID, CZYNNOSC, ODLZR, WYSZR, ZAGR, T, WYMIARZR, PARAM, WARTSR) "
             u"VALUES (:Id, :N, 'Spawanie', 1, 1.5, :Z, :T, :A, '', :W)"_s,
             {{u"Id"_s, kWcPom}, {u"N"_s, Nr}, {u"Z"_s, Zagr}, {u"T"_s, T}, {u"A"_s, Alfa}, {u"W"_s, Wart}});
    }
    // The statement must contain the :Id placeholder, which is bound to kWcPom.
    static QVariant pole(const QString& sql) { return scalar(sql, {{u"Id"_s, kWcPom}}); }
    // Opens the editor; Test runs while it is shown. True when the card was saved.
    static bool otworz(const std::function<void(TEdPromWidzForm&)>& Test) {
        // Without this flag a window that never appeared would skip every expectation inside Test
        // and the test could still pass.
        bool otwarty = false;
        // Registered before WykonajForm, because the call does not come back while the window is
        // open. Test therefore has to end by pressing one of the window's buttons.
        kelm::test::whenModalShown(u"EdPromWidzForm"_s, [&](QWidget* w) {
            otwarty = true;
            Test(*static_cast<TEdPromWidzForm*>(w));
        });
        TEdPromWidzForm e;
        const bool zapisany = e.WykonajForm(true, false, kWcPom, kWcSes, 50008, TEdPromWidzForm::KontekstPomocy);
        EXPECT_TRUE(otwarty);
        return zapisany;
    }
    // Looks the column up by field name, so the tests do not depend on the order of the grid's
    // columns.
    static int kolumna(TEdPromWidzForm& e, const QString& Pole) {
        return static_cast<kelm::db::DatasetModel*>(e.DBGridChrono->model())->columnOf(Pole);
    }
    // Types into a cell of the first row and leaves it with Tab.
    static void wpisz(TEdPromWidzForm& e, int Wiersz, const QString& Pole, const QString& Tekst) {
        // Wiersz counts from 0. F2 opens the cell editor and Ctrl+A selects the old content, so
        // the typed text replaces it instead of being appended.
        QTableView* v = e.DBGridChrono;
        kelm::test::gridClick(v, Wiersz, kolumna(e, Pole));
        kelm::test::gridKey(v, Qt::Key_F2);
        kelm::test::gridKey(v, Qt::Key_A, Qt::ControlModifier);
        kelm::test::gridType(v, Tekst);
        kelm::test::gridKey(v, Qt::Key_Tab);
    }
    // An empty grid gets its first row with Insert; otherwise Down on the last row appends one.
    // The events are pumped so that the caller can count the new row at once.
    static void nowyWiersz(QTableView* v) {
        v->setFocus();
        if (v->model()->rowCount() == 0) {
            QTest::keyClick(v, Qt::Key_Insert);
        } else {
            v->setCurrentIndex(v->model()->index(v->model()->rowCount() - 1, 1));
            QTest::keyClick(v, Qt::Key_Down);
        }
        kelm::test::pumpEvents();
    }
    // The print date has to be set before PrzygotujKarte builds the pages.
    static std::vector<kelm::report::Page> strony(TEdPromWidzR1Form& w) {
        w.QuickReport.setPrintDate(QDateTime(QDate(2016, 4, 1), QTime(12, 0)));
        return w.PrzygotujKarte(true, kWcPom);
    }
    static QString tekst(const std::vector<kelm::report::Page>& Strony, const QString& Kontrolka) {
        const auto t = wyd::Tekst(Strony, Kontrolka);
        return t ? t->text : u"<none>"_s;
    }
};

TEST_F(VisibleCard, Variant1RowsTypedRefusedConvertedAndSaved) {
    kelm::test::PrompterGuard prompts;
    karta(1, 1);
    const bool zapisany = otworz([&](TEdPromWidzForm& e) {
        EXPECT_EQ(e.Wariant, 1);
        EXPECT_EQ(e.lParametrTerm->text(), u"Skuteczna luminancja energetyczna Ls [Wcm^-2sr^-1] "_s);
        // The conversion image is visible in variant 1 and hidden in variant 2, in step with
        // DBGridChronoEditButtonClick.
        EXPECT_FALSE(e.ImgWart->isHidden());
        nowyWiersz(e.DBGridChrono);
        ASSERT_EQ(e.PTbl.recordCount(), 1);
        EXPECT_EQ(e.PTbl.fieldByName(u"ZAGR"_s).asString(), u"fotochemiczne"_s);
        wpisz(e, 0, u"T"_s, u"100"_s);
        wpisz(e, 0, u"WYMIARZR"_s, u"5"_s);
        // The quantity follows from the variant, the time and the size: 100 s and 5 give Ns here,
        // while the same row in variant 2 is Eb.
        EXPECT_EQ(e.PTbl.fieldByName(u"PARAM"_s).asString(), u"Ns [Jcm^-2]"_s);
        // A thermal row: 12 s refused in variant 1, 1 s taken; an unknown hazard refused.
        nowyWiersz(e.DBGridChrono);
        ASSERT_EQ(e.PTbl.recordCount(), 2);
        prompts->expectWarning(u"Nieprawidłowy rodzaj narażenia"_s);
        wpisz(e, 1, u"ZAGR"_s, u"oczne"_s);
        wpisz(e, 1, u"ZAGR"_s, u"termiczne"_s);
        prompts->expectWarning(u"Nieprawidłowy czas jednorazowej ekspozycji"_s);
        wpisz(e, 1, u"T"_s, u"12"_s);
        // The refused 12 is not kept and the field still holds 0. The entry panel differs: it
        // warns of the same value but takes it.
        EXPECT_EQ(e.PTbl.fieldByName(u"T"_s).asFloat(), 0.0);
        wpisz(e, 1, u"T"_s, u"1"_s);
        wpisz(e, 1, u"WYMIARZR"_s, u"2"_s);
        wpisz(e, 1, u"WARTSR"_s, u"5"_s);
        // The row may still be in editing after the last Tab; it is posted before the
        // representatives are checked.
        if (e.PTbl.isEditing()) e.PTbl.post();
        e.PTbl.withRow(1, [&] { EXPECT_EQ(e.PTbl.fieldByName(u"PARAM"_s).asString(), u"Ls [Wcm^-2sr^-1]"_s); });
        // 5 / (2 x 1^0.25) = 2.5, from the size 2 and the time 1 s typed above.
        EXPECT_DOUBLE_EQ(e.Tbl.fieldByName(u"WARTDOPLS"_s).asFloat(), 2.5);
        EXPECT_EQ(e.lNrT->text(), u"2"_s);
        EXPECT_TRUE(e.BladDanych) << "row 1 has no mean value yet";
        EXPECT_TRUE(e.MeasInfo->toPlainText().contains(u"Zagrożenie termiczne: "_s))
            << e.MeasInfo->toPlainText().toStdString();

        // The conversion works on the current row, so the grid goes back to the photochemical one
        // first.
        kelm::test::gridClick(e.DBGridChrono, 0, kolumna(e, u"WARTSR"_s));
        ASSERT_EQ(e.PTbl.fieldByName(u"POMIARID"_s).asInteger(), 1);
        // 0.002 W/cm2 over the row's 100 s: 0.2 J/cm2.
        kelm::test::whenModalShown(u"frmWidzPrzel"_s, [](QWidget* w) {
            // The dialog is answered from inside DBGridChronoEditButtonClick below, which waits
            // for it. Its time field arrives filled with the row's T.
            auto* d = static_cast<TfrmWidzPrzel*>(w);
            EXPECT_EQ(d->lEtykieta->text(), u"Skuteczne natężenie napromienienia"_s);
            EXPECT_EQ(d->lJednostka->text(), u"[Wcm^-2]"_s);
            EXPECT_EQ(d->eCzas->text(), u"100"_s);
            d->eWartosc->setText(u"0.002"_s);
            d->bOK->click();
        });
        ASSERT_TRUE(e.DBGridChronoEditButtonClick());
        EXPECT_NEAR(e.PTbl.fieldByName(u"WARTSR"_s).asFloat(), 0.2, 1e-7);
        EXPECT_NEAR(e.Tbl.fieldByName(u"WARTZM"_s).asFloat(), 0.2, 1e-7);
        // The limit has passed through a float; a plain double 0.01 would differ by more than
        // EXPECT_DOUBLE_EQ tolerates.
        EXPECT_DOUBLE_EQ(e.Tbl.fieldByName(u"WARTZMDOP"_s).asFloat(), double(0.01f));
        EXPECT_EQ(e.lNrF->text(), u"1"_s);
        EXPECT_EQ(e.lparametr->text(), u"Skuteczne napromienienie Ns [Jcm^-2]"_s);

        // The button is chosen by the flag, so that a failure here still closes the window and
        // lets WykonajForm return.
        EXPECT_FALSE(e.BladDanych);
        (e.BladDanych ? e.IgnoreBtn : e.OKBtn)->click();
    });
    EXPECT_TRUE(zapisany);
    EXPECT_EQ(pole(u"SELECT COUNT(*) FROM PPRMWIDZP WHERE ID = :Id"_s).toInt(), 2);
    EXPECT_DOUBLE_EQ(pole(u"SELECT WARTZMLS FROM PPRMWIDZ WHERE ID = :Id"_s).toDouble(), 5);
    // The card started with status 1; the save raises it to 3.
    EXPECT_EQ(pole(u"SELECT STATUS FROM PCzynSes WHERE ID = :Id"_s).toInt(), 3);
    EXPECT_DOUBLE_EQ(pole(u"SELECT CZASEKSP FROM PCzynSes WHERE ID = :Id"_s).toDouble(), 100)
        << "the photochemical representative's time";
}

// The two rows are picked so that the variants disagree. By variant 1 row 1 wins with 1 / 0.01 =
// 100 times its limit against 0.5 / 0.01 = 50. By variant 2 row 2 wins with 0.5 / 1 = 0.5 against
// 1 / 100 = 0.01.
TEST_F(VisibleCard, Variant2ChoosesByItsOwnLimits) {
    kelm::test::PrompterGuard prompts;
    karta(3, 2);
    wiersz(1, u"fotochemiczne"_s, 20000, 20, 1);  // variant-1 limits: 100, variant 2: 0.01
    wiersz(2, u"fotochemiczne"_s, 100, 5, 0.5);   // variant-1 limits: 50, variant 2: 0.5
    const bool zapisany = otworz([&](TEdPromWidzForm& e) {
        EXPECT_EQ(e.lNrF->text(), u"2"_s) << "shown when opened";
        EXPECT_TRUE(e.ImgWart->isHidden());
        EXPECT_EQ(e.lParametrTerm->text(), u"Skuteczna luminancja energetyczna Lr [Wm^-2sr^-1] "_s);
        EXPECT_FALSE(e.DBGridChronoEditButtonClick()) << "no conversion in variant 2";
        e.MeasInfoDblClick();
        EXPECT_DOUBLE_EQ(e.Tbl.fieldByName(u"WARTZM"_s).asFloat(), 0.5);
        // Eb has the limit 100 / t, so 100 s gives 1.
        EXPECT_DOUBLE_EQ(e.Tbl.fieldByName(u"WARTZMDOP"_s).asFloat(), 1);
        EXPECT_EQ(e.lparametr->text(), u"Skuteczne natężenie napromienienia Eb [Wm^-2]"_s);
        e.OKBtn->click();
    });
    EXPECT_TRUE(zapisany);
    // The time of row 2, the representative, and not the 20000 s of row 1.
    EXPECT_DOUBLE_EQ(pole(u"SELECT T FROM PPRMWIDZ WHERE ID = :Id"_s).toDouble(), 100);
}

TEST_F(VisibleCard, APhotochemicalOnlyPrintoutHasTwoResultLines) {
    karta(3, 2);
    // The representative is written straight into the card row, as the printout is tested without
    // the editor. TI stays 0, which keeps the thermal lines out.
    exec(u"UPDATE PPRMWIDZ SET WYMIARZRF = 5, T = 100, WARTZM = 0.5, WARTZMDOP = 1 WHERE ID = :Id"_s,
         {{u"Id"_s, kWcPom}});
    wiersz(1, u"fotochemiczne"_s, 100, 5, 0.5);
    TEdPromWidzR1Form w;
    const auto s = strony(w);
    const auto g = kelm::report::compareWithGolden(
        kelm::report::dumpPages(s),
        kelm::test::sourceDir() + u"/tests/factors/radiation/golden/visible_print_photochemical.txt"_s);
    EXPECT_TRUE(g.ok) << g.message.toStdString();
    EXPECT_EQ(tekst(s, u"lParamF"_s), u"Skuteczne natężenie napromienienia Eb"_s);
    EXPECT_EQ(tekst(s, u"lJedn"_s), u"[Wm^-2]"_s);
    EXPECT_EQ(tekst(s, u"lTermSkut"_s), u"<none>"_s);
    EXPECT_EQ(tekst(s, u"lParJedn"_s), u"Skuteczne natężenie napromienienia Eb [Wm^-2]"_s);

    // A thermal representative of alpha 0 with a time: the thermal lines with limit and multiple 0.
    exec(u"UPDATE PPRMWIDZ SET TI = 2, WYMIARZRT = 0, WARTZMLS = 7, WARTDOPLS = 0 WHERE ID = :Id"_s,
         {{u"Id"_s, kWcPom}});
    // A second form reads the changed row afresh, with nothing left over from the first printout.
    TEdPromWidzR1Form t;
    const auto st = strony(t);
    EXPECT_EQ(tekst(st, u"lTermSkut"_s), u"Skuteczna luminancja energetyczna Lr"_s);
    EXPECT_EQ(tekst(st, u"lTermSkutJedn"_s), u"[Wm^-2sr^-1]"_s);
    // 7 over a limit of 0 has no quotient; the multiple is printed as 0.
    EXPECT_EQ(tekst(st, u"KrotnT"_s), u"0"_s);
}

TEST_F(VisibleCard, TheDispatcherRoutesEveryVariant) {
    auto& r = kelm::framework::FamilyRegistry::current();
    for (int v : {0, 1, 2}) {
        // Asserted and not just expected, because the next line dereferences the result.
        ASSERT_TRUE(r.cardEditor(50008, v)) << v;
        EXPECT_EQ(r.cardEditor(50008, v)->editorClass, u"TEdPromWidzForm"_s);
        ASSERT_TRUE(r.cardPrintout(50008, v)) << v;
        EXPECT_EQ(r.cardPrintout(50008, v)->printoutClass, u"TEdPromWidzR1Form"_s);
    }
}

} // namespace
