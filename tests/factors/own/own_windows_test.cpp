// The own-factor windows on a database copy, driven by keys and clicks: the list opened from the
// administration menu, new factors of each method with their identifiers and checks, criteria
// kept in the window until the save, parameters and their numbering, the point scales, the
// deletion refusals, the read-only user and a save that fails half-way.

#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "core/options.h"
#include "factors/own/definition_window.h"
#include "factors/own/list_window.h"
#include "factors/own/register.h"
#include "platform/db/dataset.h"
#include "platform/db/query.h"
#include "registry/admin_menu.h"
#include "support/family_workstation.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace kelm::own;
using kelm::test::whenModalShown;
using kelm::ui::Answer;
using kelm::ui::PromptKind;

namespace {

// Types the text key by key (QTest's own typing takes ASCII only).
void pisz(QWidget* w, const QString& tekst) {
    // Each QChar goes to the widget as a key press and release with Qt::Key_unknown, so the text
    // carried by the event is what gets inserted. sendEvent delivers it directly and at once: the
    // widget needs no focus and the text is in place when the loop ends.
    for (const QChar c : tekst) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QApplication::sendEvent(w, &release);
    }
}

// Gives the tests a logged-in user and helpers that nest as the windows do: wLiscie opens the
// modal list, definicja opens the definition window from a button of that list, and the field
// helpers work inside it. Each level arms its whenModalShown handler before the action that shows
// the window, because that action does not return until the window is closed.
class OwnFactors : public kelm::test::FamilyWorkstation {
protected:
    void registerFamily(kelm::framework::FamilyRegistry& R) override { registerOwnFactors(R); }
    // The user is set after the base class has prepared the workstation; 2 is the level at which
    // the windows allow changes, and tests that need less call prawa again before they open the
    // list.
    void SetUp() override {
        FamilyWorkstation::SetUp();
        prawa(2);
    }
    // The logged-in user is program-wide state, so it is dropped here and does not carry over into
    // the next test.
    void TearDown() override {
        kelm::core::resetZalogowanegoUzytkownika();
        FamilyWorkstation::TearDown();
    }
    // Replaces the logged-in user with one holding a new rights object. Wlasne governs the
    // own-factor windows (2 edits, 1 only looks) and RiskScore the Risk Score parameter button.
    // Call it before wLiscie, so that the list opens under the new rights.
    static void prawa(int Wlasne, int RiskScore = 2) {
        auto p = std::make_shared<kelm::core::TPrawaDostepu>();
        p->RWlasneCzynn = Wlasne;
        p->RRiskScore = RiskScore;
        kelm::core::ustawZalogowanegoUzytkownika({1, u"test"_s, u"test"_s, p});
    }
    static TfrmCzynnWl& lista() { return frmCzynnWl(); }

    // One opening of the list with the steps inside it, closed by "Zamknij".
    static void wLiscie(const std::function<void(TfrmCzynnWl&)>& kroki) {
        // The steps are captured by copy and run while the list is modal. A failed ASSERT inside
        // them returns from the steps alone, so the closing click below still happens and
        // WykonajForm can return.
        whenModalShown(u"frmCzynnWl"_s, [=](QWidget*) {
            kroki(lista());
            QTest::mouseClick(lista().bUtworz, Qt::LeftButton);
        });
        // Comes back only after the handler has closed the list, so the checks a test makes after
        // wLiscie see the finished state.
        lista().WykonajForm();
    }
    // Chooses a method in the list's combo with the keyboard.
    static void metoda(const QString& tekst) {
        QComboBox* c = lista().cmbTypCzyn;
        c->setFocus();
        // findText gives -1 for a missing entry. The assertion has to stop there: the loop below
        // would press Up for ever, as the index stays at 0 once the first entry is reached.
        const int cel = c->findText(tekst);
        ASSERT_GE(cel, 0) << tekst.toStdString();
        // The direction is worked out again after each key, so the loop serves a target above or
        // below the current entry. From index 0 to index 3 it presses Down three times.
        while (c->currentIndex() != cel)
            QTest::keyClick(c, c->currentIndex() < cel ? Qt::Key_Down : Qt::Key_Up);
    }
    // Clicks a list row.
    static void wybierz(QListWidget* l, const QString& tekst) {
        // Exactly one match is required, since e[0] is used next and a doubled text would leave
        // open which row is meant.
        const auto e = l->findItems(tekst, Qt::MatchExactly);
        ASSERT_EQ(e.size(), 1) << tekst.toStdString();
        // An item view takes its mouse events through the viewport, and visualItemRect is given in
        // the viewport's coordinates; a click sent to the list widget itself would not select the
        // row.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(e[0]).center());
    }
    // Presses a button that opens the definition window and runs the steps in it; a window still
    // open after them is left with "Anuluj".
    static void definicja(QWidget* przycisk, const std::function<void(TfrmNowyCzynnik&)>& kroki) {
        // Runs inside the list's own modal loop, so two modal windows are nested here. The cast to
        // a reference throws if another kind of window appears under this name, instead of letting
        // the steps work on a wrong object.
        whenModalShown(u"frmNowyCzynnik"_s, [=](QWidget* w) {
            auto& f = dynamic_cast<TfrmNowyCzynnik&>(*w);
            kroki(f);
            // An accepted OK has already hidden the window. After a refusal, or when the steps
            // never press OK, it is still open and must be cancelled, or the click that opened it
            // would not return.
            if (f.isVisible()) QTest::mouseClick(f.bAnuluj, Qt::LeftButton);
        });
        QTest::mouseClick(przycisk, Qt::LeftButton);
    }
    // Only a line edit is emptied first, by selecting all and pressing Delete; other widgets get
    // the text added to what they hold. With an empty text a line edit is therefore left blank,
    // which the header checks use for a missing name or code.
    static void wpisz(QWidget* pole, const QString& tekst) {
        pole->setFocus();
        if (auto* e = qobject_cast<QLineEdit*>(pole)) {
            e->selectAll();
            QTest::keyClick(e, Qt::Key_Delete);
        }
        pisz(pole, tekst);
    }
    // A new factor has no group chosen, and one Down takes the first entry. Tests that want the
    // missing-group refusal leave this step out.
    static void grupa(TfrmNowyCzynnik& f) {
        f.cbGrupa->setFocus();
        QTest::keyClick(f.cbGrupa, Qt::Key_Down);
    }
    // Moves to index i with the arrow keys, also from a combo without a choice: from -1 the first
    // Down lands on 0, and i = 2 takes two more. The index must exist, because Down on the last
    // entry changes nothing and the loop would not end.
    static void wybierzPozycje(QComboBox* c, int i) {
        c->setFocus();
        if (c->currentIndex() < 0) QTest::keyClick(c, Qt::Key_Down);
        while (c->currentIndex() < i)
            QTest::keyClick(c, Qt::Key_Down);
        while (c->currentIndex() > i)
            QTest::keyClick(c, Qt::Key_Up);
    }
    // In the definition window bUtworz is the OK button, while the list has a button of the same
    // name that wLiscie uses to close it.
    static void ok(TfrmNowyCzynnik& f) { QTest::mouseClick(f.bUtworz, Qt::LeftButton); }
    static QStringList pozycje(const QListWidget* l) {
        QStringList t;
        for (int i = 0; i < l->count(); ++i)
            t << l->item(i)->text();
        return t;
    }
    // Suits counts and whole-number columns. A NULL also reads as 0, so an expected 0 is best
    // asked for with Count(*).
    static int liczba(const QString& sql, const kelm::db::Params& p = {}) { return scalar(sql, p).toInt(); }
    // Puts a factor straight into the dictionary, past the window and its checks: group 10, type
    // 0, no supplementary name. It adds no row to the method tables, so a test that needs one
    // inserts it itself.
    static void czynnikWBazie(int id, const QString& nazwa, const QString& klasa, const QString& kod) {
        exec(u"INSERT INTO DCzynn (ID, Nazwa, Kod, NazwaKlasy, IdGrupy, GrupaDostep, Typ, NazwaUzup) "
             u"VALUES (:Id, :N, :K, :C, 10, 'PWlasny', 0, '')"_s,
             {{u"Id"_s, id}, {u"N"_s, nazwa}, {u"K"_s, kod}, {u"C"_s, klasa}});
    }
    // Every row the own-factor windows may write.
    static QString zapisane() {
        // Builds one text from six tables, to be compared before and after an action that must
        // write nothing. Each value ends with a bar and each table with a line break, so a row
        // that turned up in another table would also change the text.
        QString t;
        for (const QString& tab : {u"DCzynn"_s, u"D5KROKWLCZYN"_s, u"DPRWWLCZYN"_s, u"KWCzynnWl"_s,
                                   u"OCzynnWlParam"_s, u"OCzynnWl_IqPiTi"_s}) {
            // Every table is read in a transaction of its own, begun at the time of the call, so
            // the text shows what is stored at that moment.
            kelm::db::Transaction tr(db());
            // The order makes two calls comparable, as the database promises none without it.
            kelm::db::Query q(tr, u"SELECT * FROM "_s + tab + u" ORDER BY 1, 2"_s);
            q.exec();
            while (q.next())
                for (int c = 0; c < q.columnCount(); ++c)
                    t += q.value(c).toString() + u'|';
            t += u'\n';
        }
        return t;
    }
};

