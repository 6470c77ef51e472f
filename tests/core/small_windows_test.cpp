// The shared small windows: the message window, the blinking report wait window, the progress
// window and the calculation-report window, and their start-up registration.

#include "core/bit_btn_with_color.h"
#include "core/database_connection.h"
#include "core/memo_window.h"
#include "core/message_window.h"
#include "core/modal_result.h"
#include "core/program_state.h"
#include "core/progress_window.h"
#include "core/small_windows.h"
#include "core/stat_rep_window.h"
#include "core/window_registry.h"
#include "platform/db/dataset.h"
#include "platform/ui/help_service.h"
#include "support/printers.h"
#include "support/test_db.h"
#include "support/test_env.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm;

namespace {

TEST(SmallWindows, MessageWindowShowsTheKeptTextInAFixedLabel) {
    core::TfrmMessage w;
    EXPECT_EQ(w.windowTitle(), u"Komunikat programu "_s);
    EXPECT_EQ(ui::helpContext(&w), 33030000);
    EXPECT_EQ(w.bOK->text(), u"Zamknij"_s);
    const QString text =
        u"Należy powtórzyć pomiary, stosując metodę o mniejszej niepewności,\n\rgdyż bezwzględna "
        u"różnica pomiędzy wartością zmierzoną parametru\n\ra wartością kryterialną jest mniejsza od "
        u"niepewności."_s.repeated(4); // longer than the label
    QString shown;
    QSize labelSize;
    // The handler has to be in place before PokazKomunikat, which blocks until the window is
    // closed. It copies the text and size while the window is open, then clicks bOK to let the
    // call return.
    test::whenModalShown([&](QWidget* dialog) {
        shown = w.lMessage->text();
        labelSize = w.lMessage->size();
        EXPECT_EQ(dialog, &w);
        w.bOK->click();
    });
    w.PokazKomunikat(text);
    EXPECT_EQ(shown, text);
    EXPECT_EQ(labelSize, QSize(537, 81)); // clipped, not grown
    // The window's one way out here is bOK, and it reports mrCancel, so a caller cannot read the
    // result as a consent.
    EXPECT_EQ(w.result(), core::mrCancel);
    EXPECT_FALSE(w.isVisible());
}

TEST(SmallWindows, ReportWaitWindowBlinksOnlyWhileShown) {
    core::TfrmStatRep w;
    EXPECT_EQ(w.size(), QSize(389, 63));
    EXPECT_EQ(ui::helpContext(&w), 12120);
    EXPECT_EQ(w.lUwaga->text(), u"Proszę czekać - trwa proces przygotowania raportu !"_s);
    EXPECT_EQ(w.BlinkTimer->interval(), 300);
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_FALSE(w.BlinkTimer->isActive());
    w.show();
    EXPECT_TRUE(w.BlinkTimer->isActive());
    // The label's state right after show() is taken as the base, because the test depends on the
    // toggling and not on which state comes first. The slot is called directly instead of waiting
    // 300 ms: one call flips the label, the second brings it back.
    const bool hidden = w.lUwaga->isHidden();
    w.BlinkTimerTimer();
    EXPECT_NE(w.lUwaga->isHidden(), hidden);
    w.BlinkTimerTimer();
    EXPECT_EQ(w.lUwaga->isHidden(), hidden);
    w.close();
    EXPECT_FALSE(w.BlinkTimer->isActive());
}

TEST(SmallWindows, ProgressWindow) {
    core::TfrmProgres w;
    EXPECT_EQ(w.windowTitle(), u"Zapisywanie struktury przedsiębiorstwa"_s);
    EXPECT_EQ(ui::helpContext(&w), 1000);
    ASSERT_NE(w.findChild<QProgressBar*>(u"pb"_s), nullptr);
}

TEST(SmallWindows, MemoWindowShowsListsAndReports) {
    core::TMemForm w;
    EXPECT_EQ(w.windowTitle(), u"Pomocniczy raport z obliczeń"_s);
    EXPECT_EQ(w.DestMem->font().family(), u"Courier New"_s);

    QListWidget empty;
    // Old text is put in first, so the empty list has to clear the editor and not just add nothing
    // to it.
    w.DestMem->setPlainText(u"stare"_s);
    test::whenModalShown([&](QWidget* d) {
        EXPECT_TRUE(d->isMaximized());
        d->close();
    });
    w.PokazListe(nullptr, &empty, 1);
    EXPECT_EQ(w.linie(), QStringList());
    EXPECT_TRUE(w.DestMem->toPlainText().isEmpty());

    QListWidget list;
    list.addItem(u"Benzen"_s);
    list.addItem(u"Toluen"_s);
    list.item(0)->setData(core::TMemForm::IdCzynnikaRole, u"71-43-2"_s);
    list.item(1)->setData(core::TMemForm::IdCzynnikaRole, u"108-88-3"_s);
    // The second argument picks the line format: 1 gives the item's text alone, 2 puts the value
    // of IdCzynnikaRole before it, as in "71-43-2 - Benzen", and 3 gives the same lines as 2.
    EXPECT_EQ(core::TMemForm::linieListy(&list, 1), (QStringList{u"Benzen"_s, u"Toluen"_s}));
    EXPECT_EQ(core::TMemForm::linieListy(&list, 2),
              (QStringList{u"71-43-2 - Benzen"_s, u"108-88-3 - Toluen"_s}));
    EXPECT_EQ(core::TMemForm::linieListy(&list, 3), core::TMemForm::linieListy(&list, 2));

    test::whenModalShown([](QWidget* d) { d->close(); });
    // The empty string in the middle must come back as a line of its own; dropping it would join
    // paragraphs of a report.
    w.PokazMemo(nullptr, QStringList{u"Lp. 1"_s, u""_s, u"Wynik: 85,0 dB"_s});
    EXPECT_EQ(w.linie(), (QStringList{u"Lp. 1"_s, u""_s, u"Wynik: 85,0 dB"_s}));
}

TEST(SmallWindows, ColumnOfATableLeavesTheCurrentRecord) {
    core::resetProgramState();
    auto database = test::openTestDatabase(test::templateDatabaseCopy());
    db::Dataset ds;
    ds.setSelect(u"SELECT Id, NAZWAUZYTK FROM APRAWADOSTEPU ORDER BY Id"_s);
    ds.open(*database);
    ASSERT_EQ(ds.recordCount(), 2);
    // The record is moved off the first row beforehand. Reading the column passes over both rows,
    // so the window has to put the index back to 1 and enable the controls again.
    ds.moveTo(1);
    core::TMemForm w;
    test::whenModalShown([](QWidget* d) { d->close(); });
    w.PokazKolumneTabeli(nullptr, ds);
    EXPECT_EQ(w.linie(), (QStringList{u"admin"_s, u"podglad"_s}));
    EXPECT_EQ(ds.currentIndex(), 1);
    EXPECT_FALSE(ds.controlsDisabled());
    ds.close();
}

TEST(SmallWindows, RegisteredInTheirStartupGroups) {
    // The registry is shared by the whole process, so entries left by another test would spoil the
    // exact list compared below.
    core::windowRegistry().clear();
    core::registerSmallWindows();
    EXPECT_EQ(core::WindowRegistry::groupOf(u"TfrmStatRep"_s), 5);
    EXPECT_EQ(core::windowRegistry().registeredClasses(),
              (QStringList{u"TfrmProgres"_s, u"TfrmMessage"_s, u"TMemForm"_s, u"TfrmStatRep"_s}));
    // Before start-up created them, one instance of each is made on first use.
    core::TfrmMessage* own = core::frmMessage();
    EXPECT_EQ(core::frmMessage(), own);
    // From here on the accessors must hand out the registry's instances. That includes
    // frmMessage(), which had already made a window of its own before the start-up.
    core::windowRegistry().createAll();
    EXPECT_EQ(core::frmMessage(), core::windowRegistry().instance(u"TfrmMessage"_s));
    EXPECT_EQ(core::frmStatRep(), core::windowRegistry().instance(u"TfrmStatRep"_s));
    EXPECT_EQ(core::frmProgres(), core::windowRegistry().instance(u"TfrmProgres"_s));
    EXPECT_EQ(core::MemForm(), core::windowRegistry().instance(u"TMemForm"_s));
    // Both the registry and the windows made on first use outlive this test, so both are reset for
    // the tests that follow.
    core::windowRegistry().clear();
    core::resetSmallWindows();
}

} // namespace
