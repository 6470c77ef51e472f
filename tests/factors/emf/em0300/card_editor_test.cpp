// The 0 Hz - 300 GHz card editor offscreen on a database copy, driven by keys and clicks: the
// choices that follow the frequency and quantity with the field rules and their messages, points
// entered with the exposure-time conversion, the lower panel and the card's results saved, and a
// card opened with no detail data yet.

#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "em0300_workstation.h"
#include "factors/emf/em0300/cards/em0300_card_editor.h"
#include "framework/card_dispatch.h"
#include "platform/db/dataset_model.h"
#include "support/card_session.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::emf;
using kelm::framework::EdytujKarteCzynnika;
using kelm::test::whenModalShown;

namespace {
// Inserts a factor and its card row, opens the card editor through the dispatcher, and plays a
// user's work in it with key presses and clicks. A test calls karta first, then gives wEdytorze a
// step that runs while the modal window is open. Inside the step the checks read the editor's
// datasets and widgets; after the window closes they read the database, which shows what was saved
// or left alone. Grid helpers address cells by field name and send keys to whichever widget has
// the focus. Expected warnings are queued before the keystrokes that raise them.
constexpr int kSes = 900701;
constexpr int kPom = 900702;
} // namespace

class EM0300Card : public kelm::test::CardSession<kelm::test::EM0300Workstation> {
protected:
    EM0300Card() : CardSession(kSes, u"Pola"_s, u"2012-05-10"_s, {&kelm::core::TPrawaDostepu::PELEKTROM}) {}
    // The session factor with its stored status and its card row.
    static void karta(int Status) {
        // The factor row and the card row share the ID kPom, so a query bound to that one :Id
        // reaches both, and the detail rows too.
        exec(u"INSERT INTO PCzynSes (ID, IDSESJAPOM, IDCZYNN, STATUS, CZASEKSP, NRKARTYPOM, DATAPOM) "
             u"VALUES (:Id, :S, 40010, :St, 480, 0, '2012-05-10')"_s,
             {{u"Id"_s, kPom}, {u"S"_s, kSes}, {u"St"_s, Status}});
        // The seeded results differ from what the tests' own points give: zone 2 and time 2.5
        // here, 1 and 0.05 after the points test. A kept value can therefore be told from a
        // recalculated one.
        exec(u"INSERT INTO PEM0300 (ID, IDSESJAPOM, IDCZYNN, TYPCSTREF, TYPZRSTREF, FWCRYZ, WARTWCRYZ, "
             u"MAXWCPOLRYZ, "
             u"CZASPSTREF) VALUES (:Id, :S, 40010, 2, 1, '50 Hz', 1.5, '{100[V/m];}; ', 2.5)"_s,
             {{u"Id"_s, kPom}, {u"S"_s, kSes}});
    }
    // The query must use the parameter :Id. Where several rows share that ID, as with two points,
    // it has to narrow them further, for example by NRPOM.
    static QVariant pole(const QString& sql) { return scalar(sql, {{u"Id"_s, kPom}}); }
    // Opens the card from the dispatcher and runs Krok in the editor.
    static bool wEdytorze(const std::function<void(TEdEM0_300Form&)>& Krok) {
        // Without this flag an editor that never opened would skip Krok with its checks, and the
        // test could pass without having tested anything.
        bool otwarty = false;
        // The hook is set before the dispatcher call, because that call does not return until the
        // modal window has closed.
        whenModalShown(u"EdEM0_300Form"_s, [&](QWidget* w) {
            otwarty = true;
            auto* e = static_cast<TEdEM0_300Form*>(w);
            Krok(*e);
            // A step that stopped early leaves nothing open.
            if (e->isVisible()) e->IgnoreBtn->click();
        });
        // The result tells whether the card was saved: true after an accepted OK, false after
        // IgnoreBtn.
        const bool zapisana = EdytujKarteCzynnika(nullptr, kPom, kSes, 40010, 1);
        EXPECT_TRUE(otwarty);
        return zapisana;
    }
};

