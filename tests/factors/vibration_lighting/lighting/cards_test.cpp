// The lighting card editors offscreen on a database copy: readings entered per plane (and, in
// version 2, per room type and field), the worst case computed after every change, saved and
// opened again; the glare, colour-rendering and flicker cards.

#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "core/main_data.h"
#include "core/program_state.h"
#include "factors/vibration_lighting/lighting/cards/other_card_editors.h"
#include "factors/vibration_lighting/lighting/cards/plane_card_editors.h"
#include "factors/vibration_lighting/lighting/cards/room_card_editors.h"
#include "factors/vibration_lighting/lighting/lighting_workstation.h"
#include "factors/vibration_lighting/lighting/room_type_dialogs.h"
#include "framework/card_dispatch.h"
#include "framework/family_registry.h"
#include "platform/db/dataset_model.h"
#include "platform/ui/help_service.h"
#include "support/card_session.h"
#include "support/grid_typing.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::lighting;
using kelm::framework::EdytujKarteCzynnika;

namespace {

// The session's id goes to the CardSession constructor, to IDSESJAPOM of the inserted rows and to
// EdytujKarteCzynnika; one constant keeps the three in step.
constexpr int kLcSes = 900051;
// One id is shared by the PCzynSes row, the card row and the rows of readings, so every query made
// through pole can select by it.
constexpr int kLcPom = 900052;

// Each test inserts its rows first, then registers a callback with whenModalShown, and only then
// calls EdytujKarteCzynnika. That call runs the editor modally and returns after the callback has
// closed it with OKBtn or IgnoreBtn, so a callback registered later would come too late. What the
// callback checks is the open editor's state; the queries after the call check what was really
// written.
class LightingPlaneCards : public kelm::test::CardSession<kelm::test::LightingWorkstation> {
protected:
    // The lighting right is passed along so that the session's user may edit these cards; tests
    // that need another level call zaloguj themselves. The date is the one karta and kartaV write
    // as DATAPOM.
    LightingPlaneCards()
        : CardSession(kLcSes, u"Oświetlenie"_s, u"2016-03-10"_s, {&kelm::core::TPrawaDostepu::POSWIETL}) {}
    void SetUp() override {
        CardSession::SetUp();
        // This is called on the class, not on an editor, so what it resets outlives a single
        // editor. Without it, a test that expects its first reading on plane 1 could start on the
        // plane another test used last.
        TEdLighPlaszczyznyV1::ResetZapamietanych();
    }
    // The session factor kLcPom with its stored status and its card row.
    static void karta(int idCzynn, int status, double wynik = 0) {
        // Both rows carry the same ID: the factor's row in PCzynSes and the card's own row in the
        // next statement. An editor opened on kLcPom needs the pair.
        exec(u"INSERT INTO PCzynSes (ID, IDSESJAPOM, IDCZYNN, STATUS, CZASEKSP, NRKARTYPOM, DATAPOM) "
             u"VALUES (:Id, :S, :C, :St, 480, 0, '2016-03-10')"_s,
             {{u"Id"_s, kLcPom}, {u"S"_s, kLcSes}, {u"C"_s, idCzynn}, {u"St"_s, status}});
        // Any factor other than 10300 gets a POswRown row with the factor fixed at 10500, so this
        // helper fits only these two factors. The plane is preset to 3 and the version to 1; the 3
        // is what the first test expects to see before any reading exists.
        exec(idCzynn == 10300 ? u"INSERT INTO POswNatz (ID, IDSesjaPom, IDCzynn, OswNatz, NrPlaszcz, Wersja) "
                                u"VALUES (:Id, :S, 10300, :W, 3, 1)"_s
                              : u"INSERT INTO POswRown (ID, IDSesjaPom, IDCzynn, OswRown, NrPlaszcz, Wersja) "
                                u"VALUES (:Id, :S, 10500, :W, 3, 1)"_s,
             {{u"Id"_s, kLcPom}, {u"S"_s, kLcSes}, {u"W"_s, wynik}});
    }
    // The session factor kLcPom with its stored status and a card row of the table in the version.
    static void kartaV(int idCzynn, int status, const QString& tabela, int wersja) {
        // The same PCzynSes row as in karta; only the card row below differs, because it may go
        // into any card table.
        exec(u"INSERT INTO PCzynSes (ID, IDSESJAPOM, IDCZYNN, STATUS, CZASEKSP, NRKARTYPOM, DATAPOM) "
             u"VALUES (:Id, :S, :C, :St, 480, 0, '2016-03-10')"_s,
             {{u"Id"_s, kLcPom}, {u"S"_s, kLcSes}, {u"C"_s, idCzynn}, {u"St"_s, status}});
        // A table name cannot be a bound parameter, so it is joined into the text, and the callers
        // pass only literals. The result columns are not set here; a test that needs stored
        // results adds them with an UPDATE.
        exec(u"INSERT INTO "_s + tabela + u" (ID, IDSesjaPom, IDCzynn, Wersja) VALUES (:Id, :S, :C, :W)"_s,
             {{u"Id"_s, kLcPom}, {u"S"_s, kLcSes}, {u"C"_s, idCzynn}, {u"W"_s, wersja}});
    }
    // Only :Id is bound, so a query given here must use that parameter and no other.
    static QVariant pole(const QString& sql) { return scalar(sql, {{u"Id"_s, kLcPom}}); }
};

// A reading entered as the grid enters it.
void lcOdczyt(TEdLighPlaszczyznyV1& e, double lx, int plaszczyzna, const QString& nazwa = {}) {
    // The tests read e.Tbl directly after this helper, with no call in between: posting the record
    // is what makes the card compute its result again.
    e.PTbl.append();
    e.PTbl.fieldByName(u"NRPLASZCZ"_s).setValue(plaszczyzna);
    // Without a name the field stays as append filled it. That is how the second reading on plane
    // 4 in the first test keeps the name given with the one before it.
    if (!nazwa.isEmpty()) e.PTbl.fieldByName(u"NAZWAPLASZCZ"_s).setValue(nazwa);
    e.PTbl.fieldByName(u"OSWNATZ"_s).setValue(lx);
    e.PTbl.post();
}

bool lcCzerwona(const QLabel* l) {
    // The editor marks the plane that decides the result by red text, so the label's own palette
    // is compared, not its text.
    return l->palette().color(QPalette::WindowText) == QColor(Qt::red);
}

TEST_F(LightingPlaneCards, IlluminanceCardTakesTheWorstPlane) {
    kelm::test::PrompterGuard prompts;
    karta(10300, 0, 321);
    // The expectations live in the callback. If the editor never opened, none of them would run
    // and none would fail, so the flag is asserted after the call.
    bool otwarty = false;
    kelm::test::whenModalShown(u"EdLighNForm"_s, [&](QWidget* w) {
        // The cast is unchecked: the window is picked by its object name alone, so the name given
        // to whenModalShown and the class here must belong together.
        auto& e = *static_cast<TEdLighNForm*>(w);
        otwarty = true;
        EXPECT_EQ(e.windowTitle(), u"Oświetlenie : natężenie"_s);
        // Without readings: the value and plane the entry page stored, no name.
        EXPECT_EQ(e.Tbl.fieldByName(u"OSWNATZ"_s).asFloat(), 321.0);
        EXPECT_EQ(e.Tbl.fieldByName(u"NRPLASZCZ"_s).asInteger(), 3);
        EXPECT_EQ(e.DescrData->toPlainText(), u"Próba wykonania obliczenia wartości średniej natężęnia. "
                                              u"Stwierdzono brak szczegółowych danych pomiarowych.  "_s);

        // The first reading starts on plane 1; later ones on the plane last read.
        e.PTbl.append();
        EXPECT_EQ(e.PTbl.fieldByName(u"NRPLASZCZ"_s).asInteger(), 1);
        EXPECT_EQ(e.PTbl.fieldByName(u"POMIARID"_s).asInteger(), 1);
        // 0 lx is accepted, a negative reading and a plane outside 1..10 are refused.
        EXPECT_NO_THROW(e.PTbl.fieldByName(u"OSWNATZ"_s).setValue(0));
        // EXPECT_THROW would check only the type; the try block also lets the message be compared.
        // ADD_FAILURE reports the case in which nothing is thrown.
        try {
            e.PTbl.fieldByName(u"OSWNATZ"_s).setValue(-1);
            ADD_FAILURE() << "-1 lx accepted";
        } catch (const kelm::db::DatasetError& err) {
            EXPECT_EQ(err.message(), u"Natężenie oświetlenia nie może być ujemne lub zerowe."_s);
        }
        // 0 and 11 are the nearest values outside the range 1 to 10, so a limit moved by one in
        // either direction is noticed.
        for (int nr : {0, 11})
            EXPECT_THROW(e.PTbl.fieldByName(u"NRPLASZCZ"_s).setValue(nr), kelm::db::DatasetError) << nr;
        // The record holds an accepted 0 lx by now. Cancelling it keeps it out of the means below
        // and out of the four rows counted after saving.
        e.PTbl.cancel();

        // Plane 2 gets the single reading 300. Plane 4 gets 500 and 100 here and 300 below: 900 /
        // 3 = 300. The equal means are intended, as they put the choice between tied planes to the
        // test.
        lcOdczyt(e, 300, 2, u"biurko"_s);
        lcOdczyt(e, 500, 4, u"stół"_s);
        lcOdczyt(e, 100, 4);
        e.PTbl.append();
        // Plane and name both come from the reading posted before, so the last reading of plane 4
        // needs only its value.
        EXPECT_EQ(e.PTbl.fieldByName(u"NRPLASZCZ"_s).asInteger(), 4);
        EXPECT_EQ(e.PTbl.fieldByName(u"NAZWAPLASZCZ"_s).asString(), u"stół"_s);
        e.PTbl.fieldByName(u"OSWNATZ"_s).setValue(300);
        e.PTbl.post();
        // Planes 2 and 4 share the lowest mean 300: the lower plane wins.
        EXPECT_DOUBLE_EQ(e.Tbl.fieldByName(u"OSWNATZ"_s).asFloat(), 300);
        // The labels are indexed from 0: plane 2 is label 1 and plane 4 is label 3. Equal texts
        // confirm the tie, while only the chosen plane is red. Plane 3 has no readings, so its
        // label must stay empty and not show 0, although the card row was stored with plane 3.
        EXPECT_EQ(e.Plaszczyzny[3]->text(), e.Plaszczyzny[1]->text());
        EXPECT_EQ(e.Tbl.fieldByName(u"NRPLASZCZ"_s).asInteger(), 2);
        EXPECT_EQ(e.Tbl.fieldByName(u"NAZWAPLASZCZ"_s).asString(), u"biurko"_s);
        EXPECT_TRUE(lcCzerwona(e.Plaszczyzny[1]));
        EXPECT_FALSE(lcCzerwona(e.Plaszczyzny[3]));
        EXPECT_EQ(e.Plaszczyzny[2]->text(), QString());
        EXPECT_EQ(e.DescrData->toPlainText(),
                  u"Wyznaczono wartość średnią natężenia. Dane szczegółowe prawidłowe.  "_s);
        e.OKBtn->click();
    });
    // True means that the card was accepted with OKBtn; after IgnoreBtn the same call gives false.
    EXPECT_TRUE(EdytujKarteCzynnika(nullptr, kLcPom, kLcSes, 10300, 1));
    ASSERT_TRUE(otwarty);
    // Joining the columns checks both at once. If either were NULL the whole expression would be
    // NULL and the comparison would fail.
    EXPECT_EQ(pole(u"SELECT NRPLASZCZ || '/' || NAZWAPLASZCZ FROM POswNatz WHERE ID = :Id"_s).toString(),
              u"2/biurko"_s);
    EXPECT_DOUBLE_EQ(pole(u"SELECT OSWNATZ FROM POswNatz WHERE ID = :Id"_s).toDouble(), 300);
    EXPECT_EQ(pole(u"SELECT COUNT(*) FROM POSWNP WHERE ID = :Id"_s).toInt(), 4);
    // The row was inserted with status 0; saving the computed card raises it to 3.
    EXPECT_EQ(pole(u"SELECT STATUS FROM PCzynSes WHERE ID = :Id"_s).toInt(), 3);

    // Opened again: two planes at 0 - the higher one wins.
    kelm::test::whenModalShown(u"EdLighNForm"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdLighNForm*>(w);
        // The result computed and saved before is shown again on opening, unlike the 321 above,
        // which had no readings behind it.
        EXPECT_DOUBLE_EQ(e.Tbl.fieldByName(u"OSWNATZ"_s).asFloat(), 300) << "computed data is kept";
        // Planes 5 and 7 both have the mean 0, which is below 300 and so displaces plane 2. Ties
        // are settled differently here: at 300 the lower plane won, at 0 the higher one does. A
        // change to the comparison has to keep both results.
        lcOdczyt(e, 0, 5);
        lcOdczyt(e, 0, 7);
        EXPECT_EQ(e.Tbl.fieldByName(u"NRPLASZCZ"_s).asInteger(), 7);
        EXPECT_EQ(e.Tbl.fieldByName(u"OSWNATZ"_s).asFloat(), 0.0);
        e.IgnoreBtn->click();
    });
    // The last argument is 0 here and still opens the same editor on this card as the 1 did above.
    EXPECT_FALSE(EdytujKarteCzynnika(nullptr, kLcPom, kLcSes, 10300, 0));
    // The two readings were posted in the editor, yet the table still has four: posting changes
    // only the editor's data, and the database is written on OK.
    EXPECT_EQ(pole(u"SELECT COUNT(*) FROM POSWNP WHERE ID = :Id"_s).toInt(), 4) << "cancelled";
}

