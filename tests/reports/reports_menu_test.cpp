// The reports menu: its buttons by the rights, a report dialog made on the first click and
// reused, the main window's "&Wydruki", and the yearly carry-over of the employment figures.

#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "core/database_connection.h"
#include "core/program_state.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "registry/main_window.h"
#include "registry/structure_model.h"
#include "reports/employment_carry_over.h"
#include "reports/reports_menu.h"
#include "registry/registry_test_support.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::reports;
using kelm::test::PrompterGuard;

namespace {

const QStringList kPrzyciski{u"bKartZ10"_s,      u"bPlanPom"_s,   u"bStanPrzekrDop"_s, u"bStanSwiad"_s,
                             u"bStanRyz"_s,      u"bOgrPozRyz"_s, u"bWykCzynSzkUc"_s,  u"bHistCzynn"_s,
                             u"bZmianaOceny"_s,  u"bRapCzynZbior"_s, u"bZbCzyn"_s,     u"bHistKrotnStan"_s,
                             u"bRyzPracWieleStan"_s};

kelm::db::Database& baza() {
    return kelm::core::DajBazeDanych();
}

class ReportsMenu : public ::testing::Test {
protected:
    void SetUp() override {
        kelm::test::prepareDemoProgram(u"reports-menu"_s);
        kelm::core::programState().DataStanu = QDate(2026, 3, 10);
        login({});
    }
    void TearDown() override {
        // The menu goes first because it owns the dialogs made for it. The factories are then
        // replaced by empty ones, since they capture this fixture and would otherwise point to a
        // destroyed object in the next test.
        menu.reset();
        for (const QString& p : kPrzyciski) registerReportDialog(p, {});
        kelm::registry::UstawPolecenieWydrukow({});
        kelm::test::resetDemoProgram();
    }
    // Every right 2 except the ones given.
    void login(std::initializer_list<std::pair<int kelm::core::TPrawaDostepu::*, int>> inne) {
        // The rights object is built anew on every login, so nothing set by an earlier login
        // carries over. Each pair names a right by member pointer: {&P::WINNE, 0} leaves all the
        // others at 2.
        kelm::core::TPrawaDostepu::Wartosci w;
        w.fill(2);
        auto prawa = std::make_shared<kelm::core::TPrawaDostepu>(w);
        for (auto [p, v] : inne) (*prawa).*p = v;
        kelm::core::ustawZalogowanegoUzytkownika({1, u"admin"_s, u"admin"_s, prawa});
    }
    void registerAll() {
        for (const QString& p : kPrzyciski)
            registerReportDialog(p, [this, p](QWidget* rodzic) {
                // Counts the dialogs built, not the clicks, which is how a test can tell reuse
                // from a second construction.
                ++made[p];
                auto* d = new QDialog(rodzic);
                d->setObjectName(p + u"Dialog"_s);
                return d;
            });
    }
    // The carry-over question can come up before this returns, so expected prompts must be
    // scripted before the call.
    TfrmWydruk& open() {
        menu = std::make_unique<TfrmWydruk>();
        menu->show();
        kelm::test::pumpEvents();
        return *menu;
    }
    // Collects names in the order of kPrzyciski. Expected lists must keep that order, because they
    // are compared as whole lists.
    QStringList enabledButtons() const {
        QStringList l;
        for (const QString& p : kPrzyciski)
            if (menu->Przycisk(p)->isEnabled()) l << p;
        return l;
    }
    std::unique_ptr<TfrmWydruk> menu;
    QHash<QString, int> made;
};

TEST_F(ReportsMenu, ButtonsByTheRightsAndTheDialogsThatExist) {
    // SetUp leaves AZAKL at 2, so opening the menu asks about the carry-over. "No" leaves the data
    // alone.
    PrompterGuard prompts;
    (*prompts).expect(kelm::ui::PromptKind::YesNo, kelm::ui::Answer::No);
    TfrmWydruk& m = open();
    EXPECT_EQ(m.windowTitle(), u"Wydruki"_s);
    EXPECT_EQ(m.Przycisk(u"bKartZ10"_s)->text(), u"Sprawozdanie &Z10"_s);
    EXPECT_EQ(m.Przycisk(u"bStanPrzekrDop"_s)->text(), u"Zestawienie stanowisk  o określonej krotności NDS/NDN"_s);
    EXPECT_EQ(m.bOK->text(), u"Zamknij"_s);
    // Every title shown whole, on buttons of one width.
    for (const QString& p : kPrzyciski) {
        EXPECT_GE(m.Przycisk(p)->width(), m.Przycisk(p)->sizeHint().width()) << p.toStdString();
        EXPECT_EQ(m.Przycisk(p)->width(), m.bOK->width());
    }
    // No report dialog is built: every button is disabled.
    EXPECT_TRUE(enabledButtons().isEmpty());
    menu.reset();

    // The rights rule: 0 switches a button off, 1 leaves it on.
    struct Case {
        // WINNE at 0 turns off ten of the thirteen buttons: {2, 0, 2} leaves three on, and {0, 2,
        // 0} leaves exactly the other ten.
        int WZ10, WINNE, WZESTZBPOM;
        QStringList expected;
    } cases[] = {
        {1, 1, 1, kPrzyciski},
        {2, 0, 2, {u"bKartZ10"_s, u"bRapCzynZbior"_s, u"bZbCzyn"_s}},
        {0, 2, 0, {u"bPlanPom"_s, u"bStanPrzekrDop"_s, u"bStanSwiad"_s, u"bStanRyz"_s, u"bOgrPozRyz"_s,
                   u"bWykCzynSzkUc"_s, u"bHistCzynn"_s, u"bZmianaOceny"_s, u"bHistKrotnStan"_s,
                   u"bRyzPracWieleStan"_s}},
        {0, 0, 0, {}},
    };
    registerAll();
    for (const Case& c : cases) {
        using P = kelm::core::TPrawaDostepu;
        // AZAKL at 1 keeps the carry-over question away, as no further answer is scripted for
        // these openings.
        login({{&P::WZ10, c.WZ10}, {&P::WINNE, c.WINNE}, {&P::WZESTZBPOM, c.WZESTZBPOM}, {&P::AZAKL, 1}});
        open();
        EXPECT_EQ(enabledButtons(), c.expected) << c.WZ10 << c.WINNE << c.WZESTZBPOM;
        menu.reset();
    }
}

TEST_F(ReportsMenu, ADialogIsMadeOnTheFirstClickAndShownAgainOnEveryClick) {
    login({{&kelm::core::TPrawaDostepu::AZAKL, 1}});
    registerAll();
    TfrmWydruk& m = open();
    for (int i = 0; i < 2; ++i) {
        // Cleared in each round, so a second click that shows nothing fails instead of passing on
        // the pointer from the first.
        QWidget* shown = nullptr;
        // Must be set before the click: a modal dialog holds the click until it is closed, and
        // this callback is what closes it.
        kelm::test::whenModalShown([&](QWidget* w) {
            shown = w;
            static_cast<QDialog*>(w)->reject();
        });
        QTest::mouseClick(m.Przycisk(u"bPlanPom"_s), Qt::LeftButton);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->objectName(), u"bPlanPomDialog"_s);
        EXPECT_EQ(shown, m.Dialog(u"bPlanPom"_s));
        EXPECT_EQ(shown->parent(), &m);
    }
    // Two rounds, one construction: the second click showed the dialog kept from the first.
    EXPECT_EQ(made.value(u"bPlanPom"_s), 1);
    // "Zamknij" by the keyboard: the default button.
    QTest::keyClick(&m, Qt::Key_Return);
    kelm::test::pumpEvents();
    EXPECT_FALSE(m.isVisible());
}

