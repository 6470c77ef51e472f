/*
 * Drives the preview window TfrmPodglad through its public buttons and handlers and checks page
 * navigation, printing, zoom and export. Most tests use Window, which feeds it blank pages and
 * records the files it would open; two go through PokazPodglad with a real report. The export
 * tests add a database and a settings file: FormShow looks up the circulation state and offers a
 * box, and bbPDFClick then asks for a name, writes the file and updates the circulation rows.
 * PrompterGuard answers the dialogs, so each expected prompt has to be set up before the click.
 */
#include "core/my_ini_file.h"
#include "output/image_export.h"
#include "output/preview_window.h"
#include "output/printing.h"
#include "platform/report/report.h"
#include "preview_fixture.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include "core/bit_btn_with_color.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace kelm;
using output::TfrmPodglad;

namespace {

// The size is A4 at 96 units per inch: 210 mm / 25.4 * 96 = 793.7. In PDF points that is about 595
// x 842, which the export test looks for.
std::vector<report::Page> blankPages(int n) {
    std::vector<report::Page> pages(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        pages[size_t(i)].number = i + 1;
        pages[size_t(i)].size = QSizeF(793.7, 1122.5);
    }
    return pages;
}

// Holds a preview that is never shown on screen, so tests that need the work done on showing call
// FormShow themselves. The parameters are set before the pages are handed over.
struct Window {
    explicit Window(int pages, const QString& kind = u"PlanPom"_s, int idTabeli = 0) {
        w.UstawParametry({kind, idTabeli, false, nullptr});
        // Stands in for opening a file: it notes the path and reports success, so no viewer
        // starts. It captures this, so a Window has to stay where it was built.
        w.OtworzPlik = [this](const QString& p) {
            opened << p;
            return true;
        };
        w.CreateZDrukarka(std::make_shared<const std::vector<report::Page>>(blankPages(pages)));
    }
    // In the order first, previous, next, last, as the expected lists below give them.
    QList<bool> navigation() const {
        return {w.bbPoczatek->isEnabled(), w.bbPoprzednia->isEnabled(), w.bbNastepna->isEnabled(),
                w.bbKoniec->isEnabled()};
    }
    TfrmPodglad w;
    QStringList opened;
};

TEST(PreviewWindow, ButtonsCaptionsAndHints) {
    Window win(1);
    EXPECT_EQ(win.w.windowTitle(), u"Podgląd raportu"_s);
    const struct {
        // The caption holds "&" before the letter used with Alt, the hint does not. Poprzednia is
        // the one caption without such a letter.
        QString name, caption, hint;
    } buttons[] = {
        {u"bbStrona"_s, u"&Cała strona"_s, u"Cała strona"_s},
        {u"bbSzerokosc"_s, u"&Szerokość"_s, u"Szerokość"_s},
        {u"bbPoczatek"_s, u"Począ&tek"_s, u"Początek"_s},
        {u"bbPoprzednia"_s, u"Poprzednia"_s, u"Poprzednia"_s},
        {u"bbNastepna"_s, u"&Następna"_s, u"Następna"_s},
        {u"bbKoniec"_s, u"&Koniec"_s, u"Koniec"_s},
        {u"bbDrukuj"_s, u"&Drukuj"_s, u"Drukuj"_s},
        {u"bbUstawienia"_s, u"&Ustawienia"_s, u"Ustawienia"_s},
        {u"bbPDF"_s, u"&Pdf"_s, u"Zapis do pliku PDF"_s},
        {u"bbZamknij"_s, u"&Zamknij"_s, u"Zamknij"_s},
    };
    for (const auto& b : buttons) {
        auto* button = test::child<QPushButton>(&win.w, b.name);
        // Has to stop the test, because the button is dereferenced right after.
        ASSERT_NE(button, nullptr) << b.name.toStdString();
        EXPECT_EQ(button->text(), b.caption);
        EXPECT_EQ(button->toolTip(), b.hint);
    }
}

TEST(PreviewWindow, OnePageDisablesAllNavigation) {
    Window win(1);
    EXPECT_EQ(win.navigation(), (QList<bool>{false, false, false, false}));
    EXPECT_EQ(win.w.StatusBar->currentMessage(), u"Strona 1 z 1"_s);
    // Called directly, the handlers run although their buttons are disabled, so they have to stop
    // at the last page by themselves.
    win.w.bbNastepnaClick();
    win.w.bbKoniecClick();
    EXPECT_EQ(win.w.StatusBar->currentMessage(), u"Strona 1 z 1"_s);
}

TEST(PreviewWindow, NavigationThroughThreePages) {
    Window win(3);
    EXPECT_EQ(win.navigation(), (QList<bool>{false, false, true, true}));
    win.w.bbNastepnaClick();
    EXPECT_EQ(win.w.StatusBar->currentMessage(), u"Strona 2 z 3"_s);
    EXPECT_EQ(win.navigation(), (QList<bool>{true, true, true, true}));
    win.w.bbNastepnaClick();
    EXPECT_EQ(win.w.StatusBar->currentMessage(), u"Strona 3 z 3"_s);
    EXPECT_EQ(win.navigation(), (QList<bool>{true, true, false, false}));
    win.w.bbPoprzedniaClick();
    win.w.bbPoprzedniaClick();
    EXPECT_EQ(win.w.qrPodglad->pageNumber(), 1);
    EXPECT_EQ(win.navigation(), (QList<bool>{false, false, true, true}));
    win.w.bbKoniecClick();
    EXPECT_EQ(win.w.StatusBar->currentMessage(), u"Strona 3 z 3"_s);
    win.w.bbPoczatekClick();
    EXPECT_EQ(win.w.StatusBar->currentMessage(), u"Strona 1 z 3"_s);
}

TEST(PreviewWindow, DrukujWithoutAPrinterSaysThatNoneIsInstalled) {
    // Replaces the global source of printer names and puts the default back in its destructor, so
    // that a test that stops early does not leave later ones without printers.
    struct Drukarki {
        explicit Drukarki(QStringList Nazwy) {
            output::UstawZrodloDrukarek([Nazwy] { return Nazwy; });
        }
        ~Drukarki() { output::UstawZrodloDrukarek(nullptr); }
    } brak({});
    Window win(2);
    test::PrompterGuard g;
    g->expectError(u"Nie udało się wydrukować raportu.\nW systemie nie zainstalowano żadnej drukarki."_s);
    QTest::mouseClick(win.w.bbDrukuj, Qt::LeftButton);
    ASSERT_EQ(g->calls.size(), 1);
    EXPECT_EQ(g->calls[0].caption, u"Błąd"_s);

    // A printer installed, or printing into a file, leaves nothing to tell before trying.
    QPrinter p;
    // An empty text means that there is no reason to refuse. The second call passes no printers at
    // all, but a file as output does not need one.
    EXPECT_EQ(output::PowodBrakuDrukarki(p, {u"Biuro"_s}), QString());
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(test::freshDir(u"druk"_s) + u"/raport.pdf"_s);
    EXPECT_EQ(output::PowodBrakuDrukarki(p, {}), QString());
}

TEST(PreviewWindow, ScaleChoosesTheZoom) {
    Window win(1);
    win.w.cbSkala->setCurrentText(u"50"_s);
    EXPECT_EQ(win.w.qrPodglad->zoom(), 50);
    const QSize small = win.w.qrPodglad->pageLabel()->size();
    win.w.cbSkala->setCurrentText(u"200"_s);
    const QSize big = win.w.qrPodglad->pageLabel()->size();
    // From 50 to 200 percent is a factor of 4. The smaller label is rounded to whole pixels, and
    // one pixel lost there grows to four here.
    EXPECT_NEAR(big.width(), small.width() * 4, 4);
    EXPECT_NEAR(big.height(), small.height() * 4, 4);
}

TEST(PreviewWindow, ShowReportPreparesAndOpensItsPages) {
    report::Report r;
    report::Band* title = r.addBand(report::BandType::Title, u"Title"_s, 40);
    title->addLabel(u"qrlTytul"_s, 10, 10, 300, 16, u"Zestawienie"_s);
    // The preview keeps a pointer to r and shows its pages in place, so the report has to outlive
    // the window.
    TfrmPodglad* w = output::PokazPodglad(r, {u"ZestKatRyz"_s, 3, false, nullptr});
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->NazwaPliku, u"ZestKatRyz"_s);
    EXPECT_EQ(w->IdTabeli, 3);
    EXPECT_EQ(w->Raport, &r);
    EXPECT_EQ(w->qrPodglad->pageCount(), 1);
    // The window shows the report's own pages, not a copy of them.
    EXPECT_EQ(&w->qrPodglad->pages(), &r.pages());
    EXPECT_TRUE(w->Obieg.PlikRaportu.startsWith(u"ZestKatRyz_"_s));
    // From here on w is not touched again, since closing may delete the window once events are
    // processed.
    w->close();
    test::pumpEvents();
    // Closed, the preview lets the pages go: the report holds none of them.
    EXPECT_TRUE(r.pages().empty());
}

