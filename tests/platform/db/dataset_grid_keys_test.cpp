// The editing keys of a dataset grid, pressed as a user presses them: the rows they add, post,
// cancel and delete, the dataset's events they run, refusals and read-only grids.

#include "dataset_test_util.h"

#include "platform/db/dataset_delegate.h"
#include "platform/db/dataset_model.h"
#include "support/grid_typing.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QLabel>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using kelm::db::Dataset;
using kelm::db::DatasetError;
using kelm::db::DatasetModel;
using kelm::db::DatasetState;

namespace kelm::test {
namespace {

// The rows (POMIAR: NR, OPIS, WYNIK) of card 1 (two rows) or card 3 (none) in a grid; NR is
// numbered by the dataset, a negative WYNIK is refused when the row is posted.
class GridKeys : public DatasetDb {
protected:
    // The order follows the dependencies: database, master, detail, model, then view. The view is
    // shown and activated last, because key presses and cell editors need a window that can hold
    // the focus.
    void SetUp() override {
        DatasetDb::SetUp();
        karta.setTableName(u"KARTA"_s);
        karta.setOrderBy(u"ID"_s);
        karta.open(*db);
        pomiar.setTableName(u"POMIAR"_s);
        pomiar.setOrderBy(u"NR"_s);
        pomiar.setMaster(&karta, u"ID"_s, u"ID"_s);
        // The link to the card stays a field of the dataset but gets no grid column.
        pomiar.addField(u"ID"_s).setVisible(false);
        pomiar.addField(u"NR"_s);
        pomiar.addField(u"OPIS"_s);
        pomiar.addField(u"WYNIK"_s).setDisplayFormat(u"0.0"_s);
        pomiar.open(*db);
        // The new number is one more than the highest in the current card's rows: 1 and 2 give 3,
        // and an empty card gives 1. The count of calls tells the tests how many rows were
        // started.
        pomiar.onNewRecord = [this](Dataset& ds) {
            ++nowe;
            int nr = 0;
            for (int r = 0; r < ds.recordCount(); ++r)
                nr = std::max(nr, ds.valueAt(r, ds.fieldByName(u"NR"_s).index()).toInt());
            ds.setValue(u"NR"_s, nr + 1);
            ds.setValue(u"WYNIK"_s, 0);
        };
        // Throwing from this hook refuses the post and keeps the row in edit. The grid shows the
        // message to the user.
        pomiar.beforePost = [](Dataset& ds) {
            if (ds.fieldByName(u"WYNIK"_s).asFloat() < 0) throw DatasetError(u"Wynik nie może być ujemny"_s);
        };
        pomiar.afterPost = [this](Dataset&) { ++zapisy; };
        pomiar.beforeDelete = [this](Dataset&) {
            if (blokujUsuwanie) throw DatasetError(u"Nie można usuwać wierszy"_s);
        };
        model = std::make_unique<DatasetModel>(&pomiar);
        // The keyboard passes over this column, so text typed into an empty grid lands in OPIS.
        model->column(u"NR"_s).readOnly = true;
        model->column(u"OPIS"_s).title = u"Opis\nstanowiska pomiaru"_s;
        db::attachDatasetView(&view, model.get());
        view.resize(600, 300);
        view.show();
        view.activateWindow();
        pumpEvents();
    }
    int col(const QString& f) const { return model->columnOf(f); }
    // Reads the text as displayed, so a WYNIK of 85 comes back as 85.0.
    QString cell(int row, const QString& f) const { return model->data(model->index(row, col(f))).toString(); }
    QStringList rows() const {
        QStringList l;
        for (int r = 0; r < model->rowCount(); ++r)
            l << cell(r, u"NR"_s) + u" "_s + cell(r, u"OPIS"_s) + u" "_s + cell(r, u"WYNIK"_s);
        return l;
    }
    // Members are destroyed in reverse order: the view goes before its model, the model before
    // pomiar, and pomiar before its master karta. Keep this order when adding members.
    Dataset karta, pomiar;
    std::unique_ptr<DatasetModel> model;
    QTableView view;
    // Counts of new rows started and of rows posted; a row that is started and then dropped raises
    // the first alone.
    int nowe = 0, zapisy = 0;
    bool blokujUsuwanie = false;
};

// Each case replays keys on the seeded rows and compares the texts shown, the dataset's state and
// how often its events ran.
TEST_F(GridKeys, KeysAddPostCancelAndDeleteRowsThroughTheDataset) {
    // One step: a key on a cell (row -1: the grid's current cell), text typed first when given.
    struct Krok {
        int row;
        const char* column;
        const char* text;
        int key;
        Qt::KeyboardModifiers mods = Qt::NoModifier;
    };
    struct Przypadek {
        const char* opis;
        int karta; // card id: 1 has two rows, 3 none
        std::vector<Krok> kroki;
        QStringList wiersze;
        DatasetState stan;
        int nowe, zapisy;
    };
    // In the first case Insert on row 1 starts number 3 above row 2, Enter after x moves to WYNIK,
    // and Enter after 7 posts, giving the order 1, 3, 2 with one start and one post. In the Esc
    // case the row is started by the down arrow and dropped by the second Esc, so the counts are 1
    // and 0.
    const Przypadek przypadki[] = {
        {"Insert puts a new row before the current one",
         1, {{1, "OPIS", "", Qt::Key_Insert}, {-1, nullptr, "x", Qt::Key_Return}, {-1, nullptr, "7", Qt::Key_Return}},
         {u"1 stanowisko A 85.0"_s, u"3 x 7.0"_s, u"2 stanowisko B 87.5"_s}, DatasetState::Browse, 1, 1},
        {"typing into an empty grid starts its first row; Enter moves on and posts at the row's end",
         3, {{-1, nullptr, "a", Qt::Key_Return}, {-1, nullptr, "12", Qt::Key_Return}}, {u"1 a 12.0"_s},
         DatasetState::Browse, 1, 1},
        {"Tab moves on like Enter",
         3, {{-1, nullptr, "b", Qt::Key_Tab}, {-1, nullptr, "3", Qt::Key_Tab}}, {u"1 b 3.0"_s},
         DatasetState::Browse, 1, 1},
        {"Esc in the editor drops the cell's text, Esc on the grid drops the new row",
         1, {{1, "OPIS", "", Qt::Key_Down}, {-1, nullptr, "zzz", Qt::Key_Escape}, {-1, nullptr, "", Qt::Key_Escape}},
         {u"1 stanowisko A 85.0"_s, u"2 stanowisko B 87.5"_s}, DatasetState::Browse, 1, 0},
        {"Esc on the grid undoes a changed row",
         1, {{0, "OPIS", "nowy", Qt::Key_Tab}, {-1, nullptr, "", Qt::Key_Escape}},
         {u"1 stanowisko A 85.0"_s, u"2 stanowisko B 87.5"_s}, DatasetState::Browse, 0, 0},
        {"leaving a changed row posts it",
         1, {{0, "OPIS", "nowy", Qt::Key_Return}, {-1, nullptr, "", Qt::Key_Down}},
         {u"1 nowy 85.0"_s, u"2 stanowisko B 87.5"_s}, DatasetState::Browse, 0, 1},
        {"Delete without Ctrl deletes nothing",
         1, {{0, "OPIS", "", Qt::Key_Delete}}, {u"1 stanowisko A 85.0"_s, u"2 stanowisko B 87.5"_s},
         DatasetState::Browse, 0, 0},
        {"Insert on an empty grid of sub-rows adds the first one",
         3, {{-1, nullptr, "", Qt::Key_Insert}}, {u"1  0.0"_s}, DatasetState::Insert, 1, 0},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        PrompterGuard prompts;
        // A case may end in the middle of a row, as the last one does. The open row is cancelled
        // first, then the posted changes, so the next case starts from the rows as read.
        if (pomiar.isEditing()) pomiar.cancel();
        pomiar.cancelUpdates();
        ASSERT_TRUE(karta.locate(u"ID"_s, p.karta));
        // The counters are cleared after the cleanup and the move to the card, so that just the
        // keys below are counted.
        nowe = zapisy = 0;
        for (const Krok& k : p.kroki) {
            // Row -1 stays on the cell where the previous key left the grid, which tests the
            // movement itself; the column is then null and is not used.
            if (k.row >= 0) gridClick(&view, k.row, col(QString::fromLatin1(k.column)));
            gridType(&view, QString::fromUtf8(k.text));
            gridKey(&view, k.key, k.mods);
        }
        EXPECT_EQ(rows(), p.wiersze);
        EXPECT_EQ(pomiar.state(), p.stan);
        EXPECT_EQ(nowe, p.nowe);
        EXPECT_EQ(zapisy, p.zapisy);
        EXPECT_EQ(view.currentIndex().row(), pomiar.currentIndex()) << "the grid and the dataset on one row";
    }
}

// The refusals follow one another on the same grid, so each part must leave the dataset in the
// state the next one starts from. A warning is announced before the key that causes it.
TEST_F(GridKeys, RefusalsAreShownAndNothingElseChanges) {
    PrompterGuard prompts;
    ASSERT_TRUE(karta.locate(u"ID"_s, 1));
    // a value the field refuses: the message, the cell keeps its value, the grid its cell
    prompts->expectWarning(u"nie jest poprawną liczbą"_s);
    gridEnter(&view, 0, col(u"WYNIK"_s), u"abc"_s);
    EXPECT_EQ(cell(0, u"WYNIK"_s), u"85.0"_s);
    EXPECT_EQ(view.currentIndex(), model->index(0, col(u"WYNIK"_s)));
    EXPECT_EQ(pomiar.state(), DatasetState::Browse);

    // a row the dataset refuses to post (Enter on the grid's last cell posts it, leaving the row
    // posts it): the message, the grid stays on the row
    prompts->expectWarning(u"Wynik nie może być ujemny"_s);
    // Enter on the last cell tries to post -1 and is refused. The arrow up then tries again, so
    // the same warning is expected twice.
    gridEnter(&view, 1, col(u"WYNIK"_s), u"-1"_s);
    prompts->expectWarning(u"Wynik nie może być ujemny"_s);
    gridKey(&view, Qt::Key_Up);
    EXPECT_EQ(pomiar.currentIndex(), 1);
    EXPECT_EQ(view.currentIndex().row(), 1);
    EXPECT_EQ(pomiar.state(), DatasetState::Edit);
    // Esc gives the row its old value back and ends the edit, which the deletion below needs for
    // its final check of pending changes.
    gridKey(&view, Qt::Key_Escape);
    EXPECT_EQ(cell(1, u"WYNIK"_s), u"87.5"_s);

    // a deletion the dataset's event refuses
    blokujUsuwanie = true;
    // The question comes first and is answered Yes; only then does the dataset's event refuse, so
    // two prompts are expected in this order.
    prompts->expect(ui::PromptKind::YesNo, ui::Answer::Yes, {}, u"Usunąć wskazany wiersz ?"_s);
    prompts->expectWarning(u"Nie można usuwać wierszy"_s);
    gridKey(&view, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(model->rowCount(), 2);
    EXPECT_FALSE(pomiar.hasPendingChanges());
}

TEST_F(GridKeys, ARefusedValueKeepsTheFocusInItsCellUnderARealMessageBox) {
    // The grid in a window after another field, as a card editor's card number; the refusal shown
    // in a real message box, which takes the activation and gives it back.
    ui::setPrompter(nullptr);
    // The window owns whatever is placed in it and deletes its children when destroyed, but the
    // view is a member of the fixture. The guard is declared after the window, so it runs first
    // and takes the view out.
    QWidget okno;
    struct Oddaj {
        QTableView& v;
        ~Oddaj() { v.setParent(nullptr); } // the fixture's grid outlives the window
    } oddaj{view};
    auto* nr = new QLineEdit(&okno);
    // The name appears in the failure message below if the focus ends up in this field.
    nr->setObjectName(u"eNrKartyPom"_s);
    auto* l = new QVBoxLayout(&okno);
    l->addWidget(nr);
    l->addWidget(&view);
    okno.resize(600, 360);
    okno.show();
    ASSERT_TRUE(makeActive(&okno));
    ASSERT_TRUE(karta.locate(u"ID"_s, 1));
    gridClick(&view, 0, col(u"WYNIK"_s));
    gridType(&view, u"abc"_s);
    QString komunikat;
    // The handler is set before Enter is pressed, since the modal box holds up that call until it
    // is closed. It collects the label texts and then closes the box with Return.
    whenModalShown([&komunikat](QWidget* w) {
        for (const QLabel* l : w->findChildren<QLabel*>()) komunikat += l->text();
        QTest::keyClick(w, Qt::Key_Return);
    });
    // The key goes to the widget with the focus, which is the open cell editor, not to the grid.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(makeActive(&okno));
    pumpEvents();
    EXPECT_TRUE(komunikat.contains(u"nie jest poprawną liczbą"_s)) << komunikat.toStdString();
    // The next keys go on in the cell, not into the window's other field.
    QWidget* f = QApplication::focusWidget();
    // The focus may be on the grid itself or on an editor inside it; both let the user go on
    // typing in the cell.
    ASSERT_TRUE(f == &view || view.isAncestorOf(f)) << (f ? f->objectName().toStdString() : "no focus");
    QTest::keyClicks(QApplication::focusWidget(), u"9"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    pumpEvents();
    // The value is 9.0, so the typed 9 replaced both the refused text and the old 85.0.
    EXPECT_EQ(cell(0, u"WYNIK"_s), u"9.0"_s);
    EXPECT_TRUE(nr->text().isEmpty());
}

TEST_F(GridKeys, AReadOnlyGridOrDatasetTakesNoKeys) {
    PrompterGuard prompts; // no question, no message
    // The first round locks the model over card 1's rows, and the second locks the dataset over
    // the empty card 3. The model's own lock is lifted in the second round, so the refusal there
    // comes from the dataset.
    for (int rodzaj = 0; rodzaj < 2; ++rodzaj) {
        SCOPED_TRACE(rodzaj == 0 ? "read-only model (right 1)" : "read-only dataset");
        ASSERT_TRUE(karta.locate(u"ID"_s, rodzaj == 0 ? 1 : 3));
        model->setReadOnly(rodzaj == 0);
        if (rodzaj == 1) {
            // The dataset is closed before its read-only setting changes and is then opened again.
            pomiar.close();
            pomiar.setReadOnly(true);
            pomiar.open(*db);
        }
        // The last row is chosen because the down arrow would add a row there in a grid that can
        // be edited.
        if (model->rowCount() > 0) gridClick(&view, model->rowCount() - 1, col(u"OPIS"_s));
        for (int key : {int(Qt::Key_Insert), int(Qt::Key_Down), int(Qt::Key_Return)})
            gridKey(&view, key);
        gridKey(&view, Qt::Key_Delete, Qt::ControlModifier);
        gridType(&view, u"5"_s);
        // On an empty grid that can be edited, this double click would start a row, so it belongs
        // among the inputs that must do nothing.
        QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_FALSE(pomiar.hasPendingChanges());
        EXPECT_FALSE(pomiar.isEditing());
        EXPECT_EQ(nowe, 0);
    }
}

TEST_F(GridKeys, ADoubleClickOnAnEmptyGridStartsItsFirstRow) {
    PrompterGuard prompts;
    ASSERT_TRUE(karta.locate(u"ID"_s, 3));
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    pumpEvents();
    gridType(&view, u"hala"_s);
    gridKey(&view, Qt::Key_Return);
    // Only hala was typed: the number 1 and the 0.0 come from the new-row event. Enter has moved
    // on to WYNIK, and the row is shown before it is posted.
    EXPECT_EQ(rows(), QStringList{u"1 hala 0.0"_s}) << "the new row's cells shown in their formats";
}

TEST_F(GridKeys, ColumnsAreAtLeastAsWideAsTheirTitlesShownOnTheirLines) {
    QHeaderView* h = view.horizontalHeader();
    const QFontMetrics fm(h->font());
    // The width is measured against the longer of the title's two lines, as a title broken into
    // lines needs no more room than that.
    EXPECT_GE(view.columnWidth(col(u"OPIS"_s)), fm.horizontalAdvance(u"stanowiska pomiaru"_s));
    EXPECT_GE(h->height(), 2 * fm.height()) << "two lines of the title";
}

} // namespace
} // namespace kelm::test