TEST_F(ReportsMenu, TheMainWindowsButtonOpensTheMenu) {
    login({{&kelm::core::TPrawaDostepu::AZAKL, 1}});
    kelm::registry::TfrmStanowiska* glowne = kelm::test::openMainWindowFromRegistry();
    // Without the reports the button stays disabled.
    EXPECT_FALSE(glowne->bWydruki->isEnabled());
    // The next window is opened after registerReports(), and glowne is fetched again because the
    // old pointer is not to be used past this point.
    kelm::core::windowRegistry().clear();

    registerReports();
    glowne = kelm::test::openMainWindowFromRegistry();
    ASSERT_TRUE(glowne->bWydruki->isEnabled());
    QString caption;
    kelm::test::whenModalShown([&](QWidget* w) {
        caption = w->windowTitle();
        // Closing the menu from inside the callback lets the click on bWydruki return, after which
        // the caption can be checked.
        QTest::mouseClick(w->findChild<QPushButton*>(u"bOK"_s), Qt::LeftButton);
    });
    QTest::mouseClick(glowne->bWydruki, Qt::LeftButton);
    EXPECT_EQ(caption, u"Wydruki"_s);
    // A widget has the focus only in an active window, so the check gives way where the window
    // system did not activate the main window.
    EXPECT_TRUE(glowne->tvStruktPrzeds->hasFocus() || !glowne->isActiveWindow());
    kelm::core::windowRegistry().clear();

    // A user without any report right: the button is off.
    using P = kelm::core::TPrawaDostepu;
    login({{&P::WKARTABEZP, 0}, {&P::WZ10, 0}, {&P::WINNE, 0}, {&P::WZESTZBPOM, 0}});
    glowne = kelm::test::openMainWindowFromRegistry();
    EXPECT_FALSE(glowne->bWydruki->isEnabled());
}