TEST_F(LightingPlaneCards, UniformityCardTakesTheLowestUniformity) {
    kelm::test::PrompterGuard prompts;
    // The stored 0.9 is there to be replaced; had it survived, the check for 2 / 3 after saving
    // would fail.
    karta(10500, 3, 0.9);
    kelm::test::whenModalShown(u"EdLighRForm"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdLighRForm*>(w);
        EXPECT_EQ(e.windowTitle(), u"Oświetlenie : równomierność"_s);
        // Uniformity is the lowest reading of a plane divided by its mean. Two equal readings give
        // 1, the best value possible, so plane 1 must lose to plane 3.
        lcOdczyt(e, 300, 1);
        lcOdczyt(e, 300, 1);
        lcOdczyt(e, 100, 3, u"hala"_s);
        lcOdczyt(e, 200, 3);
        // Plane 1: 300 / 300 = 1; plane 3: 100 / 150.
        EXPECT_EQ(e.Tbl.fieldByName(u"NRPLASZCZ"_s).asInteger(), 3);
        // The field shows two decimals only; the unrounded value is what goes to the database, as
        // the check after saving proves with its tolerance of 1e-6.
        EXPECT_EQ(e.dbeWynik->text(), u"0.67"_s);
        EXPECT_TRUE(lcCzerwona(e.Plaszczyzny[2]));
        EXPECT_EQ(e.DescrData->toPlainText(),
                  u"Wyznaczono wartość średnią równomierności. Dane szczegółowe prawidłowe.  "_s);
        e.OKBtn->click();
    });
    EXPECT_TRUE(EdytujKarteCzynnika(nullptr, kLcPom, kLcSes, 10500, 1));
    EXPECT_NEAR(pole(u"SELECT OSWROWN FROM POswRown WHERE ID = :Id"_s).toDouble(), 2.0 / 3, 1e-6);
    EXPECT_EQ(pole(u"SELECT NAZWAPLASZCZ FROM POswRown WHERE ID = :Id"_s).toString(), u"hala"_s);
}