namespace {

kelm::db::DatasetModel* model(QTableView* v) {
    // The cast is unchecked, so this works only for grids backed by a DatasetModel. It gives the
    // helpers the field names and pick lists a plain item model lacks.
    return static_cast<kelm::db::DatasetModel*>(v->model());
}

// The widget of the grid's window that takes the keys typed on the grid.
QWidget* cel(QTableView* v) {
    // While a cell is being edited the focus is on the editor inside the grid, so keys must go
    // there; otherwise the grid takes the focus and the keys. The answer changes when F2 opens an
    // editor or Tab closes it, so callers ask again before a key instead of keeping the pointer.
    QWidget* f = v->window()->focusWidget();
    if (f && v->isAncestorOf(f)) return f;
    v->setFocus(Qt::OtherFocusReason);
    return v;
}

// A new row as a user adds it: Insert on an empty grid, else the down arrow on the last row.
void nowyWiersz(QTableView* v) {
    v->setFocus();
    if (v->model()->rowCount() == 0) {
        QTest::keyClick(v, Qt::Key_Insert);
        return;
    }
    // The down arrow adds a row only from the last one, so the current cell is moved there first.
    v->setCurrentIndex(v->model()->index(v->model()->rowCount() - 1, 1));
    QTest::keyClick(v, Qt::Key_Down);
}

// Types a text into a cell (F2 opens its editor, the text replaces what it holds) and leaves the
// cell with Tab (Enter would press the window's OK).
void wpisz(QTableView* v, int Wiersz, const QString& Pole, const QString& Tekst) {
    // The column is looked up by field name, so a changed column order in the grid does not break
    // the tests.
    const QModelIndex i = v->model()->index(Wiersz, model(v)->columnOf(Pole));
    // Scrolling comes before visualRect, because a cell outside the visible part has no place in
    // the viewport that a click could hit.
    v->scrollTo(i);
    if (v->currentIndex() != i)
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(i).center());
    QTest::keyClick(cel(v), Qt::Key_F2);
    // Selecting the whole text makes the first typed character replace the old value instead of
    // adding to it.
    QTest::keyClick(cel(v), Qt::Key_A, Qt::ControlModifier);
    // The key code comes from the upper-case character and the typed text from the character
    // itself, so 'z' is sent as Key_Z with the text "z". Sending the text explicitly keeps the
    // letter case and lets characters outside ASCII through.
    for (const QChar c : Tekst)
        QTest::sendKeyEvent(QTest::Click, cel(v), Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    QTest::keyClick(cel(v), Qt::Key_Tab);
    // Lets queued events run, so the caller sees the grid and the dataset after the edit has
    // settled.
    kelm::test::pumpEvents();
}

QString komorka(QTableView* v, int Wiersz, const QString& Pole) {
    // Reads the displayed text, which can differ from the stored value: an empty TYPPOLA shows as
    // "nie dotyczy", and a WARTHZM stored as -1 shows as "-". Tests that need the stored value
    // read the dataset field.
    return v->model()->data(v->model()->index(Wiersz, model(v)->columnOf(Pole))).toString();
}

QStringList wybory(QTableView* v, const QString& Pole) {
    // An empty list means that the field offers no choice in the present state, as TYPPOLA does at
    // 50 Hz.
    return model(v)->column(Pole).pickList;
}

// A component typed in the grid: frequency, unit, quantity and units.
void wpiszSkladowa(TEdEM0_300Form& e, int Wiersz, const QString& F, const QString& Jedn, const QString& Wielk,
                   const QString& J1, const QString& J2 = {}) {
    // The order of the fields matters. Frequency and its unit decide which quantities are offered,
    // the quantity decides the units, and a later change of the frequency unit would empty the
    // quantity and its units again.
    nowyWiersz(e.dbgrPom);
    wpisz(e.dbgrPom, Wiersz, u"WARTFZM"_s, F);
    wpisz(e.dbgrPom, Wiersz, u"FZMJEDN"_s, Jedn);
    wpisz(e.dbgrPom, Wiersz, u"WARTWIELK"_s, Wielk);
    wpisz(e.dbgrPom, Wiersz, u"WART1JEDN"_s, J1);
    // An empty J2 leaves the second unit untouched, for a quantity with one unit such as S.
    if (!J2.isEmpty()) wpisz(e.dbgrPom, Wiersz, u"WART2JEDN"_s, J2);
}

// A point typed in the grid (its row posted by leaving the grid's last column).
void wpiszPunkt(TEdEM0_300Form& e, int Wiersz, const QString& Symbol, const QString& Zrodlo, const QString& E,
                const QString& H, const QString& Czas = {}) {
    nowyWiersz(e.dbgrPomCzyn);
    wpisz(e.dbgrPomCzyn, Wiersz, u"SYMBPNT"_s, Symbol);
    wpisz(e.dbgrPomCzyn, Wiersz, u"SYMBZR"_s, Zrodlo);
    wpisz(e.dbgrPomCzyn, Wiersz, u"WARTEZM"_s, E);
    wpisz(e.dbgrPomCzyn, Wiersz, u"WARTHZM"_s, H);
    // Without a time the field keeps whatever the new row was given.
    if (!Czas.isEmpty()) wpisz(e.dbgrPomCzyn, Wiersz, u"CZASEKSP"_s, Czas);
    // Posts a row that is still being edited, so results that depend on the points are up to date
    // when the helper returns.
    e.PPTbl.checkBrowseMode();
}

} // namespace

