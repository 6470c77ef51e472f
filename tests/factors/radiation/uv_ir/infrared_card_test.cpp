// The infrared card editors and printouts offscreen on a database copy: points typed by keys in the
// grids of version 3 (place and hazard following each other, the refused skin time, the card row
// after the calculation, saving), a card opened with detail data (computed, nothing written) and
// with status 1 (the version-1 values cleared), versions 2 and 1; the printouts of the three
// versions compared with checked-in page dumps, their red marks, the routes and a PDF export.

#include "core/bit_btn_with_color.h"
#include "core/program_state.h"
#include "factors/radiation/infrared/cards/infrared_card_editors.h"
#include "factors/radiation/infrared/printouts/infrared_printouts.h"
#include "factors/radiation/uv_ir/uv_ir_card_session.h"
#include "factors/vibration_lighting/printout_pages.h"
#include "platform/db/dataset_model.h"
#include "support/grid_typing.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::radiation;
namespace wyd = kelm::test::wydruki;

namespace {

// Puts the infrared editors and printouts to work on rows the tests insert themselves, then checks
// fields, labels and saved columns. A test creates the session's factor with czynnikSesji, then
// the card, then its points, because the forms work from those rows. An editor test gives otworz a
// lambda that types, checks and ends by clicking OK or Ignore; the result is true after OK and
// false after Ignore, and wartosc then reads what was stored. A printout test passes the form to
// strony and examines the pages.
class InfraredCards : public kelm::test::UvIrCards {
protected:
    // Kolumny and Wartosci are pasted straight after the fixed lists, so each must begin with a
    // comma and both must follow the same column order. The fixed 5, 6, 7 and 8 fill the version-1
    // measured values and times; being nonzero, they let a test tell a cleared card from one kept
    // as stored.
    static void karta(int Wersja, const QString& Kolumny = {}, const QString& Wartosci = {}) {
        wykonaj(u"INSERT INTO PPRMPODC (ID, IDSESJAPOM, IDCZYNN, WERSJA, WARTZMNAPROKO, WARTZMNAPRSKORA, "
                u"CZASEKSPOKO, CZASEKSPSKORA"_s +
                Kolumny + u") VALUES (:Id, 900761, 50004, "_s + QString::number(Wersja) + u", 5, 6, 7, 8"_s +
                Wartosci + u")"_s);
    }
    // Serves versions 2 and 3, whose points live in PPRPODCP_01; version 1 has its own table and
    // its tests insert there directly. For Alfa and Bodziec, -1 is the stored form of "nie
    // dotyczy", and Bodziec 0 is "słaby". Nothing is checked on the way in, so a test can store a
    // point the editor would refuse.
    static void punkt(int Nr, const QString& Miejsce, const QString& Zagr, double T, double Wart, double Alfa,
                      int Bodziec) {
        exec(u"INSERT INTO PPRPODCP_01 (ID, POMIARID, CZYNNOSC, TYPNARAZENIA, ZAGROZENIETERM, WYSPOM, ODLPOM, T, "
             u"WARTOSCZM, ALFA, BODZIEC) VALUES (:Id, :N, 'Obsługa pieca', :M, :Z, 1, 2, :T, :W, :A, :B)"_s,
             {{u"Id"_s, kPom}, {u"N"_s, Nr}, {u"M"_s, Miejsce}, {u"Z"_s, Zagr}, {u"T"_s, T}, {u"W"_s, Wart},
              {u"A"_s, Alfa}, {u"B"_s, Bodziec}});
    }
};

TEST_F(InfraredCards, Version3PointTypedByKeysComputedAndSaved) {
    kelm::test::PrompterGuard prompts;
    // The refused 10.5 s further down raises a message in the middle of the typing.
    prompts->allowAnyMessage = true;
    czynnikSesji(50004, 1);
    karta(3);
    const bool zapisany = otworz<TEdRadIForm_02>(u"EdRadIForm_02"_s, 50004, [&](TEdRadIForm_02& e) {
        EXPECT_EQ(e.windowTitle(), u"Promieniowanie podczerwone"_s);
        QTableView* g1 = e.DBGrid1;
        QTableView* g2 = e.DBGrid2;
        g1->setFocus();
        kelm::test::gridKey(g1, Qt::Key_Insert);
        // A failed ASSERT inside the lambda leaves the lambda alone: the button click is skipped,
        // and the checks after otworz still run.
        ASSERT_EQ(g1->model()->rowCount(), 1);
        // A fresh row starts as eyes with a hazard that needs no angle, which is why ALFA reads
        // "nie dotyczy" before anything is typed.
        EXPECT_EQ(tekst(g1, u"TYPNARAZENIA"_s), u"oczy"_s);
        EXPECT_EQ(tekst(g2, u"ALFA"_s), u"nie dotyczy"_s);
        EXPECT_EQ(model(g1)->column(u"ZAGROZENIETERM"_s).pickList,
                  (QStringList{u"rogówki i soczewki"_s, u"siatkówki"_s}));
        // The eyes' retina makes the angle and the stimulus editable.
        wpisz(g1, u"ZAGROZENIETERM"_s, u"siatkówki"_s);
        // Choosing the retina has to replace the stored -1 by 0, otherwise the now editable angle
        // would still carry the "not applicable" value.
        EXPECT_EQ(e.PTbl.fieldByName(u"ALFA"_s).asFloat(), 0);
        EXPECT_EQ(tekst(g2, u"BODZIEC"_s), u"słaby"_s);
        EXPECT_TRUE(model(g2)->isColumnEditable(model(g2)->columnOf(u"ALFA"_s)));
        // The hands: the skin, the angle and stimulus not applicable.
        wpisz(g1, u"TYPNARAZENIA"_s, u"ręce"_s);
        // Changing the place overrides the hazard chosen before: "siatkówki" is not in the hands'
        // list, so the row falls back to "skóry", and the angle and stimulus go back to not
        // applicable with it.
        EXPECT_EQ(tekst(g1, u"ZAGROZENIETERM"_s), u"skóry"_s);
        EXPECT_EQ(tekst(g2, u"ALFA"_s), u"nie dotyczy"_s);
        EXPECT_EQ(tekst(g2, u"BODZIEC"_s), u"nie dotyczy"_s);
        EXPECT_FALSE(model(g2)->isColumnEditable(model(g2)->columnOf(u"ALFA"_s)));
        EXPECT_EQ(model(g1)->column(u"ZAGROZENIETERM"_s).pickList, QStringList{u"skóry"_s});
        // A skin point takes at most 10 s.
        wpisz(g1, u"T"_s, u"10.5"_s);
        EXPECT_TRUE(prompts->texts().join(u' ').contains(u"nie może być wieksza od 10 s"_s))
            << prompts->texts().join(u" | "_s).toStdString();
        // The message alone would not prove the refusal; the field must not hold the typed time
        // either. The next line then types exactly 10, the highest time accepted.
        EXPECT_NE(e.PTbl.fieldByName(u"T"_s).asFloat(), 10.5);
        wpisz(g1, u"T"_s, u"10"_s);
        wpisz(g2, u"WARTOSCZM"_s, u"100"_s);
        EXPECT_EQ(tekst(g2, u"PARPOR"_s), u"Hskóra [J/m^2]"_s);
        // The limit for 10 s is 20000 times the fourth root of 10, about 35565.588, which lies
        // within the 0.01 tolerance of the number written here.
        EXPECT_NEAR(e.PTbl.fieldByName(u"WARTOSCNDN"_s).asFloat(), 35565.58, 0.01);
        // The hands decide.
        EXPECT_EQ(e.lPkt->text(), u"1"_s);
        EXPECT_EQ(e.lParam->text(), u"Hskóra [J/m^2]"_s);
        // The exposure is the measured value times the time: 100 * 10 s = 1000.
        EXPECT_EQ(e.lWartosc->text(), u"1000"_s);
        EXPECT_TRUE(e.MeasInfo->toPlainText().contains(u"Wartość parametru do oceny ryzyka - Hskóra 1000.00 [J/m^2]"_s));
        EXPECT_TRUE(e.DescrData->toPlainText().startsWith(u"Wykonano obliczenia na danych szczegółowych."_s));
        QTest::mouseClick(e.OKBtn, Qt::LeftButton);
    });
    EXPECT_TRUE(zapisany);
    // The card keeps the deciding point's place as a number, 2 for the hands, while the point's
    // own row keeps the text.
    EXPECT_EQ(wartosc(u"SELECT TYPNARAZENIA FROM PPRMPODC WHERE ID = :Id"_s).toInt(), 2);
    EXPECT_EQ(wartosc(u"SELECT KP_POMIERID FROM PPRMPODC WHERE ID = :Id"_s).toInt(), 1);
    EXPECT_EQ(wartosc(u"SELECT KP_PARAMPOR FROM PPRMPODC WHERE ID = :Id"_s).toString(), u"Hskóra [J/m^2]"_s);
    // The hands' results go to the columns ending in _R, apart from those of the face.
    EXPECT_DOUBLE_EQ(wartosc(u"SELECT WARTPORSKORY_R FROM PPRMPODC WHERE ID = :Id"_s).toDouble(), 1000);
    EXPECT_NEAR(wartosc(u"SELECT WARTDOPSKORY_R FROM PPRMPODC WHERE ID = :Id"_s).toDouble(), 35565.58, 0.01);
    EXPECT_DOUBLE_EQ(wartosc(u"SELECT CZASEKSP_SR FROM PPRMPODC WHERE ID = :Id"_s).toDouble(), 10);
    EXPECT_EQ(wartosc(u"SELECT BODZIEC FROM PPRMPODC WHERE ID = :Id"_s).toInt(), -1);
    EXPECT_EQ(wartosc(u"SELECT ZAGROZENIETERM FROM PPRPODCP_01 WHERE ID = :Id"_s).toString(), u"skóry"_s);
    EXPECT_EQ(wartosc(u"SELECT ALFA FROM PPRPODCP_01 WHERE ID = :Id"_s).toDouble(), -1);
    // Saving moves the factor from status 1 to 3, the status with which the other tests get a card
    // that is already computed.
    EXPECT_EQ(wartosc(u"SELECT STATUS FROM PCzynSes WHERE ID = :Id"_s).toInt(), 3);
}

TEST_F(InfraredCards, OpeningAComputedCardShowsItAndWritesNothing) {
    kelm::test::PrompterGuard prompts;
    czynnikSesji(50004, 3);
    // The stored 77 and 9 differ from anything these points give, so a write during opening would
    // show up in the checks below.
    karta(3, u", WARTPORSIATKOWKI, KP_POMIERID"_s, u", 77, 9"_s);
    // Two retina points with the same multiple: the lower number decides.
    punkt(2, u"oczy"_s, u"siatkówki"_s, 1, 100000, 50, 1);
    punkt(3, u"oczy"_s, u"siatkówki"_s, 1, 100000, 50, 1);
    // Eyes with the skin hazard do not belong together. The row is reported as "Błąd 3" and takes
    // no part in the choice, so point 2 decides although this one has the lowest number. It is
    // also inserted last, so that insertion order and point number differ.
    punkt(1, u"oczy"_s, u"skóry"_s, 1, 5, -1, -1);
    const bool zapisany = otworz<TEdRadIForm_02>(u"EdRadIForm_02"_s, 50004, [&](TEdRadIForm_02& e) {
        // The label shows the freshly computed point 2 while KP_POMIERID in the card remains 9, as
        // the last check of the test confirms.
        EXPECT_EQ(e.lPkt->text(), u"2"_s);
        EXPECT_EQ(e.lParam->text(), u"Lr [W*m^-2*sr^-1]"_s);
        EXPECT_EQ(e.DescrData->toPlainText(),
                  u"Od momentu otwarcia formularza karty pomiarowej nie wykonano żadnej operacji na danych "
                  u"szczegółowych."_s);
        EXPECT_TRUE(e.MeasInfo->toPlainText().contains(u"|  1|Błąd 3|"_s)) << e.MeasInfo->toPlainText().toStdString();
        EXPECT_EQ(e.Tbl.fieldByName(u"WARTPORSIATKOWKI"_s).asFloat(), 77);
        EXPECT_EQ(e.Tbl.fieldByName(u"WARTZMNAPROKO"_s).asFloat(), 5) << "computed cards keep them";
        QTest::mouseClick(e.IgnoreBtn, Qt::LeftButton);
    });
    EXPECT_FALSE(zapisany);
    EXPECT_EQ(wartosc(u"SELECT KP_POMIERID FROM PPRMPODC WHERE ID = :Id"_s).toInt(), 9);
}

TEST_F(InfraredCards, Version3WithStatus1ClearsTheVersion1Values) {
    kelm::test::PrompterGuard prompts;
    czynnikSesji(50004, 1);
    karta(3);
    punkt(1, u"twarz"_s, u"skóry"_s, 1, 5, -1, -1);
    otworz<TEdRadIForm_02>(u"EdRadIForm_02"_s, 50004, [&](TEdRadIForm_02& e) {
        // The four columns hold 5, 6, 7 and 8 from karta, so reading 0 here can come from nothing
        // but the clearing done at opening.
        for (const QString& n : {u"WARTZMNAPROKO"_s, u"WARTZMNAPRSKORA"_s, u"CZASEKSPOKO"_s, u"CZASEKSPSKORA"_s})
            EXPECT_EQ(e.Tbl.fieldByName(n).asFloat(), 0) << n.toStdString();
        // The card does have a point, so the empty text shows that status 1 skips the calculation,
        // not that there was nothing to calculate.
        EXPECT_TRUE(e.MeasInfo->toPlainText().isEmpty()) << "nothing computed at opening";
        QTest::mouseClick(e.IgnoreBtn, Qt::LeftButton);
    });
}

TEST_F(InfraredCards, Version2HasNoStimulusAndPrintsTheAngleAsANumber) {
    kelm::test::PrompterGuard prompts;
    czynnikSesji(50004, 3);
    karta(2);
    punkt(1, u"oczy"_s, u"siatkówki"_s, 1, 7, 2, -1);
    const bool zapisany = otworz<TEdRadIForm_01>(u"EdRadIForm_01"_s, 50004, [&](TEdRadIForm_01& e) {
        // columnOf gives -1 for a column the grid does not have.
        EXPECT_EQ(model(e.DBGrid2)->columnOf(u"BODZIEC"_s), -1);
        EXPECT_EQ(tekst(e.DBGrid2, u"PARPOR"_s), u"Ls [W*cm^-2*sr^-1]"_s);
        // At angle 2 the limit is 2.5 for this 1 s point; the 20 s point with the same angle in a
        // later test gets 0.6 / 2 = 0.3, so the limit depends on the time as well.
        EXPECT_NEAR(e.PTbl.fieldByName(u"WARTOSCNDN"_s).asFloat(), 2.5, 1e-6);
        wpisz(e.DBGrid2, u"WARTOSCZM"_s, u"5"_s);
        // Typing may leave the row in edit state. It is posted when still open, so that the
        // summary read next is made from the new 5 and not from the stored 7.
        if (e.PTbl.isEditing()) e.PTbl.post();
        EXPECT_TRUE(e.MeasInfo->toPlainText().contains(u"|     5.00|    2.00|"_s)) << e.MeasInfo->toPlainText().toStdString();
        EXPECT_TRUE(e.MeasInfo->toPlainText().contains(u"Wartość parametru do oceny ryzyka - Ls     5.00 [W*cm^-2*sr^-1]"_s));
        QTest::mouseClick(e.OKBtn, Qt::LeftButton);
    });
    EXPECT_TRUE(zapisany);
    EXPECT_EQ(wartosc(u"SELECT KP_PARAMPOR FROM PPRMPODC WHERE ID = :Id"_s).toString(), u"Ls [W*cm^-2*sr^-1]"_s);
    EXPECT_DOUBLE_EQ(wartosc(u"SELECT ALFA FROM PPRMPODC WHERE ID = :Id"_s).toDouble(), 2);
}

TEST_F(InfraredCards, Version1PointOfBothTypedAndTheCardsTime) {
    kelm::test::PrompterGuard prompts;
    czynnikSesji(50004, 1);
    karta(1);
    // The weak first point, all values 1 for 1 s, is there to be outweighed by the one typed
    // below.
    exec(u"INSERT INTO PPRPODCP (ID, POMIARID, TYPNARAZENIA, PX, PY, PZ, E1, E2, E3, TS) "
         u"VALUES (:Id, 1, 'oczy', 0, 0, 0, 1, 1, 1, 1)"_s,
         {{u"Id"_s, kPom}});
    const bool zapisany = otworz<TEdRadIForm>(u"EdRadIForm"_s, 50004, [&](TEdRadIForm& e) {
        EXPECT_EQ(e.Tbl.fieldByName(u"WARTZMNAPROKO"_s).asFloat(), 0) << "status 1 clears the card's values";
        QTableView* g = e.DBGrid1;
        g->setFocus();
        g->setCurrentIndex(g->model()->index(0, 1));
        // Down on the last row appends a new one, a second way to add a point besides the Insert
        // key used for version 3. The current cell must be set first, or there is no last row to
        // step off.
        QTest::keyClick(g, Qt::Key_Down);
        kelm::test::pumpEvents();
        ASSERT_EQ(g->model()->rowCount(), 2);
        // "razem" makes one point count for both the eyes and the skin, so a single typed row
        // fills both of the card's values.
        wpisz(g, u"TYPNARAZENIA"_s, u"razem"_s);
        for (const QString& n : {u"E1"_s, u"E2"_s, u"E3"_s})
            wpisz(g, n, u"300"_s);
        wpisz(g, u"TS"_s, u"100"_s);
        if (e.PTbl.isEditing()) e.PTbl.post();
        EXPECT_EQ(e.PTbl.fieldByName(u"Esr"_s).asFloat(), 300);
        EXPECT_TRUE(e.MeasInfo->toPlainText().contains(u"Natężenie napromienienia dla skóry 300.00 [W/m^2]"_s));
        QTest::mouseClick(e.OKBtn, Qt::LeftButton);
    });
    EXPECT_TRUE(zapisany);
    // The eyes have two points, with means 1 and 300. The card takes 300, neither the sum 301 nor
    // the average 150.5, so the stronger point decides.
    EXPECT_DOUBLE_EQ(wartosc(u"SELECT WARTZMNAPROKO FROM PPRMPODC WHERE ID = :Id"_s).toDouble(), 300);
    EXPECT_DOUBLE_EQ(wartosc(u"SELECT WARTZMNAPRSKORA FROM PPRMPODC WHERE ID = :Id"_s).toDouble(), 300);
    EXPECT_DOUBLE_EQ(wartosc(u"SELECT CZASEKSPSKORA FROM PPRMPODC WHERE ID = :Id"_s).toDouble(), 100);
    // The session's factor receives the time too: 100 s, not the 101 s that the two points add up
    // to.
    EXPECT_DOUBLE_EQ(wartosc(u"SELECT CZASEKSP FROM PCzynSes WHERE ID = :Id"_s).toDouble(), 100);
}

TEST_F(InfraredCards, Version3PrintoutMultiplesAndMarks) {
    // The print date is shared program state, so it is fixed here to keep the pages from depending
    // on the day of the run or on the test that ran before.
    kelm::core::programState().DataWydruku = QDate(2016, 4, 1);
    czynnikSesji(50004, 3);
    // Retina limit 0: 0.000 without a mark; cornea exactly 1: no mark; face 1.001: marked.
    karta(3,
          u", WARTPORSIATKOWKI, WARTDOPSIATKOWKI, WARTPORROGOWKI, WARTDOPROGOWKI, WARTPORSKORY, WARTDOPSKORY, "
          u"WARTPORSKORY_R, WARTDOPSKORY_R"_s,
          u", 5, 0, 100, 100, 1001, 1000, 0, 0"_s);
    // A weak stimulus at 5 mrad: C 11.
    punkt(1, u"oczy"_s, u"siatkówki"_s, 1, 7, 5, 0);
    // The 12 s stored here exceed the 10 s the editor accepts for the skin; the printout takes the
    // row as it is and multiplies 100 by 12.
    punkt(2, u"twarz"_s, u"skóry"_s, 12, 100, -1, -1);
    TEdRadIR1Form02 w;
    const auto s = strony(w);
    // The multiples come from the card's stored columns, not from the points: 5 against a limit of
    // 0 gives 0.000 instead of a division by zero, 100 / 100 gives 1.000 and 1001 / 1000 gives
    // 1.001. A mark needs a multiple above 1, hence the single one.
    EXPECT_EQ(tekst(s, u"Krotnosc_siat"_s), u"0.000"_s);
    EXPECT_EQ(tekst(s, u"Krotnosc_rog"_s), u"1.000"_s);
    EXPECT_EQ(tekst(s, u"Krotnosc_st"_s), u"1.001"_s);
    EXPECT_EQ(znaczniki(s), 1);
    const QStringList t = wyd::Teksty(s);
    // 5e7 / 11 is 4545454.5..., printed rounded to a whole number of seven digits.
    EXPECT_TRUE(t.contains(u"4545455"_s)) << "5e7 / 11";
    EXPECT_TRUE(t.contains(u"słaby"_s));
    EXPECT_TRUE(t.contains(u"nie dotyczy"_s));
    EXPECT_TRUE(t.contains(u"1200"_s)) << "the skin's value times 12 s";
    EXPECT_TRUE(t.filter(u"*) Bodziec świetlny"_s).size() == 1);
    porownaj(s, u"infrared_print_v3.txt"_s);
}

// A point of each version printed with the values its editor shows: the value assessed and the
// limit of a long weak-stimulus retina point (version 3) and of a long retina point (version 2),
// the mean irradiance (version 1).
TEST_F(InfraredCards, EachVersionPrintsThePointValuesItsEditorShows) {
    kelm::core::programState().DataWydruku = QDate(2016, 4, 1);
    // One row per version. The expected limits belong to the 20 s point at angle 2 inserted below:
    // 6e6 / 11 is about 545454.5 for version 3, where angle 2 leads to the same 11 as angle 5 in
    // the previous test, and 0.6 / 2 is 0.3 for version 2.
    const struct {
        int wersja;
        QStringList pola; // the point's values compared, by the printout's column
        double ndn;       // the point's limit by the published rules (0: none printed)
    } wersje[] = {{3, {u"WartoscPor"_s, u"WartoscNDN"_s}, 6e6 / 11},
                  {2, {u"WartoscPor"_s, u"WartoscNDN"_s}, 0.6 / 2},
                  {1, {u"Esr"_s}, 0}};
    for (const auto& v : wersje) {
        SCOPED_TRACE(v.wersja);
        // Every pass uses the same Id, so the rows of the previous version must go first. They are
        // removed in the reverse of the order in which they are created: points, card, factor.
        wykonaj(u"DELETE FROM PPRPODCP_01 WHERE ID = :Id"_s);
        wykonaj(u"DELETE FROM PPRPODCP WHERE ID = :Id"_s);
        wykonaj(u"DELETE FROM PPRMPODC WHERE ID = :Id"_s);
        wykonaj(u"DELETE FROM PCzynSes WHERE ID = :Id"_s);
        czynnikSesji(50004, 3);
        karta(v.wersja);
        // The mean of 1, 2 and 4 is 2.333..., a value with no exact decimal form, so the
        // comparison below really depends on the rounding of the printout.
        if (v.wersja == 1)
            wykonaj(u"INSERT INTO PPRPODCP (ID, POMIARID, TYPNARAZENIA, PX, PY, PZ, E1, E2, E3, TS) "
                    u"VALUES (:Id, 1, 'oczy', 0, 0, 0, 1, 2, 4, 30)"_s);
        else
            punkt(1, u"oczy"_s, u"siatkówki"_s, 20, 7, 2, v.wersja == 3 ? 0 : -1);

        QMap<QString, double> edytor;
        // Taking the common base form lets one lambda serve all three editors. A field that is not
        // found is left out of the map, which the size check before the comparison then reports.
        const auto czytaj = [&](kelm::framework::TBaseForm& e) {
            for (const QString& n : v.pola)
                if (const auto* f = e.PTbl.findField(n)) edytor[n] = f->asFloat();
            QTest::mouseClick(e.IgnoreBtn, Qt::LeftButton);
        };
        kelm::test::PrompterGuard prompts;
        if (v.wersja == 3) otworz<TEdRadIForm_02>(u"EdRadIForm_02"_s, 50004, czytaj);
        else if (v.wersja == 2) otworz<TEdRadIForm_01>(u"EdRadIForm_01"_s, 50004, czytaj);
        else otworz<TEdRadIForm>(u"EdRadIForm"_s, 50004, czytaj);
        // value() returns 0 for a missing name without adding it, so the size check that follows
        // still sees the gap; operator[] would hide it.
        if (v.ndn != 0) {
            EXPECT_NEAR(edytor.value(u"WartoscNDN"_s), v.ndn, v.ndn * 1e-6) << "the editor's limit";
        }

        // Declared outside the branches because each printout form lives only within its own
        // block, while the pages are compared afterwards.
        std::vector<kelm::report::Page> s;
        if (v.wersja == 3) {
            TEdRadIR1Form02 w;
            s = strony(w);
        } else if (v.wersja == 2) {
            TEdRadIR1Form01 w;
            s = strony(w);
        } else {
            TEdRadIR1Form w;
            s = strony(w);
        }
        ASSERT_EQ(edytor.size(), v.pola.size());
        for (const QString& n : v.pola) {
            const auto t = wyd::Tekst(s, n);
            ASSERT_TRUE(t) << n.toStdString();
            bool ok = false;
            const double wydruk = t->text.toDouble(&ok);
            ASSERT_TRUE(ok) << n.toStdString() << ": " << t->text.toStdString();
            // As printed: seven significant digits, or two decimals.
            EXPECT_NEAR(wydruk, edytor[n], std::abs(edytor[n]) * 1e-6 + 5e-3)
                << n.toStdString() << " printed " << t->text.toStdString();
        }
    }
}

TEST_F(InfraredCards, Version1PrintoutMarksOnlyTheSkin) {
    kelm::core::programState().DataWydruku = QDate(2016, 4, 1);
    czynnikSesji(50004, 3);
    // With karta's measured 5 and 6, the limits 10 and 3 give 0.5 for the eyes and 2 for the skin.
    // The eyes stay unmarked because they are under their limit; the point below does not enter
    // these multiples.
    karta(1, u", WARTDOPNAPOKO, WARTDOPNAPSK"_s, u", 10, 3"_s);
    exec(u"INSERT INTO PPRPODCP (ID, POMIARID, CZYNNOSC, TYPNARAZENIA, PX, PY, PZ, E1, E2, E3, TS) "
         u"VALUES (:Id, 1, 'Spawanie', 'razem', 1, 2, 3, 1, 2, 6, 30)"_s,
         {{u"Id"_s, kPom}});
    TEdRadIR1Form w;
    const auto s = strony(w);
    EXPECT_EQ(tekst(s, u"KrotnOko"_s), u"0.500"_s);
    EXPECT_EQ(tekst(s, u"KrotnSkora"_s), u"2.000"_s);
    EXPECT_EQ(znaczniki(s), 1);
    EXPECT_TRUE(wyd::Teksty(s).contains(u"3"_s)) << "the mean of 1, 2 and 6";
    porownaj(s, u"infrared_print_v1.txt"_s);
}

TEST_F(InfraredCards, RoutesByVersionAndAPdfFromTheDispatcher) {
    // Versions 0 and 1 lead to the same editor, printout and point table, so a card without a
    // newer version number is handled as version 1.
    sprawdzTrasy(50004,
                 {{0, u"TEdRadIForm", u"TEdRadIR1Form", 33000000, u"PPRPODCP"},
                  {1, u"TEdRadIForm", u"TEdRadIR1Form", 33000000, u"PPRPODCP"},
                  {2, u"TEdRadIForm_01", u"TEdRadIR1Form01", 33030601, u"PPRPODCP_01"},
                  {3, u"TEdRadIForm_02", u"TEdRadIR1Form02", 33030601, u"PPRPODCP_01"}},
                 4);
    czynnikSesji(50004, 3);
    karta(3);
    punkt(1, u"oczy"_s, u"rogówki i soczewki"_s, 10, 50, -1, -1);
    // The text looked for belongs to the cornea and lens point just inserted, so finding it shows
    // that the PDF contains the point's row and not just the form's headings.
    drukujDoPdf(50004, 3, u"Eir [W/m^2]"_s);
}

} // namespace