TEST_F(LightingPlaneCards, NegativeStoredReadingIsSetToZeroWithAWarning) {
    kelm::test::PrompterGuard prompts;
    karta(10300, 3, 50);
    // The readings go straight into the table because the editor refuses a negative value, so this
    // state cannot be typed in. Plane 1 is valid with 400, plane 2 holds -20.
    exec(u"INSERT INTO POSWNP (ID, POMIARID, OSWNATZ, NRPLASZCZ) VALUES (:Id, 1, 400, 1)"_s,
         {{u"Id"_s, kLcPom}});
    exec(u"INSERT INTO POSWNP (ID, POMIARID, OSWNATZ, NRPLASZCZ) VALUES (:Id, 2, -20, 2)"_s,
         {{u"Id"_s, kLcPom}});
    kelm::test::whenModalShown(u"EdLighNForm"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdLighNForm*>(w);
        // The correction is made while the editor opens, before this callback runs. The
        // description is built from sentences that each end in two spaces, and the comparison
        // includes them.
        EXPECT_EQ(e.DescrData->toPlainText(),
                  u"UWAGA: Przed wykonaniem obliczeń skorygowano ujemne wartości danych szczegółowych.  "
                  u"Wyznaczono wartość średnią natężenia. Dane szczegółowe prawidłowe.  "_s);
        // The -20 becomes 0 but takes no part in the choice. If it counted like the typed zeros of
        // the first test, plane 2 would win with 0 instead of plane 1 with 400.
        EXPECT_DOUBLE_EQ(e.Tbl.fieldByName(u"OSWNATZ"_s).asFloat(), 400)
            << "the corrected reading is left out";
        e.OKBtn->click();
    });
    EXPECT_TRUE(EdytujKarteCzynnika(nullptr, kLcPom, kLcSes, 10300, 1));
    // The corrected value reaches the table only through OK, so the row is read after the editor
    // has closed.
    EXPECT_EQ(pole(u"SELECT OSWNATZ FROM POSWNP WHERE ID = :Id AND POMIARID = 2"_s).toDouble(), 0.0);
}

TEST_F(LightingPlaneCards, ReadOnlyUserChangesNothing) {
    kelm::test::PrompterGuard prompts;
    zaloguj(kelm::core::pdOdczyt);
    karta(10300, 0, 50);
    // A negative reading is the hardest case for a read-only user: with full rights it is
    // corrected on opening and saved with OK. Here neither the correction nor a new result may
    // reach the tables.
    exec(u"INSERT INTO POSWNP (ID, POMIARID, OSWNATZ, NRPLASZCZ) VALUES (:Id, 1, -20, 2)"_s,
         {{u"Id"_s, kLcPom}});
    kelm::test::whenModalShown(u"EdLighNForm"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdLighNForm*>(w);
        EXPECT_TRUE(e.TylkoDoOdczytu());
        e.OKBtn->click();
    });
    // The return value is left unchecked on purpose of the three queries below: they state the
    // rule, that the result, the reading and the status are as inserted.
    EdytujKarteCzynnika(nullptr, kLcPom, kLcSes, 10300, 1);
    EXPECT_EQ(pole(u"SELECT OSWNATZ FROM POswNatz WHERE ID = :Id"_s).toDouble(), 50.0);
    EXPECT_EQ(pole(u"SELECT OSWNATZ FROM POSWNP WHERE ID = :Id"_s).toDouble(), -20.0);
    EXPECT_EQ(pole(u"SELECT STATUS FROM PCzynSes WHERE ID = :Id"_s).toInt(), 0);
}

// A text typed into a reading's plane number is refused naming the column as the grid titles it
// (not the database column); the cell keeps the focus, and a number typed then is taken.
TEST_F(LightingPlaneCards, ARefusedPlaneNumberNamesTheGridsColumn) {
    kelm::test::PrompterGuard prompts;
    karta(10300, 0, 321);
    kelm::test::whenModalShown(u"EdLighNForm"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdLighNForm*>(w);
        QTableView* g = e.DBGrid1;
        const auto* m = static_cast<const kelm::db::DatasetModel*>(g->model());
        g->setFocus();
        // Insert on the empty grid has to make the row by itself, as the user would do it; the
        // next line confirms it before a cell is clicked.
        kelm::test::gridKey(g, Qt::Key_Insert);
        ASSERT_EQ(e.PTbl.recordCount(), 1);
        kelm::test::gridClick(g, 0, m->columnOf(u"NRPLASZCZ"_s));
        kelm::test::gridKey(g, Qt::Key_F2);
        // Selecting the whole cell text first makes the typed characters replace the preset plane
        // number instead of being added to it.
        kelm::test::gridKey(g, Qt::Key_A, Qt::ControlModifier);
        // The expected warning is scripted before Return is pressed, because committing the cell
        // is what raises it. The text names the column by its grid title.
        prompts->expectWarning(u"'abc' nie jest poprawną liczbą całkowitą (pole 'Numer płaszczyzny')."_s);
        kelm::test::gridType(g, u"abc"_s);
        kelm::test::gridKey(g, Qt::Key_Return);
        EXPECT_EQ(g->currentIndex().column(), m->columnOf(u"NRPLASZCZ"_s)) << "the cell keeps the focus";
        // isAncestorOf is false for the grid itself, so this holds only if the focus is in a child
        // of the grid, such as the cell's open editor.
        EXPECT_TRUE(g->isAncestorOf(QApplication::focusWidget()));
        // The refused text is still in the cell; it is selected again so that 3 replaces it.
        kelm::test::gridKey(g, Qt::Key_A, Qt::ControlModifier);
        kelm::test::gridType(g, u"3"_s);
        kelm::test::gridKey(g, Qt::Key_Return);
        EXPECT_EQ(e.PTbl.fieldByName(u"NRPLASZCZ"_s).asInteger(), 3);
        e.IgnoreBtn->click();
    });
    EXPECT_FALSE(EdytujKarteCzynnika(nullptr, kLcPom, kLcSes, 10300, 0));
}

// The room-type dialog answered with the type of that ID (it opens modally over the editor).
void lcWybierzRodzaj(int ID) {
    // The timer fires as soon as an event loop runs again, which is the dialog's own loop once it
    // is open. The helper must therefore be called before the step that opens the dialog, and that
    // step has to follow at once. ID is captured by value because the helper has returned by then.
    QTimer::singleShot(0, [ID] {
        TfrmOswStan& d = TfrmOswStan::Forma();
        d.Drzewo()->setCurrentItem(ZnajdzWDrzewie(d.Drzewo(), d.Rodzaje(), ID));
        d.bOk->click();
    });
}

// A room row of a version-2 card typed in directly.
void lcPomieszczenie(kelm::framework::TBaseForm& e, int typ, const QString& nazwa, double wymagane) {
    // Setting the fields directly skips the room-type dialog, so the name and the requirement are
    // given by the caller and need not match the type. The row's number IDPOM is left to the
    // editor.
    e.PTbl.append();
    e.PTbl.fieldByName(u"IDDNDSOSW1"_s).setValue(typ);
    e.PTbl.fieldByName(u"NAZWA"_s).setValue(nazwa);
    e.PTbl.fieldByName(u"WARTDOPNAT"_s).setValue(wymagane);
    e.PTbl.post();
}

// A reading of the current room row.
void lcOdczytV2(kelm::framework::TBaseForm& e, double lx, int plaszczyzna, const QString& pole) {
    // The new reading belongs to the room row that is current in PTbl, so the room has to be added
    // or selected first. Plane and field are set each time because append presets them from the
    // previous reading.
    e.PPTbl.append();
    e.PPTbl.fieldByName(u"NRPLASZCZ"_s).setValue(plaszczyzna);
    e.PPTbl.fieldByName(u"MIEJSCEPOM"_s).setValue(pole);
    e.PPTbl.fieldByName(u"OSWNATZ"_s).setValue(lx);
    e.PPTbl.post();
}