// Follows one factor through its whole life: added without choices, reopened and given both
// choices, checked in the tables, then deleted in a second opening of the list. Only the first
// opening goes through the menu, since the menu's button and its lock are part of what is checked.
TEST_F(OwnFactors, AFiveStepFactorIsDefinedChangedAndDeletedFromTheAdministrationMenu) {
    kelm::test::PrompterGuard g;
    // The answer is scripted here but used only near the end, when the delete button in the second
    // opening asks its question.
    g->expect(PromptKind::YesNo, Answer::Yes, {}, u"Usunąć wskazany czynnik ?"_s);
    kelm::registry::TfrmAdministracja menu;
    menu.show();
    QPushButton* b = menu.Przycisk(u"bWlasnyCzynnik"_s);
    ASSERT_TRUE(b->isEnabled()) << "the family provides the window";
    // wLiscie is not used because the menu button opens the window, so this handler must close the
    // list itself as its last step.
    whenModalShown(u"frmCzynnWl"_s, [&](QWidget*) {
        EXPECT_EQ(lista().cmbTypCzyn->currentText(), u"Risk score"_s) << "the list opens on Risk score";
        EXPECT_EQ(lista().cmbTypCzyn->count(), 4) << "without the customer's methods";
        metoda(u"Metoda 5-ciu kroków"_s);
        // The class name follows the chosen method; it is what ends up in DCzynn.NazwaKlasy and
        // ties a stored factor to its method.
        EXPECT_EQ(lista().NazwaKlasy, u"TCzynnik5Krok"_s);
        definicja(lista().bDodaj, [](TfrmNowyCzynnik& f) {
            EXPECT_EQ(f.eKod->text(), u"5900"_s) << "the first own factor";
            EXPECT_EQ(f.eNazwaUzup->text(), u"czynnik własny"_s);
            EXPECT_EQ(f.cbPrawdop->currentIndex(), -1);
            wpisz(f.eNazwa, u"Hałas udarowy"_s);
            grupa(f);
            ok(f); // no choice: 0 stored
        });
        EXPECT_EQ(pozycje(lista().lbCzyn), QStringList{u"Hałas udarowy (czynnik własny)"_s});
        wybierz(lista().lbCzyn, u"Hałas udarowy (czynnik własny)"_s);
        definicja(lista().bZmien, [](TfrmNowyCzynnik& f) {
            EXPECT_EQ(f.eNazwa->text(), u"Hałas udarowy"_s) << "the name without its supplementary part";
            EXPECT_EQ(f.cbCiezkosc->currentIndex(), -1) << "reopens without a choice";
            // These are list indices counted from 0, while the table keeps index + 1: likelihood 1
            // is stored as 2 and severity 2 as 3.
            wybierzPozycje(f.cbPrawdop, 1);
            wybierzPozycje(f.cbCiezkosc, 2);
            // The matrix is a flat array with three severities to each likelihood, so likelihood 1
            // and severity 2 meet at 1 * 3 + 2 = 5. Only the chosen cell is bold and underlined;
            // cell 0 is checked as one that is not.
            const QLabel* zaznaczona = f.Macierz5Krok[1 * 3 + 2];
            EXPECT_TRUE(zaznaczona->font().bold() && zaznaczona->font().underline());
            EXPECT_EQ(zaznaczona->text(), u"duże"_s);
            EXPECT_FALSE(f.Macierz5Krok[0]->font().bold());
            ok(f);
        });
        QTest::mouseClick(lista().bUtworz, Qt::LeftButton);
    });
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(scalar(u"SELECT Nazwa FROM DCzynn WHERE ID = 5900"_s).toString(),
              u"Hałas udarowy (czynnik własny)"_s);
    EXPECT_EQ(scalar(u"SELECT GrupaDostep FROM DCzynn WHERE ID = 5900"_s).toString(), u"PWlasny"_s);
    // Both stored choices are read as one number: severity 3 gives 30, likelihood 2 adds 2, hence
    // 32. Swapped columns would give 23.
    EXPECT_EQ(liczba(u"SELECT CIEZKOSC * 10 + PRAWDOP FROM D5KROKWLCZYN WHERE IDCZYNN = 5900"_s), 32);
    EXPECT_EQ(liczba(u"SELECT Count(*) FROM AdminBlock WHERE FunkBlok = 8"_s), 0)
        << "the menu's lock is released";

    // A second opening shows that the list is filled from the database, and that deleting takes
    // the factor's row in D5KROKWLCZYN as well as its dictionary row.
    wLiscie([](TfrmCzynnWl& l) {
        metoda(u"Metoda 5-ciu kroków"_s);
        wybierz(l.lbCzyn, u"Hałas udarowy (czynnik własny)"_s);
        QTest::mouseClick(l.bbUsun, Qt::LeftButton);
        EXPECT_EQ(l.lbCzyn->count(), 0);
    });
    EXPECT_EQ(liczba(u"SELECT Count(*) FROM DCzynn WHERE ID = 5900"_s), 0);
    EXPECT_EQ(liczba(u"SELECT Count(*) FROM D5KROKWLCZYN"_s), 0);
}

