// The printed Z-10 form: the box, PKD and status rules as tables; the print dialog from the
// reports menu driven by keys and clicks (the year of today, the tree for the end of a year, the
// data form asked first, nothing chosen); the three pages of a stored row as a golden dump.

#include "core/bit_btn_with_color.h"
#include "output/preview_window.h"
#include "report_fixture.h"
#include "reports/reports_menu.h"
#include "reports/z10_boxes.h"
#include "reports/z10_print.h"
#include "reports/z10_replica.h"
#include "support/scripted_prompter.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

using namespace Qt::StringLiterals;
using namespace kelm;
using namespace kelm::reports;
using kelm::test::PrompterGuard;

namespace {

// ---- The rules -------------------------------------------------------------------------------

TEST(Z10Boxes, OneCharacterPerBoxOrNothing) {
    // Thirty letters and the eight of "@firma.p" make 38, the number of boxes in the longest row.
    // The assert keeps the next two cases honest: the first fills the row exactly, the second is
    // over by one character.
    const QString e38 = QString(u'a').repeated(30) + u"@firma.p"_s; // 38 characters
    ASSERT_EQ(e38.size(), 38);
    struct Przypadek {
        QVariant Wartosc;
        int Ile;
        // Expected characters, not padded to Ile: "  ab  " in 38 boxes gives a list of two. An
        // empty list stands both for a blank value and for one that is too long.
        QStringList Znaki;
    } const przypadki[] = {
        {QVariant(e38), 38, e38.split(QString(), Qt::SkipEmptyParts)},
        {QVariant(e38 + u"l"_s), 38, {}},              // one too many: every box stays empty
        {QVariant(u"  ab  "_s), 38, {u"a"_s, u"b"_s}}, // trimmed
        {QVariant(u"   "_s), 5, {}},
        {QVariant(QString()), 5, {}},
        {QVariant(), 5, {}},
        {QVariant(QMetaType(QMetaType::QString)), 5, {}}, // null
        {QVariant(u"1234Z"_s), 5, {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"Z"_s}},
        {QVariant(u"1234Zx"_s), 5, {}},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(z10::ZnakiKratek(p.Wartosc, p.Ile), p.Znaki) << p.Wartosc.toString().toStdString();
}

TEST(Z10Boxes, ThePkdCodeLosesItsDots) {
    // The cut goes by position, not by looking for dots: "1234Z" has no dot and still loses its
    // third character, giving "124Z". "12.34.Z9" keeps six characters, one too many for five
    // boxes, so by the box rule above such a code would be left out whole.
    const std::pair<QString, QString> przypadki[] = {
        {u"12.34.Z"_s, u"1234Z"_s}, {u"1234Z"_s, u"124Z"_s}, {u"12.3"_s, u"123"_s},
        {u"12"_s, u"12"_s},         {QString(), QString()},  {u"12.34.Z9"_s, u"1234Z9"_s},
    };
    for (const auto& [kod, wynik] : przypadki)
        EXPECT_EQ(z10::KodPKDDoKratek(kod), wynik) << kod.toStdString();
}

TEST(Z10Boxes, TheStatusMarkOfEachStoredStatus) {
    // The index in this list is the number stored in AKTPRAW. The numbers in the label names are
    // not consecutive (there is no 12 or 22), so a name cannot be computed from the status.
    const QStringList etykiety{u"aktpraw_11"_s, u"aktpraw_13"_s, u"aktpraw_14"_s, u"aktpraw_21"_s,
                               u"aktpraw_23"_s, u"aktpraw_24"_s, u"aktpraw_25"_s, u"aktpraw_26"_s};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(z10::EtykietaStatusu(i), etykiety[i]);
    EXPECT_EQ(z10::EtykietaStatusu(4), u"aktpraw_23"_s);
    // Both null variants would turn into 0 with toInt(), and 0 is a valid status with the label
    // aktpraw_11. They must give an empty name, or a row without a status would be marked as the
    // first one.
    for (const QVariant& v : {QVariant(-1), QVariant(8), QVariant(), QVariant(QMetaType(QMetaType::Int))})
        EXPECT_TRUE(z10::EtykietaStatusu(v).isEmpty()) << v.toString().toStdString();
}

TEST(Z10Boxes, TheLabelsARunEmpties) {
    for (const QString& n : {u"email_1"_s, u"email2_38"_s, u"kodpkd_3"_s, u"aktpraw_23"_s, u"xregon"_s,
                             u"dzial1_01_1"_s, u"zatr31xii"_s})
        EXPECT_TRUE(z10::EtykietaCzyszczona(n)) << n.toStdString();
    // Case counts: the REGON label keeps its text until the run writes it.
    for (const QString& n : {u"qrlRegon"_s, u"lDzial1"_s, u"lKodPKD"_s, u"lRok"_s, u"lAdresJedn"_s})
        EXPECT_FALSE(z10::EtykietaCzyszczona(n)) << n.toStdString();
}

// ---- The dialog and the pages ----------------------------------------------------------------

class Z10Print : public kelm::test::ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        // The reference date of another year: the dialog takes the year of today all the same.
        core::programState().DataStanu = QDate(2019, 3, 10);
    }
    void TearDown() override {
        // The preview is closed while its dialog still exists. The checks cover a test that
        // stopped before pokaz() or never got a preview.
        if (okno && okno->Podglad) okno->Podglad->close();
        okno.reset();
        // The data form handler is set through a free function and outlives the dialog. Some tests
        // install lambdas that capture their locals by reference, so it has to be emptied before
        // the next test.
        UstawFormeDanychZ10({});
        ReportFixture::TearDown();
    }
    TfrmZ10Druk& pokaz() {
        okno = std::make_unique<TfrmZ10Druk>();
        // Set before anything can be printed: with a modal preview the key press or click that
        // opens it would not return, and the test could not go on to inspect Podglad.
        okno->PodgladModalny = false;
        okno->show();
        // Key presses and the later hasFocus() check depend on the dialog being the active window.
        kelm::test::makeActive(okno.get());
        kelm::test::pumpEvents();
        return *okno;
    }
    // Chooses a node as a user would, with a click. The assert leaves this helper alone, not the
    // calling test, so after a missing node the test runs on with the old choice.
    void wybierz(const QString& tekst) {
        QTreeView* tv = okno->tvStrukt;
        const QModelIndex i = kelm::test::nodeByText(tv, tekst);
        ASSERT_TRUE(i.isValid()) << tekst.toStdString();
        // A node under a collapsed parent has no rectangle in the view, so the click would have
        // nowhere to land. All ancestors are expanded first, and then the node is scrolled into
        // the viewport.
        for (QModelIndex p = i.parent(); p.isValid(); p = p.parent())
            tv->expand(p);
        tv->scrollTo(i);
        QTest::mouseClick(tv->viewport(), Qt::LeftButton, {}, tv->visualRect(i).center());
    }
    // Replaces the year with real key presses, Home putting the cursor in front so that the digits
    // fill the field from the left. Tests that need the tree of the new year click bUstaw
    // afterwards.
    void wpiszRok(const QString& rok) {
        okno->maskRok->setFocus();
        okno->maskRok->selectAll();
        QTest::keyClick(okno->maskRok, Qt::Key_Backspace);
        QTest::keyClick(okno->maskRok, Qt::Key_Home);
        QTest::keyClicks(okno->maskRok, rok);
    }
    // The dialog shown, the year 2025 typed and Enter pressed on the chosen enterprise.
    TfrmZ10Druk& drukuj2025() {
        TfrmZ10Druk& d = pokaz();
        wpiszRok(u"2025"_s);
        QTest::keyClick(d.tvStrukt, Qt::Key_Return);
        return d;
    }
    // The texts of the tree in depth-first order, each parent before its children. The model is
    // walked and not the view, so collapsed nodes are listed too. A tree without a model gives an
    // empty list.
    QStringList wezly() const {
        QStringList l;
        const QAbstractItemModel* m = okno->tvStrukt->model();
        if (!m) return l;
        // A std::function and not auto, because the lambda calls itself through its own name.
        std::function<void(const QModelIndex&)> idz = [&](const QModelIndex& r) {
            for (int i = 0; i < m->rowCount(r); ++i) {
                const QModelIndex c = m->index(i, 0, r);
                l << c.data().toString();
                idz(c);
            }
        };
        idz({});
        return l;
    }
    // Columns not named here get their column defaults; a test that needs figures adds them with
    // an UPDATE of the same row.
    void zapiszWiersz(int idStrukt, int rok, const QVariant& email, const QVariant& aktpraw) {
        auto& baza = core::DajBazeDanych();
        baza.exec(u"INSERT INTO WZ10 (ID, IDStrukt, Rok, EMAIL, AKTPRAW) VALUES (0, :S, :R, :E, :A)"_s,
                  {{u"S"_s, idStrukt}, {u"R"_s, rok}, {u"E"_s, email}, {u"A"_s, aktpraw}});
    }
    // Reads the captions of the labels prefiks_1 to prefiks_ile, for example kodpkd_1 to kodpkd_5.
    // They show what the latest run left in the form, so call it after printing.
    QStringList kratki(const QString& prefiks, int ile) const {
        QStringList l;
        for (int i = 1; i <= ile; ++i)
            l << okno->Forma().Etykieta(prefiks + u'_' + QString::number(i))->caption();
        return l;
    }
    static QStringList puste(int ile) { return QStringList(ile, QString()); }
    std::unique_ptr<TfrmZ10Druk> okno;
};