// One row is taken from 50 Hz through kHz to 1 GHz, so the steps also check what an earlier choice
// leaves behind. The step order cannot be changed freely. Leaving with IgnoreBtn must give false
// and store no component.
TEST_F(EM0300Card, ChoicesFollowFrequencyAndQuantity) {
    kelm::test::PrompterGuard prompts;
    karta(3);
    EXPECT_FALSE(wEdytorze([&](TEdEM0_300Form& e) {
        EXPECT_EQ(e.windowTitle(),
                  u"Pola i promieniowanie elektromagnetyczne w zakresie częstotliwości od 0 Hz do 300 GHz"_s);
        QTableView* g = e.dbgrPom;
        nowyWiersz(g);
        EXPECT_EQ(komorka(g, 0, u"POMIARID"_s), u"1"_s);
        EXPECT_EQ(komorka(g, 0, u"TYPPOLA"_s), u"nie dotyczy"_s);
        wpisz(g, 0, u"WARTFZM"_s, u"50"_s);
        wpisz(g, 0, u"FZMJEDN"_s, u"Hz"_s);
        // 50 Hz: E+H or E+B, body and limbs, no pulsed field.
        EXPECT_EQ(wybory(g, u"WARTWIELK"_s), QStringList({u"E+H"_s, u"E+B"_s}));
        EXPECT_TRUE(wybory(g, u"TYPPOLA"_s).isEmpty());
        EXPECT_EQ(wybory(e.dbgrPomCzyn, u"CZESCCIALA"_s), QStringList({u"ciało"_s, u"kończyny"_s}));
        wpisz(g, 0, u"WARTWIELK"_s, u"E+B"_s);
        EXPECT_EQ(wybory(g, u"WART2JEDN"_s), QStringList({u"[µT]"_s, u"[mT]"_s, u"[T]"_s}));
        wpisz(g, 0, u"WART1JEDN"_s, u"[kV/m]"_s);
        wpisz(g, 0, u"WART2JEDN"_s, u"[mT]"_s);

        // Refusals typed in the grid, each with its message; the stored value stays.
        prompts->expectWarning(u"Nieprawidłowa wartość parametru !!!"_s);
        // With E+B the second unit is one of [µT], [mT] and [T]. [A/m] is not in that list, so it
        // is refused and [mT] stays.
        wpisz(g, 0, u"WART2JEDN"_s, u"[A/m]"_s);
        EXPECT_EQ(e.PTbl.fieldByName(u"WART2JEDN"_s).asString(), u"[mT]"_s);
        prompts->expectWarning(u"Nieprawidłowa wartość parametru !!!"_s);
        wpisz(g, 0, u"WARTEMAXIMP"_s, u"2"_s);
        EXPECT_EQ(e.PTbl.fieldByName(u"WARTEMAXIMP"_s).asFloat(), 0.0)
            << "2 refused: the field is not pulsed";
        prompts->expectWarning(u"wciśnij klawisz Esc \r\ni wybierz wartość z listy"_s);
        // "Hx" is not a listed unit, and this column answers with its own text, which tells the
        // user to press Esc and pick from the list.
        wpisz(g, 0, u"FZMJEDN"_s, u"Hx"_s);
        prompts->expectWarning(u"Wartość częstotliwości nie może być mniejsza od zera."_s);
        // A negative frequency is refused while the value is typed, so the 50 entered earlier must
        // still be there.
        wpisz(g, 0, u"WARTFZM"_s, u"-5"_s);
        EXPECT_EQ(e.PTbl.fieldByName(u"WARTFZM"_s).asFloat(), 50.0);

        // A unit change empties the quantity and its units.
        wpisz(g, 0, u"FZMJEDN"_s, u"kHz"_s);
        // The stored fields are read here and not the cells, because an empty TYPPOLA is displayed
        // as "nie dotyczy" and would not look empty.
        for (const QString& k : {u"WARTWIELK"_s, u"WART1JEDN"_s, u"WART2JEDN"_s, u"TYPPOLA"_s})
            EXPECT_EQ(e.PTbl.fieldByName(k).asString(), QString()) << k.toStdString();
        EXPECT_EQ(e.PTbl.fieldByName(u"WARTEMAXIMP"_s).asFloat(), 0.0);

        // 1 GHz: E+H or S, the body only, a pulsed field possible.
        wpisz(g, 0, u"WARTFZM"_s, u"1"_s);
        // The row passes through 1 kHz on the way: the number is typed while the unit is still
        // kHz, and only this edit makes it 1 GHz. The choices are checked after both.
        wpisz(g, 0, u"FZMJEDN"_s, u"GHz"_s);
        EXPECT_EQ(wybory(g, u"WARTWIELK"_s), QStringList({u"E+H"_s, u"S"_s}));
        EXPECT_EQ(wybory(g, u"TYPPOLA"_s), QStringList({u"N"_s, u"T"_s}));
        EXPECT_EQ(wybory(e.dbgrPomCzyn, u"CZESCCIALA"_s), QStringList({u"ciało"_s}));
        wpisz(g, 0, u"WARTWIELK"_s, u"S"_s);
        EXPECT_EQ(e.PTbl.fieldByName(u"TYPPOLA"_s).asString(), u"N"_s) << "a pulsed field is possible";
        // The displayed words can also be typed. They are stored as an empty text and shown again
        // as "nie dotyczy".
        wpisz(g, 0, u"TYPPOLA"_s, u"nie dotyczy"_s);
        EXPECT_EQ(e.PTbl.fieldByName(u"TYPPOLA"_s).asString(), QString());
        EXPECT_EQ(komorka(g, 0, u"TYPPOLA"_s), u"nie dotyczy"_s);
        wpisz(g, 0, u"TYPPOLA"_s, u"T"_s);
        // The same 2 was refused at 50 Hz; it is accepted now because the field type has been set
        // to T.
        wpisz(g, 0, u"WARTEMAXIMP"_s, u"2"_s);
        EXPECT_EQ(e.PTbl.fieldByName(u"WARTEMAXIMP"_s).asFloat(), 2.0);
        // The details page follows the component.
        EXPECT_EQ(e.DBCbWlk->currentText(), u"S"_s);
        EXPECT_EQ(e.DBCbImp->count(), 2);
        e.IgnoreBtn->click();
    }));
    EXPECT_EQ(pole(u"SELECT COUNT(*) FROM PEM0300P WHERE ID = :Id"_s).toInt(), 0);
}