// The identifier shown in a new window is only a proposal. The test stores a foreign factor under
// the proposed number while the window is open and expects the save to take the next one, then
// checks what happens at the end of the range.
TEST_F(OwnFactors, IdentifiersAreTakenWhenTheFactorIsStored) {
    kelm::test::PrompterGuard g;
    // The code S1 has no number in common with the identifier 5900, so the proposed 5901 can only
    // come from the ID column.
    czynnikWBazie(5900, u"Stary"_s, u"TCzynnikRiskScore"_s, u"S1"_s);
    wLiscie([](TfrmCzynnWl& l) {
        EXPECT_EQ(pozycje(l.lbCzyn), QStringList{u"Stary"_s});
        definicja(l.bDodaj, [](TfrmNowyCzynnik& f) {
            EXPECT_EQ(f.eKod->text(), u"5901"_s) << "the highest in use + 1";
            EXPECT_FALSE(f.pcDaneCzynn->isHidden());
            EXPECT_EQ(f.pcDaneCzynn->currentWidget(), f.ts_6);
            EXPECT_EQ(f.strGrIntWskRyz->rowCount(), 5) << "the sample Risk Score version 1";
            EXPECT_EQ(f.strGrIntWskRyz->item(0, 2)->text(), u"Poniżej 20"_s);
            EXPECT_EQ(f.strGrPrawd->rowCount(), 7);
            wpisz(f.eNazwa, u"Upadek"_s);
            grupa(f);
            // Another user stores 5901 meanwhile.
            czynnikWBazie(5901, u"Cudzy"_s, u"TCzynnikKryt"_s, u"C1"_s);
            // At this point 5900 and 5901 are both in the table, so the save has to move on to
            // 5902, and the untouched code moves with it.
            ok(f);
        });
    });
    EXPECT_EQ(scalar(u"SELECT Kod FROM DCzynn WHERE Nazwa = 'Upadek (czynnik własny)'"_s).toString(),
              u"5902"_s)
        << "a proposed code follows the identifier";
    EXPECT_EQ(liczba(u"SELECT ID FROM DCzynn WHERE Nazwa = 'Upadek (czynnik własny)'"_s), 5902);

    // With 7900 in use, highest + 1 leaves the range. Numbers such as 5903 are still free, but
    // gaps are not filled, so the warning comes and no definition window opens. That is why the
    // button is clicked directly: definicja would wait for a window that never appears.
    czynnikWBazie(7900, u"Ostatni"_s, u"TCzynnikRiskScore"_s, u"S9"_s);
    g->expectWarning(u"Wykorzystano wszystkie identyfikatory czynników własnych"_s);
    wLiscie([](TfrmCzynnWl& l) { QTest::mouseClick(l.bDodaj, Qt::LeftButton); });
    EXPECT_EQ(liczba(u"SELECT Count(*) FROM DCzynn WHERE ID > 7900 AND ID < 8000"_s), 0);
}