TEST_F(Z10Print, TheMenuButtonOpensTheDialogWithTheYearOfToday) {
    // A user who may not carry the employment figures over: the menu asks nothing.
    kelm::test::loginWithEveryRight(1);
    PrompterGuard prompts;
    registerReports();
    EXPECT_TRUE(maDialog(u"bKartZ10"_s));
    TfrmWydruk menu;
    menu.show();
    kelm::test::pumpEvents();
    QString tytul, rok, wybrany;
    bool przyciski = false;
    // Must be arranged before the click: the click opens a modal dialog and returns after it has
    // closed. The lambda therefore copies what is to be checked into the locals and closes the
    // dialog itself with Space on bAnuluj.
    kelm::test::whenModalShown([&](QWidget* w) {
        auto* d = static_cast<TfrmZ10Druk*>(w);
        tytul = d->windowTitle();
        rok = d->maskRok->text();
        przyciski = d->bPodglad->isEnabled() && d->bDrukuj->isEnabled();
        wybrany = d->tvStrukt->currentIndex().data().toString();
        QTest::keyClick(d->bAnuluj, Qt::Key_Space);
    });
    QTest::mouseClick(menu.Przycisk(u"bKartZ10"_s), Qt::LeftButton);
    EXPECT_EQ(tytul, u"Sprawozdanie Z10 "_s);
    EXPECT_EQ(rok, QString::number(QDate::currentDate().year()));
    EXPECT_TRUE(przyciski);
    EXPECT_EQ(wybrany, u"[AA] Firma Testowa"_s);
    EXPECT_NE(dynamic_cast<TfrmZ10Druk*>(menu.Dialog(u"bKartZ10"_s)), nullptr);
    // The registrations do not end with the test, so both are replaced with empty ones and later
    // tests start without them.
    registerReportDialog(u"bKartZ10"_s, {});
    kelm::registry::UstawPolecenieWydrukow({});
}