// Starts from status 1 and the seeded results, enters one 1 MHz component with two points, and
// follows the values from the grid to the panel and then to the saved tables. The second point is
// weaker, so the first one decides the card's zone.
TEST_F(EM0300Card, PointsGiveZonesAndTheCardIsSaved) {
    kelm::test::PrompterGuard prompts;
    karta(1);
    EXPECT_TRUE(wEdytorze([&](TEdEM0_300Form& e) {
        wpiszSkladowa(e, 0, u"1"_s, u"MHz"_s, u"E+H"_s, u"[V/m]"_s, u"[A/m]"_s);
        QTableView* p = e.dbgrPomCzyn;
        // The row is opened without wpiszPunkt, so the values a new point starts with can be
        // checked before anything is typed.
        nowyWiersz(p);
        EXPECT_EQ(e.PPTbl.fieldByName(u"PIONTYP"_s).asString(), u"SP"_s);
        EXPECT_EQ(e.PPTbl.fieldByName(u"CZESCCIALA"_s).asString(), u"ciało"_s);
        EXPECT_EQ(e.PPTbl.fieldByName(u"NRPOM"_s).asInteger(), 1);
        EXPECT_EQ(e.PPTbl.fieldByName(u"POMIARID"_s).asInteger(), 1);
        wpisz(p, 0, u"SYMBPNT"_s, u"A"_s);
        wpisz(p, 0, u"SYMBZR"_s, u"Z1"_s);
        wpisz(p, 0, u"WARTEZM"_s, u"150"_s);
        wpisz(p, 0, u"WARTHZM"_s, u"0.2"_s);
        // The exposure time from the conversion dialog: 12 operations of 30 s by 2 workers.
        const QModelIndex czas = p->model()->index(0, model(p)->columnOf(u"CZASEKSP"_s));
        p->scrollTo(czas);
        p->setCurrentIndex(czas);
        // The button for the conversion dialog is looked up inside the grid as part of the cell
        // editor, so the cell has to be in edit mode first.
        p->edit(czas);
        bool dialog = false;
        whenModalShown(u"frmEMPrzel"_s, [&](QWidget* w) {
            dialog = true;
            auto& d = *static_cast<TfrmEMPrzel*>(w);
            EXPECT_EQ(d.cbCzas->currentText(), u"[s]"_s);
            for (auto [edit, tekst] :
                 {std::pair{d.eilOp, u"12"_s}, {d.eCzas, u"30"_s}, {d.eLiczPrac, u"2"_s}}) {
                // The old content is selected so that the typed number replaces it.
                edit->selectAll();
                QTest::keyClicks(edit, tekst);
            }
            QTest::mouseClick(d.bOK, Qt::LeftButton);
        });
        auto* przycisk = p->findChild<QToolButton*>(u"ellipsisButton"_s);
        // A failed ASSERT leaves only this step, not the whole test. wEdytorze then closes the
        // window with IgnoreBtn, so the run does not hang.
        ASSERT_NE(przycisk, nullptr);
        QTest::mouseClick(przycisk, Qt::LeftButton);
        kelm::test::pumpEvents();
        EXPECT_TRUE(dialog);
        // 12 operations of 30 s make 360 s, which is 0.1 h; shared between 2 workers that gives
        // 0.05 h.
        EXPECT_NEAR(e.PPTbl.fieldByName(u"CZASEKSP"_s).asFloat(), 0.05, 1e-9);
        // The point has to be posted before the lower panel is read.
        e.PPTbl.checkBrowseMode();

        // The lower panel: 150 V/m against WE0 33.3 is the hazard zone, orange.
        EXPECT_EQ(e.lMax1C->text(), u"150 [V/m]"_s);
        EXPECT_EQ(e.lMax2C->text(), u"0.2 [A/m]"_s);
        EXPECT_EQ(e.lStrefaC->text(), u"zagrożenia/pośrednia"_s);
        EXPECT_EQ(e.lStrefaC->palette().color(QPalette::WindowText), QColor(248, 188, 7));
        EXPECT_EQ(e.lKrotnE->text(), u"0.15"_s);
        EXPECT_EQ(e.PTbl.fieldByName(u"RODZCSTREF"_s).asInteger(), 1) << "stored after the point";
        // The component's list ends its symbol with a semicolon, while the card row checked after
        // saving holds plain "Z1".
        EXPECT_EQ(e.PTbl.fieldByName(u"SYMCZRSTR"_s).asString(), u"Z1;"_s);

        // A second point: "-" is not measured; "inny" takes no exposed part.
        wpiszPunkt(e, 1, u"B"_s, u"Z2"_s, u"10"_s, u"-"_s);
        EXPECT_EQ(komorka(p, 1, u"WARTHZM"_s), u"-"_s);
        EXPECT_EQ(komorka(p, 1, u"NRPOM"_s), u"2"_s);
        // Changing the point type to "inny" empties the exposed part, which a new row sets to
        // "ciało", and takes away its choices.
        wpisz(p, 1, u"PIONTYP"_s, u"inny"_s);
        EXPECT_EQ(e.PPTbl.fieldByName(u"CZESCCIALA"_s).asString(), QString());
        EXPECT_TRUE(wybory(p, u"CZESCCIALA"_s).isEmpty());
        prompts->expectWarning(u"Wciśnij klawisz Esc i wybierz wartość z listy"_s);
        wpisz(p, 1, u"PIONTYP"_s, u"XX"_s);
        e.PPTbl.checkBrowseMode();
        e.OKBtn->click();
    }));
    // Saving moves the status from the seeded 1 to 3.
    EXPECT_EQ(pole(u"SELECT STATUS FROM PCzynSes WHERE ID = :Id"_s).toInt(), 3);
    // The seeded zone 2 has been replaced by the zone of the entered points.
    EXPECT_EQ(pole(u"SELECT TYPCSTREF FROM PEM0300 WHERE ID = :Id"_s).toInt(), 1);
    EXPECT_EQ(pole(u"SELECT FWCSTREF FROM PEM0300 WHERE ID = :Id"_s).toString(), u"1 MHz"_s);
    EXPECT_EQ(pole(u"SELECT SYMCSTREF FROM PEM0300 WHERE ID = :Id"_s).toString(), u"Z1"_s);
    EXPECT_EQ(pole(u"SELECT TYPCEKSP FROM PEM0300 WHERE ID = :Id"_s).toInt(), 1) << "Sc0 above 1, Wc small";
    EXPECT_NEAR(pole(u"SELECT CZASPSTREF FROM PEM0300 WHERE ID = :Id"_s).toDouble(), 0.05, 1e-6);
    EXPECT_EQ(pole(u"SELECT TYPZRSTREF FROM PEM0300 WHERE ID = :Id"_s).toInt(), 1);
    EXPECT_DOUBLE_EQ(pole(u"SELECT WE1 FROM PEM0300P WHERE ID = :Id"_s).toDouble(), 100);
    EXPECT_EQ(pole(u"SELECT RODZCSTREF FROM PEM0300P WHERE ID = :Id"_s).toInt(), 1);
    EXPECT_EQ(pole(u"SELECT COUNT(*) FROM PEM0300PP WHERE ID = :Id"_s).toInt(), 2);
    EXPECT_EQ(pole(u"SELECT WARTHZM FROM PEM0300PP WHERE ID = :Id AND NRPOM = 2"_s).toDouble(), -1)
        << "typed '-'";
    // The conversion's inputs are saved with the point, not only its result: 12 operations, 2
    // workers, and 0 for the unit [s] that was left selected.
    EXPECT_EQ(pole(u"SELECT ILOSCOPER || '/' || LICZPRAC || '/' || JEDNCZASU FROM PEM0300PP "
                   u"WHERE ID = :Id AND NRPOM = 1"_s)
                  .toString(),
              u"12/2/0"_s);
}

