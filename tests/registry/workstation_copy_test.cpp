// Copying a workstation's factors and a measurement session to another workstation on the demo
// database: the rules of the factors, the checks before a copy, the copy itself and the dialog,
// whose failed copy writes nothing.

#include "core/database_connection.h"
#include "framework/session.h"
#include "framework/workstation.h"
#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "registry/main_window.h"
#include "registry/main_window_rules.h"
#include "registry/structure_model.h"
#include "registry/workstation_copy.h"
#include "registry/workstation_copy_window.h"
#include "registry_test_support.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kelm::registry;
using kelm::framework::TStanowisko;
using kelm::test::child;
using kelm::test::whenModalShown;

namespace {

// Exercises the copy of factors and a measurement session at two levels: the plain functions, then
// the dialog that calls them. The fixture adds a bare second workstation, and the tests copy from
// the demo one to it. Rule tests go through check and copy, each with a transaction of its own.
// Dialog tests register a handler for the modal window before WykonajForm opens it; the handler
// clicks through the dialog, closes it, and the results are compared once WykonajForm has
// returned.
class WorkstationCopy : public ::testing::Test {
protected:
    void SetUp() override {
        kelm::test::prepareDemoProgram(u"workstation-copy"_s);
        kelm::test::loginWithEveryRight(2);
        tokarz = db().scalar(u"SELECT ID FROM OStrukt WHERE Kod = 'ST-00001'"_s).toInt();
        ASSERT_GT(tokarz, 0);
        // One above the highest ID is free, and the row is inserted with this ID given explicitly.
        frezer = db().scalar(u"SELECT MAX(ID) + 1 FROM OStrukt"_s).toInt();
        // IDRodzStrukt, NrPoz and DataUtw are taken from the source's own row, so the new element
        // hangs in the structure exactly where the demo one does.
        db().exec(
            u"INSERT INTO OStrukt (ID, IDRodzStrukt, NrPoz, TypStrukt, SkrotNazwa, Kod, Nazwa, Usuniety, DataUtw) "_s
            u"SELECT :I, IDRodzStrukt, NrPoz, 1, 'Frezer', 'ST-FREZ', 'Frezer', 0, DataUtw FROM OStrukt "_s
            u"WHERE ID = :T"_s,
            {{u"I"_s, frezer}, {u"T"_s, tokarz}});
        // The workstation row shares its ID with the OStrukt row. Nothing else is set, so the
        // target starts without factors, sessions or a lock.
        db().exec(u"INSERT INTO OStanow (ID) VALUES (:I)"_s, {{u"I"_s, frezer}});
        zrodlo.Id = tokarz;
        cel.Id = frezer;
    }
    // The window is destroyed before the demo program it was built on is reset. In tests that open
    // no window the pointer is null and reset does nothing.
    void TearDown() override {
        window.reset();
        kelm::test::resetDemoProgram();
    }
    kelm::db::Database& db() { return kelm::core::DajBazeDanych(); }
    int count(const QString& sql) { return db().scalar(sql, {{u"I"_s, frezer}}).toInt(); }
    // The arguments after the choice are source, then target. An empty result means the copy may
    // go ahead; any other text is the refusal. The transaction is never committed here.
    QString check(const WyborKopii& w, TStanowisko& a, TStanowisko& b) {
        kelm::db::Transaction tr(db());
        return SprawdzKopiowanie(a, b, w, tr);
    }
    // Commits only when KopiujDaneStanowiska reports that something was copied, and collects its
    // messages in the order they are given instead of showing them.
    bool copy(const WyborKopii& w, QStringList& messages) {
        kelm::db::Transaction tr(db());
        const bool done = KopiujDaneStanowiska(zrodlo, cel, w, tr, [&](const QString& m) { messages << m; });
        if (done) tr.commit();
        return done;
    }
    // A choice that passes the checks for an empty target: the source's first session, without the
    // limit to the target's own factors, dated today. Sesja is the object from zrodlo's own list,
    // which is why the tests release only cel's lists between copies.
    WyborKopii sessionChoice() {
        WyborKopii w;
        w.Pomiary = true;
        w.Sesja = zrodlo.DajSesje().object(0);
        w.Opcje.TylkoCzynnikiCelu = false;
        w.DataOdn = QDate::currentDate();
        return w;
    }
    int tokarz = 0;
    int frezer = 0;
    TStanowisko zrodlo, cel;
    // Held by the fixture so that TearDown can destroy it even when a test stops at an ASSERT.
    std::unique_ptr<TfrmStanowiska> window;
};

// Each step mends what the step before was refused for, so the expected texts also fix the order
// of the checks: kind of data, different workstations, sessions at the source, a chosen session,
// matching factors.
TEST_F(WorkstationCopy, ChecksBeforeTheCopy) {
    WyborKopii w;
    EXPECT_EQ(check(w, zrodlo, cel), u" Zaznacz jaki rodzaj danych chcesz kopiować. "_s);
    w.Czynniki = true;
    EXPECT_EQ(check(w, zrodlo, zrodlo), u" Do kopiowania danych wybierz różne stanowiska. "_s);
    w.Czynniki = false;
    w.Pomiary = true;
    // The roles are swapped on purpose: the new workstation has no sessions, so as a source it
    // offers nothing.
    EXPECT_EQ(check(w, cel, zrodlo), u"Zbiór do kopiowania jest pusty!"_s) << "a source without sessions";
    EXPECT_EQ(check(w, zrodlo, cel), u"Nie zaznaczono sesji do kopiowania !"_s);
    // The session is now chosen, and only the option decides: with it on, the target's empty
    // factor list is refused; with it off, the same choice passes.
    w = sessionChoice();
    w.Opcje.TylkoCzynnikiCelu = true;
    EXPECT_TRUE(check(w, zrodlo, cel).startsWith(u"Brak zgodności czynników na stanowisku"_s))
        << "the target has none of the session's factors";
    w.Opcje.TylkoCzynnikiCelu = false;
    EXPECT_EQ(check(w, zrodlo, cel), QString());
}

// Three copies with one reference date: the first brings the session, the second only the factors,
// the third nothing.
TEST_F(WorkstationCopy, FactorsAndSessionCopiedOnce) {
    const int factors =
        db().scalar(u"SELECT COUNT(*) FROM OCzStan WHERE IDStan = :T"_s, {{u"T"_s, tokarz}}).toInt();
    ASSERT_GT(factors, 0);
    QStringList messages;
    WyborKopii w = sessionChoice();
    const int measurements =
        db().scalar(u"SELECT COUNT(*) FROM PCzynSes WHERE IdSesjaPom = :S"_s, {{u"S"_s, w.Sesja->ID}})
            .toInt();
    ASSERT_TRUE(copy(w, messages));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    EXPECT_EQ(
        count(u"SELECT COUNT(*) FROM OSesPom WHERE IDStan = :I AND Data = CURRENT_DATE AND moznaKas = 'T'"_s),
        1)
        << "the copy carries the reference date and is the deletable session";
    // PCzynSes rows are reached through their session, so the count equals the source's only if
    // each copied measurement points to the new session.
    EXPECT_EQ(
        count(u"SELECT COUNT(*) FROM PCzynSes p JOIN OSesPom s ON s.ID = p.IdSesjaPom WHERE s.IDStan = :I"_s),
        measurements);

    // Again with the factors: they are copied, the session is there already.
    w.Czynniki = true;
    // The lists cel may have loaded during the first copy are dropped, so the second one works
    // from the rows just committed.
    cel.ZwolnijListy();
    messages.clear();
    // The result is true although the session was refused with a message: the factors alone count
    // as something copied, and so copy commits them.
    EXPECT_TRUE(copy(w, messages));
    EXPECT_EQ(messages,
              QStringList{u"Sesja o podanej nazwie już znajduje się na liście sesji stanowiska, do którego "_s
                          u"ma być kopiowana!"_s});
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM OCzStan WHERE IDStan = :I"_s), factors);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM OSesPom WHERE IDStan = :I"_s), 1);

    // A third time nothing is left to copy.
    cel.ZwolnijListy();
    messages.clear();
    // Neither part has anything new, so the result is false and nothing is committed.
    EXPECT_FALSE(copy(w, messages));
    // value(0) yields an empty string for an empty list, so a missing message shows up as a failed
    // comparison.
    EXPECT_EQ(messages.value(0), u" Czynniki na stanowisku pozostały bez zmian"_s);
}