TEST_F(Z10Print, UstawBuildsTheTreeOfTheEndOfTheYearWithoutHiddenElements) {
    auto& baza = core::DajBazeDanych();
    // A unit created in 2025, a workstation deleted early in 2026, a unit hidden from the user.
    const int nowy = [&] {
        // The changes are committed inside the lambda, before the dialog is opened and reads the
        // structure.
        db::Transaction tr(baza);
        const int id = element(tr, E, 1, 0, u"Wydział C"_s, u"U3"_s);
        const int usun = element(tr, U2, 2, 1, u"Magazynier 2"_s, u"S05"_s);
        db::Query(tr, u"UPDATE OStrukt SET DataUtw = '2025-06-01' WHERE Id = :I"_s).bind(u"I"_s, id).exec();
        db::Query(tr, u"UPDATE OStrukt SET Usuniety = 1, DataUsun = '2026-02-01' WHERE Id = :I"_s)
            .bind(u"I"_s, usun)
            .exec();
        tr.commit();
        return id;
    }();
    ASSERT_GT(nowy, 0);
    PrompterGuard prompts;
    auto& d = pokaz();
    wpiszRok(u"2024"_s);
    QTest::mouseClick(d.bUstaw, Qt::LeftButton);
    ASSERT_NE(d.ModelNaRok(), nullptr);
    EXPECT_EQ(d.tvStrukt->ModelStruktury(), d.ModelNaRok()) << "a tree of its own";
    EXPECT_FALSE(wezly().contains(u"[U3] Wydział C"_s));
    EXPECT_TRUE(wezly().contains(u"[S05] Magazynier 2"_s));
    // The rebuilt tree has the enterprise chosen again, so printing needs no further click in it.
    EXPECT_EQ(d.tvStrukt->currentIndex().data().toString(), u"[AA] Firma Testowa"_s);

    wpiszRok(u"2025"_s);
    QTest::mouseClick(d.bUstaw, Qt::LeftButton);
    EXPECT_TRUE(wezly().contains(u"[U3] Wydział C"_s));
    EXPECT_TRUE(wezly().contains(u"[S05] Magazynier 2"_s)) << "deleted after the end of the year";

    wpiszRok(u"2026"_s);
    QTest::mouseClick(d.bUstaw, Qt::LeftButton);
    EXPECT_FALSE(wezly().contains(u"[S05] Magazynier 2"_s));

    // Hidden from the user: the unit and everything below it.
    baza.exec(u"INSERT INTO ADostepStrukt (IdStrukt, IdUzytk) VALUES (:S, :U)"_s,
              {{u"S"_s, U2}, {u"U"_s, core::IdUzytkownika()}});
    // The year is still 2026. Clicking again with an unchanged year must read the structure and
    // the access table anew, otherwise the hidden unit would stay in the tree.
    QTest::mouseClick(d.bUstaw, Qt::LeftButton);
    EXPECT_FALSE(wezly().contains(u"[U2] Wydział B"_s));
    EXPECT_FALSE(wezly().contains(u"[S04] Magazynier"_s));
    EXPECT_TRUE(wezly().contains(u"[S01] Tokarz"_s));
    EXPECT_TRUE(prompts->calls.isEmpty()) << prompts->texts().join(u"|"_s).toStdString();

    // No year: nothing to preview, and "Ustaw" says why and leaves the tree empty.
    d.maskRok->clear();
    // Both buttons follow the text of the field at once, before "Ustaw" is clicked.
    EXPECT_FALSE(d.bPodglad->isEnabled());
    EXPECT_FALSE(d.bDrukuj->isEnabled());
    // The answer is queued before the click, because the warning appears while the click is being
    // handled.
    prompts->expectWarning(u"nie jest poprawną liczbą całkowitą"_s);
    QTest::mouseClick(d.bUstaw, Qt::LeftButton);
    EXPECT_TRUE(wezly().isEmpty());
}