TEST_F(OwnFactors, TheHeaderIsCheckedOnOk) {
    // This row is the one the name and code cases collide with. Its stored name already includes
    // the supplementary part, which the window adds to a typed name before comparing.
    czynnikWBazie(5900, u"Pył (czynnik własny)"_s, u"TCzynnik5Krok"_s, u"AB1"_s);
    // Each refused case breaks one rule and keeps the other fields valid, so the message can come
    // from that rule alone. Comparison ignores case: PYŁ meets Pył and ab1 meets AB1. The 250
    // letters pass 255 only together with the 17 characters of " (czynnik własny)", 267 in all.
    // The last case reuses the name Pył under another method and is stored.
    const struct {
        QString metoda, nazwa, kod, uzup;
        bool zGrupa;
        QString komunikat; // empty: stored
    } cases[] = {
        {u"Metoda 5-ciu kroków"_s, u""_s, u"X1"_s, u"czynnik własny"_s, true,
         u" Nazwa czynnika nie może być pusta !!!"_s},
        {u"Metoda 5-ciu kroków"_s, u"Nowy"_s, u""_s, u"czynnik własny"_s, true,
         u" Kod czynnika nie może być pusty !!!"_s},
        {u"Metoda 5-ciu kroków"_s, u"Nowy"_s, u"X1"_s, u"czynnik własny"_s, false,
         u" Grupa czynnika nie może być pusta !!!"_s},
        {u"Metoda 5-ciu kroków"_s, u"PYŁ"_s, u"X1"_s, u"czynnik własny"_s, true,
         u" Podana nazwa czynnika już istnieje !!!"_s},
        {u"Metoda 5-ciu kroków"_s, u"Nowy"_s, u"ab1"_s, u"czynnik własny"_s, true,
         u" Podany kod czynnika już istnieje !!!"_s},
        {u"Metoda 5-ciu kroków"_s, QString(250, u'x'), u"X1"_s, u"czynnik własny"_s, true, u"255 znaków"_s},
        {u"Risk score"_s, u"Pył"_s, u"X2"_s, u"czynnik własny"_s, true, QString()},
    };
    for (const auto& c : cases) {
        // A guard for each case ties the expected message to that case; an empty text means that
        // no message is scripted.
        kelm::test::PrompterGuard g;
        if (!c.komunikat.isEmpty()) g->expectError(c.komunikat);
        wLiscie([&](TfrmCzynnWl& l) {
            metoda(c.metoda);
            definicja(l.bDodaj, [&](TfrmNowyCzynnik& f) {
                wpisz(f.eNazwa, c.nazwa);
                wpisz(f.eKod, c.kod);
                if (c.zGrupa) grupa(f);
                ok(f);
                // Staying open is the sign of a refusal and closing the sign of a save. A refused
                // window is then cancelled by definicja, so X1 remains free for the following
                // cases.
                EXPECT_EQ(f.isVisible(), !c.komunikat.isEmpty()) << c.komunikat.toStdString();
            });
        });
    }
    EXPECT_EQ(liczba(u"SELECT Count(*) FROM DCzynn WHERE Upper(Nazwa) = 'PYŁ (CZYNNIK WŁASNY)'"_s), 2)
        << "one name in two methods";
}

// Criteria are collected in the open definition window and reach the database only with its OK.
// The test goes through refused criteria, numbering after a deletion, wrong thresholds, and a
// factor given up after a criterion had been typed.
TEST_F(OwnFactors, CriteriaStayInTheWindowUntilTheSave) {
    kelm::test::PrompterGuard g;
    // Adds one criterion through its own modal window, the third level of nesting. The weight
    // counts from 1 and the list index from 0, hence waga - 1.
    const auto kryterium = [](TfrmNowyCzynnik& f, const QString& tekst, int waga) {
        whenModalShown(u"frmDefKrytCzynWl"_s, [=](QWidget* w) {
            auto& d = dynamic_cast<TfrmDefKrytCzynWl&>(*w);
            pisz(d.mNazwa, tekst);
            wybierzPozycje(d.cbWaga, waga - 1);
            QTest::mouseClick(d.bOk, Qt::LeftButton);
            // A refused name keeps the criterion window open, and cancelling it lets the click on
            // bDodajKr return.
            if (d.isVisible()) QTest::mouseClick(d.bAnuluj, Qt::LeftButton);
        });
        QTest::mouseClick(f.bDodajKr, Qt::LeftButton);
    };
    // The script follows the order of the steps below: OK without criteria, an empty name, an
    // apostrophe, the deletion question, and finally the equal thresholds.
    g->expectError(u" Musi być zdefiniowane przynajmniej jedno kryterium !!!"_s);
    g->expectWarning(u" Nazwa kryterium nie może być pusta"_s);
    g->expectWarning(u"apostrofu"_s);
    g->expect(PromptKind::YesNo, Answer::Yes, {}, u"Usunąć wskazane kryterium ?"_s);
    g->expectError(u" Wartości P1 i P2 muszą być wieksze od 0 i mniejsze od 1"_s);
    wLiscie([&](TfrmCzynnWl& l) {
        metoda(u"Kryteria i wskaźniki prawdopodobieństwa"_s);
        definicja(l.bDodaj, [&](TfrmNowyCzynnik& f) {
            EXPECT_EQ(f.ePrawd1->text(), u"0.4"_s);
            EXPECT_EQ(f.ePrawd2->text(), u"0.6"_s);
            wpisz(f.eNazwa, u"Poślizg"_s);
            grupa(f);
            ok(f);
            ASSERT_TRUE(f.isVisible());
            kryterium(f, QString(), 1);             // refused: empty
            kryterium(f, u"Mokra 'posadzka'"_s, 1); // refused: apostrophe
            EXPECT_EQ(f.Kryteria().recordCount(), 0);
            kryterium(f, u"Mokra posadzka"_s, 2);
            kryterium(f, u"Brak barierek"_s, 3);
            // The row is clicked first because the delete button works on the selected criterion;
            // after two additions the selection need not be on the first.
            const QModelIndex pierwszy = f.DBDataPP->model()->index(0, 0);
            QTest::mouseClick(f.DBDataPP->viewport(), Qt::LeftButton, {},
                              f.DBDataPP->visualRect(pierwszy).center());
            QTest::mouseClick(f.bUsunKr, Qt::LeftButton); // the first, 100
            kryterium(f, u"Oblodzenie"_s, 1);
            QStringList t;
            for (int i = 0; i < f.Kryteria().recordCount(); ++i)
                t << f.Kryteria().textAt(i, 0) + u':' + f.Kryteria().textAt(i, 2);
            // Column 0 is the number and column 2 the weight. The first two criteria got 100 and
            // 101; with 100 deleted the next one is 101 + 1 = 102, so the freed number is not
            // given out again.
            EXPECT_EQ(t, (QStringList{u"101:3"_s, u"102:1"_s}))
                << "numbers follow the highest, also after deletions";
            EXPECT_EQ(liczba(u"SELECT Count(*) FROM KWCzynnWl"_s), 0) << "nothing is written before Ok";
            // Both values lie between 0 and 1, so it is their equality that is refused: P1 has to
            // be below P2. Raising P2 to 0.7 is enough for the save to pass.
            wpisz(f.ePrawd1, u"0.5"_s);
            wpisz(f.ePrawd2, u"0.5"_s);
            ok(f);
            ASSERT_TRUE(f.isVisible());
            wpisz(f.ePrawd2, u"0.7"_s);
            ok(f);
        });
        // Criteria typed for a factor given up leave nothing behind.
        definicja(l.bDodaj, [&](TfrmNowyCzynnik& f) {
            // The previous factor's criteria must not show up in a window opened for a new one,
            // although both are opened from the same list.
            EXPECT_EQ(f.Kryteria().recordCount(), 0);
            kryterium(f, u"Zostawione"_s, 1);
        });
    });
    // The count for 5900 and the count of the whole table must agree, which shows that the
    // abandoned criterion was not stored under some other factor either.
    EXPECT_EQ(liczba(u"SELECT Count(*) FROM KWCzynnWl WHERE IDCzynn = 5900"_s), 2);
    EXPECT_EQ(liczba(u"SELECT Count(*) FROM KWCzynnWl"_s), 2);
    EXPECT_EQ(scalar(u"SELECT PRZEDZ1PRAWD FROM DPRWWLCZYN WHERE IDCZYNN = 5900"_s).toDouble(), 0.5);
    EXPECT_EQ(scalar(u"SELECT PRZEDZ2PRAWD FROM DPRWWLCZYN WHERE IDCZYNN = 5900"_s).toDouble(), 0.7);
}

