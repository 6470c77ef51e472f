// The shared report frame and dialog: the structure-path band, the firm block and its options,
// the page numbers with the counting pass, the chosen element's workstations in tree order
// through the connection's id tables, the factor list, and the failures of a run. The dialogs
// are driven by clicks and keys.

#include "core/my_ini_file.h"
#include "core/small_windows.h"
#include "core/stat_rep_window.h"
#include "platform/report/print.h"
#include "report_fixture.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"

#include <QAction>
#include <QDateEdit>
#include <QFileInfo>
#include <QRegularExpression>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>

using namespace Qt::StringLiterals;
using namespace kelm::reports;
using kelm::test::PrompterGuard;

namespace {

// ---------------------------------------------------------------------------------------------
// The structure-path band and the title path, without a report.

TEST(StructurePathBand, TheUnitsBetweenTheChosenElementAndTheWorkstation) {
    const QString E = u"Firma\r"_s;
    struct Case {
        const char* what;
        QString P, Sciezka, Poprz;
        bool Drukuj;
        QString Tekst;
        int Linie;
        bool Drukowane;
        double Wys, WysPasma;
    } cases[] = {
        // Two levels between: both printed, indented by depth; the workstation's line is counted.
        {"two units", E + u"Wydział\rOddział\rTokarz\r"_s, E, {}, false, u"Wydział\r    Oddział\r"_s, 3, true,
         13 * 3, 13 * 3 + 2},
        {"printing counts a line less", E + u"Wydział\rOddział\rTokarz\r"_s, E, {}, true,
         u"Wydział\r    Oddział\r"_s, 3, true, 13 * 2, 13 * 2 + 2},
        {"the next workstation of the unit", E + u"Wydział\rOddział\rFrezer\r"_s, E, u"Wydział\r    Oddział\r"_s,
         false, u"Wydział\r    Oddział\r"_s, 3, false, 0, 0},
        {"directly under the chosen element", E + u"Kierownik\r"_s, E, {}, false, {}, 1, false, 0, 0},
        {"the workstation itself chosen", E + u"Wydział\rTokarz\r"_s, E + u"Wydział\rTokarz\r"_s, {}, false, {}, 0,
         false, 0, 0},
        {"a unit chosen", E + u"Wydział\rOddział\rTokarz\r"_s, E + u"Wydział\r"_s, {}, false, u"Oddział\r"_s, 2,
         true, 13 * 2, 13 * 2 + 2},
    };
    for (const Case& c : cases) {
        const PasmoStruktury p = ObliczPasmoStruktury(c.P, c.Sciezka, c.Poprz, c.Drukuj, 8);
        EXPECT_EQ(p.Tekst, c.Tekst) << c.what;
        EXPECT_EQ(p.Linie, c.Linie) << c.what;
        EXPECT_EQ(p.Drukowane, c.Drukowane) << c.what;
        EXPECT_DOUBLE_EQ(p.WysEtykiety, c.Wys) << c.what;
        EXPECT_DOUBLE_EQ(p.WysPasma, c.WysPasma) << c.what;
    }
    const TytulSciezki t = ObliczTytulSciezki(u"Firma\rWydział\r"_s, 10);
    EXPECT_EQ(t.Linie, 2);
    EXPECT_DOUBLE_EQ(t.WysEtykiety, 32);
}

TEST(ReportFrames, EveryReportFormHasItsRow) {
    for (const char* f : {"TQRKatRyz", "TQRPrzekrNDSBezNar", "TfrmPrzekrProgDz", "TQRPrzekroczeniaBezNar",
                          "TQRPrzekroczeniaZNar", "TQRPlanPom", "TQRPlanPomStan", "TQRStanHistKrotn",
                          "TQRZmianaOceny", "TQRZbCzynn", "TQRHistCzynn", "TQRZestDz", "TuffrmQRWykSwd",
                          "TQRWykCzynStan", "TQRWykCzynn", "TQRWykCzynnStKr", "TQRWykCzynnGrStKr", "TQRWykCzynnKO",
                          "TRepZbPom"})
        EXPECT_NE(opisRamki(QString::fromLatin1(f)), nullptr) << f;
    EXPECT_EQ(opisRamki(u"TQRPlanPom"_s)->Podpis, u"Raport - Plan pomiarów"_s);
    EXPECT_EQ(opisRamki(u"nic"_s), nullptr);
}

// ---------------------------------------------------------------------------------------------
// The dialog and the frame on the database

using ReportDialog = kelm::test::ReportFixture;

TEST_F(ReportDialog, OpensOnTheEnterpriseAndPreviewsTheFrame) {
    kelm::core::programState().DataWydruku = QDate(2026, 2, 3);
    kelm::core::programState().DataStanu = QDate(2024, 2, 29);
    PrompterGuard prompts;
    auto& d = open();
    EXPECT_EQ(d.windowTitle(), u"Test"_s);
    EXPECT_EQ(d.WezelStrukt()->Id, E);
    EXPECT_EQ(d.SciezkaWezla, u"Firma Testowa\r"_s);
    EXPECT_EQ(d.tvStrukt->toolTip(), u"Struktura organizacyjna przedsiębiorstwa"_s);
    EXPECT_EQ(kelm::registry::frmStanowiska()->DrzewoRaportu, d.tvStrukt);
    // The shared pop-up menu expands and collapses this tree's chosen subtree.
    kelm::registry::frmStanowiska()->WydrukiShow->trigger();
    EXPECT_TRUE(d.tvStrukt->isExpanded(kelm::test::nodeByText(d.tvStrukt, u"[U11] Oddział A1"_s)));
    kelm::registry::frmStanowiska()->WydrukiHide->trigger();
    EXPECT_FALSE(d.tvStrukt->isExpanded(d.tvStrukt->currentIndex()));
    // The period defaults: a year before the reference date (29 February gives 28 February).
    EXPECT_EQ(d.dtOd->date(), QDate(2023, 2, 28));
    EXPECT_EQ(d.dtDo->date(), QDate(2024, 2, 29));
    EXPECT_EQ(kelm::core::Opcje().StopkaOg, u"Stopka ogólna"_s);

    QTest::keyClicks(d.eStopka, u"Stopka raportu"_s);
    // Enter: the default button previews.
    QTest::keyClick(d.eStopka, Qt::Key_Return);
    const auto& pages = shownPages();
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_TRUE(d.Podglad);
    EXPECT_EQ(d.Podglad->windowTitle(), u"Raport - Test ramki"_s);
    EXPECT_EQ(d.Podglad->NazwaPliku, u"Test"_s);
    // Workstations in tree order, each unit chain printed once above its first workstation.
    EXPECT_EQ(controlTexts(pages, u"eKod"_s), (QStringList{u"S03"_s, u"S01"_s, u"S02"_s, u"S04"_s}));
    EXPECT_EQ(controlTexts(pages, u"lSkrotNazwa"_s),
              (QStringList{u"Wydział A\r"_s, u"Wydział A\r    Oddział A1\r"_s, u"Wydział B\r"_s}));
    EXPECT_EQ(controlTexts(pages, u"lTytNazw"_s), QStringList{u"Firma Testowa\r"_s});
    EXPECT_EQ(controlTexts(pages, u"qrdbTytSpraw"_s), QStringList{u"Sprawozdanie zakładu"_s});
    EXPECT_EQ(controlTexts(pages, u"qrlDataWydr"_s), QStringList{u"Wydrukowano : 2026-02-03"_s});
    EXPECT_FALSE(cutTexts(pages).contains(u"qrlDataWydr"_s)) << "the whole print date";
    EXPECT_EQ(controlTexts(pages, u"qrStopka"_s), QStringList{u"Stopka raportu"_s});
    EXPECT_EQ(controlTexts(pages, u"qrlStopkaOg"_s), QStringList{u"Stopka ogólna"_s});
    // Without the firm mark option the firm block is left out, its child band prints.
    EXPECT_TRUE(controlTexts(pages, u"qrSkrotNazwa"_s).isEmpty());
    // Numbering off: no counting pass and an empty page number.
    EXPECT_EQ(d.Forma.Starty, 1);
    EXPECT_TRUE(controlTexts(pages, u"qrlStr"_s).join(QString()).isEmpty());
    EXPECT_EQ(d.Zamkniete, 1);

    expectGolden(pages, u"frame"_s);
    // The preview shows the report's own pages, not a copy; closed, it takes them with it.
    EXPECT_EQ(&d.Podglad->qrPodglad->pages(), &pages);
    d.Podglad->close();
    kelm::test::pumpEvents();
    EXPECT_FALSE(d.Podglad);
    EXPECT_TRUE(shownPages().empty()) << "the dialog keeps no pages once its preview is closed";
}

TEST_F(ReportDialog, TheFirmBlockAndTheMissingLogo) {
    kelm::core::Opcje().WydrZnakFirm = true;
    kelm::core::Opcje().NumStr = true;
    kelm::core::Opcje().NrStrJust = 1;
    const QString logos = kelm::test::freshDir(u"logos"_s);
    kelm::core::IniFile().ZapiszUstawienie(u"GLOBAL"_s, u"pathLogo"_s, logos);
    kelm::core::DajBazeDanych().exec(u"UPDATE OStrukt SET PlikLogo = 'brak.png' WHERE Id = :Id"_s, {{u"Id"_s, E}});
    PrompterGuard prompts;
    auto& d = open();
    // The message each time the block prints: in the counting pass and in the printing pass.
    const QString message = u"Brak pliku ze znakiem firmowym w następującej lokalizacji :\r\n"_s + logos + u"/brak.png"_s;
    (*prompts).expectMessage(message).expectMessage(message);
    QTest::mouseClick(d.bPodglad, Qt::LeftButton);
    const auto& pages = shownPages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(d.Forma.Starty, 2);
    EXPECT_EQ(d.Forma.LiczbaStron, 1);
    EXPECT_EQ(controlTexts(pages, u"qrSkrotNazwa"_s), QStringList{u"Firma Testowa"_s});
    EXPECT_EQ(controlTexts(pages, u"qrAdres"_s), QStringList{u"11-111 Testowo, ul. Próbna 2"_s});
    EXPECT_EQ(controlTexts(pages, u"qrTel"_s), QStringList{u"tel. 111\n\rfax 222"_s});
    EXPECT_EQ(controlTexts(pages, u"qrNip"_s), QStringList{u"NIP : 123\n\rRegon : 456"_s});
    // Right-aligned page numbers end at the second position.
    const auto str = kelm::report::findText(pages[0], u"qrlStr"_s);
    ASSERT_TRUE(str);
    EXPECT_EQ(str->text, u"Strona 1 / 1"_s);
    EXPECT_NEAR(str->rect.right() - kelm::report::mmToPx(d.Forma.Raport.margins().left), 714, 0.5);
    EXPECT_TRUE(str->alignment & Qt::AlignRight);
    d.Podglad->close();
}

TEST_F(ReportDialog, AUnitOrAWorkstationChosen) {
    PrompterGuard prompts;
    auto& d = open();
    choose(u"[U1] Wydział A"_s);
    EXPECT_EQ(d.SciezkaWezla, u"Firma Testowa\rWydział A\r"_s);
    QTest::mouseClick(d.bPodglad, Qt::LeftButton);
    EXPECT_EQ(d.Poz, (QList<int>{S3, S1, S2}));
    EXPECT_EQ(controlTexts(shownPages(), u"lSkrotNazwa"_s), QStringList{u"Oddział A1\r"_s});
    d.Podglad->close();

    // A workstation: itself alone, no chain.
    choose(u"[S04] Magazynier"_s);
    QTest::mouseClick(d.bPodglad, Qt::LeftButton);
    EXPECT_EQ(d.Poz, QList<int>{S4});
    EXPECT_EQ(controlTexts(shownPages(), u"eKod"_s), QStringList{u"S04"_s});
    EXPECT_TRUE(controlTexts(shownPages(), u"lSkrotNazwa"_s).isEmpty());
    // The chosen node stays selected, also after the printer set-up.
    EXPECT_EQ(kelm::registry::StruktWezla(d.tvStrukt->BiezacyWezel())->Id, S4);
    d.Podglad->close();
    (*prompts).expect(kelm::ui::PromptKind::Print, kelm::ui::Answer::Cancel);
    QTest::mouseClick(d.bUstawienia, Qt::LeftButton);
    EXPECT_EQ(kelm::registry::StruktWezla(d.tvStrukt->BiezacyWezel())->Id, S4);
    EXPECT_TRUE(d.tvStrukt->hasFocus());

    // After the run the connection's id tables are empty again.
    EXPECT_EQ(kelm::core::DajBazeDanych().scalar(u"SELECT COUNT(*) FROM TMPIDPOZ"_s).toInt(), 0);
    EXPECT_EQ(kelm::core::DajBazeDanych().scalar(u"SELECT COUNT(*) FROM TMPIDSTAN"_s).toInt(), 0);
}

TEST_F(ReportDialog, AFailingQueryShowsTheWarningAndNothingElse) {
    PrompterGuard prompts;
    auto& d = open();
    d.Dodatkowo = [](kelm::db::Transaction& Tr) { kelm::db::Query(Tr, u"SELECT Nic FROM Brak"_s).exec(); };
    (*prompts).expectWarning(u" Źle zaznaczono składniki do wydruku"_s);
    QTest::mouseClick(d.bPodglad, Qt::LeftButton);
    EXPECT_FALSE(d.Podglad);
    EXPECT_EQ(prompts->calls.at(0).text, u" Źle zaznaczono składniki do wydruku"_s);
    EXPECT_EQ(d.Zamkniete, 1);
    EXPECT_EQ(kelm::core::DajBazeDanych().scalar(u"SELECT COUNT(*) FROM TMPIDPOZ"_s).toInt(), 0);
    EXPECT_TRUE(d.isVisible());
}

TEST_F(ReportDialog, AQueryFailingWhileTheReportIsMadeShowsTheSameWarning) {
    kelm::core::Opcje().NumStr = true;
    PrompterGuard prompts;
    auto& d = open();
    // A report whose rows fail when they are read.
    d.Dodatkowo = [&d](kelm::db::Transaction&) { d.Forma.Raport.onBeforePrint = [](kelm::report::Report&) {
        throw kelm::db::DbError(-204, u"Table unknown"_s);
    }; };
    (*prompts).expectWarning(u" Źle zaznaczono składniki do wydruku"_s);
    QTest::mouseClick(d.bPodglad, Qt::LeftButton);
    EXPECT_FALSE(d.Podglad);
    EXPECT_EQ(d.Zamkniete, 1);
    EXPECT_EQ(kelm::core::DajBazeDanych().scalar(u"SELECT COUNT(*) FROM TMPIDPOZ"_s).toInt(), 0);
    // The wait window is gone.
    if (kelm::core::TfrmStatRep* w = kelm::core::frmStatRep()) {
        EXPECT_FALSE(w->isVisible());
    }
}

TEST_F(ReportDialog, AnEmptyTreeDoesNothing) {
    // Every element hidden from the user: the tree is empty.
    kelm::core::DajBazeDanych().exec(
        u"INSERT INTO ADostepStrukt (IdUzytk, IdStrukt) SELECT 1, Id FROM OStrukt WHERE NrPoz = 0"_s);
    kelm::registry::TfrmStanowiska* glowne = kelm::registry::frmStanowiska();
    glowne->BudujDrzewo(glowne->tvStruktPrzeds);
    PrompterGuard prompts;
    auto& d = open();
    EXPECT_EQ(d.tvStrukt->IleGornych(), 0);
    EXPECT_FALSE(d.Wezel.isValid());
    EXPECT_EQ(d.lbCzynniki->count(), 0);
    EXPECT_FALSE(d.Wykonaj(false));
    EXPECT_FALSE(d.Wykonaj(true));
    EXPECT_EQ(d.Zamkniete, 0);
    EXPECT_FALSE(d.Podglad);
}

TEST_F(ReportDialog, TheFactorListAndItsChoice) {
    // Nuisance noise shares its name with noise; nuisance infrasound's name ends in " uciążliwy"
    // already and gets it once.
    auto& baza = kelm::core::DajBazeDanych();
    baza.exec(u"UPDATE DCzynn SET Nazwa = 'Hałas' WHERE Id = 30004"_s);
    sesja(900001, S1, u"2020-01-01"_s, {30001, 30004});
    sesja(900002, S4, u"2019-01-01"_s, {30002});
    // Only the latest session on or before the reference date counts.
    sesja(900003, S4, u"2021-01-01"_s, {30005});
    sesja(900004, S2, u"2099-01-01"_s, {30002});
    PrompterGuard prompts;
    auto& d = open();
    auto items = [&] {
        QStringList l;
        for (int i = 0; i < d.lbCzynniki->count(); ++i) l << d.lbCzynniki->item(i)->text();
        return l;
    };
    auto selected = [&] {
        QStringList l;
        for (int i = 0; i < d.lbCzynniki->count(); ++i)
            if (d.lbCzynniki->item(i)->isSelected()) l << d.lbCzynniki->item(i)->text();
        return l;
    };
    const QStringList all{u"Hałas"_s, u"Hałas uciążliwy"_s, u"Hałas infradźwiękowy uciążliwy"_s};
    EXPECT_EQ(items(), all);
    EXPECT_TRUE(d.rbWszystkie->isChecked());
    EXPECT_EQ(selected(), all);

    // "Wybrany " keeps the first item alone.
    QTest::mouseClick(d.rbWybrany, Qt::LeftButton);
    EXPECT_EQ(selected(), QStringList{u"Hałas"_s});
    EXPECT_EQ(d.FiltrCzynnikow(), u" AND DCzynn.Id IN (SELECT IdCzynn FROM TMPIDCZYNN)"_s);
    QTest::mouseClick(d.bPodglad, Qt::LeftButton);
    EXPECT_EQ(d.Czynn, QList<int>{30001});
    d.Podglad->close();
    // Selecting every item by hand switches to "Wszystkie".
    for (int i = 1; i < d.lbCzynniki->count(); ++i)
        QTest::mouseClick(d.lbCzynniki->viewport(), Qt::LeftButton, {},
                          d.lbCzynniki->visualItemRect(d.lbCzynniki->item(i)).center());
    EXPECT_TRUE(d.rbWszystkie->isChecked());
    EXPECT_EQ(d.FiltrCzynnikow(), u" "_s);
    // Unselecting one goes back to "Wybrany " without touching the others.
    QTest::mouseClick(d.lbCzynniki->viewport(), Qt::LeftButton, {},
                      d.lbCzynniki->visualItemRect(d.lbCzynniki->item(0)).center());
    EXPECT_TRUE(d.rbWybrany->isChecked());
    EXPECT_EQ(selected(), all.mid(1));

    // Another node rebuilds the list.
    choose(u"[U2] Wydział B"_s);
    EXPECT_EQ(items(), QStringList{u"Hałas infradźwiękowy uciążliwy"_s});
}

TEST_F(ReportDialog, LeavingADatePickerRebuildsTheListWhereTheDialogSaysSo) {
    using W = kelm::reports::TDialogRaportu::Ustawienia::WyjscieZDaty;
    sesja(900001, S1, u"2020-01-01"_s, {30001});
    PrompterGuard prompts;
    auto& d = open(kelm::reports::TDialogRaportu::ListaCzynnikow::ZWyborem, W::OdbudujListe);
    ASSERT_EQ(d.lbCzynniki->count(), 1);
    sesja(900002, S3, u"2021-01-01"_s, {30002});
    // Into the picker and out of it again with the mouse (Tab moves between its date parts).
    d.activateWindow();
    kelm::test::pumpEvents();
    ASSERT_TRUE(d.isActiveWindow());
    QTest::mouseClick(d.dtOd, Qt::LeftButton, {}, QPoint(5, d.dtOd->height() / 2));
    ASSERT_TRUE(d.dtOd->hasFocus());
    QTest::mouseClick(d.eStopka, Qt::LeftButton);
    EXPECT_EQ(d.lbCzynniki->count(), 2);
    EXPECT_TRUE(d.tvStrukt->hasFocus());
}

TEST_F(ReportDialog, PrintingStreamsThePagesToThePrinter) {
    kelm::core::Opcje().NumStr = true;
    PrompterGuard prompts;
    auto& d = open();
    const QString pdf = kelm::test::freshDir(u"print"_s) + u"/druk.pdf"_s;
    d.Drukarka().setOutputFormat(QPrinter::PdfFormat);
    d.Drukarka().setOutputFileName(pdf);
    QTest::mouseClick(d.bDrukuj, Qt::LeftButton);
    EXPECT_TRUE(d.Drukuj);
    EXPECT_FALSE(d.Podglad);
    // Printed as made: the report keeps no page.
    EXPECT_TRUE(shownPages().empty());
    EXPECT_EQ(d.Forma.LiczbaStron, 1);
    QProcess info;
    info.start(u"pdfinfo"_s, {pdf});
    ASSERT_TRUE(info.waitForFinished());
    EXPECT_EQ(QFileInfo(pdf).exists(), true);
    const QString out = QString::fromUtf8(info.readAllStandardOutput() + info.readAllStandardError());
    EXPECT_TRUE(out.contains(QRegularExpression(u"Pages:\\s+1\\n"_s))) << out.toStdString();
}

// ---------------------------------------------------------------------------------------------
// The id tables

class IdTables : public kelm::test::ReportFixture {};

TEST_F(IdTables, EveryLengthGoesTheSameWayInTreeOrder) {
    // A unit of 402 workstations added in an order other than the tree's, one of 401 beside it.
    auto& baza = kelm::core::DajBazeDanych();
    {
        kelm::db::Transaction tr(baza);
        const int Duzy = element(tr, E, 1, 0, u"Duży"_s, u"U3"_s);
        const int Mniejszy = element(tr, E, 1, 0, u"Mniejszy"_s, u"U4"_s);
        for (int i = 402; i >= 1; --i)
            element(tr, Duzy, 2, 1, u"Stan"_s, u"D"_s + QString::number(i).rightJustified(3, u'0'));
        for (int i = 1; i <= 401; ++i)
            element(tr, Mniejszy, 2, 1, u"Stan"_s, u"M"_s + QString::number(i).rightJustified(3, u'0'));
        tr.commit();
    }
    kelm::registry::TfrmStanowiska* glowne = kelm::registry::frmStanowiska();
    glowne->BudujDrzewo(glowne->tvStruktPrzeds);
    PrompterGuard prompts;
    auto& d = open();
    for (const auto& [unit, n, prefix] : {std::tuple{u"[U3] Duży"_s, 402, u"D"_s}, {u"[U4] Mniejszy"_s, 401, u"M"_s}}) {
        choose(unit);
        QTest::mouseClick(d.bPodglad, Qt::LeftButton);
        const QStringList kody = controlTexts(shownPages(), u"eKod"_s);
        ASSERT_EQ(kody.size(), n);
        QStringList expected;
        for (int i = 1; i <= n; ++i) expected << prefix + QString::number(i).rightJustified(3, u'0');
        EXPECT_EQ(kody, expected);
        d.Podglad->close();
    }
}

TEST_F(IdTables, EachConnectionSeesOnlyItsOwnIds) {
    auto& jedna = kelm::core::DajBazeDanych();
    auto druga = kelm::test::openTestDatabase(jedna.connectionString());
    auto czytaj = [](kelm::db::Database& b, const QString& sql) {
        kelm::db::Transaction tr(b);
        kelm::db::Query q(tr, sql);
        q.exec();
        QList<int> l;
        while (q.next()) l << q.value(0).toInt();
        tr.commit();
        return l;
    };
    {
        kelm::db::Transaction a(jedna), b(*druga);
        WypelnijTabPoz(a, {7, 3, 5});
        WypelnijTabCzynn(a, {30001});
        WypelnijTabPoz(b, {9});
        WypelnijTabStan(b, {1, 2});
        a.commit();
        b.commit();
    }
    EXPECT_EQ(czytaj(jedna, u"SELECT Id FROM TMPIDPOZ ORDER BY Poz"_s), (QList<int>{7, 3, 5}));
    EXPECT_EQ(czytaj(*druga, u"SELECT Id FROM TMPIDPOZ ORDER BY Poz"_s), QList<int>{9});
    EXPECT_EQ(czytaj(jedna, u"SELECT IdPom FROM TMPIDSTAN"_s), QList<int>{});
    EXPECT_EQ(czytaj(*druga, u"SELECT IdCzynn FROM TMPIDCZYNN"_s), QList<int>{});
    EXPECT_EQ(IdZListy(u"1,-1,0"_s), (QList<int>{1, -1, 0}));
    EXPECT_THROW(IdZListy(u"1,x"_s), kelm::core::Exception);
}

} // namespace