TEST_F(Z10Print, NothingChosenAndTheDataFormDecides) {
    PrompterGuard prompts;
    auto& d = pokaz();
    // A year before the enterprise: an empty tree, nothing chosen.
    wpiszRok(u"2005"_s);
    QTest::mouseClick(d.bUstaw, Qt::LeftButton);
    EXPECT_TRUE(wezly().isEmpty());
    int pytania = 0;
    // Counts its calls and would let the preview go on. A count of 0 below thus shows that the
    // missing choice stops the run before the data form is asked.
    UstawFormeDanychZ10([&](TfrmZ10Druk&) { return ++pytania, true; });
    prompts->expectMessage(u"Niczego nie zaznaczono"_s);
    QTest::mouseClick(d.bPodglad, Qt::LeftButton);
    EXPECT_EQ(pytania, 0);
    EXPECT_FALSE(d.Podglad);

    // The data form reads the element and the year; closed without "Ok" nothing is shown.
    wpiszRok(u"2025"_s);
    QTest::mouseClick(d.bUstaw, Qt::LeftButton);
    wybierz(u"[U1] Wydział A"_s);
    // Neither starting value, 0 here and the empty year below, can equal what is expected, so a
    // data form that is never asked fails the checks.
    int element = 0;
    std::optional<int> rok;
    UstawFormeDanychZ10([&](TfrmZ10Druk& dd) {
        element = dd.WybranyElement() ? dd.WybranyElement()->Id : 0;
        rok = dd.Rok();
        return false;
    });
    QTest::mouseClick(d.bPodglad, Qt::LeftButton);
    EXPECT_EQ(element, U1);
    EXPECT_EQ(rok, 2025);
    EXPECT_FALSE(d.Podglad);
    EXPECT_TRUE(d.tvStrukt->hasFocus());

    // With "Ok" the preview of that element and year.
    UstawFormeDanychZ10([](TfrmZ10Druk&) { return true; });
    // Enter in the tree takes the same path as bPodglad, data form included. The new handler also
    // replaces the one that refers to the locals above.
    QTest::keyClick(d.tvStrukt, Qt::Key_Return);
    ASSERT_TRUE(d.Podglad);
    EXPECT_EQ(d.Podglad->NazwaPliku, u"Z10"_s);
    EXPECT_EQ(d.Forma().IdStrukt, U1);
    EXPECT_EQ(d.Forma().Rok, 2025);
    EXPECT_EQ(controlTexts(d.Forma().qrZ10.pages(), u"lRok"_s), (QStringList{u"za 2025 r."_s}));
    // The single call is the "Niczego nie zaznaczono" message from the start; the refused and the
    // accepted data form add none.
    EXPECT_TRUE(prompts->calls.size() == 1) << prompts->texts().join(u"|"_s).toStdString();
}