// The parameter list keeps a position and a number for each entry, and the two can drift apart
// when the user declines renumbering. The test moves a parameter, breaks and repairs its limits,
// fills the list to its maximum, makes a duplicate number and lets the save put it right.
TEST_F(OwnFactors, ParametersAreNumberedCheckedAndStored) {
    kelm::test::PrompterGuard g;
    // The given names are accepted, so the parameter window closes on its OK and needs no
    // cancelling here.
    const auto parametr = [](TfrmNowyCzynnik& f, const QString& nazwa) {
        whenModalShown(u"frmDefParamCzynWl"_s, [=](QWidget* w) {
            auto& d = dynamic_cast<TfrmDefParamCzynWl&>(*w);
            pisz(d.mNazwa, nazwa);
            pisz(d.eJedn, u"mg"_s);
            QTest::mouseClick(d.bOk, Qt::LeftButton);
        });
        QTest::mouseClick(f.bDodaj, Qt::LeftButton);
    };
    // Prompts are answered in this order: OK without parameters, moving C to number 1 (Yes), the
    // wrong limits, the eleventh parameter, two number changes for P6 (No each time), and the
    // duplicate found on OK, first No and then Yes.
    g->expect(PromptKind::Message, Answer::Ok, {},
              u" Musi być zdefiniowany przynajmniej jeden parametr !!!"_s);
    g->expect(PromptKind::YesNo, Answer::Yes, {}, u"Zmiana numeru wymaga"_s);
    g->expectError(u" Złe relacje pomiedzy zestawem wartości dopuszczalnych !!!"_s);
    g->expectError(u"Maksymalna ilość parametrów wynosi 10"_s);
    g->expect(PromptKind::YesNo, Answer::No, {}, u"Zmiana numeru wymaga"_s);
    g->expect(PromptKind::YesNo, Answer::No, {}, u"Zmiana numeru wymaga"_s);
    g->expect(PromptKind::YesNo, Answer::No, {}, u"Wykryto powielanie"_s);
    g->expect(PromptKind::YesNo, Answer::Yes, {}, u"Wykryto powielanie"_s);
    wLiscie([&](TfrmCzynnWl& l) {
        metoda(u"Wartości kryterialne NDS/NDN"_s);
        definicja(l.bDodaj, [&](TfrmNowyCzynnik& f) {
            wpisz(f.eNazwa, u"Pyły drewna"_s);
            grupa(f);
            ok(f);
            ASSERT_TRUE(f.isVisible());
            for (const QString& n : {u"A"_s, u"B"_s, u"C"_s})
                parametr(f, n);
            EXPECT_EQ(pozycje(f.lbParam), (QStringList{u"A - [mg]"_s, u"B - [mg]"_s, u"C - [mg]"_s}));
            EXPECT_EQ(f.lbParam->currentRow(), 2);
            // The third becomes the first.
            f.cbNr->setFocus();
            // Home picks number 1 for the current parameter C. With Yes the entry itself moves to
            // the front and the others shift down, so A at index 1 now carries number 2.
            QTest::keyClick(f.cbNr, Qt::Key_Home);
            EXPECT_EQ(pozycje(f.lbParam), (QStringList{u"C - [mg]"_s, u"A - [mg]"_s, u"B - [mg]"_s}));
            EXPECT_EQ(f.Parametry()[1].NrParam, 2);
            // "min" with W2 > W1 is refused when another parameter is chosen.
            QTest::mouseClick(f.rbMin, Qt::LeftButton);
            // For a lower limit the relation turns round: a smaller value is worse, so W2 may not
            // be above W1. That is why 3 and 4 are refused and 3 and 2 accepted.
            EXPECT_EQ(f.Strony[0].stDop[0]->text(), u"w <= W2"_s);
            wpisz(f.Strony[0].eDop1, u"3"_s);
            wpisz(f.Strony[0].eDop3, u"4"_s);
            // Choosing another row is what triggers the check of the parameter being left.
            wybierz(f.lbParam, u"A - [mg]"_s);
            EXPECT_EQ(f.BiezParam, 0) << "the parameter in error stays shown";
            wpisz(f.Strony[0].eDop3, u"2"_s);
            wybierz(f.lbParam, u"A - [mg]"_s);
            EXPECT_EQ(f.BiezParam, 1);
            // Three parameters are there already, so seven more, P0 to P6, fill the list to ten.
            for (int i = 0; i < 7; ++i)
                parametr(f, u"P"_s + QString::number(i));
            EXPECT_EQ(f.lbParam->count(), 10);
            // The button is clicked without the parametr helper, because at the limit an error is
            // shown in place of the parameter window and an armed handler would be left over.
            QTest::mouseClick(f.bDodaj, Qt::LeftButton); // the eleventh
            EXPECT_EQ(f.lbParam->count(), 10);
            // Number 2 given to the tenth without renumbering: two parameters carry 2.
            wybierz(f.lbParam, u"P6 - [mg]"_s);
            f.cbNr->setFocus();
            // Each key changes the number and so asks its own question. After two refusals P6
            // stays in tenth place but carries 2, the number A already has.
            QTest::keyClick(f.cbNr, Qt::Key_Home); // 1, not renumbered
            QTest::keyClick(f.cbNr, Qt::Key_Down); // 2, not renumbered
            ok(f);                                 // No: stays open
            ASSERT_TRUE(f.isVisible());
            // Yes gives the numbers by position in the list, so A keeps 2 and P6 gets 10 again.
            ok(f); // Yes: numbered by position
        });
    });
    EXPECT_EQ(liczba(u"SELECT Count(*) FROM OCzynnWlParam WHERE IdCzynnWl = 5900"_s), 10);
    kelm::db::Transaction tr(db());
    kelm::db::Query q(tr,
                      u"SELECT NrParam, NazwaParam, TypWartDop, WartDopM1, WartDopM3, WartDopMl1, WartDopMl3 "
                      u"FROM OCzynnWlParam ORDER BY NrParam"_s);
    q.exec();
    QStringList t;
    while (q.next())
        t << q.value(0).toString() + q.value(1).toString();
    // Read by number, the parameters come in the order of the list after the move: C, A, B, and
    // then the P series from 4.
    EXPECT_EQ(t.mid(0, 4), (QStringList{u"1C"_s, u"2A"_s, u"3B"_s, u"4P0"_s}));
    kelm::db::Query c(tr,
                      u"SELECT TypWartDop, WartDopM1, WartDopM3, WartDopMl1, WartDopMl3 FROM OCzynnWlParam "
                      u"WHERE NazwaParam = 'C'"_s);
    c.exec();
    ASSERT_TRUE(c.next());
    // Type 1 is the lower limit chosen with rbMin. Columns 3 and 4 are the juveniles' limits,
    // which were never typed separately: they hold the 3 and 2 entered on the first page.
    EXPECT_EQ(c.value(0).toInt(), 1);
    EXPECT_EQ(c.value(3).toFloat(), 3.f) << "the common values reach every group";
    EXPECT_EQ(c.value(4).toFloat(), 2.f);
}