TEST_F(WorkstationCopy, DetailCardRowsFollowTheCopiedSessionWhenChosen) {
    // A card keyed by the session factor itself, with one table of rows.
    db().exec(u"CREATE TABLE PKOPIAP (ID INTEGER NOT NULL, POMIARID INTEGER NOT NULL, WARTOSC FLOAT)"_s);
    // Ties factor 30001 to the new table, which exists only in this test.
    kelm::framework::FamilyRegistry::current().addCardTables({30001, u"PCZYNSES"_s, u"PKOPIAP"_s});
    WyborKopii w = sessionChoice();
    // MIN over no rows is NULL, which toInt turns into 0, so the assertion below stops the test if
    // the session has no such measurement.
    const int pom = db().scalar(u"SELECT MIN(ID) FROM PCzynSes WHERE IdSesjaPom = :S AND IdCzynn = 30001"_s,
                                {{u"S"_s, w.Sesja->ID}})
                        .toInt();
    ASSERT_GT(pom, 0) << "the demo session measures harmful noise";
    // Both rows carry the same ID, that of the measurement, and differ in POMIARID (1 and 2);
    // hence the expected count of 2 after the copy.
    for (int nr : {1, 2})
        db().exec(u"INSERT INTO PKOPIAP (ID, POMIARID, WARTOSC) VALUES (:P, :N, 84)"_s,
                  {{u"P"_s, pom}, {u"N"_s, nr}});
    w.Opcje.DaneSzcz = true;
    QStringList messages;
    ASSERT_TRUE(copy(w, messages));
    // The source's rows cannot be counted here: the join leads from a row's ID to its measurement
    // and on to a session of the target. The copied rows must therefore carry the new
    // measurement's ID.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PKOPIAP d JOIN PCzynSes p ON p.ID = d.ID "_s
                    u"JOIN OSesPom s ON s.ID = p.IdSesjaPom WHERE s.IDStan = :I"_s),
              2);
    // MIN makes one copied measurement with a lower status enough to fail, and no measurement at
    // all would give 0.
    EXPECT_EQ(count(u"SELECT MIN(p.Status) FROM PCzynSes p JOIN OSesPom s ON s.ID = p.IdSesjaPom "_s
                    u"WHERE s.IDStan = :I AND p.IdCzynn = 30001"_s),
              3);
}