// A card printed from a modal window (the session window) opens its preview beside that window:
// the preview must take the mouse, not be blocked by the window it was opened from.
TEST(PreviewWindow, APreviewOpenedFromAModalWindowTakesTheMouse) {
    report::Report r;
    report::Band* title = r.addBand(report::BandType::Title, u"Title"_s, 40);
    title->addLabel(u"qrlTytul"_s, 10, 10, 300, 16, u"Karta"_s);
    QDialog sesja;
    // Turns null by itself if the window is deleted, which the click below may cause.
    QPointer<TfrmPodglad> podglad;
    bool zamkniety = false;
    // Fires once exec has started its event loop, so the preview is opened while the dialog is
    // already modal.
    QTimer::singleShot(0, &sesja, [&] {
        podglad = output::PokazPodglad(r, {u"KartPom"_s, 0, false, nullptr});
        ASSERT_TRUE(podglad);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(podglad));
        QPushButton* zamknij = podglad->bbZamknij;
        // The click goes to the native window handle, where Qt applies the modal blocking; an
        // event sent straight to the button would get past it. The button's centre is therefore
        // mapped to window coordinates.
        QTest::mouseClick(podglad->windowHandle(), Qt::LeftButton, {},
                          zamknij->mapTo(podglad.data(), zamknij->rect().center()));
        test::pumpEvents();
        // Deleted or merely hidden both count as closed. The result is kept in a flag because the
        // window may be gone when it is checked.
        zamkniety = !podglad || !podglad->isVisible();
        if (podglad) podglad->close();
        sesja.reject();
    });
    sesja.exec();
    test::pumpEvents();
    EXPECT_TRUE(zamkniety) << "the preview's Zamknij did not take the click";
}