TEST_F(OwnFactors, PointScalesByMethodAndReferenceDate) {
    // The customer's methods appear in the list only with this option on, which takes the combo
    // from 4 entries to 11. It is program-wide, so it must be on before the list opens and is
    // switched off again at the end.
    kelm::core::Opcje().MetodyKlienta = true;
    kelm::test::PrompterGuard g;
    // Typing in a cell opens its editor; Enter closes it.
    const auto komorka = [](TfrmNowyCzynnik& f, int w, int k, const QString& tekst) {
        f.sgWartDop->setFocus();
        f.sgWartDop->setCurrentCell(w, k);
        pisz(f.sgWartDop, tekst.left(1));
        QLineEdit* edytor = nullptr;
        // The editor is a child of the table's viewport. Only a visible one counts, since an
        // editor that was closed earlier may still be among the children.
        for (QLineEdit* e : f.sgWartDop->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible()) edytor = e;
        ASSERT_NE(edytor, nullptr) << "typing starts the edit";
        // The first character both opened the editor and went into it, so only the rest is typed:
        // "abc" is sent as "a" to the table and "bc" to the editor.
        pisz(edytor, tekst.mid(1));
        QTest::keyClick(edytor, Qt::Key_Return);
        kelm::test::pumpEvents();
    };
    g->expect(PromptKind::Message, Answer::Ok, {}, u"Niepoprawna wartość liczbowa!"_s);
    g->expect(PromptKind::Message, Answer::Ok, {}, u"Nie wprowadzono wartości dopuszczalnych"_s);
    g->expectError(u" Złe relacje pomiędzy wartościami dopuszczalnymi!"_s);
    wLiscie([&](TfrmCzynnWl& l) {
        EXPECT_EQ(l.cmbTypCzyn->count(), 11);
        metoda(u"Metoda Tibex"_s);
        definicja(l.bDodaj, [&](TfrmNowyCzynnik& f) {
            EXPECT_EQ(f.pcDaneCzynn->tabText(f.pcDaneCzynn->currentIndex()), u"Metoda oceny Tibex"_s);
            ASSERT_EQ(f.sgWartDop->rowCount(), 4);
            EXPECT_EQ(f.sgWartDop->item(3, 0)->text(), u" 8"_s);
            wpisz(f.eNazwa, u"Drgania"_s);
            grupa(f);
            QTest::mouseClick(f.rbWartosc, Qt::LeftButton);
            EXPECT_FALSE(f.pDaneParam->isHidden());
            wpisz(f.edNazwaParam, u"Przyspieszenie"_s);
            komorka(f, 0, 1, u"abc"_s); // refused
            EXPECT_EQ(f.sgWartDop->item(0, 1)->text(), QString());
            ok(f); // no values: stays open
            ASSERT_TRUE(f.isVisible());
            // The second row stays empty, and the check must look across the gap: 5 followed by 4
            // is refused, while 5, 6 and 8 rise and pass. An empty row alone is no error.
            komorka(f, 0, 1, u"5"_s);
            komorka(f, 2, 1, u"4"_s);
            ok(f); // 5, _, 4 refused
            ASSERT_TRUE(f.isVisible());
            komorka(f, 2, 1, u"6"_s);
            komorka(f, 3, 1, u"8"_s);
            ok(f); // 5, _, 6, 8 passes
        });
    });
    kelm::db::Transaction tr(db());
    kelm::db::Query q(
        tr, u"SELECT TypMetody, TypDanych, NazwaParam, WartDopM_1, WartDopK_1, WartDopM_2, WartDopM_3, "
            u"WartDopM_4, WartDopM_5 FROM OCzynnWl_IqPiTi WHERE IdCzynn = 5900"_s);
    q.exec();
    ASSERT_TRUE(q.next());
    // Table rows map to numbered columns: row 0 to WartDopM_1, row 2 to WartDopM_3, row 3 to
    // WartDopM_4. The skipped row 1 stays NULL in _2, and _5 is NULL because this method has only
    // four rows.
    EXPECT_EQ(q.value(0).toInt(), 3);
    EXPECT_EQ(q.value(1).toInt(), 1);
    EXPECT_EQ(q.value(2).toString(), u"Przyspieszenie"_s);
    EXPECT_EQ(q.value(3).toFloat(), 5.f);
    EXPECT_EQ(q.value(4).toFloat(), 5.f) << "one set of values";
    EXPECT_TRUE(q.value(5).isNull());
    EXPECT_EQ(q.value(7).toFloat(), 8.f);
    EXPECT_TRUE(q.value(8).isNull());
    // Ends the reading transaction before the windows are opened again and write through their
    // own.
    tr.commit();

    // KZU has five value rows before 2017, six from then; a changed factor without its scale row
    // gets one.
    for (const auto& [data, wiersze] : {std::pair{QDate(2016, 12, 31), 5}, std::pair{QDate(2017, 1, 1), 6}}) {
        // The row count depends on the program's reference date and not on today's, so the two
        // days on either side of the change are set explicitly: 31 December 2016 gives 5 rows, 1
        // January 2017 gives 6.
        kelm::core::programState().DataStanu = data;
        // The count is copied into a capture of its own name, as a structured binding cannot be
        // captured directly with every compiler.
        wLiscie([&, wiersze = wiersze](TfrmCzynnWl& l) {
            metoda(u"Metoda KZU"_s);
            definicja(l.bDodaj, [&](TfrmNowyCzynnik& f) { EXPECT_EQ(f.sgWartDop->rowCount(), wiersze); });
        });
    }
    // The factor has a dictionary row and no scale row. Pressing OK without any change must still
    // create the missing row, with method type 1 for KZU.
    czynnikWBazie(5950, u"Hałas KZU"_s, u"TCzynnikIqP"_s, u"K1"_s);
    wLiscie([](TfrmCzynnWl& l) {
        metoda(u"Metoda KZU"_s);
        wybierz(l.lbCzyn, u"Hałas KZU"_s);
        definicja(l.bZmien, [](TfrmNowyCzynnik& f) { ok(f); });
    });
    EXPECT_EQ(scalar(u"SELECT TypMetody FROM OCzynnWl_IqPiTi WHERE IdCzynn = 5950"_s).toInt(), 1);
    kelm::core::Opcje().MetodyKlienta = false;
}