TEST_F(WorkstationCopy, TheTargetListFollowsTheMethodChangesBeforeFactorsAreAdded) {
    // Harmful infrasound left the lists in 2009: the target's own entry goes after the question.
    db().exec(u"INSERT INTO OCzStan (IDStan, IDCzynn, Dodatkowe) VALUES (:I, 30002, 0)"_s,
              {{u"I"_s, frezer}});
    // The question is asked inside the copy, so the guard has to be in place before it.
    kelm::test::PrompterGuard prompts;
    prompts->expect(kelm::ui::PromptKind::YesNo, kelm::ui::Answer::Yes, {},
                    u"W wyniku zmian na liście czynników uciążliwych zostanie zmieniona lista czynników"_s);
    // Only factors are chosen, so no session is needed. The reference date, 1 January 2024, lies
    // after the 2009 change, which makes the target's entry 30002 outdated.
    WyborKopii w;
    w.Czynniki = true;
    w.DataOdn = QDate(2024, 1, 1);
    QStringList messages;
    ASSERT_TRUE(copy(w, messages));
    // Removing the old entry and adding the source's factors happen in the one transaction that
    // copy commits, so both are checked after it.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM OCzStan WHERE IDStan = :I AND IDCzynn = 30002"_s), 0);
    EXPECT_GT(count(u"SELECT COUNT(*) FROM OCzStan WHERE IDStan = :I"_s), 0) << "the source's factors came";
}