// ---------------------------------------------------------------------------------------------
// The carry-over

class CarryOver : public ReportsMenu {
protected:
    void SetUp() override {
        ReportsMenu::SetUp();
        kelm::db::Transaction tr(baza());
        kelm::db::Query q(tr, u"SELECT Id FROM OStrukt WHERE Usuniety = 0 ORDER BY Id ROWS 4"_s);
        q.exec();
        while (q.next()) ids << q.value(0).toInt();
        tr.commit();
        // The tests index ids directly. A fatal failure in SetUp makes gtest skip the test body,
        // so a short list is never read past its end.
        ASSERT_EQ(ids.size(), 4);
        // A has figures for 2025 and already its own for 2026; B and C have 2025; D has none; E
        // was deleted before the reference date.
        baza().exec(u"INSERT INTO OStrukt (Id, SkrotNazwa, Kod, Usuniety, DataUtw, DataUsun) "
                    u"VALUES (900001, 'Usunięty', 'U', 1, '2010-01-01', '2025-12-31')"_s);
        zatrudn(ids[0], 2025, {1, 2, 3, 4, 5, 6});
        zatrudn(ids[0], 2026, {9, 9, 9, 9, 9, 9});
        zatrudn(ids[1], 2025, {10, 20, 30, 40, 50, 60});
        // Kobiety is NULL and the last four figures are not given at all. The copy is expected to
        // hold 0 for each of them: "7 0 0 0 0 0".
        baza().exec(u"INSERT INTO OZatrudn (IdStan, Rok, Mezczyzni, Kobiety) VALUES (:I, 2025, 7, NULL)"_s,
                    {{u"I"_s, ids[2]}});
        zatrudn(900001, 2025, {1, 1, 1, 1, 1, 1});
        // Plays no part in 2026. It is the source row for the test that moves the reference date
        // to 2019.
        zatrudn(ids[1], 2018, {5, 5, 5, 5, 5, 5});
    }
    // The INSERT names no columns, so the values must follow the table's order, and v must hold
    // six figures.
    void zatrudn(int id, int rok, QList<int> v) {
        baza().exec(u"INSERT INTO OZatrudn VALUES (:I, :R, :A, :B, :C, :D, :E, :F)"_s,
                    {{u"I"_s, id}, {u"R"_s, rok}, {u"A"_s, v[0]}, {u"B"_s, v[1]}, {u"C"_s, v[2]},
                     {u"D"_s, v[3]}, {u"E"_s, v[4]}, {u"F"_s, v[5]}});
    }
    // The rows of a year: "id: m k ml n z u".
    QStringList year(int rok, kelm::db::Database* d = nullptr) {
        // A second connection can be passed to read what another user sees.
        kelm::db::Transaction tr(d ? *d : baza());
        kelm::db::Query q(tr, u"SELECT * FROM OZatrudn WHERE Rok = :R ORDER BY IdStan"_s);
        q.bind(u"R"_s, rok).exec();
        QStringList l;
        while (q.next()) {
            QString s = q.value(0).toString() + u":"_s;
            // Columns 0 and 1 are the element and the year, so the six figures are columns 2 to 7.
            for (int i = 2; i < 8; ++i) s += u" "_s + q.value(i).toString();
            l << s;
        }
        tr.commit();
        return l;
    }
    // OAktZatr holds a row for a year that was carried over. Answering "No" adds none, which is
    // why the question returns.
    int doneYears() { return baza().scalar(u"SELECT COUNT(*) FROM OAktZatr"_s).toInt(); }
    QString row(int id, const QString& figures) { return QString::number(id) + u": "_s + figures; }
    QList<int> ids;
};