// karta inserts no component or point, so there is nothing to calculate from. Opening must not
// replace the seeded results with empty ones, neither in the editor's dataset nor in the table.
TEST_F(EM0300Card, OpeningWithoutDetailDataKeepsTheEntryPagesValues) {
    kelm::test::PrompterGuard prompts;
    karta(1);
    EXPECT_FALSE(wEdytorze([&](TEdEM0_300Form& e) {
        // no points yet: what the entry page stored stays
        EXPECT_EQ(e.Tbl.fieldByName(u"TYPCSTREF"_s).asInteger(), 2);
        EXPECT_EQ(e.Tbl.fieldByName(u"TYPZRSTREF"_s).asInteger(), 1);
        EXPECT_EQ(e.Tbl.fieldByName(u"WARTWCRYZ"_s).asFloat(), 1.5);
        EXPECT_EQ(e.Tbl.fieldByName(u"FWCRYZ"_s).asString(), u"50 Hz"_s);
        EXPECT_EQ(e.Tbl.fieldByName(u"MAXWCPOLRYZ"_s).asString(), u"{100[V/m];}; "_s) << "kept";
        EXPECT_DOUBLE_EQ(e.Tbl.fieldByName(u"CZASPSTREF"_s).asFloat(), 2.5) << "kept";
        e.IgnoreBtn->click();
    }));
    EXPECT_EQ(pole(u"SELECT TYPCSTREF FROM PEM0300 WHERE ID = :Id"_s).toInt(), 2) << "nothing saved";
}

