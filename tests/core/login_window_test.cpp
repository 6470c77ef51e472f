// The login window against a copy of the template database (users "admin" and "podglad" with
// the fixed test passwords, the password policy on, ZmianaHasla empty): the login, the policy
// and its change of password, the module version check, the key filter, the launch tickets and
// the automatic login of the start-up.

#include "core/access_rights.h"
#include "core/bit_btn_with_color.h"
#include "core/database_connection.h"
#include "core/login_ticket.h"
#include "core/login_window.h"
#include "core/modal_result.h"
#include "core/password_policy.h"
#include "core/program_state.h"
#include "db/demo/demo_users.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/test_db.h"
#include "support/test_env.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <atomic>
#include <gtest/gtest.h>
#include <latch>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;
using namespace kelm;
using core::TfrmLogowanie;
using Wynik = TfrmLogowanie::WynikAutomatyczny;

namespace {

// One text serves for an unknown name and for a wrong password, so the answer does not tell which
// of the two was wrong.
const QString kWrongLogin = u"Niepoprawne HASŁO lub NAZWA"_s;
const QString kAdminSet = u"- hasło było ustawione przez administratora systemu"_s;

// Every test works on its own copy of the database, set as the program's database. The window and
// the helpers below reach it through the same DajBazeDanych(), so a helper's change is seen by the
// next click.
class LoginTest : public ::testing::Test {
protected:
    void SetUp() override {
        core::resetProgramState();
        core::resetLogowanie();
        const QString path = test::templateDatabaseCopy();
        ASSERT_FALSE(path.isEmpty());
        // Must come before the first scalar(), which asks for the program's database.
        core::setDatabaseForTests(test::openTestDatabase(path));
        adminId = scalar(u"SELECT Id FROM APRAWADOSTEPU WHERE NAZWAUZYTK = 'admin'"_s).toInt();
        readerId = scalar(u"SELECT Id FROM APRAWADOSTEPU WHERE NAZWAUZYTK = 'podglad'"_s).toInt();
        ASSERT_GT(adminId, 0);
        // The environment belongs to the whole process: a ticket left by an earlier test could log
        // a user in at the start-up step.
        qunsetenv("KELM_LOGIN_TICKET");
    }
    void TearDown() override {
        core::resetLogowanie();
        core::resetProgramState();
        qunsetenv("KELM_LOGIN_TICKET");
    }
    QVariant scalar(const QString& sql, const db::Params& params = {}) {
        return core::DajBazeDanych().scalar(sql, params);
    }
    void exec(const QString& sql, const db::Params& params = {}) { core::DajBazeDanych().exec(sql, params); }
    void policy(bool on) { exec(u"UPDATE OPARAM SET PolitykaHasel = :P"_s, {{u"P"_s, on ? 1 : 0}}); }
    // Gives a user a password (fast test hash) and a change date.
    void setPassword(int id, const QString& password, const QDate& changed) {
        // A null date is stored as NULL, which the login reads as a password set by the
        // administrator, who knows it as well as the user does.
        exec(u"UPDATE APRAWADOSTEPU SET HASLO = :H, ZmianaHasla = :D WHERE Id = :Id"_s,
             {{u"H"_s, core::SkrotHasla(password, core::SilaSkrotu::Minimalna)},
              {u"D"_s, changed.isNull() ? QVariant() : QVariant(changed)},
              {u"Id"_s, id}});
    }
    int ticketCount() { return scalar(u"SELECT COUNT(*) FROM ALoginTicket"_s).toInt(); }
    // The texts are set directly, without key events, so the key filter does not come into play.
    // The fields' length limits still apply.
    static void type(TfrmLogowanie& w, const QString& name, const QString& password) {
        w.eNazwa->setText(name);
        w.eHaslo->setText(password);
    }