TEST_F(LightingPlaneCards, IlluminanceVersion2TakesTheWorstRoomRowAndPlane) {
    kelm::test::PrompterGuard prompts;
    kartaV(10300, 0, u"POswNatz"_s, 2);
    bool otwarty = false;
    kelm::test::whenModalShown(u"EdLighNForm_01"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdLighNForm_01*>(w);
        otwarty = true;
        EXPECT_EQ(e.windowTitle(), u"Oświetlenie : natężenie"_s);
        EXPECT_EQ(kelm::ui::helpContext(&e), 33050701);
        EXPECT_EQ(e.DescrData->toPlainText(), u"Próba wykonania obliczenia wartości średniej natężenia. "
                                              u"Stwierdzono brak szczegółowych danych pomiarowych.  "_s);
        // The type chosen in the dialog makes the first room row.
        lcWybierzRodzaj(11);
        // The call comes back only after the dialog has closed, so the row can be checked on the
        // next line. The answer was queued just before it.
        e.DBGrid1DblClick();
        ASSERT_EQ(e.PTbl.recordCount(), 1);
        // Room rows are numbered from 1 within the card. The name and the 500 lx below were not
        // typed: they come from the chosen type 11.
        EXPECT_EQ(e.PTbl.fieldByName(u"IDPOM"_s).asInteger(), 1);
        EXPECT_EQ(e.PTbl.fieldByName(u"NAZWA"_s).asString(), u"Pisanie, czytanie, przetwarzanie danych"_s);
        EXPECT_DOUBLE_EQ(e.PTbl.fieldByName(u"WARTDOPNAT"_s).asFloat(), 500);

        // The first reading starts on plane 1 in the task area, later ones where the last one was.
        e.PPTbl.append();
        EXPECT_EQ(e.PPTbl.fieldByName(u"NRPLASZCZ"_s).asInteger(), 1);
        EXPECT_EQ(e.PPTbl.fieldByName(u"MIEJSCEPOM"_s).asString(), u"zadania"_s);
        EXPECT_EQ(e.PPTbl.fieldByName(u"POMIARID"_s).asInteger(), 1);
        // The field typed into its grid column must be one of the list.
        auto* m = qobject_cast<kelm::db::DatasetModel*>(e.DBGrid2->model());
        // The grid column of the field is made the current one first, since the check concerns a
        // value entered in that column.
        ASSERT_TRUE(m);
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->fieldAt(c)->name() == u"MIEJSCEPOM"_s) e.DBGrid2->setCurrentIndex(m->index(0, c));
        try {
            // This differs from the accepted word only in its capital letter, so the comparison
            // with the list is case-sensitive.
            e.PPTbl.fieldByName(u"MIEJSCEPOM"_s).setValue(u"Zadania"_s);
            ADD_FAILURE() << "a field outside the list accepted";
        } catch (const kelm::db::DatasetError& err) {
            EXPECT_EQ(err.message(), u"Nieprawidłowa wartość parametru !!!"_s);
        }
        EXPECT_NO_THROW(e.PPTbl.fieldByName(u"MIEJSCEPOM"_s).setValue(u"zadania"_s));
        EXPECT_THROW(e.PPTbl.fieldByName(u"OSWNATZ"_s).setValue(-1), kelm::db::DatasetError);
        // Task 450 / 500 = 0.9 below its requirement: the task stays the worst case though the
        // surroundings' 250 / 300 is lower.
        e.PPTbl.fieldByName(u"NRPLASZCZ"_s).setValue(2);
        e.PPTbl.fieldByName(u"OSWNATZ"_s).setValue(450);
        e.PPTbl.post();
        e.PPTbl.append();
        EXPECT_EQ(e.PPTbl.fieldByName(u"NRPLASZCZ"_s).asInteger(), 2);
        EXPECT_EQ(e.PPTbl.fieldByName(u"MIEJSCEPOM"_s).asString(), u"zadania"_s);
        // Only the field is changed; the plane stays the preset 2. Both values therefore belong to
        // one plane, and the card holds a task and a surroundings result side by side.
        e.PPTbl.fieldByName(u"MIEJSCEPOM"_s).setValue(u"otoczenia"_s);
        e.PPTbl.fieldByName(u"OSWNATZ"_s).setValue(250);
        e.PPTbl.post();
        e.DBGrid2->setCurrentIndex({});
        EXPECT_DOUBLE_EQ(e.Tbl.fieldByName(u"OSWNATZ"_s).asFloat(), 450);
        EXPECT_DOUBLE_EQ(e.Tbl.fieldByName(u"OSWNATZOT"_s).asFloat(), 250);
        // No step of the test enters 300; the editor has to supply the surroundings' requirement
        // itself.
        EXPECT_DOUBLE_EQ(e.Tbl.fieldByName(u"WARTDOPOSWNOT"_s).asFloat(), 300);
        EXPECT_EQ(e.Tbl.fieldByName(u"NRPLASZCZ"_s).asInteger(), 2);
        EXPECT_EQ(e.dbeNazwaPom->text(), u"Pisanie, czytanie, przetwarzanie danych"_s);
        // Index 1 is plane 2 in both label arrays, the plane of both readings.
        EXPECT_EQ(e.Zadanie[1]->text(), u"450"_s);
        EXPECT_EQ(e.Otoczenie[1]->text(), u"250"_s);
        EXPECT_TRUE(lcCzerwona(e.Zadanie[1]));

        // A room row without a task requirement: its ratio is 0 and it becomes the worst case
        // (no division by zero).
        lcPomieszczenie(e, 12, u"Hala"_s, 0);
        EXPECT_EQ(e.PTbl.fieldByName(u"IDPOM"_s).asInteger(), 2);
        // The reading goes to row 2, which lcPomieszczenie has just made current. Its 250 lx is
        // worst because of the missing requirement: the ratio counts as 0, below the 0.9 of the
        // first row.
        lcOdczytV2(e, 250, 3, u"zadania"_s);
        EXPECT_DOUBLE_EQ(e.Tbl.fieldByName(u"OSWNATZ"_s).asFloat(), 250);
        EXPECT_DOUBLE_EQ(e.Tbl.fieldByName(u"WARTDOPOSWN"_s).asFloat(), 0);
        EXPECT_EQ(e.Tbl.fieldByName(u"NAZWAPOMIESZ"_s).asString(), u"Hala"_s);
        // The card stores the type id 12 here and not the row number 2; the two must not be mixed
        // up.
        EXPECT_EQ(e.Tbl.fieldByName(u"IDPOMIESZ"_s).asInteger(), 12);
        // The worst row has a reading on plane 3 only. The 450 of the first room must be gone from
        // the label for plane 2, or figures of two rooms would stand together.
        EXPECT_EQ(e.Zadanie[1]->text(), QString()) << "the labels are the worst row's";
        EXPECT_EQ(e.DescrData->toPlainText(),
                  u"Wyznaczono wartość średnią natężenia. Dane szczegółowe prawidłowe.  "_s);
        e.OKBtn->click();
    });
    EXPECT_TRUE(EdytujKarteCzynnika(nullptr, kLcPom, kLcSes, 10300, 2));
    ASSERT_TRUE(otwarty);
    EXPECT_EQ(pole(u"SELECT COUNT(*) FROM POSWNP_01 WHERE ID = :Id"_s).toInt(), 2);
    // Three readings are saved: two of room 1 and one of room 2. The next query checks that IDPOM
    // ties the last one to its room.
    EXPECT_EQ(pole(u"SELECT COUNT(*) FROM POSWNPP_01 WHERE ID = :Id"_s).toInt(), 3);
    EXPECT_EQ(pole(u"SELECT COUNT(*) FROM POSWNPP_01 WHERE ID = :Id AND IDPOM = 2"_s).toInt(), 1);
    EXPECT_EQ(pole(u"SELECT NAZWAPOMIESZ FROM POswNatz WHERE ID = :Id"_s).toString(), u"Hala"_s);
    EXPECT_EQ(pole(u"SELECT STATUS FROM PCzynSes WHERE ID = :Id"_s).toInt(), 3);

    // Opened again: a room row deleted, then a new one is refused; the last row without readings
    // gives the sentence of a card without readings.
    kelm::test::whenModalShown(u"EdLighNForm_01"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdLighNForm_01*>(w);
        EXPECT_EQ(e.Tbl.fieldByName(u"NAZWAPOMIESZ"_s).asString(), u"Hala"_s) << "computed data is kept";
        // Moving to the last row selects "Hala", the worst case. Deleting it must bring back the
        // first room as the result at once, before anything is saved.
        e.PTbl.last();
        e.PTbl.deleteRecord();
        EXPECT_EQ(e.Tbl.fieldByName(u"NAZWAPOMIESZ"_s).asString(),
                  u"Pisanie, czytanie, przetwarzanie danych"_s);
        // The message is scripted before the append that triggers it. The refusal is a
        // DatasetAbort, not the DatasetError of a bad value, and leaves the single row in place.
        prompts->expectMessage(u"Brak możliwości dodania nowych danych pomiarowych"_s);
        EXPECT_THROW(e.PTbl.append(), kelm::db::DatasetAbort);
        EXPECT_EQ(e.PTbl.recordCount(), 1);
        e.OKBtn->click();
    });
    EXPECT_TRUE(EdytujKarteCzynnika(nullptr, kLcPom, kLcSes, 10300, 2));
    // Deleting the room took its reading along: of three readings the two of room 1 remain, with
    // one room row.
    EXPECT_EQ(pole(u"SELECT COUNT(*) FROM POSWNPP_01 WHERE ID = :Id"_s).toInt(), 2);
    EXPECT_EQ(pole(u"SELECT COUNT(*) FROM POSWNP_01 WHERE ID = :Id"_s).toInt(), 1);
}