TEST_F(Z10Print, ThePagesOfAStoredRow) {
    auto& baza = core::DajBazeDanych();
    baza.exec(u"UPDATE OStrukt SET KodPKD = '12.34.Z', NrRegon = '123456785', Email = :E WHERE Id = :I"_s,
              {{u"E"_s, u"biuro@firma-testowa.pl"_s}, {u"I"_s, E}});
    // The address has 37 characters and the added "x" makes 38, so each preparer's box is filled.
    // One more character, added further down, empties them all.
    const QString e38 = u"sprawozdania.bhp@firma-testowa.com.pl"_s + u"x"_s;
    ASSERT_EQ(e38.size(), 38);
    zapiszWiersz(E, 2025, e38, 4);
    // Figures in every section, one in each field kind.
    baza.exec(u"UPDATE WZ10 SET Dzial1_01_1 = 11, Dzial1_03_5 = 35, Dzial1_22_4 = 224, Dzial1_04_2 = 42, "
              u"Dzial1_20_5 = 205, Dzial2_3_4 = 34, Zatr31XII = 120, Dzial3_5_2 = 52, Dzial4_7_1 = 71, "
              u"Dzial5_2_1 = 3, Dzial5_2_2 = 12.5, Dzial5_3_1 = 2, Dzial5_3_2 = 7.25, CZASPRZYGOT = 90, "
              u"CZASWYPELN = 45 WHERE IDStrukt = :I"_s,
              {{u"I"_s, QVariant(E)}});
    PrompterGuard prompts;
    auto& d = drukuj2025();
    ASSERT_TRUE(d.Podglad);
    const auto& strony = d.Forma().qrZ10.pages();
    ASSERT_EQ(strony.size(), 3u);
    EXPECT_EQ(d.Podglad->windowTitle().contains(u"Sprawozdanie Z10"_s), true);
    EXPECT_EQ(kratki(u"kodpkd"_s, 5), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"Z"_s}));
    // The email2 boxes show EMAIL of the stored WZ10 row, while the email boxes checked next show
    // the address of the enterprise from OStrukt.
    EXPECT_EQ(kratki(u"email2"_s, 38), e38.toUpper().split(QString(), Qt::SkipEmptyParts)) << "in capitals";
    EXPECT_EQ(kratki(u"email"_s, 3), (QStringList{u"B"_s, u"I"_s, u"U"_s}));
    EXPECT_EQ(d.Forma().Etykieta(u"aktpraw_23"_s)->caption(), u"x"_s);
    EXPECT_EQ(controlTexts(strony, u"qrlRegon"_s), (QStringList{u"123456785"_s}));
    EXPECT_EQ(controlTexts(strony, u"dzial1_22_4"_s), (QStringList{u"224"_s}));
    expectGolden(strony, u"z10"_s);
    d.Podglad->close();

    // A 39-character address and another status: every preparer's box empty, the old mark gone.
    baza.exec(u"UPDATE WZ10 SET EMAIL = :E, AKTPRAW = 0 WHERE IDStrukt = :I"_s,
              {{u"E"_s, QVariant(e38 + u"y"_s)}, {u"I"_s, QVariant(E)}});
    // Printed again from the same dialog, so the labels still carry the previous run's texts
    // unless the run empties them first.
    QTest::keyClick(d.tvStrukt, Qt::Key_Return);
    ASSERT_TRUE(d.Podglad);
    EXPECT_EQ(kratki(u"email2"_s, 38), puste(38));
    EXPECT_EQ(d.Forma().Etykieta(u"aktpraw_23"_s)->caption(), QString());
    EXPECT_EQ(d.Forma().Etykieta(u"aktpraw_11"_s)->caption(), u"x"_s);
    d.Podglad->close();

    // No row for the year: the fixed texts with empty figures, no boxes of the row.
    wpiszRok(u"2024"_s);
    QTest::keyClick(d.tvStrukt, Qt::Key_Return);
    ASSERT_TRUE(d.Podglad);
    EXPECT_EQ(d.Forma().qrZ10.pages().size(), 3u);
    EXPECT_EQ(controlTexts(d.Forma().qrZ10.pages(), u"dzial1_22_4"_s).join(QString()), QString());
    EXPECT_EQ(kratki(u"email2"_s, 38), puste(38));
    for (int k : z10::KodyStatusow())
        EXPECT_EQ(d.Forma().Etykieta(u"aktpraw_"_s + QString::number(k))->caption(), QString());
    // The PKD code comes from OStrukt and not from the yearly row, so its boxes are filled even
    // for a year without one.
    EXPECT_EQ(kratki(u"kodpkd"_s, 5), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"Z"_s}));
    EXPECT_TRUE(prompts->calls.isEmpty()) << prompts->texts().join(u"|"_s).toStdString();
}

