// The grid model over a dataset: texts shown, read-only columns and grids, edits through the
// dataset with refusals shown by the prompter.

#include "dataset_test_util.h"

#include "platform/db/dataset_delegate.h"
#include "platform/db/dataset_model.h"
#include "platform/ui/polish_language.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <QComboBox>
#include <QLocale>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;
using kelm::db::Dataset;
using kelm::db::DatasetError;
using kelm::db::DatasetModel;
using kelm::db::DatasetState;

namespace kelm::test {
namespace {

class DatasetGrid : public DatasetDb {
protected:
    void SetUp() override {
        DatasetDb::SetUp();
        karta.setTableName(u"KARTA"_s);
        karta.setOrderBy(u"ID"_s);
        karta.addField(u"ID"_s).setDisplayLabel(u"Nr"_s);
        karta.addField(u"NAZWA"_s).setDisplayLabel(u"Czynnik"_s);
        karta.addField(u"MIERZONY"_s).setDisplayLabel(u"Mierzony"_s).setBooleanTexts(u"Tak"_s, u"Nie"_s);
        karta.addField(u"ILOSC"_s).setDisplayFormat(u"0.0#"_s);
        karta.addField(u"UWAGI"_s).setVisible(false);
        karta.open(*db);
    }
    QString cell(const DatasetModel& m, int row, const QString& field) const {
        return m.data(m.index(row, m.columnOf(field))).toString();
    }
    Dataset karta;
};

TEST_F(DatasetGrid, ShowsDisplayTextsAndRefusesEditsInReadOnlyColumns) {
    DatasetModel model(&karta);
    model.column(u"ID"_s).readOnly = true;
    ASSERT_EQ(model.columnCount(), 4); // UWAGI is hidden
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), u"Czynnik"_s);
    EXPECT_EQ(model.headerData(3, Qt::Horizontal).toString(), u"ILOSC"_s);
    EXPECT_EQ(cell(model, 0, u"MIERZONY"_s), u"Tak"_s);
    EXPECT_EQ(cell(model, 1, u"MIERZONY"_s), u"Nie"_s);
    EXPECT_EQ(cell(model, 0, u"ILOSC"_s), u"2.5"_s);
    EXPECT_EQ(cell(model, 2, u"ILOSC"_s), QString());

    const QModelIndex id = model.index(1, model.columnOf(u"ID"_s));
    EXPECT_FALSE(model.flags(id) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.setData(id, u"77"_s));
    EXPECT_EQ(model.data(id).toString(), u"2"_s);
    EXPECT_EQ(karta.state(), DatasetState::Browse);

    // an edit goes through the field's hooks and stays in edit until submitted
    const QModelIndex mierzony = model.index(2, model.columnOf(u"MIERZONY"_s));
    ASSERT_TRUE(model.flags(mierzony) & Qt::ItemIsEditable);
    EXPECT_TRUE(model.setData(mierzony, u"Nie"_s));
    EXPECT_EQ(karta.currentIndex(), 2);
    EXPECT_EQ(karta.state(), DatasetState::Edit);
    EXPECT_EQ(model.data(mierzony).toString(), u"Nie"_s);
    EXPECT_TRUE(model.submit());
    EXPECT_EQ(karta.pendingCount(), 1);

    // the whole grid read-only (right 1)
    model.setReadOnly(true);
    EXPECT_FALSE(model.flags(mierzony) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.setData(mierzony, u"Tak"_s));
    EXPECT_EQ(karta.fieldByName(u"MIERZONY"_s).asInteger(), 0);
}

TEST_F(DatasetGrid, RefusalsAreShownAndTheEditRejected) {
    DatasetModel model(&karta);
    karta.beforePost = [](Dataset& ds) {
        if (ds.fieldByName(u"NAZWA"_s).asString().startsWith(u'x'))
            throw DatasetError(u"Nazwa nie może zaczynać się od x"_s);
    };
    PrompterGuard prompts;
    prompts->expectWarning(u"nie jest poprawną liczbą"_s);
    const QModelIndex ilosc = model.index(0, model.columnOf(u"ILOSC"_s));
    EXPECT_FALSE(model.setData(ilosc, u"dużo"_s));
    EXPECT_EQ(karta.state(), DatasetState::Browse); // nothing was changed: the edit is dropped
    EXPECT_EQ(model.data(ilosc).toString(), u"2.5"_s);

    const QModelIndex nazwa = model.index(0, model.columnOf(u"NAZWA"_s));
    ASSERT_TRUE(model.setData(nazwa, u"xyz"_s));
    prompts->expectWarning(u"Nazwa nie może zaczynać się od x"_s);
    EXPECT_FALSE(model.submit());
    EXPECT_EQ(karta.state(), DatasetState::Edit);
    // leaving the row posts it: refused too, the dataset stays on its row
    prompts->expectWarning(u"Nazwa nie może zaczynać się od x"_s);
    EXPECT_FALSE(model.setCurrentRow(1));
    EXPECT_EQ(karta.currentIndex(), 0);
    model.revert();
    EXPECT_EQ(model.data(nazwa).toString(), u"Hałas"_s);
    EXPECT_FALSE(karta.hasPendingChanges());

    // A hook that meets a database error: shown like any refusal, never thrown into the grid.
    karta.beforePost = [](Dataset&) {
        throw kelm::db::DbError(-913, u"lock conflict on no wait transaction"_s);
    };
    ASSERT_TRUE(model.setData(nazwa, u"Drgania"_s));
    prompts->expectMessage(kelm::db::busyMessage());
    EXPECT_FALSE(model.submit());
    model.revert();
}