TEST_F(LightingPlaneCards, Version2RoomRowsAreChosenByKeysAndNoEmptyRowStays) {
    kelm::test::PrompterGuard prompts;
    kartaV(10300, 0, u"POswNatz"_s, 2);
    // The room-type dialog, once it is the active window: the type of that ID with Ok, or Esc
    // (and Yes to its question) for 0.
    int pokazane = 0;
    // It has to be called before the key that opens the dialog. ID is captured by value because
    // the callback runs after this lambda has returned; the other names refer to variables that
    // live until the end of the test.
    const auto dialog = [&](int ID) {
        kelm::test::whenModalShown(u"frmOswStan"_s, [&, ID](QWidget* w) {
            TfrmOswStan& d = TfrmOswStan::Forma();
            ASSERT_EQ(w, &d);
            ++pokazane;
            if (ID == 0) {
                // Esc raises a question about unsaved changes, so the answer is scripted before
                // the key is pressed.
                prompts->expect(kelm::ui::PromptKind::YesNo, kelm::ui::Answer::Yes, {}, u"Nie zapamiętane zmiany"_s);
                QTest::keyClick(w, Qt::Key_Escape);
                return;
            }
            d.Drzewo()->setCurrentItem(ZnajdzWDrzewie(d.Drzewo(), d.Rodzaje(), ID));
            QTest::mouseClick(d.bOk, Qt::LeftButton);
        });
    };
    bool otwarty = false;
    kelm::test::whenModalShown(u"EdLighNForm_01"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdLighNForm_01*>(w);
        otwarty = true;
        ASSERT_TRUE(kelm::test::makeActive(&e));
        e.DBGrid1->setFocus();
        // A key on the room grid, once the editor is the active window again after a dialog.
        const auto klawisz = [&](int k) {
            // Closing a dialog does not by itself guarantee that the editor is active again, and
            // without an active window no widget has the focus to receive the key.
            ASSERT_TRUE(kelm::test::makeActive(&e));
            QWidget* f = QApplication::focusWidget();
            // The key goes to the focused child of the grid if there is one, otherwise to the grid
            // itself, as real key presses would.
            QTest::keyClick(f && e.DBGrid1->isAncestorOf(f) ? f : e.DBGrid1, Qt::Key(k));
            // Work that the key has only queued is done here, so the checks that follow see the
            // final state.
            kelm::test::pumpEvents();
        };
        // The names are read from the grid's model and not from PTbl, so a row left visible in the
        // grid is noticed too.
        const auto nazwy = [&] {
            QStringList n;
            for (int r = 0; r < e.DBGrid1->model()->rowCount(); ++r)
                n << e.DBGrid1->model()->index(r, 1).data().toString();
            return n;
        };
        const QString pisanie = u"Pisanie, czytanie, przetwarzanie danych"_s;
        // Insert and the down arrow on the last row: a new row and the dialog at once; a type
        // chosen fills the row, a cancelled dialog leaves no row behind.
        const struct {
            // The steps build on each other: wiersze lists all the rows expected after the step. A
            // cancelled dialog repeats the list of the step before, a chosen type adds one name.
            int klawisz, typ; // type 0: the dialog cancelled
            QStringList wiersze;
        } kroki[] = {{Qt::Key_Insert, 0, {}},
                     {Qt::Key_Insert, 11, {pisanie}},
                     {Qt::Key_Down, 0, {pisanie}},
                     {Qt::Key_Down, 11, {pisanie, pisanie}}};
        for (const auto& k : kroki) {
            SCOPED_TRACE(k.klawisz);
            // Comparing with the count before the key shows that it opened the dialog exactly
            // once, neither missed nor repeated.
            const int przed = pokazane;
            dialog(k.typ);
            klawisz(k.klawisz);
            EXPECT_EQ(pokazane, przed + 1);
            EXPECT_EQ(nazwy(), k.wiersze);
            EXPECT_FALSE(e.PTbl.isEditing());
        }
        EXPECT_DOUBLE_EQ(e.PTbl.fieldByName(u"WARTDOPNAT"_s).asFloat(), 500);
        // The second kept row has number 2 although a cancelled row came between the two, so
        // cancelling uses up no number.
        EXPECT_EQ(e.PTbl.fieldByName(u"IDPOM"_s).asInteger(), 2);
        // Enter, F2 and a typed key open the dialog on the row; the name is never typed.
        for (int k : {int(Qt::Key_Return), int(Qt::Key_F2), int(Qt::Key_A)}) {
            const int przed = pokazane;
            // Each dialog is cancelled, which here must leave the existing row as it is; the list
            // of names after the loop proves it.
            dialog(0);
            klawisz(k);
            EXPECT_EQ(pokazane, przed + 1) << k;
        }
        EXPECT_EQ(nazwy(), (QStringList{pisanie, pisanie}));
        // Neither room has a reading, so OK first asks about incomplete data. Answering Ok saves
        // the card all the same, and both rows are found in the table afterwards.
        prompts->expect(kelm::ui::PromptKind::OkCancel, kelm::ui::Answer::Ok, {}, u"Niekompletne dane pomiarowe!"_s);
        e.OKBtn->click();
    });
    EdytujKarteCzynnika(nullptr, kLcPom, kLcSes, 10300, 2);
    EXPECT_TRUE(otwarty);
    EXPECT_EQ(pole(u"SELECT COUNT(*) FROM POSWNP_01 WHERE ID = :Id AND IDDNDSOSW1 = 11"_s).toInt(), 2);
}