TEST_F(CarryOver, AskedOnceAYearAndLastYearsFiguresCopied) {
    PrompterGuard prompts;
    (*prompts).expect(kelm::ui::PromptKind::YesNo, kelm::ui::Answer::No,
                      {}, u"Zaktualizować dane o zatrudnieniu w bieżącym roku ?"_s);
    TfrmWydruk& m = open();
    EXPECT_EQ(prompts->calls.at(0).caption, u"Aktualizacja danych"_s);
    EXPECT_EQ(year(2026), QStringList{row(ids[0], u"9 9 9 9 9 9"_s)});
    EXPECT_EQ(doneYears(), 0);

    // No: asked again at the next activation; Yes copies.
    (*prompts).expect(kelm::ui::PromptKind::YesNo, kelm::ui::Answer::Yes);
    m.FormActivate();
    // The first element keeps its own 9s, the next two get their 2025 figures, and the deleted
    // 900001 is absent although it has figures for 2025.
    EXPECT_EQ(year(2026), (QStringList{row(ids[0], u"9 9 9 9 9 9"_s), row(ids[1], u"10 20 30 40 50 60"_s),
                                       row(ids[2], u"7 0 0 0 0 0"_s)}));
    EXPECT_EQ(baza().scalar(u"SELECT Rok FROM OAktZatr"_s).toInt(), 2026);
    // Later activations in the year ask nothing (an unexpected prompt fails the test).
    m.FormActivate();
    m.hide();
    m.show();
    kelm::test::pumpEvents();
    // The two calls are the "No" and the "Yes"; neither the direct activation nor the hide and
    // show added one.
    EXPECT_EQ(prompts->calls.size(), 2);
}

// The question is asked over the menu already on the screen (a question asked while the menu was
// being shown left it a small empty box on X11).
TEST_F(CarryOver, AskedOverTheMenuAlreadyShown) {
    struct Prompter : kelm::ui::Prompter {
        // Pointers to the test's locals, because the prompter itself is handed over to setPrompter
        // and the results must be readable after it is gone.
        bool *asked, *shown;
        Prompter(bool* a, bool* s) : asked(a), shown(s) {}
        kelm::ui::Reply ask(const kelm::ui::Prompt& p) override {
            *asked = true;
            // windowHandle() is null until the native window exists, so each step is checked
            // before visibility is read.
            QWidget* w = p.parent ? p.parent->window() : nullptr;
            *shown = w && w->windowHandle() && w->windowHandle()->isVisible();
            return {.answer = kelm::ui::Answer::No};
        }
    };
    bool asked = false, shown = false;
    kelm::ui::setPrompter(std::make_unique<Prompter>(&asked, &shown));
    open();
    kelm::ui::setPrompter(nullptr);
    EXPECT_TRUE(asked);
    EXPECT_TRUE(shown);
    EXPECT_EQ(doneYears(), 0);
}