TEST_F(DatasetGrid, NumbersKeepTheDecimalPointUnderThePolishLocale) {
    // Widgets speak Polish (decimal comma), the grid keeps the program's own formats.
    ui::installPolishLanguage();
    ASSERT_EQ(QLocale().decimalPoint(), u","_s);
    DatasetModel model(&karta);
    QTableView view;
    db::attachDatasetView(&view, &model);
    const QModelIndex ilosc = model.index(0, model.columnOf(u"ILOSC"_s));
    EXPECT_EQ(
        static_cast<QStyledItemDelegate*>(view.itemDelegate())->displayText(model.data(ilosc), QLocale()),
        u"2.5"_s);
    PrompterGuard prompts;
    EXPECT_TRUE(model.setData(ilosc, u"3,75"_s)); // typed with a comma, shown with the point
    EXPECT_EQ(model.data(ilosc).toString(), u"3.75"_s);
    QLocale::setDefault(QLocale::c());
}

TEST_F(DatasetGrid, RowsAddedAndDeletedInTheDatasetReachTheGrid) {
    PrompterGuard prompts; // no message expected
    DatasetModel model(&karta);
    QTableView view;
    db::attachDatasetView(&view, &model);
    model.column(u"NAZWA"_s).pickList = {u"Hałas"_s, u"Pyły"_s};
    int picked = 0;
    model.column(u"MIERZONY"_s).onEllipsis = [&](Dataset& ds, db::Field& f) {
        ++picked;
        f.setValue(1);
        EXPECT_EQ(ds.state(), DatasetState::Edit);
    };

    karta.last();
    EXPECT_EQ(view.currentIndex().row(), 2);
    karta.append();
    EXPECT_EQ(model.rowCount(), 4);
    karta.setValue(u"NAZWA"_s, u"Nowy"_s);
    karta.post();
    EXPECT_EQ(model.data(model.index(3, model.columnOf(u"NAZWA"_s))).toString(), u"Nowy"_s);
    karta.first();
    karta.deleteRecord();
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.data(model.index(0, 1)).toString(), u"Pyły"_s);

    // grid row -> dataset row
    view.setCurrentIndex(model.index(2, 1));
    EXPECT_EQ(karta.currentIndex(), 2);

    // the pick list editor and the ellipsis hook
    std::unique_ptr<QWidget> editor(
        view.itemDelegate()->createEditor(&view, {}, model.index(0, model.columnOf(u"NAZWA"_s))));
    auto* combo = qobject_cast<QComboBox*>(editor.get());
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 2);
    EXPECT_TRUE(model.triggerEllipsis(model.index(0, model.columnOf(u"MIERZONY"_s))));
    EXPECT_EQ(picked, 1);
    EXPECT_EQ(karta.fieldByName(u"MIERZONY"_s).asInteger(), 1);
    EXPECT_EQ(karta.currentIndex(), 0);

    karta.close();
    EXPECT_EQ(model.rowCount(), 0);
    karta.open(*db);
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.columnCount(), 4);
    EXPECT_FALSE(model.column(u"NAZWA"_s).pickList.isEmpty()); // kept across reopening
}