TEST_F(LightingPlaneCards, UniformityVersion2NegativeReadingAndTheLastRowStatus) {
    kelm::test::PrompterGuard prompts;
    kartaV(10500, 3, u"POswRown"_s, 2);
    // Two room rows are stored: "Biuro" gets the readings below, while "Pusty" gets none and comes
    // last, because the status sentence depends on the last row.
    exec(
        u"INSERT INTO POSWRP_01 (ID, IDPOM, IDDNDSOSW1, NAZWA, WARTDOPNAT) VALUES (:Id, 1, 11, 'Biuro', 500)"_s,
        {{u"Id"_s, kLcPom}});
    exec(
        u"INSERT INTO POSWRP_01 (ID, IDPOM, IDDNDSOSW1, NAZWA, WARTDOPNAT) VALUES (:Id, 2, 11, 'Pusty', 500)"_s,
        {{u"Id"_s, kLcPom}});
    // Task readings are 300, 200 and -5, with a single surroundings reading of 100, all on plane 1
    // of the first room.
    const struct {
        int nr;
        double lx;
        const char16_t* pole;
    } odczyty[] = {{1, 300, u"zadania"}, {2, 200, u"zadania"}, {3, 100, u"otoczenia"}, {4, -5, u"zadania"}};
    for (const auto& o : odczyty)
        exec(u"INSERT INTO POSWRPP_01 (ID, IDPOM, POMIARID, NRPLASZCZ, MIEJSCEPOM, OSWNATZ) "
             u"VALUES (:Id, 1, :Nr, 1, :P, :Lx)"_s,
             {{u"Id"_s, kLcPom}, {u"Nr"_s, o.nr}, {u"P"_s, QString::fromUtf16(o.pole)}, {u"Lx"_s, o.lx}});
    kelm::test::whenModalShown(u"EdLighR1Form"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdLighR1Form*>(w);
        EXPECT_EQ(kelm::ui::helpContext(&e), 33051001);
        // Task 200 / 250 = 0.8 (the negative reading left out); the last room row has no readings.
        EXPECT_EQ(
            e.DescrData->toPlainText(),
            u"UWAGA: Przed wykonaniem obliczeń skorygowano ujemne wartości danych szczegółowych.  "
            u"Próba wykonania obliczenia równomierności. Stwierdzono brak szczegółowych danych pomiarowych.  "_s);
        // Lowest over mean without the corrected reading: 200 / ((300 + 200) / 2) = 0.8. Counting
        // it as 0 would make the uniformity 0. The surroundings have one reading, so 100 / 100 =
        // 1.
        EXPECT_NEAR(e.Tbl.fieldByName(u"OSWROWN"_s).asFloat(), 0.8, 1e-6);
        EXPECT_DOUBLE_EQ(e.Tbl.fieldByName(u"OSWROWNOT"_s).asFloat(), 1);
        EXPECT_EQ(e.dbeNazwaPom->text(), u"Biuro"_s);
        // The corrected reading is left out of the result but stays in the list, hence four and
        // not three.
        EXPECT_EQ(e.PPTbl.recordCount(), 4) << "the readings of the current room row";
        // The empty room makes the card incomplete, so OK asks first; the answer Ok lets the save
        // go on and the call below return true.
        prompts->expect(kelm::ui::PromptKind::OkCancel, kelm::ui::Answer::Ok, {}, u"Niekompletne dane"_s);
        e.OKBtn->click();
    });
    EXPECT_TRUE(EdytujKarteCzynnika(nullptr, kLcPom, kLcSes, 10500, 2));
    EXPECT_EQ(pole(u"SELECT OSWNATZ FROM POSWRPP_01 WHERE ID = :Id AND POMIARID = 4"_s).toDouble(), 0.0);
    EXPECT_NEAR(pole(u"SELECT OSWROWN FROM POswRown WHERE ID = :Id"_s).toDouble(), 0.8, 1e-6);
}

TEST_F(LightingPlaneCards, Version2ReadOnlyUserAndAFailedSaveWriteNothing) {
    kelm::test::PrompterGuard prompts;
    kartaV(10300, 0, u"POswNatz"_s, 2);
    exec(
        u"INSERT INTO POSWNP_01 (ID, IDPOM, IDDNDSOSW1, NAZWA, WARTDOPNAT) VALUES (:Id, 1, 11, 'Biuro', 500)"_s,
        {{u"Id"_s, kLcPom}});
    exec(u"INSERT INTO POSWNPP_01 (ID, IDPOM, POMIARID, NRPLASZCZ, MIEJSCEPOM, OSWNATZ) "
         u"VALUES (:Id, 1, 1, 1, 'zadania', -3)"_s,
         {{u"Id"_s, kLcPom}});
    zaloguj(kelm::core::pdOdczyt);
    kelm::test::whenModalShown(u"EdLighNForm_01"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdLighNForm_01*>(w);
        EXPECT_TRUE(e.TylkoDoOdczytu());
        e.DBGrid1DblClick(); // no dialog: nothing is scripted to answer it
        e.OKBtn->click();
    });
    EdytujKarteCzynnika(nullptr, kLcPom, kLcSes, 10300, 2);
    // The -3 would be corrected to 0 for a user who may write; its survival shows that opening and
    // OK wrote nothing.
    EXPECT_EQ(pole(u"SELECT OSWNATZ FROM POSWNPP_01 WHERE ID = :Id"_s).toDouble(), -3.0);
    EXPECT_EQ(pole(u"SELECT STATUS FROM PCzynSes WHERE ID = :Id"_s).toInt(), 0);

    // Full right, but the room table refuses the write: nothing of the card is kept.
    zaloguj(kelm::core::pdPelny);
    exec(u"CREATE EXCEPTION LC_ODMOWA 'odmowa'"_s);
    // The trigger rejects every insert into the room table, so the save fails inside the database
    // and not in the editor's own checks. The row inserted above is already there and is not
    // affected.
    exec(u"CREATE TRIGGER LC_ODMOWA_T FOR POSWNP_01 BEFORE INSERT AS BEGIN EXCEPTION LC_ODMOWA; END"_s);
    kelm::test::whenModalShown(u"EdLighNForm_01"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdLighNForm_01*>(w);
        lcPomieszczenie(e, 12, u"Hala"_s, 300);
        lcOdczytV2(e, 100, 1, u"zadania"_s);
        // No text is given, so the test depends only on a warning being shown, not on the wording
        // of the database error.
        prompts->expectWarning();
        e.OKBtn->click();
        EXPECT_TRUE(e.isVisible()) << "the editor stays open";
        // After the failed save the editor is still open, and the modal call would not return
        // unless it is closed here.
        e.IgnoreBtn->click();
    });
    EXPECT_FALSE(EdytujKarteCzynnika(nullptr, kLcPom, kLcSes, 10300, 2));
    // The new reading of "Hala" must not be stored, and the old one must still be -3 and not the
    // corrected 0: a failed save may not leave a part of the card behind.
    EXPECT_EQ(pole(u"SELECT COUNT(*) FROM POSWNPP_01 WHERE ID = :Id"_s).toInt(), 1);
    EXPECT_EQ(pole(u"SELECT OSWNATZ FROM POSWNPP_01 WHERE ID = :Id"_s).toDouble(), -3.0);
    EXPECT_EQ(pole(u"SELECT STATUS FROM PCzynSes WHERE ID = :Id"_s).toInt(), 0);
}