// --- Export and circulation -----------------------------------------------------------

class PreviewExport : public test::CirculationFixture {
protected:
    void SetUp() override {
        // Goes first: it opens db and resets the program state, and both are used or filled below.
        CirculationFixture::SetUp();
        folder = test::freshDir(
            QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Two different folders tell the cases apart: circulation exports go to folder itself,
        // others to its subfolder "inne" from the settings file.
        db->exec(u"UPDATE OPARAM SET PathObieg = :P"_s, {{u"P"_s, folder}});
        // Exports outside the circulation go to the configured folder.
        QFile ini(folder + u"/dorw.ini"_s);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write((u"[SavedSettings]\nGLOBAL.pathObieg.Str="_s + folder + u"/inne\n"_s).toUtf8());
        // Closing flushes the text to disk before TMyIniFile opens the same path.
        ini.close();
        core::programState().IniFile = std::make_unique<core::TMyIniFile>(folder + u"/dorw.ini"_s);
        useProgramConnection();
    }
    // The table name is joined into the text because SQL does not accept a bound parameter in its
    // place.
    int count(const QString& table) { return db->scalar(u"SELECT COUNT(*) FROM "_s + table).toInt(); }
    QString folder;
};

TEST_F(PreviewExport, KindWithoutCirculationShowsNeitherBox) {
    Window win(1, u"PlanPom"_s, 5);
    win.w.FormShow();
    // isHidden tells whether the box itself was hidden; isVisible would be false anyway, as the
    // window is not shown.
    EXPECT_TRUE(win.w.cbInit->isHidden());
    EXPECT_TRUE(win.w.cbActual->isHidden());
    EXPECT_EQ(win.w.Obieg.Stan, output::StanObiegu::Brak);
}

TEST_F(PreviewExport, TwoPreviewsOfOneMomentGetTheirOwnStateAndNames) {
    documentWaiting(21, u"KartRyz_77.pdf"_s);
    // Record 21 has a document waiting at stage 11 and is offered an update; record 20 has none
    // and is offered the start of a circulation.
    Window a(1, u"KartRyz"_s, 20), b(1, u"KartRyz"_s, 21);
    const QDateTime moment(QDate(2024, 1, 2), QTime(8, 0));
    a.w.Teraz = b.w.Teraz = [moment] { return moment; };
    a.w.FormShow();
    b.w.FormShow();
    EXPECT_EQ(a.w.Obieg.Stan, output::StanObiegu::Inicjuj);
    EXPECT_EQ(b.w.Obieg.Stan, output::StanObiegu::Aktualizuj);
    EXPECT_FALSE(a.w.cbInit->isHidden());
    EXPECT_TRUE(a.w.cbActual->isHidden());
    EXPECT_FALSE(b.w.cbActual->isHidden());
    Window c(1, u"KartRyz"_s, 22);
    c.w.Teraz = a.w.Teraz;
    c.w.FormShow();
    // Same kind and same frozen clock, so the time alone cannot make the names differ.
    EXPECT_NE(a.w.Obieg.PlikRaportu, c.w.Obieg.PlikRaportu);
}

TEST_F(PreviewExport, InitiatingExportWritesPdfAndCirculationRows) {
    Window win(2, u"KartRyz"_s, 30);
    win.w.FormShow();
    ASSERT_FALSE(win.w.cbInit->isHidden());
    win.w.cbInit->setChecked(true);
    test::PrompterGuard g;
    // The typed name has two dots and the file becomes karta.pdf: what follows the first dot is
    // replaced by the extension of the chosen filter.
    g->expectSaveFile(folder + u"/karta.kopia.pdf"_s, output::exportNameFilters().at(0));
    ASSERT_TRUE(win.w.bbPDFClick());
    // The dialog starts in the circulation folder with the formed name.
    EXPECT_TRUE(g->calls.at(0).value.startsWith(folder + u"/KartRyz_"_s));
    QFile pdf(folder + u"/karta.pdf"_s);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_EQ(bytes.count("/MediaBox [ 0 0 595 842]"), 2) << "two A4 pages";
    EXPECT_EQ(win.opened, QStringList{folder + u"/karta.pdf"_s});
    // The table stores the final name without its folder, not the one typed in the dialog.
    EXPECT_EQ(
        db->scalar(u"SELECT NazwaPlik FROM LSesDokum WHERE IdTypDok = 1 AND IdTabeli = 30 AND Status = 1"_s),
        QVariant(u"karta.pdf"_s));
    // The document starts at stage 10 and is passed straight on, so the new row waits at the next
    // stage, 11, with role 6 and the logged-in user as sender.
    EXPECT_EQ(db->scalar(u"SELECT COUNT(*) FROM LStanObieg WHERE IdObieg = 11 AND IdRoli = 6 AND Stan = 0"
                         u" AND Nadawca = 'admin (Jan Kowalski)'"_s)
                  .toInt(),
              1);
    // Once per window: the box is gone.
    EXPECT_TRUE(win.w.cbInit->isHidden());
    EXPECT_FALSE(win.w.cbInit->isChecked());
}

TEST_F(PreviewExport, UpdateExportsIntoStoredNameWithoutDialog) {
    documentWaiting(40, u"KartRyz_4040.pdf"_s);
    Window win(1, u"KartRyz"_s, 40);
    win.w.FormShow();
    ASSERT_FALSE(win.w.cbActual->isHidden());
    win.w.cbActual->setChecked(true);
    test::PrompterGuard g; // no prompt expected
    ASSERT_TRUE(win.w.bbPDFClick());
    EXPECT_TRUE(g->calls.isEmpty());
    EXPECT_TRUE(QFile::exists(folder + u"/KartRyz_4040.pdf"_s));
    // Needs no condition, because documentWaiting added the one row there is. The export moves it
    // from 0 to 2.
    EXPECT_EQ(db->scalar(u"SELECT Stan FROM LStanObieg"_s).toInt(), 2);
    EXPECT_EQ(win.opened, QStringList{folder + u"/KartRyz_4040.pdf"_s});
}

TEST_F(PreviewExport, StatusChangedMeanwhileWarnsAndOpensNothing) {
    documentWaiting(41, u"KartRyz_4141.pdf"_s);
    Window win(1, u"KartRyz"_s, 41);
    win.w.FormShow();
    win.w.cbActual->setChecked(true);
    // Comes after FormShow, so the window still offers an update that the database no longer
    // allows. The export has to look at the state again instead of relying on what it read
    // earlier.
    db->exec(u"UPDATE LStanObieg SET Stan = 2"_s); // another user confirmed it first
    test::PrompterGuard g;
    g->expectWarning(output::statusChangedWarning());
    win.w.bbPDFClick();
    EXPECT_TRUE(win.opened.isEmpty());
}

TEST_F(PreviewExport, FailedExportWritesNoCirculationAndOpensNothing) {
    // The chosen folder cannot be created: a plain file stands in its path.
    QFile blocker(folder + u"/plik"_s);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Window win(1, u"KartRyz"_s, 50);
    win.w.FormShow();
    win.w.cbInit->setChecked(true);
    test::PrompterGuard g;
    g->expectSaveFile(folder + u"/plik/sub/karta.pdf"_s, output::exportNameFilters().at(0));
    g->expectError(output::exportErrorMessage());
    EXPECT_FALSE(win.w.bbPDFClick());
    // Circulation rows must not appear for a file that was never written, so they depend on the
    // export having succeeded.
    EXPECT_EQ(count(u"LSesDokum"_s), 0);
    EXPECT_EQ(count(u"LStanObieg"_s), 0);
    EXPECT_TRUE(win.opened.isEmpty());
    // The offer stays for another try.
    EXPECT_FALSE(win.w.cbInit->isHidden());
}

TEST_F(PreviewExport, ImageExportOpensTheFirstPageFile) {
    Window win(2, u"PlanPom"_s, 0);
    win.w.FormShow();
    test::PrompterGuard g;
    // The third filter selects images. Each page gets its own file with a five-digit number, so
    // plan.jpg becomes plan00001.jpg and plan00002.jpg, and just the first is opened.
    g->expectSaveFile(folder + u"/plan.jpg"_s, output::exportNameFilters().at(2));
    ASSERT_TRUE(win.w.bbPDFClick());
    EXPECT_TRUE(g->calls.at(0).value.startsWith(folder + u"/inne/PlanPom_"_s));
    EXPECT_TRUE(QFile::exists(folder + u"/plan00002.jpg"_s));
    EXPECT_EQ(win.opened, QStringList{folder + u"/plan00001.jpg"_s});
}

TEST_F(PreviewExport, CancelledDialogDoesNothing) {
    Window win(1, u"KartRyz"_s, 60);
    win.w.FormShow();
    win.w.cbInit->setChecked(true);
    test::PrompterGuard g;
    g->expect(ui::PromptKind::SaveFile, ui::Answer::Cancel);
    // Cancelling returns false like a failed export, but no error is expected. The ticked box
    // alone must not start a circulation.
    EXPECT_FALSE(win.w.bbPDFClick());
    EXPECT_EQ(count(u"LSesDokum"_s), 0);
    EXPECT_TRUE(win.opened.isEmpty());
}

} // namespace