    int adminId = 0;
    int readerId = 0;
    const QString adminPassword = dbsetup::testAdminPassword();
};

// The window is created but not shown. Its height is part of its state: 124 hides the panel for
// the new password, and 222, set when a change is demanded, uncovers it.
TEST_F(LoginTest, WindowAsCreated) {
    TfrmLogowanie w;
    EXPECT_EQ(w.objectName(), u"frmLogowanie"_s);
    EXPECT_EQ(w.windowTitle(), u"Logowanie"_s);
    EXPECT_EQ(w.height(), 124);
    EXPECT_EQ(w.eNazwa->maxLength(), 16);
    for (QLineEdit* e : {w.eHaslo, w.eNoweHaslo, w.eNoweHasloPotw}) {
        EXPECT_EQ(e->maxLength(), 64) << "the stored hash takes a password of any length";
        EXPECT_EQ(e->echoMode(), QLineEdit::Password);
    }
    EXPECT_TRUE(w.bOk->isDefault());
    EXPECT_EQ(w.bOk->text(), u"Ok"_s);
    EXPECT_EQ(w.BitBtnWithColor2->text(), u"Anuluj"_s);
    // The change panel lies below the initial height.
    EXPECT_GE(w.Panel2->geometry().top(), 124);
    EXPECT_LE(w.Panel2->geometry().bottom(), 222);
    for (const char* name :
         {"eNazwa", "eHaslo", "bOk", "BitBtnWithColor2", "Panel2", "eNoweHaslo", "eNoweHasloPotw"})
        EXPECT_NE(w.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
}

TEST_F(LoginTest, UpperCaseNameLogsInWithPolicyOffAndAdministratorSetPassword) {
    policy(false); // ZmianaHasla of the template users is empty (set by the administrator)
    test::PrompterGuard g;
    TfrmLogowanie w;
    // The name is found whatever its case, and the one published afterwards is the stored "admin",
    // not the text typed.
    type(w, u"ADMIN"_s, adminPassword);
    w.bOkClick();
    EXPECT_TRUE(w.zalogowano());
    EXPECT_EQ(w.result(), core::mrOk);
    EXPECT_EQ(g->calls.size(), 0);
    // The user is published for the whole program; the typed password is gone.
    EXPECT_TRUE(core::czyZalogowany());
    EXPECT_EQ(core::IdUzytkownika(), adminId);
    EXPECT_EQ(core::NazwaUzytkownika(), u"admin"_s);
    EXPECT_EQ(core::OpisUzytkownika(), u"admin (Administrator Systemu)"_s);
    EXPECT_EQ(core::Prawa().BAdmin, core::pdPelny);
    EXPECT_EQ(core::Prawa().RRiskScore, core::pdPelny);
    EXPECT_TRUE(w.eHaslo->text().isEmpty());
    EXPECT_EQ(w.height(), 124);
}

TEST_F(LoginTest, ReaderGetsReadOnlyRightsFromEveryColumn) {
    policy(false);
    test::PrompterGuard g;
    TfrmLogowanie w;
    type(w, u"podglad"_s, dbsetup::testReaderPassword());
    w.bOkClick();
    ASSERT_TRUE(w.zalogowano());
    // The list of columns comes from the rights class itself, so a right added there is checked
    // here without a change to the test.
    for (const QString& column : core::TPrawaDostepu::NazwyKolumn())
        EXPECT_EQ(core::Prawa().Prawo(column), core::pdOdczyt) << column.toStdString();
}

TEST_F(LoginTest, WrongPasswordOrNameIsRefused) {
    policy(false);
    test::PrompterGuard g;
    TfrmLogowanie w;
    // A minute between the attempts: no wait after the third one stands in the way.
    QDateTime now(QDate(2024, 3, 1), QTime(8, 30));
    // The window asks this function for the time. It captures now by reference, so moving the
    // variable moves the window's clock and nothing has to sleep.
    w.setClock([&now] { return now; });
    for (const auto& [name, password] :
         {std::pair{u"admin"_s, u"test1admin"_s}, std::pair{u"nikt"_s, adminPassword},
          std::pair{u"admin"_s, QString()}}) {
        g->expectWarning(kWrongLogin);
        type(w, name, password);
        // Focus is moved away first; otherwise the check below could not show that the refusal put
        // it on the password.
        w.eNazwa->setFocus();
        w.bOkClick();
        now = now.addSecs(60);
        EXPECT_FALSE(w.zalogowano());
        // The password is typed again: emptied and focused; the name stays.
        EXPECT_EQ(w.eHaslo->text(), QString());
        EXPECT_EQ(w.focusWidget(), w.eHaslo);
        EXPECT_EQ(w.eNazwa->text(), name);
    }
    EXPECT_EQ(g->calls.at(0).caption, u"UWAGA"_s);
    EXPECT_FALSE(core::czyZalogowany());
    // Stored hashes are never compared as text: the hash itself is no password.
    const QString stored =
        scalar(u"SELECT HASLO FROM APRAWADOSTEPU WHERE Id = :Id"_s, {{u"Id"_s, adminId}}).toString();
    // This is the fourth attempt after three refusals. The clock has moved 60 s since the last
    // one, far more than the 1 s wait, so the password is really checked.
    g->expectWarning(kWrongLogin);
    type(w, u"admin"_s, stored.left(10));
    w.bOkClick();
    EXPECT_FALSE(w.zalogowano());
}

// From the third refused attempt of a window on, the next check waits a growing delay: names
// and passwords cannot be tried at full speed.
TEST_F(LoginTest, RefusedAttemptsMakeTheNextCheckWait) {
    EXPECT_EQ(core::OpoznienieLogowaniaMs(0), 0);
    EXPECT_EQ(core::OpoznienieLogowaniaMs(2), 0);
    // The wait doubles with each failure from the third on: 1, 2, 4, 8 s. It stops at 30 s, as
    // unlimited doubling would lock the window for years after 40 failures.
    EXPECT_EQ(core::OpoznienieLogowaniaMs(3), 1000);
    EXPECT_EQ(core::OpoznienieLogowaniaMs(4), 2000);
    EXPECT_EQ(core::OpoznienieLogowaniaMs(6), 8000);
    EXPECT_EQ(core::OpoznienieLogowaniaMs(40), 30000);

    policy(false);
    test::PrompterGuard g;
    TfrmLogowanie w;
    QDateTime now(QDate(2024, 3, 1), QTime(8, 30));
    w.setClock([&now] { return now; });
    for (int i = 0; i < 3; ++i) {
        g->expectWarning(kWrongLogin);
        type(w, u"nikt"_s, u"Zgaduje1"_s);
        w.bOkClick();
        // The button stays usable after the first two refusals and is disabled by the third.
        EXPECT_EQ(w.bOk->isEnabled(), i < 2) << i;
    }
    // At once after the third: not checked, even with the right password.
    g->expectMessage(u"Zbyt wiele nieudanych prób logowania.\r\nSpróbuj ponownie za 1 s."_s);
    type(w, u"admin"_s, adminPassword);
    // The handler is called directly, past the disabled button, so it has to check the wait
    // itself. An attempt turned away like this is not counted as a failure: the next wrong
    // password leads to 2 s, not 4 s.
    w.bOkClick();
    EXPECT_FALSE(w.zalogowano());
    // The fourth failure doubles the wait.
    now = now.addMSecs(1000);
    g->expectWarning(kWrongLogin);
    type(w, u"admin"_s, u"Zle1haslo"_s);
    w.bOkClick();
    g->expectMessage(u"Spróbuj ponownie za 2 s."_s);
    type(w, u"admin"_s, adminPassword);
    w.bOkClick();
    now = now.addMSecs(2000);
    // Nothing is typed again: an attempt stopped by the wait leaves the password in its field,
    // unlike one that was checked and refused.
    w.bOkClick();
    EXPECT_TRUE(w.zalogowano());
}

TEST_F(LoginTest, PasswordsOfSixtyFourCharacters) {
    policy(false);
    // Five times 13 characters is 65, cut to the 64 that the field can hold.
    const QString longPassword = u"Dlugie1haslo-"_s.repeated(5).left(64);
    setPassword(adminId, longPassword, QDate::currentDate());
    test::PrompterGuard g;
    TfrmLogowanie w;
    type(w, u"admin"_s, longPassword);
    // A shorter limit would cut the text silently here and the login would then fail for a reason
    // hard to see.
    EXPECT_EQ(w.eHaslo->text(), longPassword);
    w.bOkClick();
    EXPECT_TRUE(w.zalogowano());
}

// Names cannot be told from passwords by the answer: an unknown name and a user without a stored
// hash are checked against a hash all the same (the time it takes is measured in bench/).
TEST(LoginPasswordCheck, UnknownUsersAndBadHashesAreRefused) {
    // The weakest hash setting keeps the test quick; the answer does not depend on it.
    const QString hash = core::SkrotHasla(u"Haslo1abc"_s, core::SilaSkrotu::Minimalna);
    const QString empty;
    EXPECT_TRUE(core::SprawdzHasloUzytkownika(&hash, u"Haslo1abc"_s));
    EXPECT_FALSE(core::SprawdzHasloUzytkownika(&hash, u"Haslo1abd"_s));
    // A null pointer stands for a name that was not found. The call still has to be made, so that
    // both cases go through the same check.
    EXPECT_FALSE(core::SprawdzHasloUzytkownika(nullptr, u"Haslo1abc"_s));
    // An empty stored hash must not match an empty password, though the two texts are equal.
    EXPECT_FALSE(core::SprawdzHasloUzytkownika(&empty, QString()));
}

// The first click checks the old password, loads the rights and opens the change panel without
// logging in. Each later click checks the new password, and only one that passes every check is
// stored and finishes the login.
TEST_F(LoginTest, PolicyDemandsAChangeOfAnAdministratorSetPassword) {
    test::PrompterGuard g;
    TfrmLogowanie w;
    const QDateTime now(QDate(2024, 3, 1), QTime(8, 30));
    // The clock is fixed because the day of the change is stored with the new password and
    // compared at the end.
    w.setClock([now] { return now; });
    type(w, u"admin"_s, adminPassword);
    g->expectMessage(u"Uwaga!\r\nZgodnie z wdrożoną polityką bezpieczeństwa wymagana jest zmiana hasła"_s);
    w.bOkClick();
    EXPECT_TRUE(g->calls.at(0).text.contains(kAdminSet));
    EXPECT_FALSE(w.zalogowano());
    EXPECT_TRUE(w.zmianaHaslaWymagana());
    EXPECT_NE(w.Prawa, nullptr); // rights loaded, the login not finished
    EXPECT_FALSE(core::czyZalogowany());
    EXPECT_EQ(w.height(), 222);
    // Name and old password are locked, so the change applies to the user who has just been
    // checked.
    EXPECT_FALSE(w.eNazwa->isEnabled());
    EXPECT_FALSE(w.eHaslo->isEnabled());

    // The new password equal to the old one is refused before the confirmation is compared.
    w.eNoweHaslo->setText(adminPassword);
    w.eNoweHasloPotw->setText(u"Inne1Haslo"_s);
    g->expectMessage(u"Nowo wprowadzone hasło musi różnić się od aktualnie istniejącego!!"_s);
    w.bOkClick();
    // A non-compliant new password: the policy message.
    w.eNoweHaslo->setText(u"abcdefgh"_s);
    // The confirmation still holds another text here, so getting this message proves that the
    // policy is checked before the confirmation.
    g->expectMessage(u"Hasło niezgodne z wdrożoną polityką"_s);
    w.bOkClick();
    // Confirmation differs.
    w.eNoweHaslo->setText(u"Nowe1Haslo"_s);
    w.eNoweHasloPotw->setText(u"Nowe1Hasla"_s);
    g->expectMessage(u"Błąd w trakcie potwierdzania hasła !!\r\nSpróbuj jeszcze raz."_s);
    w.bOkClick();
    EXPECT_FALSE(w.zalogowano());
    EXPECT_EQ(g->calls.size(), 4);

    w.eNoweHasloPotw->setText(u"Nowe1Haslo"_s);
    w.bOkClick();
    EXPECT_TRUE(w.zalogowano());
    EXPECT_EQ(w.result(), core::mrOk);
    EXPECT_EQ(core::IdUzytkownika(), adminId);
    EXPECT_TRUE(w.eNoweHaslo->text().isEmpty());
    EXPECT_TRUE(w.eNoweHasloPotw->text().isEmpty());

    const QString stored =
        scalar(u"SELECT HASLO FROM APRAWADOSTEPU WHERE Id = :Id"_s, {{u"Id"_s, adminId}}).toString();
    EXPECT_TRUE(stored.startsWith(u"$argon2id$"_s)) << stored.toStdString();
    // An argon2id text carries its own salt, so a fresh hash of the same password need not be
    // equal to it. The stored one is checked with HasloZgodneZeSkrotem.
    EXPECT_TRUE(core::HasloZgodneZeSkrotem(stored, u"Nowe1Haslo"_s));
    EXPECT_EQ(
        scalar(u"SELECT ZmianaHasla FROM APRAWADOSTEPU WHERE Id = :Id"_s, {{u"Id"_s, adminId}}).toDate(),
        QDate(2024, 3, 1));
}

TEST_F(LoginTest, ExpiryOnTheThirtyFirstOfMarch) {
    // The password meets the character rules and has a change date, which leaves its age as the
    // only possible reason for a demand.
    setPassword(adminId, u"Dobre1Has"_s, QDate(2024, 3, 1));
    struct Case {
        QDateTime now;
        bool change;
    };
    // The password changed on 1 March is still valid on the 30th, after 29 days, and has expired
    // from the start of the 31st, after 30. A limit of one calendar month would have lasted until
    // 1 April.
    const Case cases[] = {
        {QDateTime(QDate(2024, 3, 30), QTime(23, 59)), false},
        {QDateTime(QDate(2024, 3, 31), QTime(0, 0, 1)), true},
        {QDateTime(QDate(2024, 3, 31), QTime(12, 0)), true},
    };
    for (const Case& c : cases) {
        test::PrompterGuard g;
        if (c.change) g->expectMessage(u"- wygasła ważność hasła\n\r"_s);
        TfrmLogowanie w;
        w.setClock([now = c.now] { return now; });
        type(w, u"admin"_s, u"Dobre1Has"_s);
        w.bOkClick();
        EXPECT_EQ(w.zmianaHaslaWymagana(), c.change) << c.now.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(w.zalogowano(), !c.change);
        // The logged-in user belongs to the program and outlives the window, so the next case has
        // to start logged out.
        core::resetZalogowanegoUzytkownika();
    }
}

TEST_F(LoginTest, WeakPasswordUnderPolicyNeedsAChange) {
    // Small and capital letters but no digit or special character. The change date is today, so
    // the expiry cannot be the reason.
    setPassword(adminId, u"abcdEFGH"_s, QDate::currentDate());
    test::PrompterGuard g;
    g->expectMessage(
        u"- hasło nie zawiera zestawu wymaganych znaków\n\r (małe, duże litery oraz cyfry lub znaki "
        u"specjalne)\n\r"_s);
    TfrmLogowanie w;
    type(w, u"admin"_s, u"abcdEFGH"_s);
    w.bOkClick();
    EXPECT_TRUE(w.zmianaHaslaWymagana());
    EXPECT_FALSE(g->calls.at(0).text.contains(u"wygasła"_s));
}

TEST_F(LoginTest, RefusedModuleVersionKeepsTheWindowOpen) {
    policy(false);
    // The number in the table no longer matches this program's own version, so a correct name and
    // password are not enough.
    exec(u"UPDATE AWersjaMod SET Numer = 99 WHERE Modul = 'kelmryz'"_s);
    test::PrompterGuard g;
    TfrmLogowanie w;
    type(w, u"admin"_s, adminPassword);
    // The second click repeats the check with the texts still in their fields: a first refusal
    // must not open the way for the next try.
    for (int click = 0; click < 2; ++click) {
        g->expectMessage(u"Wykryto niewłaściwą (niezaktualizowaną) wersję modułu!"_s);
        w.bOkClick();
    }
    EXPECT_FALSE(w.zalogowano());
    // The rights are not kept after the refusal, so the window holds nothing that could pass for a
    // half-finished login.
    EXPECT_EQ(w.Prawa, nullptr);
}

TEST_F(LoginTest, KeyFilterOfTheNewPassword) {
    TfrmLogowanie w;
    struct Case {
        Qt::KeyboardModifiers modifiers;
        bool refused;
    };
    const Case cases[] = {
        {Qt::ControlModifier, true},
        {Qt::AltModifier, true},
        {Qt::ControlModifier | Qt::AltModifier, false}, // AltGr: Polish letters
        {Qt::ShiftModifier, false},
        {Qt::NoModifier, false},
    };
    for (const Case& c : cases) {
        test::PrompterGuard g;
        if (c.refused)
            g->expectMessage(
                u" Pole : 'Hasło' może zawierać tylko cyfry oraz znaki z alfabetu angielskiego !"_s);
        // The field is filled before each key, because a refused key empties it and an accepted
        // one leaves text behind.
        w.eNoweHaslo->setText(u"Abc1"_s);
        // V with Ctrl is the usual key for pasting, which the filter stops together with other
        // Ctrl and Alt combinations. The event goes straight to the field, so the window need not
        // be shown.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_V, c.modifiers, u"v"_s);
        QCoreApplication::sendEvent(w.eNoweHaslo, &key);
        if (c.refused)
            EXPECT_TRUE(w.eNoweHaslo->text().isEmpty());
        else
            EXPECT_FALSE(w.eNoweHaslo->text().isEmpty());
    }
}

TEST_F(LoginTest, TicketIsUsedOnce) {
    const QDateTime now(QDate(2024, 5, 6), QTime(10, 0));
    // The time is passed in, so the ticket's age can be set without waiting: it is accepted after
    // 59 s and refused after 61 s.
    const QString ticket = core::UtworzBiletLogowania(core::DajBazeDanych(), adminId, now);
    EXPECT_GE(ticket.size(), 40);
    // Only the hash is stored.
    EXPECT_EQ(
        scalar(u"SELECT COUNT(*) FROM ALoginTicket WHERE TicketHash = :H"_s, {{u"H"_s, ticket}}).toInt(), 0);
    EXPECT_EQ(ticketCount(), 1);
    EXPECT_EQ(core::ZuzyjBiletLogowania(core::DajBazeDanych(), ticket, now.addSecs(59)),
              std::optional<int>(adminId));
    EXPECT_EQ(ticketCount(), 0);
    // The first use removed the row, so a second one finds nothing, although the ticket is still
    // young enough.
    EXPECT_EQ(core::ZuzyjBiletLogowania(core::DajBazeDanych(), ticket, now.addSecs(59)), std::nullopt);

    // Expired: refused and removed.
    const QString old = core::UtworzBiletLogowania(core::DajBazeDanych(), adminId, now);
    EXPECT_EQ(core::ZuzyjBiletLogowania(core::DajBazeDanych(), old, now.addSecs(61)), std::nullopt);
    EXPECT_EQ(ticketCount(), 0);
    EXPECT_EQ(core::ZuzyjBiletLogowania(core::DajBazeDanych(), QString(), now), std::nullopt);
    EXPECT_EQ(core::ZuzyjBiletLogowania(core::DajBazeDanych(), u"zgadniety"_s, now), std::nullopt);
}

// Several programs started with one ticket at the same moment: exactly one of them gets it, the
// others have no valid ticket (never a database error, which would stop them at start).
TEST_F(LoginTest, TicketRaceHasOneWinnerAndNoErrors) {
    const QString path = core::DajBazeDanych().connectionString();
    constexpr int kPrograms = 4;
    constexpr int kRounds = 25;
    // Each thread works on an attachment of its own, as separate programs would, so the database
    // alone has to decide the race.
    std::vector<std::unique_ptr<db::Database>> programs;
    for (int i = 0; i < kPrograms; ++i)
        programs.push_back(test::openTestDatabase(path));
    for (int round = 0; round < kRounds; ++round) {
        const QString ticket = core::UtworzBiletLogowania(core::DajBazeDanych(), adminId);
        // The threads only count. The assertions run in the main thread after join, where a fatal
        // one can end the test.
        std::atomic<int> winners{0};
        std::atomic<int> errors{0};
        std::latch start(kPrograms);
        std::vector<std::thread> threads;
        for (int i = 0; i < kPrograms; ++i)
            threads.emplace_back([&, i] {
                // All four threads wait here for the last one, so that their attempts fall
                // together.
                start.arrive_and_wait();
                try {
                    if (core::ZuzyjBiletLogowania(*programs[size_t(i)], ticket) ==
                        std::optional<int>(adminId))
                        ++winners;
                } catch (const std::exception&) {
                    // A conflict reported by the database is counted apart from a plain refusal.
                    // Catching it also keeps the exception from ending the process.
                    ++errors;
                }
            });
        for (std::thread& t : threads)
            t.join();
        ASSERT_EQ(errors.load(), 0) << "round " << round;
        ASSERT_EQ(winners.load(), 1) << "round " << round;
    }
    // Each of the 25 tickets was removed by the program that won it, and the losing attempts left
    // nothing behind.
    EXPECT_EQ(ticketCount(), 0);
}

TEST_F(LoginTest, AutomaticLoginWithAValidTicket) {
    policy(false);
    test::PrompterGuard g;
    const QString ticket = core::UtworzBiletLogowania(core::DajBazeDanych(), readerId);
    TfrmLogowanie w;
    // The user's id comes as text, the way a program argument does. With a valid ticket no
    // password is asked for, and the ticket is spent by this call.
    EXPECT_EQ(w.LogowanieAutomatyczne(QString::number(readerId), ticket), Wynik::Zalogowany);
    EXPECT_EQ(core::IdUzytkownika(), readerId);
    EXPECT_EQ(core::NazwaUzytkownika(), u"podglad"_s);
    EXPECT_EQ(core::Prawa().PCHEM, core::pdOdczyt);
    EXPECT_EQ(ticketCount(), 0);

    // The same ticket again only fills in the name.
    core::resetZalogowanegoUzytkownika();
    TfrmLogowanie again;
    // The id is enough to look up the name for the field, but without a valid ticket it logs
    // nobody in.
    EXPECT_EQ(again.LogowanieAutomatyczne(QString::number(readerId), ticket), Wynik::PokazOkno);
    EXPECT_EQ(again.eNazwa->text(), u"podglad"_s);
    EXPECT_TRUE(again.eHaslo->text().isEmpty());
    EXPECT_FALSE(core::czyZalogowany());
}

TEST_F(LoginTest, AutomaticLoginWithoutAValidTicketShowsTheWindow) {
    policy(false);
    test::PrompterGuard g;
    const QDateTime now = QDateTime::currentDateTime();
    struct Case {
        const char* why;
        QString argument2;
        QString ticket;
        QString name; // filled in
    };
    // Kept in a variable because it is presented for the wrong user below and then tried once more
    // for its own.
    const QString forAdmin = core::UtworzBiletLogowania(core::DajBazeDanych(), adminId);
    // The field gets a name whenever the id belongs to a user, whatever is wrong with the ticket.
    // An unknown id or a text that is no number leaves it empty.
    const Case cases[] = {
        {"missing ticket", QString::number(adminId), QString(), u"admin"_s},
        {"expired ticket", QString::number(adminId),
         core::UtworzBiletLogowania(core::DajBazeDanych(), adminId, now.addSecs(-61)), u"admin"_s},
        {"another user's ticket", QString::number(readerId), forAdmin, u"podglad"_s},
        {"no such user", u"999999"_s, core::UtworzBiletLogowania(core::DajBazeDanych(), 999999), QString()},
        {"not a number", u"abc"_s, core::UtworzBiletLogowania(core::DajBazeDanych(), adminId), QString()},
    };
    for (const Case& c : cases) {
        TfrmLogowanie w;
        EXPECT_EQ(w.LogowanieAutomatyczne(c.argument2, c.ticket), Wynik::PokazOkno) << c.why;
        EXPECT_EQ(w.eNazwa->text(), c.name) << c.why;
        EXPECT_FALSE(core::czyZalogowany()) << c.why;
    }
    // The ticket of another user was spent on the failed attempt.
    EXPECT_EQ(core::ZuzyjBiletLogowania(core::DajBazeDanych(), forAdmin), std::nullopt);
}

// A ticket stands in for typing the password, not for the policy: the user is known, but the login
// waits until the password has been changed.
TEST_F(LoginTest, AutomaticLoginKeepsThePolicyDemand) {
    test::PrompterGuard g;
    g->expectMessage(kAdminSet);
    const QString ticket = core::UtworzBiletLogowania(core::DajBazeDanych(), adminId);
    TfrmLogowanie w;
    EXPECT_EQ(w.LogowanieAutomatyczne(QString::number(adminId), ticket), Wynik::PokazOkno);
    EXPECT_TRUE(w.zmianaHaslaWymagana());
    EXPECT_EQ(w.height(), 222);
    EXPECT_FALSE(core::czyZalogowany());
    // The change works without the old password typed: it is compared with the stored hash.
    w.eNoweHaslo->setText(adminPassword);
    w.eNoweHasloPotw->setText(adminPassword);
    g->expectMessage(u"Nowo wprowadzone hasło"_s);
    w.bOkClick();
    w.eNoweHaslo->setText(u"Nowe1Haslo"_s);
    w.eNoweHasloPotw->setText(u"Nowe1Haslo"_s);
    w.bOkClick();
    EXPECT_TRUE(core::czyZalogowany());
    EXPECT_EQ(core::IdUzytkownika(), adminId);
}

TEST_F(LoginTest, StartupStepLogsInWithTheTicketOfTheEnvironment) {
    policy(false);
    test::PrompterGuard g;
    // The second argument is the user's id. The ticket travels apart from it, in the environment.
    core::programState().Arguments = {u"1"_s, QString::number(adminId)};
    qputenv("KELM_LOGIN_TICKET", core::UtworzBiletLogowania(core::DajBazeDanych(), adminId).toLatin1());
    EXPECT_TRUE(core::WykonajLogowanie());
    EXPECT_TRUE(qEnvironmentVariableIsEmpty("KELM_LOGIN_TICKET")); // not inherited by later programs
    // The program's own login window exists even though the ticket made showing it needless.
    ASSERT_NE(core::frmLogowanie(), nullptr);
    EXPECT_FALSE(core::frmLogowanie()->isVisible());
    EXPECT_EQ(core::IdUzytkownika(), adminId);
}

TEST_F(LoginTest, StartupStepShowsTheWindowWithoutATicket) {
    policy(false);
    test::PrompterGuard g;
    core::programState().Arguments = {u"1"_s, QString::number(adminId)};
    QString shownName;
    // Registered before the start-up step, because that call does not return until the window has
    // been closed. The name is copied out here and checked afterwards.
    test::whenModalShown([&](QWidget* w) {
        auto* login = qobject_cast<TfrmLogowanie*>(w);
        ASSERT_NE(login, nullptr);
        shownName = login->eNazwa->text();
        // Without this click the modal window would wait for a user; cancelling makes the step
        // return false.
        login->BitBtnWithColor2->click(); // Anuluj
    });
    EXPECT_FALSE(core::WykonajLogowanie());
    EXPECT_EQ(shownName, u"admin"_s);
    EXPECT_FALSE(core::czyZalogowany());
}

TEST_F(LoginTest, StartupStepInteractiveLogin) {
    policy(false);
    test::PrompterGuard g;
    core::programState().Arguments = {u"1"_s}; // argument 1 alone: the window
    test::whenModalShown([&](QWidget* w) {
        auto* login = qobject_cast<TfrmLogowanie*>(w);
        ASSERT_NE(login, nullptr);
        login->eNazwa->setText(u"Admin"_s);
        login->eHaslo->setText(adminPassword);
        // Pressing the real button also tests its connection to the handler, which the tests
        // calling bOkClick directly pass over.
        login->bOk->click();
    });
    EXPECT_TRUE(core::WykonajLogowanie());
    EXPECT_EQ(core::NazwaUzytkownika(), u"admin"_s);
}

} // namespace