TEST_F(CarryOver, TheReferenceYearIsFollowed) {
    kelm::core::programState().DataStanu = QDate(2019, 2, 1);
    PrompterGuard prompts;
    (*prompts).expect(kelm::ui::PromptKind::YesNo, kelm::ui::Answer::Yes);
    open();
    // The year before 2019 has figures for one element only, so one row is copied, and 2026 stays
    // as it was.
    EXPECT_EQ(year(2019), QStringList{row(ids[1], u"5 5 5 5 5 5"_s)});
    EXPECT_EQ(year(2026), QStringList{row(ids[0], u"9 9 9 9 9 9"_s)});
    EXPECT_EQ(baza().scalar(u"SELECT Rok FROM OAktZatr"_s).toInt(), 2019);
}

TEST_F(CarryOver, NeverWithoutTheFullRightOnTheStructure) {
    for (int prawo : {0, 1}) {
        login({{&kelm::core::TPrawaDostepu::AZAKL, prawo}});
        // A new guard for each right, with the menu destroyed inside its scope, so a late question
        // is caught too.
        PrompterGuard prompts; // any question fails the test
        open();
        menu.reset();
    }
    EXPECT_EQ(year(2026).size(), 1);
    EXPECT_EQ(doneYears(), 0);
}

TEST_F(CarryOver, AFailureWritesNothingAndIsShown) {
    baza().exec(u"CREATE EXCEPTION EX_TEST_ZATR 'Awaria zapisu'"_s);
    // Only the insert for ids[2] fails. Anything already written for ids[1] in the same run must
    // disappear with it, and the year must not be marked as done.
    baza().exec(u"CREATE TRIGGER OZatrudn_Test FOR OZatrudn BEFORE INSERT AS BEGIN "
                u"IF (NEW.IdStan = "_s + QString::number(ids[2]) + u") THEN EXCEPTION EX_TEST_ZATR; END"_s);
    baza().forgetTableDefinitions();
    PrompterGuard prompts;
    (*prompts).expect(kelm::ui::PromptKind::YesNo, kelm::ui::Answer::Yes);
    (*prompts).expectWarning(u"Awaria zapisu"_s);
    open();
    EXPECT_EQ(year(2026), QStringList{row(ids[0], u"9 9 9 9 9 9"_s)});
    EXPECT_EQ(doneYears(), 0);
}

TEST_F(CarryOver, TwoUsersAnsweringYesCopyEachElementOnce) {
    auto druga = kelm::test::openTestDatabase(baza().connectionString());
    int ile = -1;
    EXPECT_EQ(PrzeniesZatrudnienie(baza(), QDate(2026, 5, 1), &ile), WynikPrzeniesienia::Przeniesiono);
    // Two elements are copied, ids[1] and ids[2]. Three rows are then seen over the second
    // connection, as ids[0] had its own.
    EXPECT_EQ(ile, 2);
    EXPECT_EQ(PrzeniesZatrudnienie(*druga, QDate(2026, 5, 1), &ile), WynikPrzeniesienia::JuzZrobione);
    EXPECT_EQ(year(2026, druga.get()).size(), 3);

    // At the same moment: while the first has not committed, the second writes nothing (it finds
    // the year taken, or the server busy).
    kelm::db::Transaction pierwsza(*druga);
    // Takes the year 2027 without committing, standing for a first user in the middle of the
    // carry-over.
    kelm::db::Query q(pierwsza, u"INSERT INTO OAktZatr (Rok) VALUES (2027)"_s);
    q.exec();
    bool przeniesiono = false;
    try {
        // Both outcomes are accepted: a result other than Przeniesiono, or a lock or duplicate key
        // error. Only a reported copy fails.
        przeniesiono = PrzeniesZatrudnienie(baza(), QDate(2027, 1, 2)) == WynikPrzeniesienia::Przeniesiono;
    } catch (const kelm::db::DbError& e) {
        EXPECT_TRUE(e.isLockConflict() || e.isDuplicateKey()) << e.what();
    }
    EXPECT_FALSE(przeniesiono);
    pierwsza.rollback();
    EXPECT_TRUE(year(2027).isEmpty());
    // The rollback gave 2027 back, so the one row left is that of 2026.
    EXPECT_EQ(doneYears(), 1);
}

} // namespace
