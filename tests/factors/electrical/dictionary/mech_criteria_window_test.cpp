// The window of mechanical factors and their criteria on a database copy, opened from the
// administration menu and driven by keys and clicks: own criteria numbered from 100, changed and
// deleted, the predefined ones refused; own factors numbered from 2100 with the range message when
// 2199 is taken, names with and without a supplement, a name differing only in case refused,
// deletion refused while a workstation or a session uses the factor and otherwise taking its
// criteria along; the read-only right and no right.

#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "factors/electrical/common/probability_workstation.h"
#include "factors/electrical/mechanical/dictionary/criteria_store.h"
#include "factors/electrical/mechanical/dictionary/criteria_window.h"
#include "registry/admin_menu.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::electrical;
using kelm::test::whenModalShown;
using kelm::ui::Answer;
using kelm::ui::PromptKind;

namespace {

// Drives the window of mechanical factors through two levels of modal dialogs and checks the
// result in the list, in the criteria dataset and by SQL. zMenu opens the window from the menu,
// runs the test's callback in it and closes it; inside that callback, dialog opens the smaller
// entry form, fills it in and leaves it. The tests share the database copy, the logged-in user and
// the window returned by okno(). Prompts are queued in the order they are to appear, before the
// action that raises them.
class MechCriteriaWindow : public kelm::test::ProbabilityWorkstation {
protected:
    void SetUp() override {
        ProbabilityWorkstation::SetUp();
        // The fixture's own-range factor 2105 is not wanted here: own factors start at 2100.
        exec(u"DELETE FROM DCzynn WHERE ID = 2105"_s);
        // Comes after the base SetUp, which logs in a user of its own and would otherwise replace
        // this one.
        zaloguj(2);
    }
    void TearDown() override {
        kelm::core::resetZalogowanegoUzytkownika();
        ProbabilityWorkstation::TearDown();
    }
    // Only RWlasneKRT differs between logins. In the tests 2 allows changes, 1 shows the window
    // with its add, change and delete buttons disabled, and 0 disables the menu button.
    static void zaloguj(int Prawo) {
        kelm::core::TPrawaDostepu::Wartosci w;
        w.fill(2);
        auto prawa = std::make_shared<kelm::core::TPrawaDostepu>(w);
        prawa->RWlasneKRT = Prawo;
        kelm::core::ustawZalogowanegoUzytkownika({1, u"admin"_s, u"admin"_s, prawa});
    }
    static TfrmKrytMech& okno() { return TfrmKrytMech::Forma(); }
    // Types the text key by key (letters outside ASCII too).
    static void pisz(QWidget* w, const QString& Tekst) {
        // Each letter travels as the text of the event, so ł or ą arrives unchanged and the case
        // comes from the text, with no Shift sent. The key code is taken from the upper-case
        // letter.
        for (const QChar c : Tekst)
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    }
    // Opens the window from the administration menu's button and runs `w` in it, then closes it.
    void zMenu(const std::function<void(TfrmKrytMech&)>& w) {
        kelm::registry::TfrmAdministracja menu;
        menu.show();
        QPushButton* b = menu.Przycisk(u"bKrytMech"_s);
        ASSERT_TRUE(b->isEnabled()) << "the family provides the window";
        // Without this flag a window that never opened would go unnoticed: the checks in `w` would
        // not run, and so could not fail.
        bool otwarte = false;
        // Set up before the click, which returns after the window has closed. An assertion failing
        // in `w` leaves just `w`, so the closing click below is still made and the modal loop
        // ends.
        whenModalShown(u"frmKrytMech"_s, [&](QWidget*) {
            otwarte = true;
            w(okno());
            QTest::mouseClick(okno().bZamknij, Qt::LeftButton);
        });
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_TRUE(otwarte);
        EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM AdminBlock WHERE FunkBlok = 4"_s), 0)
            << "the lock is released";
    }
    // The row is found by the id kept in the item's data, because the list is sorted by name and a
    // rename can move a factor.
    static void wybierzCzynnik(TfrmKrytMech& o, int Id) {
        for (int i = 0; i < o.lbCzynnMech->count(); ++i)
            if (o.lbCzynnMech->item(i)->data(TfrmKrytMech::RolaId).toInt() == Id) {
                QTest::mouseClick(o.lbCzynnMech->viewport(), Qt::LeftButton, {},
                                  o.lbCzynnMech->visualItemRect(o.lbCzynnMech->item(i)).center());
                break;
            }
        // Also catches an id that is not in the list: the loop then ends without a click and the
        // former selection stays.
        ASSERT_EQ(o.WybranyCzynnik(), Id);
    }
    // Moves the dataset's current record to the last row and leaves it there, so a caller that
    // needs a certain criterion has to select it again.
    static QStringList kryteria(TfrmKrytMech& o) {
        QStringList l;
        for (int r = 0; r < o.Kryteria.recordCount(); ++r) {
            o.Kryteria.moveTo(r);
            // Gives the first ten characters of the name, the weight and the kind as it is
            // displayed, for example "Osłony ruc/3/z listy". The kind is read by displayText
            // because the table holds a number there.
            l << o.Kryteria.fieldByName(u"KRYTERIUM"_s).asString().left(10) + u'/' +
                     o.Kryteria.fieldByName(u"WAGA"_s).asString() + u'/' +
                     o.Kryteria.fieldByName(u"RODZKRYT"_s).displayText();
        }
        return l;
    }
    // The criterion dialog (Tryb 1) or the factor dialog (Tryb 2) opened by the button, its fields
    // typed, "Ok" clicked; Sprawdz sees the dialog before the typing.
    static void dialog(QPushButton* Przycisk, const QString& Nazwa, const QString& Drugie = {},
                       const std::function<void(TfrmDefMech&)>& Sprawdz = {}) {
        dialog([Przycisk] { QTest::mouseClick(Przycisk, Qt::LeftButton); }, Nazwa, Drugie, Sprawdz);
    }
    // Takes any action that opens the dialog, since a criterion is changed by a double click in
    // the grid and not by a button.
    static void dialog(const std::function<void()>& Otworz, const QString& Nazwa, const QString& Drugie = {},
                       const std::function<void(TfrmDefMech&)>& Sprawdz = {}) {
        bool pokazany = false;
        whenModalShown(u"frmDefMech"_s, [&](QWidget* w) {
            pokazany = true;
            auto& d = *static_cast<TfrmDefMech*>(w);
            // Runs before the typing, while the fields still hold what the window put there.
            if (Sprawdz) Sprawdz(d);
            // One form serves both uses, and the visible name field tells which: the criterion has
            // a multi-line name and a weight, the factor a one-line name and a supplement.
            if (d.mNazwa->isVisible()) {
                d.mNazwa->setFocus();
                QTest::keyClick(d.mNazwa, Qt::Key_A, Qt::ControlModifier);
                pisz(d.mNazwa, Nazwa);
                // An empty second text leaves the weight the dialog proposes, which is 1 for a new
                // criterion.
                if (!Drugie.isEmpty()) d.cbWaga->setCurrentText(Drugie);
            } else {
                d.eNazwa->setFocus();
                QTest::keyClick(d.eNazwa, Qt::Key_A, Qt::ControlModifier);
                pisz(d.eNazwa, Nazwa);
                d.eUzup->setFocus();
                QTest::keyClick(d.eUzup, Qt::Key_A, Qt::ControlModifier);
                // Needed for an empty supplement: pisz would then send no key, and the old text,
                // merely selected, would be stored again.
                QTest::keyClick(d.eUzup, Qt::Key_Delete);
                pisz(d.eUzup, Drugie);
            }
            QTest::mouseClick(d.bOk, Qt::LeftButton);
            // After a refusal the dialog is still open. Cancelling it here ends its modal loop, so
            // a test of a refused name needs nothing but the queued warning.
            if (d.isVisible()) QTest::mouseClick(d.bAnuluj, Qt::LeftButton);
        });
        Otworz();
        EXPECT_TRUE(pokazany);
    }
    static void dwuklik(TfrmKrytMech& o, int Wiersz) {
        const QModelIndex i = o.DBGrid1->model()->index(Wiersz, 0);
        // The single click makes the row current first, as it would be for a user, so the row also
        // stays selected for a delete button pressed afterwards.
        QTest::mouseClick(o.DBGrid1->viewport(), Qt::LeftButton, {}, o.DBGrid1->visualRect(i).center());
        QTest::mouseDClick(o.DBGrid1->viewport(), Qt::LeftButton, {}, o.DBGrid1->visualRect(i).center());
    }
    static QString czynnik(int Id) {
        // COALESCE is needed because joining NULL with text gives NULL in SQL, and a factor
        // without a supplement would lose the whole line. It shows as two bars in a row instead.
        return scalar(u"SELECT Nazwa || '|' || COALESCE(NazwaUzup, '') || '|' || Kod || '|' || NazwaKlasy || "
                      u"'|' || "
                      u"IdGrupy || '|' || GrupaDostep FROM DCzynn WHERE ID = :Id"_s,
                      {{u"Id"_s, Id}})
            .toString();
    }
};

TEST_F(MechCriteriaWindow, OwnCriteriaAreNumberedFrom100ChangedAndDeleted) {
    kelm::test::PrompterGuard prompts;
    zMenu([&](TfrmKrytMech& o) {
        EXPECT_EQ(o.windowTitle(),
                  u"Dodawanie czynników mechanicznych, przypisywanie kryteriów do czynników mechanicznych"_s);
        ASSERT_EQ(o.lbCzynnMech->count(), 3);
        EXPECT_EQ(o.lbCzynnMech->item(0)->text(), u"Ostre krawędzie i wystające elementy"_s)
            << "sorted by name";
        EXPECT_EQ(o.lbCzynnMech->currentRow(), 0);
        EXPECT_FALSE(o.bModyfikujCz->isEnabled()) << "a predefined factor";
        wybierzCzynnik(o, 2001);
        EXPECT_EQ(kryteria(o), (QStringList{u"Osłony ruc/3/z listy"_s, u"Pracownicy/1/z listy"_s,
                                            u"Urządzenia/2/z listy"_s}));
        // Predefined criteria cannot be changed or deleted.
        prompts->expectWarning(u" Nie można modyfikować predefiniowanych kryteriów. "_s);
        dwuklik(o, 0);
        prompts->expectWarning(u" Nie można usunąć predefiniowanych kryteriów "_s);
        // Acts on the row the refused double click has left selected.
        QTest::mouseClick(o.bUsunKr, Qt::LeftButton);

        // An empty name keeps the dialog open with the warning; then two own criteria: 100, 101.
        prompts->expectWarning(u" Pole: Nazwa nie może być puste."_s);
        // Three spaces count as an empty name. The helper then cancels the dialog, so no criterion
        // is added and the next one still gets 100.
        dialog(o.bDodajKr, u"   "_s, {}, [](TfrmDefMech& d) {
            EXPECT_EQ(d.windowTitle(), u"Parametry pojedynczego kryterium mechanicznego"_s);
            EXPECT_EQ(d.cbWaga->currentText(), u"1"_s);
            EXPECT_TRUE(d.mNazwa->toPlainText().isEmpty());
        });
        dialog(o.bDodajKr, u"Blokady drzwi"_s, u"2"_s);
        dialog(o.bDodajKr, QString(150, u'x'), u"3"_s);
        // Each group is id, weight, kind and name length: "Blokady drzwi" has 13 characters, and
        // of the 150 typed x's 100 are kept. Own criteria have the kind 1.
        EXPECT_EQ(
            scalar(
                u"SELECT LIST(IdKryterium || ':' || WAGA || ':' || RODZKRYT || ':' || "
                u"CHAR_LENGTH(Kryterium), ' ') "
                u"FROM (SELECT * FROM KWMECH WHERE IdCzynn = 2001 AND IdKryterium >= 100 ORDER BY IdKryterium)"_s)
                .toString(),
            u"100:2:1:13 101:3:1:100"_s)
            << "the name takes at most the column's 100 characters";
        EXPECT_EQ(o.Kryteria.recordCount(), 5) << "the criteria shown again";

        // An own criterion changed by a double click (the dialog shows it), then deleted.
        ASSERT_TRUE(o.Kryteria.locate(u"IDKRYTERIUM"_s, 100));
        // The position is looked up rather than assumed, as the place of a new criterion in the
        // grid is not fixed by its number.
        const int w = o.Kryteria.currentIndex();
        dialog([&] { dwuklik(o, w); }, u"Blokady drzwi i osłon"_s, u"1"_s,
               [](TfrmDefMech& d) {
                   EXPECT_EQ(d.mNazwa->toPlainText(), u"Blokady drzwi"_s);
                   EXPECT_EQ(d.cbWaga->currentText(), u"2"_s);
               });
        EXPECT_EQ(
            scalar(
                u"SELECT Kryterium || ':' || Waga FROM KWMECH WHERE IdCzynn = 2001 AND IdKryterium = 100"_s)
                .toString(),
            u"Blokady drzwi i osłon:1"_s);
        // Located again because the change of name and weight may have moved the row; the click
        // then makes it the grid's selection for the delete button.
        ASSERT_TRUE(o.Kryteria.locate(u"IDKRYTERIUM"_s, 100));
        QTest::mouseClick(
            o.DBGrid1->viewport(), Qt::LeftButton, {},
            o.DBGrid1->visualRect(o.DBGrid1->model()->index(o.Kryteria.currentIndex(), 0)).center());
        prompts->expect(PromptKind::YesNo, Answer::No, {}, u"Usunąć wskazane kryterium ?"_s);
        QTest::mouseClick(o.bUsunKr, Qt::LeftButton);
        prompts->expect(PromptKind::YesNo, Answer::Yes, {}, u"Usunąć wskazane kryterium ?"_s);
        QTest::mouseClick(o.bUsunKr, Qt::LeftButton);
        // Five criteria less one: the click answered No removed nothing.
        EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM KWMECH WHERE IdCzynn = 2001"_s), 4);
        EXPECT_EQ(o.Kryteria.recordCount(), 4);
    });
}

TEST_F(MechCriteriaWindow, OwnFactorsNamedRenamedAndNumberedFrom2100) {
    kelm::test::PrompterGuard prompts;
    zMenu([&](TfrmKrytMech& o) {
        // The dialog proposes the supplement by itself, which the check sees before anything is
        // typed.
        dialog(o.bDodajCz, u"Wibrujące podłogi"_s, u"czynnik własny"_s, [](TfrmDefMech& d) {
            EXPECT_EQ(d.windowTitle(), u"Nazwa czynnika mechanicznego"_s);
            EXPECT_EQ(d.eUzup->text(), u"czynnik własny"_s);
            EXPECT_FALSE(d.cbWaga->isVisible());
        });
        // The stored name already includes the supplement in brackets, the supplement is kept on
        // its own as well, and the code is the id as text.
        EXPECT_EQ(czynnik(2100),
                  u"Wibrujące podłogi (czynnik własny)|czynnik własny|2100|TCzynnikMech|120|PMech"_s);
        EXPECT_EQ(o.WybranyCzynnik(), 2100) << "the new factor is selected";
        EXPECT_EQ(o.lbCzynnMech->currentItem()->text(), u"Wibrujące podłogi (czynnik własny)"_s);
        EXPECT_TRUE(o.bModyfikujCz->isEnabled());
        EXPECT_EQ(o.Kryteria.recordCount(), 0);
        // Its first criterion: 100 (the factor has none yet).
        dialog(o.bDodajKr, u"Mocowanie płyt"_s);
        EXPECT_EQ(liczba(u"SELECT IdKryterium FROM KWMECH WHERE IdCzynn = 2100"_s), 100);

        // The same name in other letter case is refused, the dialog stays until cancelled.
        prompts->expectWarning(u"Czynnik o tej nazwie już jest w bazie."_s);
        // The comparison covers the supplement too and folds Polish letters: Ą and Ł in the typed
        // name match ą and ł in the stored one.
        dialog(o.bDodajCz, u"WIBRUJĄCE PODŁOGI"_s, u"Czynnik Własny"_s);
        EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM DCzynn WHERE ID BETWEEN 2100 AND 2199"_s), 1);

        // Renamed: the dialog shows the bare name and the supplement; without a supplement the
        // bare name is stored.
        dialog(o.bModyfikujCz, u"Drgające podesty"_s, {}, [](TfrmDefMech& d) {
            EXPECT_EQ(d.eNazwa->text(), u"Wibrujące podłogi"_s);
            EXPECT_EQ(d.eUzup->text(), u"czynnik własny"_s);
        });
        EXPECT_EQ(czynnik(2100), u"Drgające podesty||2100|TCzynnikMech|120|PMech"_s);
        EXPECT_EQ(o.lbCzynnMech->currentItem()->text(), u"Drgające podesty"_s);
        dialog(o.bModyfikujCz, u"Drgające podesty"_s, u"hala 2"_s, [](TfrmDefMech& d) {
            EXPECT_EQ(d.eNazwa->text(), u"Drgające podesty"_s);
            EXPECT_EQ(d.eUzup->text(), QString());
        });
        EXPECT_EQ(czynnik(2100), u"Drgające podesty (hala 2)|hala 2|2100|TCzynnikMech|120|PMech"_s);

        // The next is 2101; with 2199 taken no number is left.
        dialog(o.bDodajCz, u"Spadające narzędzia"_s, {});
        EXPECT_EQ(czynnik(2101), u"Spadające narzędzia||2101|TCzynnikMech|120|PMech"_s);
        // The numbers 2102 to 2198 are still free, yet the next factor is refused: numbering goes
        // on from the highest id in the range and does not fill gaps.
        exec(u"INSERT INTO DCzynn VALUES (2199, 'Ostatni', '2199', 'TCzynnikMech', 120, 'PMech', 0, '')"_s);
        prompts->expectError(
            u"Przekroczono zakres pola: id. \n\rSkontaktuj się z producentem oprogramowania."_s);
        dialog(o.bDodajCz, u"Jeszcze jeden"_s, {});
        // The three are 2100, 2101 and the inserted 2199; the refused factor left no row.
        EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM DCzynn WHERE ID BETWEEN 2100 AND 2199"_s), 3);

        // A predefined factor cannot be renamed.
        wybierzCzynnik(o, 2001);
        EXPECT_FALSE(o.bModyfikujCz->isEnabled());
        EXPECT_FALSE(o.bUsunCz->isEnabled());
    });
}

TEST_F(MechCriteriaWindow, AFactorInUseIsKeptOtherwiseItGoesWithItsCriteria) {
    kelm::test::PrompterGuard prompts;
    // Added through the store functions, without the window, one factor for each outcome: used by
    // a workstation, used by a session, and free.
    const int a = DodajCzynnikMech(db(), u"Na stanowisku"_s, {}).Id;
    const int b = DodajCzynnikMech(db(), u"W sesji"_s, {}).Id;
    const int c = DodajCzynnikMech(db(), u"Wolny"_s, {}).Id;
    ASSERT_EQ(c, 2102);
    naStanowisku(a);
    exec(u"INSERT INTO OSesPom (ID, IDStan, Nazwa, Data) VALUES (900071, :St, 'S', '2024-01-01')"_s,
         {{u"St"_s, kStan}});
    // Factor b is put into a session but not on the workstation, so the session alone has to be
    // enough to refuse the deletion.
    exec(u"INSERT INTO PCzynSes (ID, IDSESJAPOM, IDCZYNN, STATUS) VALUES (900072, 900071, :C, 0)"_s,
         {{u"C"_s, b}});
    DodajKryteriumMech(db(), c, u"Jedno"_s, 1);
    DodajKryteriumMech(db(), c, u"Drugie"_s, 2);
    zMenu([&](TfrmKrytMech& o) {
        const struct {
            int id;
            QString ostrzezenie;
        } odmowy[] = {{2001, u" Nie można usunąć predefiniowanych czynników "_s},
                      {a, u" Nie można usunąć czynnika, gdyż jest przypisany do stanowiska. "_s},
                      {b, u" Nie można usunąć czynnika, gdyż jest w sesji pomiarowej. "_s}};
        for (const auto& d : odmowy) {
            wybierzCzynnik(o, d.id);
            // An own factor is asked about first and refused after Yes, so two prompts are queued
            // in that order. A predefined one is refused without the question.
            if (d.id >= 2100)
                prompts->expect(PromptKind::YesNo, Answer::Yes, {}, u"Usunąć wskazany czynnik ?"_s);
            prompts->expectWarning(d.ostrzezenie);
            // The handler is called directly because a click on a disabled button does nothing,
            // and the handler has a refusal of its own to check.
            o.bUsunCzClick(); // the button is disabled for the predefined one
        }
        wybierzCzynnik(o, c);
        const int wiersz = o.lbCzynnMech->currentRow();
        prompts->expect(PromptKind::YesNo, Answer::Yes, {}, u"Usunąć wskazany czynnik ?"_s);
        QTest::mouseClick(o.bUsunCz, Qt::LeftButton);
        // Three predefined and three own factors less the deleted one; the two refused ones are
        // still listed.
        EXPECT_EQ(o.lbCzynnMech->count(), 5);
        EXPECT_EQ(o.lbCzynnMech->currentRow(), wiersz - 1) << "the previous factor is selected";
        // Without a selection.
        o.lbCzynnMech->setCurrentRow(-1);
        prompts->expectWarning(u"Wskaż czynnik na liście. "_s);
        o.bUsunCzClick();
    });
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM DCzynn WHERE ID = :C"_s, {{u"C"_s, c}}), 0);
    // The two criteria added to the free factor above must go with it, or they would stay behind
    // without an owner.
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM KWMECH WHERE IdCzynn = :C"_s, {{u"C"_s, c}}), 0);
    EXPECT_EQ(liczba(u"SELECT COUNT(*) FROM DCzynn WHERE ID IN (:A, :B)"_s, {{u"A"_s, a}, {u"B"_s, b}}), 2);
}

TEST_F(MechCriteriaWindow, ReadOnlyShowsAndNoRightDoesNotOpen) {
    zaloguj(1);
    zMenu([&](TfrmKrytMech& o) {
        EXPECT_EQ(o.lbCzynnMech->count(), 3);
        for (QPushButton* b :
             {static_cast<QPushButton*>(o.bDodajCz), static_cast<QPushButton*>(o.bModyfikujCz),
              static_cast<QPushButton*>(o.bUsunCz), static_cast<QPushButton*>(o.bDodajKr),
              static_cast<QPushButton*>(o.bUsunKr)})
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        // Selecting still works with the read-only right, so the criteria of a factor can be
        // looked at.
        wybierzCzynnik(o, 2001);
        dwuklik(o, 0); // no dialog
    });
    // The menu below is created after this login, so its button is judged by the new right.
    zaloguj(0);
    kelm::registry::TfrmAdministracja menu;
    menu.show();
    EXPECT_FALSE(menu.Przycisk(u"bKrytMech"_s)->isEnabled());
}

} // namespace