// Four factors cover the outcomes of the delete button: on a workstation, in a session, free with
// fire-risk defaults, and free with a scale row. The refused ones show a warning and no question.
TEST_F(OwnFactors, DeletionRefusalsAndMethodRows) {
    kelm::core::Opcje().MetodyKlienta = true;
    czynnikWBazie(5900, u"Na stanowisku"_s, u"TCzynnikFR"_s, u"F1"_s);
    czynnikWBazie(5901, u"W sesji"_s, u"TCzynnikFR"_s, u"F2"_s);
    czynnikWBazie(5902, u"Pożar"_s, u"TCzynnikFR"_s, u"F3"_s);
    czynnikWBazie(5903, u"KZU"_s, u"TCzynnikIqP"_s, u"K3"_s);
    // The factor is put on the workstation before the session is made, so 5900 is the case for the
    // workstation refusal.
    czynnik(5900);
    nowaSesja(QDate(2024, 1, 10));
    // 5901 is tied to the newest session by hand and never put on the workstation, so only the
    // session check can refuse it.
    exec(u"INSERT INTO PCzynSes (ID, IDSesjaPom, IDCzynn) SELECT 0, Max(ID), 5901 FROM OSesPom"_s);
    // The fire-risk method keeps its defaults in the same table as the five-step method, so
    // deleting must clear that table for this class too.
    exec(u"INSERT INTO D5KROKWLCZYN VALUES (5902, 3, 2)"_s);
    exec(u"INSERT INTO OCzynnWl_IqPiTi (Id, IdCzynn, TypMetody, TypDanych) VALUES (0, 5903, 1, 0)"_s);
    kelm::test::PrompterGuard g;
    g->expectWarning(u" Nie można usunąć czynnika, gdyż jest przypisany do stanowiska. "_s);
    g->expectWarning(u" Nie można usunąć czynnika, gdyż jest w sesji pomiarowej. "_s);
    g->expect(PromptKind::YesNo, Answer::Yes, {}, u"Usunąć wskazany czynnik ?"_s);
    g->expect(PromptKind::YesNo, Answer::Yes, {}, u"Usunąć wskazany czynnik ?"_s);
    wLiscie([](TfrmCzynnWl& l) {
        metoda(u"Ryzyko pożarowe"_s);
        // The order matches the script above: two warnings, then the question answered with Yes.
        // The second Yes belongs to the KZU factor deleted further down.
        for (const QString& n : {u"Na stanowisku"_s, u"W sesji"_s, u"Pożar"_s}) {
            wybierz(l.lbCzyn, n);
            QTest::mouseClick(l.bbUsun, Qt::LeftButton);
        }
        EXPECT_EQ(pozycje(l.lbCzyn), (QStringList{u"Na stanowisku"_s, u"W sesji"_s}));
        metoda(u"Metoda KZU"_s);
        wybierz(l.lbCzyn, u"KZU"_s);
        QTest::mouseClick(l.bbUsun, Qt::LeftButton);
    });
    EXPECT_EQ(liczba(u"SELECT Count(*) FROM D5KROKWLCZYN"_s), 0)
        << "the fire-risk defaults go with the factor";
    EXPECT_EQ(liczba(u"SELECT Count(*) FROM OCzynnWl_IqPiTi"_s), 0);
    // The two refused factors, 5900 and 5901, are the ones left in the own-factor range.
    EXPECT_EQ(liczba(u"SELECT Count(*) FROM DCzynn WHERE ID BETWEEN 5900 AND 7900"_s), 2);
    kelm::core::Opcje().MetodyKlienta = false;
}