// The preview is a modal window opened from a modal window, so handlers are nested: the outer one
// works the copy dialog and registers a new inner one before each preview. Values are gathered in
// local variables, as the windows are gone by the time they are compared.
TEST_F(WorkstationCopy, ThePreviewListsTheFactorsOrTheSessionsOfSourceAndTarget) {
    window = std::make_unique<TfrmStanowiska>();
    window->show();
    kelm::test::pumpEvents();
    const int sesje =
        db().scalar(u"SELECT COUNT(*) FROM OSesPom WHERE IDStan = :T"_s, {{u"T"_s, tokarz}}).toInt();
    ASSERT_GT(sesje, 0);
    QStringList czynnikiZrodla, czynnikiCelu, czynnikiSesji;
    int listaSesji = 0;
    QString tytul;
    whenModalShown(u"frmKopDanStan"_s, [&](QWidget* w) {
        auto& d = *static_cast<TfrmKopDanStan*>(w);
        EXPECT_FALSE(d.bbZr->isEnabled());
        ASSERT_TRUE(d.tvStruktPrzeds->UstawBiezacy(tokarz));
        EXPECT_TRUE(d.bbZr->isEnabled()) << "a workstation is chosen in the tree";
        d.bZrodlo->click();
        ASSERT_TRUE(d.tvStruktPrzeds->UstawBiezacy(frezer));
        d.bCel->click();
        // Copies the texts out while the preview is still open.
        auto lista = [](QListWidget* l) {
            QStringList t;
            for (int i = 0; i < l->count(); ++i)
                t << l->item(i)->text();
            return t;
        };
        // Must be registered before mCzynnClick, which comes back only once this handler has
        // clicked bOK.
        whenModalShown(u"frmKopInfo"_s, [&](QWidget* i) {
            auto& k = *static_cast<TfrmKopInfo*>(i);
            tytul = k.windowTitle();
            czynnikiZrodla = lista(k.lbCzynniki);
            EXPECT_TRUE(k.pSesje->isHidden());
            k.bOK->click();
        });
        // Podglad selects the workstation that the preview calls show; it is set directly here,
        // first to the source and later to the target.
        d.Podglad = d.Zrodlo;
        d.mCzynnClick();
        // The session preview fills both lists: lbSesje with the workstation's sessions and
        // lbCzynniki with the factors of one session.
        whenModalShown(u"frmKopInfo"_s, [&](QWidget* i) {
            auto& k = *static_cast<TfrmKopInfo*>(i);
            listaSesji = k.lbSesje->count();
            czynnikiSesji = lista(k.lbCzynniki);
            k.bOK->click();
        });
        d.mSesjeClick();
        whenModalShown(u"frmKopInfo"_s, [&](QWidget* i) {
            czynnikiCelu = lista(static_cast<TfrmKopInfo*>(i)->lbCzynniki);
            static_cast<TfrmKopInfo*>(i)->bOK->click();
        });
        d.Podglad = d.Cel;
        d.mCzynnClick();
        // Closes the copy dialog, which lets WykonajForm return.
        d.bOK->click();
    });
    frmKopDanStan()->WykonajForm(window.get());
    EXPECT_TRUE(tytul.startsWith(u"Stanowisko: "_s)) << tytul.toStdString();
    EXPECT_EQ(czynnikiZrodla.size(),
              db().scalar(u"SELECT COUNT(*) FROM OCzStan WHERE IDStan = :T"_s, {{u"T"_s, tokarz}}).toInt());
    EXPECT_EQ(listaSesji, sesje);
    EXPECT_FALSE(czynnikiSesji.isEmpty()) << "the first session's measurements";
    EXPECT_TRUE(czynnikiCelu.isEmpty()) << "the target has no factors";
}