// The widest values of every field (nine-digit counts, costs of every digit the column keeps),
// a REGON of fourteen digits and addresses of the widest letters fill their boxes whole.
TEST_F(Z10Print, TheWidestValuesArePrintedWhole) {
    auto& baza = core::DajBazeDanych();
    // Thirty W and the eight characters of "@MMMM.PL" make exactly 38, the most the boxes take.
    // The letters are capitals already, so the printed capitals are no wider than planned.
    const QString adres = QString(u'W').repeated(30) + u"@MMMM.PL"_s;
    baza.exec(u"UPDATE OStrukt SET KodPKD = '99.99.Z', NrRegon = '12345678901234', Email = :E WHERE Id = :I"_s,
              {{u"E"_s, adres}, {u"I"_s, E}});
    zapiszWiersz(E, 2025, adres, 4);
    QStringList przypisania;
    {
        db::Transaction tr(baza);
        // The columns are read from Firebird's system tables, so a figure column added later is
        // covered as long as its name starts like the others. TRIM removes the padding of the
        // fixed-length system names, which would otherwise end up in the texts built below.
        db::Query q(tr, u"SELECT TRIM(rf.RDB$FIELD_NAME), f.RDB$FIELD_SCALE FROM RDB$RELATION_FIELDS rf JOIN "
                        u"RDB$FIELDS f ON f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE WHERE rf.RDB$RELATION_NAME = 'WZ10'"_s);
        q.exec();
        while (q.next()) {
            const QString k = q.value(0).toString();
            if (k.startsWith(u"DZIAL"_s, Qt::CaseInsensitive) || k.startsWith(u"CZAS"_s, Qt::CaseInsensitive) ||
                k.compare(u"ZATR31XII"_s, Qt::CaseInsensitive) == 0)
                przypisania << k + (q.value(1).toInt() < 0 ? u" = 9999999999.99999"_s : u" = 999999999"_s);
        }
        tr.commit();
    }
    // Guards against a name filter that matches too little: the golden pages would then be
    // compared with most figures left empty.
    ASSERT_GT(przypisania.size(), 100);
    // Column names cannot be bound as parameters, so the assignments are joined into the
    // statement; the element id is still bound.
    baza.exec(u"UPDATE WZ10 SET "_s + przypisania.join(u", "_s) + u" WHERE IDStrukt = :I"_s, {{u"I"_s, QVariant(E)}});
    PrompterGuard prompts;
    auto& d = drukuj2025();
    ASSERT_TRUE(d.Podglad);
    const auto& strony = d.Forma().qrZ10.pages();
    EXPECT_EQ(controlTexts(strony, u"dzial5_2_2"_s), QStringList{u"9999999999.99999"_s});
    EXPECT_EQ(controlTexts(strony, u"qrlRegon"_s), QStringList{u"12345678901234"_s});
    expectGolden(strony, u"z10_najszersze"_s);
}