// Covers the method that stores nothing beyond the dictionary row, and the button that opens the
// Risk Score parameters, whose visibility depends on both the user's right and the chosen method.
TEST_F(OwnFactors, WithoutAssessmentAndTheRiskScoreButton) {
    kelm::core::Opcje().MetodyKlienta = true;
    kelm::test::PrompterGuard g;
    wLiscie([](TfrmCzynnWl& l) {
        // "Parametry" opens the Risk Score parameter window in administration mode.
        ASSERT_FALSE(l.bRiskScore->isHidden());
        // The handler may take this flag by reference, because the click on bRiskScore returns
        // only after the opened window has been closed.
        bool otwarte = false;
        whenModalShown(u"frmParamRiscScore"_s, [&](QWidget* w) {
            otwarte = true;
            EXPECT_EQ(w->windowTitle(), u"Parametry metody Risk score"_s);
            EXPECT_FALSE(w->findChild<QWidget*>(u"pTop"_s)->isHidden());
            QTest::mouseClick(w->findChild<QPushButton*>(u"bZamknij"_s), Qt::LeftButton);
        });
        QTest::mouseClick(l.bRiskScore, Qt::LeftButton);
        EXPECT_TRUE(otwarte);
        metoda(u"Bez oceny"_s);
        definicja(l.bDodaj, [](TfrmNowyCzynnik& f) {
            EXPECT_TRUE(f.pcDaneCzynn->isHidden()) << "only the header";
            wpisz(f.eNazwa, u"Stres"_s);
            grupa(f);
            ok(f);
        });
    });
    // Factors without assessment are marked by type 2 as well as by their class name; the factors
    // inserted directly in these tests carry type 0.
    EXPECT_EQ(liczba(u"SELECT Typ FROM DCzynn WHERE ID = 5900"_s), 2);
    EXPECT_EQ(scalar(u"SELECT NazwaKlasy FROM DCzynn WHERE ID = 5900"_s).toString(), u"TCzynnikBezOceny"_s);
    // RDB$DATABASE is Firebird's one-row system table, used here to get a single sum from five
    // counts. A sum of 0 means that each of them is 0.
    EXPECT_EQ(liczba(u"SELECT (SELECT Count(*) FROM D5KROKWLCZYN) + (SELECT Count(*) FROM DPRWWLCZYN) + "
                     u"(SELECT Count(*) FROM KWCzynnWl) + (SELECT Count(*) FROM OCzynnWlParam) + "
                     u"(SELECT Count(*) FROM OCzynnWl_IqPiTi) FROM RDB$DATABASE"_s),
              0)
        << "the dictionary row alone";

    int otwarte = 0;
    // The button calls its window through a registered command, so registering a counter under
    // that key replaces the real window and no modal handler is needed.
    kelm::framework::FamilyRegistry::current().registerWindowCommand(u"TfrmCzynnWl.bRiskScore"_s,
                                                                     [&](QWidget*) { ++otwarte; });
    for (const auto& [prawo, widoczny] : {std::pair{2, true}, std::pair{1, false}}) {
        // The own-factor right stays at 2 and only the Risk Score right changes, so a hidden
        // button can be due to nothing else.
        prawa(2, prawo);
        wLiscie([&, widoczny = widoczny](TfrmCzynnWl& l) {
            EXPECT_EQ(!l.bRiskScore->isHidden(), widoczny) << "RRiskScore " << prawo;
            if (widoczny) QTest::mouseClick(l.bRiskScore, Qt::LeftButton);
            metoda(u"Metoda 5-ciu kroków"_s);
            EXPECT_TRUE(l.bRiskScore->isHidden()) << "only for Risk score";
        });
    }
    // Only the pass with right 2 clicks the button, so one call is expected from the two openings.
    EXPECT_EQ(otwarte, 1);
    kelm::core::Opcje().MetodyKlienta = false;
}

TEST_F(OwnFactors, AReadOnlyUserWritesNothing) {
    czynnikWBazie(5900, u"Pył"_s, u"TCzynnikRiskScore"_s, u"P1"_s);
    // Taken after the factor is inserted and before the window is opened, so any difference later
    // comes from the window.
    const QString przed = zapisane();
    prawa(1);
    kelm::test::PrompterGuard g;
    wLiscie([](TfrmCzynnWl& l) {
        EXPECT_FALSE(l.bDodaj->isEnabled());
        EXPECT_FALSE(l.bbUsun->isEnabled());
        wybierz(l.lbCzyn, u"Pył"_s);
        // With the lower right the change button still opens the definition, but only for viewing:
        // OK is disabled and the name is read-only.
        definicja(l.bZmien, [](TfrmNowyCzynnik& f) {
            EXPECT_EQ(f.eNazwa->text(), u"Pył"_s);
            EXPECT_FALSE(f.bUtworz->isEnabled());
            EXPECT_TRUE(f.eNazwa->isReadOnly());
            QTest::keyClick(f.eNazwa, Qt::Key_Return); // the default button does nothing
        });
    });
    EXPECT_EQ(zapisane(), przed);
}

TEST_F(OwnFactors, ASaveFailingHalfWayWritesNothing) {
    // The exception must exist before the trigger that names it is created.
    exec(u"CREATE EXCEPTION EX_OWN_TEST 'awaria zapisu'"_s);
    // The trigger fails only for severity 3, so the save breaks at the method table. Whatever the
    // same save has written to DCzynn by then must be rolled back with it.
    exec(u"CREATE TRIGGER T_OWN_TEST FOR D5KROKWLCZYN BEFORE INSERT AS BEGIN "
         u"IF (NEW.CIEZKOSC = 3) THEN EXCEPTION EX_OWN_TEST; END"_s);
    const QString przed = zapisane();
    kelm::test::PrompterGuard g;
    g->expectWarning(u"awaria zapisu"_s);
    wLiscie([](TfrmCzynnWl& l) {
        metoda(u"Metoda 5-ciu kroków"_s);
        definicja(l.bDodaj, [](TfrmNowyCzynnik& f) {
            wpisz(f.eNazwa, u"Porażenie"_s);
            grupa(f);
            wybierzPozycje(f.cbPrawdop, 0);
            // Index 2 is stored as severity 3, the value the trigger rejects; any other choice
            // would let the save succeed.
            wybierzPozycje(f.cbCiezkosc, 2);
            // The window comes back after the failure, with what was typed.
            whenModalShown(u"frmNowyCzynnik"_s, [](QWidget* w) {
                // This handler is armed before OK is pressed, because the failed save shows the
                // definition window as a modal one again from within that click. Cancelling it
                // here is what lets the click return.
                auto& f2 = dynamic_cast<TfrmNowyCzynnik&>(*w);
                EXPECT_EQ(f2.eNazwa->text(), u"Porażenie"_s);
                QTest::mouseClick(f2.bAnuluj, Qt::LeftButton);
            });
            ok(f);
        });
        // The list must not show the factor either; together with the unchanged tables this means
        // the failed save left no trace in the window or the database.
        EXPECT_EQ(l.lbCzyn->count(), 0);
    });
    EXPECT_EQ(zapisane(), przed);
}

} // namespace