// After a copy the target's square in the trees shows its new risk level.
TEST_F(WorkstationCopy, DialogCopyShowsTheTargetsNewRiskLevel) {
    window = std::make_unique<TfrmStanowiska>();
    window->show();
    kelm::test::pumpEvents();
    // The -1 cannot pass for a level: if the handler stops before reading them, the check for a
    // level above 0 fails.
    int poziom = -1, wDrzewie = -1, wGlownym = -1;
    kelm::test::PrompterGuard prompts;
    // The prompts are listed in the order the copy raises them. The two blanks inside the fragment
    // belong to the dialog's text and must stay.
    prompts->expect(kelm::ui::PromptKind::YesNo, kelm::ui::Answer::Yes, {},
                    u"mają być  skopiowane do stanowiska"_s);
    prompts->expectMessage(u"Kopiowanie zakończone"_s);
    prompts->expectMessage(u"Pamiętaj, aby zweryfikować daty pomiarów"_s);
    whenModalShown(u"frmKopDanStan"_s, [&](QWidget* w) {
        auto* tree = child<TWidokStruktury>(w, u"tvStruktPrzeds"_s);
        ASSERT_TRUE(tree->UstawBiezacy(tokarz));
        child<QPushButton>(w, u"bZrodlo"_s)->click();
        ASSERT_TRUE(tree->UstawBiezacy(frezer));
        // The level is 0 before the copy, so a higher one read later can only come from it.
        ASSERT_EQ(tree->currentIndex().data(TModelStruktury::RolaPoziomuRyzyka).toInt(), 0);
        child<QPushButton>(w, u"bCel"_s)->click();
        child<QCheckBox>(w, u"cbCzynn"_s)->click();
        child<QCheckBox>(w, u"cbPom"_s)->click();
        child<QListWidget>(w, u"lbSesje"_s)->setCurrentRow(0);
        child<QRadioButton>(w, u"rgPomCzynn0"_s)->click();
        // The click runs the whole copy, scripted answers included, so the database and the trees
        // can be read right after it.
        child<QPushButton>(w, u"bKopiuj"_s)->click();
        {
            // The expected level is computed from the database, not from a tree. The block ends
            // the transaction before the trees are read.
            kelm::db::Transaction tr(db());
            poziom = ObliczPoziomRyzyka(tr, frezer, TfrmStanowiska::DataStanu(), false);
        }
        ASSERT_TRUE(tree->UstawBiezacy(frezer));
        wDrzewie = tree->currentIndex().data(TModelStruktury::RolaPoziomuRyzyka).toInt();
        // The main window has a tree of its own, which must show the new level while the dialog is
        // still open.
        ASSERT_TRUE(window->tvStruktPrzeds->UstawBiezacy(frezer));
        wGlownym = window->tvStruktPrzeds->currentIndex().data(TModelStruktury::RolaPoziomuRyzyka).toInt();
        child<QPushButton>(w, u"bOK"_s)->click();
    });
    frmKopDanStan()->WykonajForm(window.get());
    EXPECT_GT(poziom, 0) << "the copied session's grades give a level";
    EXPECT_EQ(wDrzewie, poziom);
    EXPECT_EQ(wGlownym, poziom);
}