TEST_F(LightingPlaneCards, GlareVersion2KeepsTheGreatestLuminance) {
    kelm::test::PrompterGuard prompts;
    kartaV(10400, 0, u"POswOlsn"_s, 2);
    // The stored 7 has no readings behind it. It must survive opening and give way as soon as
    // readings exist.
    exec(u"UPDATE POswOlsn SET OswOlsn = 7, OswNatz = 300 WHERE ID = :Id"_s, {{u"Id"_s, kLcPom}});
    kelm::test::whenModalShown(u"EdLighO1Form"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdLighO1Form*>(w);
        EXPECT_EQ(e.windowTitle(), u"Oświetlenie - parametr olśnienie"_s);
        EXPECT_EQ(kelm::ui::helpContext(&e), 33050801);
        EXPECT_EQ(e.Tbl.fieldByName(u"OSWOLSN"_s).asFloat(), 7.0) << "no readings yet: kept as typed";
        EXPECT_TRUE(e.pCNP->isVisibleTo(&e)) << "version 2 with the uncertainty option";
        // The readings are posted without a value and count as 0. Two of them are enough to
        // replace the stored 7 by 0.
        for (int i = 0; i < 2; ++i) {
            e.PTbl.append();
            EXPECT_EQ(e.PTbl.fieldByName(u"POMIARID"_s).asInteger(), i + 1);
            e.PTbl.post();
        }
        EXPECT_EQ(e.Tbl.fieldByName(u"OSWOLSN"_s).asFloat(), 0.0) << "all readings 0";
        // The second reading is still current after the loop, so it is the one changed: the
        // readings are then 0 and 2.5, and the greatest becomes the result.
        e.PTbl.edit();
        e.PTbl.fieldByName(u"OSWOLSN"_s).setValue(2.5);
        e.PTbl.post();
        EXPECT_DOUBLE_EQ(e.Tbl.fieldByName(u"OSWOLSN"_s).asFloat(), 2.5);
        EXPECT_EQ(e.DescrData->toPlainText(), u"Wykonano obliczenia na podstawie danych szczegółowych.  "_s);
        // The uncertainty text only warns.
        prompts->expectMessage(u"Niepoprawny format danych w polu: Niepewność. Wymagana liczba całkowita"_s);
        e.dbeOSWOLSNNP->setText(u"x"_s);
        // setText clears the modified flag in Qt and does not emit editingFinished. Both are
        // supplied by hand so that the field handles the text as if a user had typed it and left
        // the field.
        e.dbeOSWOLSNNP->setModified(true);
        emit e.dbeOSWOLSNNP->editingFinished();
        e.OKBtn->click();
    });
    EXPECT_TRUE(EdytujKarteCzynnika(nullptr, kLcPom, kLcSes, 10400, 2));
    EXPECT_DOUBLE_EQ(pole(u"SELECT OswOlsn FROM POswOlsn WHERE ID = :Id"_s).toDouble(), 2.5);
    EXPECT_EQ(pole(u"SELECT COUNT(*) FROM POSWOP_01 WHERE ID = :Id"_s).toInt(), 2);
}

TEST_F(LightingPlaneCards, ColourRenderingVersion1SentenceAndCategory) {
    kelm::test::PrompterGuard prompts;
    kartaV(10700, 3, u"POswBarw"_s, 1);
    // The stored category 1 with its minimum 70 gives the description checked first; choosing
    // category 0 has to replace both.
    exec(u"UPDATE POswBarw SET RodzPomieszB = 1, OswBarw = 85, WartDopOswB = 70 WHERE ID = :Id"_s,
         {{u"Id"_s, kLcPom}});
    kelm::test::whenModalShown(u"EdLighBForm"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdLighBForm*>(w);
        EXPECT_EQ(e.windowTitle(), u"Oświetlenie : ocena wskaźnika oddawania barw"_s);
        EXPECT_EQ(e.lOpis->text(), u"Stanowiska na których rozróżnianie barw ma średnie znaczenie."_s);
        // Category 0 with Ra 85: equal to the minimum counts as below it.
        e.DBRodzPom->findChild<QRadioButton*>(u"DBRodzPom0"_s)->click();
        // The stored 70 changes to 85 with the category. Ra is 85 as well, which makes this the
        // boundary case.
        EXPECT_DOUBLE_EQ(e.Tbl.fieldByName(u"WARTDOPOSWB"_s).asFloat(), 85);
        EXPECT_EQ(
            e.DescrData->toPlainText(),
            u"Wykonane pomiary dotyczą stanowiska, dla którego rozróżnianie barw ma zasadnicze znaczenie. "
            u"Wartość wskaźnika oddawania barw Ra jest mniejsza od minimalnej (Ramin=85). Ocena końcowa "
            u"wyników pomiarów - ryzyko średnie."_s);
        e.OKBtn->click();
    });
    EXPECT_TRUE(EdytujKarteCzynnika(nullptr, kLcPom, kLcSes, 10700, 1));
    EXPECT_EQ(pole(u"SELECT RodzPomieszB FROM POswBarw WHERE ID = :Id"_s).toInt(), 0);
    EXPECT_DOUBLE_EQ(pole(u"SELECT WartDopOswB FROM POswBarw WHERE ID = :Id"_s).toDouble(), 85);
}

TEST_F(LightingPlaneCards, ColourRenderingVersion2WorstRoomAndSource) {
    kelm::test::PrompterGuard prompts;
    kartaV(10700, 3, u"POswBarw"_s, 2);
    // These stored values fit none of the room types used below, so it is plain whether a result
    // was kept or computed.
    exec(u"UPDATE POswBarw SET RodzPomieszB = 5, OswBarw = 33, WartDopOswB = 40, NazwaPom = 'Stary' "
         u"WHERE ID = :Id"_s,
         {{u"Id"_s, kLcPom}});
    kelm::test::whenModalShown(u"EdLighBForm1"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdLighBForm1*>(w);
        EXPECT_EQ(kelm::ui::helpContext(&e), 33050901);
        // A room row without sources keeps the stored result.
        lcWybierzRodzaj(11);
        e.DBGrid1DblClick();
        EXPECT_EQ(e.PTbl.fieldByName(u"POMID"_s).asInteger(), 11);
        EXPECT_DOUBLE_EQ(e.PTbl.fieldByName(u"WYMRA"_s).asFloat(), 80);
        EXPECT_EQ(e.Tbl.fieldByName(u"NAZWAPOM"_s).asString(), u"Stary"_s);
        EXPECT_EQ(e.DescrData->toPlainText(), u"Wykonano obliczenia na podstawie danych szczegółowych.  "_s);
        // Required 80 with a source of Ra 65: 60 - 65 = -5.
        e.PPTbl.append();
        EXPECT_EQ(e.PPTbl.fieldByName(u"NRPOM"_s).asInteger(), 1);
        e.PPTbl.fieldByName(u"WYZRA"_s).setValue(65);
        e.PPTbl.post();
        EXPECT_DOUBLE_EQ(e.Tbl.fieldByName(u"OSWBARW"_s).asFloat(), 65);
        // The card keeps the full requirement of 80. The reduction by 20 to 60 serves only to
        // compare the rooms.
        EXPECT_DOUBLE_EQ(e.Tbl.fieldByName(u"WARTDOPOSWB"_s).asFloat(), 80);
        // Required 90 (not reduced) with 88: 2, the worse case.
        e.PTbl.append();
        // Without the dialog the type, name and requirement are set by hand. The greater
        // difference is the worse case: 90 - 88 = 2 beats 60 - 65 = -5, so this room wins although
        // its source has the higher Ra.
        e.PTbl.fieldByName(u"POMID"_s).setValue(7);
        e.PTbl.fieldByName(u"POMNAZWA"_s).setValue(u"Kontrola barwy"_s);
        e.PTbl.fieldByName(u"WYMRA"_s).setValue(90);
        e.PTbl.post();
        e.PPTbl.append();
        e.PPTbl.fieldByName(u"WYZRA"_s).setValue(88);
        e.PPTbl.post();
        EXPECT_EQ(e.Tbl.fieldByName(u"NAZWAPOM"_s).asString(), u"Kontrola barwy"_s);
        EXPECT_EQ(e.Tbl.fieldByName(u"RODZPOMIESZB"_s).asInteger(), 7);
        EXPECT_EQ(e.dbeOSWBARW->text(), u"88"_s);
        e.OKBtn->click();
    });
    EXPECT_TRUE(EdytujKarteCzynnika(nullptr, kLcPom, kLcSes, 10700, 2));
    // The source of the second room has number 1: sources are numbered anew in each room.
    EXPECT_EQ(
        pole(u"SELECT COUNT(*) FROM POSWBPP_01 WHERE ID = :Id AND POMIARID = 2 AND NRPOM = 1"_s).toInt(), 1);
    EXPECT_EQ(pole(u"SELECT NazwaPom FROM POswBarw WHERE ID = :Id"_s).toString(), u"Kontrola barwy"_s);
}