// The stored status is 3, the one a saved card gets, and opening alone must still leave the zone
// and the frequency text as they were.
TEST_F(EM0300Card, OpeningWithDetailDataKeepsTheResults) {
    kelm::test::PrompterGuard prompts;
    karta(3);
    EXPECT_FALSE(wEdytorze([&](TEdEM0_300Form& e) {
        EXPECT_EQ(e.Tbl.fieldByName(u"TYPCSTREF"_s).asInteger(), 2);
        EXPECT_EQ(e.Tbl.fieldByName(u"FWCRYZ"_s).asString(), u"50 Hz"_s);
        e.IgnoreBtn->click();
    }));
}

TEST_F(EM0300Card, DetailsPageChoicesFollowTheComponent) {
    kelm::test::PrompterGuard prompts;
    karta(3);
    EXPECT_TRUE(wEdytorze([&](TEdEM0_300Form& e) {
        nowyWiersz(e.dbgrPom);
        wpisz(e.dbgrPom, 0, u"WARTFZM"_s, u"5"_s);
        // The frequency was typed on the grid's page; the rest of the component is chosen on this
        // one, so both pages must work on the same row.
        e.PageControl1->setCurrentWidget(e.TabSheet2);
        // The unit chosen on the details page: the quantities of 5 GHz, no units yet.
        e.DBCbJedn->setFocus();
        // Clearing the selection first makes the End key a real change of choice, so the combo box
        // passes the unit on to the dataset.
        e.DBCbJedn->setCurrentIndex(-1);
        QTest::keyClick(e.DBCbJedn, Qt::Key_End);
        EXPECT_EQ(e.PTbl.fieldByName(u"FZMJEDN"_s).asString(), u"GHz"_s);
        QStringList wielk;
        for (int i = 0; i < e.DBCbWlk->count(); ++i)
            wielk << e.DBCbWlk->itemText(i);
        // At 5 GHz the quantities are E and S, where 1 GHz gives E+H and S, so the number counts
        // as well as the unit.
        EXPECT_EQ(wielk, QStringList({u"E"_s, u"S"_s}));
        EXPECT_EQ(e.DBCbWar1->count(), 0);
        // End picks the last entry, here S. The unit list was empty until this choice and has two
        // entries after it.
        QTest::keyClick(e.DBCbWlk, Qt::Key_End);
        EXPECT_EQ(e.PTbl.fieldByName(u"WARTWIELK"_s).asString(), u"S"_s);
        EXPECT_EQ(e.DBCbWar1->count(), 2);
        QTest::keyClick(e.DBCbWar1, Qt::Key_End);
        EXPECT_EQ(e.PTbl.fieldByName(u"WART1JEDN"_s).asString(), u"[W/m2]"_s);
        EXPECT_EQ(e.lWartosc1->text(), u"S [W/m2]"_s) << "the value's heading";
        // A double click on the report recalculates the card.
        e.MeasInfo->clear();
        // The report was emptied just before, so the line found next can only come from the
        // recalculation. The click goes to the viewport, which is the part of a text edit that
        // receives mouse events.
        QTest::mouseDClick(e.MeasInfo->viewport(), Qt::LeftButton);
        EXPECT_TRUE(e.MeasInfo->toPlainText().contains(
            u"|    1|  OK  |     5.0|          |   GHz|     S| [W/m2]|       |   N|     0.0|"_s))
            << e.MeasInfo->toPlainText().toStdString();
        // A component without points: the base asks before saving.
        prompts->expect(kelm::ui::PromptKind::OkCancel, kelm::ui::Answer::Ok, {},
                        u"Niekompletne dane pomiarowe!"_s);
        // The queued answer Ok accepts the incomplete data, so the save goes on and the editor
        // returns true.
        QTest::mouseClick(e.OKBtn, Qt::LeftButton);
    }));
    // Joining the columns checks them in one query; a NULL in one of them would make the whole
    // text NULL and fail the comparison.
    EXPECT_EQ(pole(u"SELECT FZMJEDN || WARTWIELK || WART1JEDN FROM PEM0300P WHERE ID = :Id"_s).toString(),
              u"GHzS[W/m2]"_s);
}

TEST_F(EM0300Card, ReadOnlyRightWritesNothing) {
    kelm::test::PrompterGuard prompts;
    karta(1);
    // Replaces the right given by the fixture, and must come before the editor opens.
    zaloguj(1);
    EXPECT_FALSE(wEdytorze([&](TEdEM0_300Form& e) {
        EXPECT_EQ(e.Tbl.fieldByName(u"TYPCSTREF"_s).asInteger(), 2) << "nothing cleared";
        e.dbgrPom->setFocus();
        QTest::keyClick(e.dbgrPom, Qt::Key_Insert);
        EXPECT_EQ(e.PTbl.recordCount(), 0) << "no new component";
        EXPECT_FALSE(e.DBCbJedn->isEnabled());
        // Even OK must end without saving, so wEdytorze returns false and the seeded zone and
        // status 1 stay.
        QTest::mouseClick(e.OKBtn, Qt::LeftButton);
    }));
    EXPECT_EQ(pole(u"SELECT TYPCSTREF FROM PEM0300 WHERE ID = :Id"_s).toInt(), 2);
    EXPECT_EQ(pole(u"SELECT STATUS FROM PCzynSes WHERE ID = :Id"_s).toInt(), 1);
}