// Choosing a session shows the "UWAGA!" line: no button moves for it.
TEST_F(WorkstationCopy, TheSessionNoteMovesNoButton) {
    window = std::make_unique<TfrmStanowiska>();
    window->show();
    kelm::test::pumpEvents();
    kelm::test::PrompterGuard prompts;
    QPoint przed, po;
    bool widoczna = false;
    whenModalShown(u"frmKopDanStan"_s, [&](QWidget* w) {
        // A failed ASSERT leaves the lambda by a return, and the destructor runs on that path as
        // well. Without the click on bOK the modal dialog would stay open and WykonajForm would
        // not return.
        struct Zamknij {
            QWidget* w;
            ~Zamknij() { QTest::mouseClick(child<QPushButton>(w, u"bOK"_s), Qt::LeftButton); }
        } zamknij{w}; // also when a step fails
        auto* tree = child<TWidokStruktury>(w, u"tvStruktPrzeds"_s);
        ASSERT_TRUE(tree->UstawBiezacy(tokarz));
        QTest::mouseClick(child<QPushButton>(w, u"bZrodlo"_s), Qt::LeftButton);
        auto* pomiary = child<QCheckBox>(w, u"cbPom"_s);
        // mouseClick aims at the widget's centre by default, where a check box wider than its
        // label does not react; x = 6 hits the box itself.
        QTest::mouseClick(pomiary, Qt::LeftButton, {}, QPoint(6, pomiary->height() / 2)); // its box
        auto* sesje = child<QListWidget>(w, u"lbSesje"_s);
        ASSERT_GE(sesje->count(), 1);
        auto* kopiuj = child<QPushButton>(w, u"bKopiuj"_s);
        // Pending layout work is finished before the first position is taken, or its effect would
        // be mistaken for a move caused by the note.
        kelm::test::pumpEvents();
        przed = kopiuj->mapTo(w, QPoint(0, 0));
        // List rows lie in the viewport's coordinates, so the click goes to the viewport and not
        // to the list.
        QTest::mouseClick(sesje->viewport(), Qt::LeftButton, {}, sesje->visualItemRect(sesje->item(0)).center());
        kelm::test::pumpEvents();
        // Has to be read while the dialog is open: a label in a closed window is not visible.
        widoczna = child<QLabel>(w, u"lbUwaga"_s)->isVisible();
        po = kopiuj->mapTo(w, QPoint(0, 0));
    });
    frmKopDanStan()->WykonajForm(window.get());
    EXPECT_TRUE(widoczna);
    EXPECT_EQ(po, przed);
}

TEST_F(WorkstationCopy, DialogCopyThatFailsHalfWayWritesNothing) {
    // The trigger lets the factors through and raises an error at the session's insert, so the
    // copy breaks off with part of its work done. SET TERM changes the terminator so that the
    // semicolon in the trigger's body does not end the statement.
    db().executeScript(
        u"CREATE EXCEPTION E_KOPIA_TEST 'kopia przerwana';\n"_s
        u"SET TERM ^ ;\n"_s
        u"CREATE TRIGGER T_KOPIA_TEST FOR OSesPom BEFORE INSERT AS BEGIN EXCEPTION E_KOPIA_TEST; END^\n"_s
        u"SET TERM ; ^\n"_s);
    window = std::make_unique<TfrmStanowiska>();
    window->show();
    kelm::test::pumpEvents();

    kelm::test::PrompterGuard prompts;
    // After the Yes come two messages: the database's own error text, then the notice that the
    // copy failed.
    prompts->expect(kelm::ui::PromptKind::YesNo, kelm::ui::Answer::Yes, {},
                    u"mają być  skopiowane do stanowiska"_s);
    prompts->expectMessage(u"kopia przerwana"_s);
    prompts->expectMessage(u"Kopiowanie zakończone niepowodzeniem"_s);
    whenModalShown(u"frmKopDanStan"_s, [&](QWidget* w) {
        auto* tree = child<TWidokStruktury>(w, u"tvStruktPrzeds"_s);
        ASSERT_TRUE(tree->UstawBiezacy(tokarz));
        child<QPushButton>(w, u"bZrodlo"_s)->click();
        ASSERT_TRUE(tree->UstawBiezacy(frezer));
        child<QPushButton>(w, u"bCel"_s)->click();
        child<QCheckBox>(w, u"cbCzynn"_s)->click();
        child<QCheckBox>(w, u"cbPom"_s)->click();
        child<QListWidget>(w, u"lbSesje"_s)->setCurrentRow(0);
        child<QRadioButton>(w, u"rgPomCzynn0"_s)->click();
        child<QPushButton>(w, u"bKopiuj"_s)->click();
        // The failure leaves the dialog open and usable, so it is closed in the ordinary way.
        child<QPushButton>(w, u"bOK"_s)->click();
    });
    frmKopDanStan()->WykonajForm(window.get());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM OCzStan WHERE IDStan = :I"_s), 0)
        << "the factors went with the rollback";
    // A lock is open while CzasZak is NULL, and 'TU' is this computer's name in it; a failed copy
    // must not leave one behind.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM OStanow WHERE ID = :I AND CzasZak IS NULL AND CompName = 'TU'"_s),
              0)
        << "the target's lock is released";
}

} // namespace