// A view moves its current row when the dataset takes one out; by then the dataset has to be
// in browse state on its new row, or the move would post the very row being dropped.
TEST_F(DatasetGrid, ANewRowCancelledOrARowDeletedLeavesGridAndDatasetOnTheSameRow) {
    PrompterGuard prompts;
    DatasetModel model(&karta);
    QTableView view;
    db::attachDatasetView(&view, &model);
    struct Przypadek {
        const char* opis;
        int start;   // row made current first
        bool dopisz; // append at the end, else insert before the current row
        bool usun;   // delete the current row instead of cancelling a new one
        int wiersze, biezacy;
    };
    const Przypadek przypadki[] = {
        {"new last row cancelled", 2, true, false, 3, 2},
        {"new first row cancelled", 0, false, false, 3, 0},
        {"new middle row cancelled", 1, false, false, 3, 1},
        {"last row deleted", 2, false, true, 2, 1},
        {"first row deleted", 0, false, true, 2, 0},
    };
    int zapisy = 0;
    karta.afterPost = [&](Dataset&) { ++zapisy; };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        karta.cancelUpdates();
        karta.moveTo(p.start);
        view.setCurrentIndex(model.index(p.start, 1));
        if (p.usun) {
            karta.deleteRecord();
        } else {
            p.dopisz ? karta.append() : karta.insert();
            karta.setValue(u"NAZWA"_s, u"Nowy"_s); // a changed row: leaving it would post it
            view.setCurrentIndex(model.index(karta.currentIndex(), 1));
            karta.cancel();
            EXPECT_EQ(zapisy, 0) << "the dropped row was posted";
            EXPECT_FALSE(karta.hasPendingChanges());
        }
        EXPECT_EQ(karta.state(), DatasetState::Browse);
        EXPECT_EQ(karta.recordCount(), p.wiersze);
        EXPECT_EQ(model.rowCount(), p.wiersze);
        EXPECT_EQ(karta.currentIndex(), p.biezacy);
        EXPECT_EQ(view.currentIndex().row(), p.biezacy);
    }
}

// The row keys on the grid itself, as a user presses them (the cell editor closed); typing and
// moving on: dataset_grid_keys_test.cpp.
TEST_F(DatasetGrid, EditingKeysInsertAppendDropAndDeleteRows) {
    PrompterGuard prompts;
    DatasetModel model(&karta);
    QTableView view;
    db::attachDatasetView(&view, &model);
    view.show();
    using ui::Answer;
    struct Klawisz {
        Qt::Key key;
        Qt::KeyboardModifiers mod = Qt::NoModifier;
    };
    const Klawisz Ins{Qt::Key_Insert}, Dol{Qt::Key_Down}, Esc{Qt::Key_Escape},
        CtrlDel{Qt::Key_Delete, Qt::ControlModifier};
    struct Przypadek {
        const char* opis;
        int start;
        QList<Klawisz> klawisze;
        std::optional<Answer> pytanie; // the answer to "Usunąć wskazany wiersz ?"
        int wiersze, biezacy;
        DatasetState stan;
    };
    const Przypadek przypadki[] = {
        {"Insert: a new row before the current one", 1, {Ins}, {}, 4, 1, DatasetState::Insert},
        {"down arrow on the last row appends", 2, {Dol}, {}, 4, 3, DatasetState::Insert},
        {"down arrow above the last row only moves", 0, {Dol}, {}, 3, 1, DatasetState::Browse},
        {"an untouched new row stays the last", 2, {Dol, Dol}, {}, 4, 3, DatasetState::Insert},
        {"Esc drops the new row", 2, {Dol, Esc}, {}, 3, 2, DatasetState::Browse},
        {"Ctrl+Delete answered No keeps the row", 1, {CtrlDel}, Answer::No, 3, 1, DatasetState::Browse},
        {"Ctrl+Delete answered Yes deletes it", 1, {CtrlDel}, Answer::Yes, 2, 1, DatasetState::Browse},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        karta.cancelUpdates();
        karta.moveTo(p.start);
        view.setCurrentIndex(model.index(p.start, 1));
        if (p.pytanie) prompts->expect(ui::PromptKind::YesNo, *p.pytanie, {}, u"Usunąć wskazany wiersz ?"_s);
        for (const Klawisz& k : p.klawisze)
            QTest::keyClick(&view, k.key, k.mod);
        EXPECT_TRUE(prompts->queue.empty());
        EXPECT_EQ(karta.recordCount(), p.wiersze);
        EXPECT_EQ(model.rowCount(), p.wiersze);
        EXPECT_EQ(karta.currentIndex(), p.biezacy);
        EXPECT_EQ(view.currentIndex().row(), p.biezacy);
        EXPECT_EQ(karta.state(), p.stan);
    }
    // A typed row is posted by the down arrow that appends the next one.
    karta.cancelUpdates();
    karta.moveTo(2);
    view.setCurrentIndex(model.index(2, 1));
    QTest::keyClick(&view, Qt::Key_Down);
    karta.setValue(u"NAZWA"_s, u"Pył"_s);
    QTest::keyClick(&view, Qt::Key_Down);
    EXPECT_EQ(karta.recordCount(), 5);
    EXPECT_EQ(cell(model, 3, u"NAZWA"_s), u"Pył"_s);

    // A read-only grid takes none of them.
    karta.cancelUpdates();
    model.setReadOnly(true);
    karta.moveTo(2);
    view.setCurrentIndex(model.index(2, 1));
    for (const Klawisz& k : {Ins, Dol, CtrlDel})
        QTest::keyClick(&view, k.key, k.mod);
    EXPECT_EQ(karta.recordCount(), 3);
    EXPECT_FALSE(karta.hasPendingChanges());
}

} // namespace
} // namespace kelm::test