TEST_F(LightingPlaneCards, FlickerEffectsAndLuminaireParameters) {
    kelm::test::PrompterGuard prompts;
    kartaV(10600, 0, u"POswTetn"_s, 2);
    // Code 1 is the second button of the first effect group, and the letters T and N stand for a
    // ticked and an empty box, as the checks below show.
    exec(u"UPDATE POswTetn SET RodzMaszynT = 1, OprZasil = 'T', OprStrob = 'N' WHERE ID = :Id"_s,
         {{u"Id"_s, kLcPom}});
    kelm::test::whenModalShown(u"EdLighTForm1"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdLighTForm1*>(w);
        EXPECT_EQ(e.windowTitle(), u"Oświetlenie :  migotanie i efekty stroboskopowe"_s);
        EXPECT_EQ(kelm::ui::helpContext(&e), 33051101);
        EXPECT_TRUE(e.cbOPRZASIL->isChecked());
        EXPECT_FALSE(e.cbOPRSTROB->isChecked());
        EXPECT_FALSE(e.cbOPRSEL->isVisibleTo(&e));
        EXPECT_TRUE(e.rgEfekt0->isVisibleTo(&e));
        EXPECT_TRUE(e.rgEfekt0->findChild<QRadioButton*>(u"rgEfekt01"_s)->isChecked());
        // The other machine kind shows its effects with the first selected, the code unchanged.
        e.rgRodzMPrzyciski->button(1)->click();
        EXPECT_TRUE(e.rgEfekt1->isVisibleTo(&e));
        EXPECT_FALSE(e.rgEfekt0->isVisibleTo(&e));
        EXPECT_TRUE(e.rgEfekt1->findChild<QRadioButton*>(u"rgEfekt10"_s)->isChecked());
        // The first effect of the other group looks selected, but the code stays 1 until an effect
        // is clicked. Its second button then gives 4, so the code alone tells both the group and
        // the effect.
        EXPECT_EQ(e.Tbl.fieldByName(u"RODZMASZYNT"_s).asInteger(), 1);
        e.rgEfekt1->findChild<QRadioButton*>(u"rgEfekt11"_s)->click();
        EXPECT_EQ(e.Tbl.fieldByName(u"RODZMASZYNT"_s).asInteger(), 4);
        e.cbOPRSTROB->click();
        e.OKBtn->click();
    });
    EXPECT_TRUE(EdytujKarteCzynnika(nullptr, kLcPom, kLcSes, 10600, 2));
    // The order is effect, stroboscopic box, supply box: 4 from the click, T changed from N, and T
    // left as stored.
    EXPECT_EQ(pole(u"SELECT RodzMaszynT || OprStrob || OprZasil FROM POswTetn WHERE ID = :Id"_s).toString(),
              u"4TT"_s);
    EXPECT_EQ(pole(u"SELECT STATUS FROM PCzynSes WHERE ID = :Id"_s).toInt(), 3);

    // Read only: the effects and the parameters cannot be changed.
    zaloguj(kelm::core::pdOdczyt);
    kelm::test::whenModalShown(u"EdLighTForm1"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdLighTForm1*>(w);
        EXPECT_TRUE(e.rgEfekt1->isVisibleTo(&e));
        // Only the enabled state is checked here, because a disabled button or box ignores a
        // click.
        auto* efekt = e.rgEfekt1->findChild<QRadioButton*>(u"rgEfekt10"_s);
        EXPECT_FALSE(efekt->isEnabled());
        EXPECT_FALSE(e.cbOPRSTROB->isEnabled());
        e.OKBtn->click();
    });
    EdytujKarteCzynnika(nullptr, kLcPom, kLcSes, 10600, 2);
    EXPECT_EQ(pole(u"SELECT RodzMaszynT FROM POswTetn WHERE ID = :Id"_s).toInt(), 4);

    // Version 1: one group of the five effects with the effect's description.
    zaloguj(kelm::core::pdPelny);
    kelm::test::whenModalShown(u"EdLighTForm"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdLighTForm*>(w);
        // The text describes code 4, saved by the version 2 editor above: both editors use the
        // same codes.
        EXPECT_EQ(e.eOpisEfektu->text(),
                  u"Brak postrzegania tętnienia (dotyczy innych maszyn i stanowisk pracy)"_s);
        e.RodzMaszynT->findChild<QRadioButton*>(u"RodzMaszynT2"_s)->click();
        EXPECT_EQ(e.eOpisEfektu->text(), u"Brak postrzegania tętnienia (wyłącznie maszyny wirujące)"_s);
        e.OKBtn->click();
    });
    // The row was inserted as version 2, yet the 1 passed here opens the version 1 editor: the
    // argument decides, not the stored version.
    EXPECT_TRUE(EdytujKarteCzynnika(nullptr, kLcPom, kLcSes, 10600, 1));
    EXPECT_EQ(pole(u"SELECT RodzMaszynT FROM POswTetn WHERE ID = :Id"_s).toInt(), 2);
}

TEST_F(LightingPlaneCards, GlareVersion1ShowsTheRoomTypeAndTakesTheLuminaire) {
    kelm::test::PrompterGuard prompts;
    kartaV(10400, 1, u"POswOlsn"_s, 1);
    // The card refers to its room type by id, so the type has to exist for the editor to show its
    // name.
    exec(
        u"INSERT INTO DNDSOsw (ID, NazwaPom, DopNatz, KlasaOlsn, IdRodz, Poziom) VALUES (77, 'Hala', 300, 2, 0, 0)"_s);
    exec(
        u"UPDATE POswOlsn SET IdPomiesz = 77, KlasaOlsn = 2, OswNatz = 300, OswOlsn = 5, KatOpr = 1 WHERE ID = :Id"_s,
        {{u"Id"_s, kLcPom}});
    kelm::test::whenModalShown(u"EdLighOForm"_s, [&](QWidget* w) {
        auto& e = *static_cast<TEdLighOForm*>(w);
        EXPECT_EQ(e.windowTitle(), u"Oświetlenie : olśnienie"_s);
        EXPECT_EQ(e.eTypPom->text(), u"Hala"_s);
        // Never computed: the entered values start from 0.
        EXPECT_EQ(e.dbeOSWOLSN->text(), u"0"_s);
        // The glare class is stored from 1, so class 2 is button 1. KatOpr is stored from 0, so
        // its 1 is button 1 as well; the two must not be converted alike.
        EXPECT_TRUE(e.rgKLASAOLSN->findChild<QRadioButton*>(u"rgKLASAOLSN1"_s)->isChecked());
        EXPECT_FALSE(e.rgKLASAOLSN->isEnabled()) << "the class comes from the room type";
        EXPECT_TRUE(e.rgKATOPR->findChild<QRadioButton*>(u"rgKATOPR1"_s)->isChecked());
        e.rgTYPOPR->findChild<QRadioButton*>(u"rgTYPOPR1"_s)->click();
        e.dbeOSWOLSN->setText(u"3.5"_s);
        // As in the version 2 glare card, the flag and the signal are set by hand so that the
        // field accepts 3.5 as typed text and passes it on to the record.
        e.dbeOSWOLSN->setModified(true);
        emit e.dbeOSWOLSN->editingFinished();
        e.OKBtn->click();
    });
    EXPECT_TRUE(EdytujKarteCzynnika(nullptr, kLcPom, kLcSes, 10400, 1));
    EXPECT_EQ(pole(u"SELECT TypOpr FROM POswOlsn WHERE ID = :Id"_s).toInt(), 1);
    EXPECT_DOUBLE_EQ(pole(u"SELECT OswOlsn FROM POswOlsn WHERE ID = :Id"_s).toDouble(), 3.5);
    // Entering and accepting the values raises the status from 1 to 3, so a later opening finds
    // the card computed.
    EXPECT_EQ(pole(u"SELECT STATUS FROM PCzynSes WHERE ID = :Id"_s).toInt(), 3);
}

} // namespace