TEST_F(Z10Print, DrukujPrintsTheThreePages) {
    zapiszWiersz(E, 2025, u"a@b.pl"_s, 0);
    PrompterGuard prompts;
    auto& d = pokaz();
    wpiszRok(u"2025"_s);
    // A fresh directory, so a file found there afterwards was written by this run.
    const QString pdf = kelm::test::freshDir(u"z10-print"_s) + u"/z10.pdf"_s;
    d.Drukarka().setOutputFormat(QPrinter::PdfFormat);
    d.Drukarka().setOutputFileName(pdf);
    QTest::mouseClick(d.bDrukuj, Qt::LeftButton);
    // bDrukuj goes straight to the printer object, without opening a preview.
    EXPECT_FALSE(d.Podglad);
    ASSERT_TRUE(QFileInfo(pdf).exists());
    QProcess info;
    info.start(u"pdfinfo"_s, {pdf});
    ASSERT_TRUE(info.waitForFinished());
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    // The line break after the 3 is part of the pattern, so a count such as 30 does not match.
    EXPECT_TRUE(out.contains(QRegularExpression(u"Pages:\\s+3\\n"_s))) << out.toStdString();
    EXPECT_TRUE(prompts->calls.isEmpty()) << prompts->texts().join(u"|"_s).toStdString();
}

} // namespace
