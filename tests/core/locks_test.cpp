// Workstation and function locks: taking, refusing, releasing, the refusal texts, the trigger
// switch, and two computers racing for the same lock.

#include "core/database_connection.h"
#include "core/delphi.h"
#include "core/locks.h"
#include "core/program_state.h"
#include "platform/db/query.h"
#include "support/printers.h"
#include "support/scripted_prompter.h"
#include "support/test_db.h"

#include <QThread>
#include <gtest/gtest.h>
#include <latch>
#include <thread>

using namespace Qt::StringLiterals;
using kelm::core::LockResult;
using kelm::core::LockService;
using Outcome = kelm::core::LockResult::Outcome;

namespace {

// Two attachments to one copy of the database play two computers, or two programs of one computer.
// The helpers read through dbA, so a test sees what has been committed by the other side, and a
// test that closes dbA must query by another attachment.
class Locks : public ::testing::Test {
protected:
    void SetUp() override {
        kelm::core::resetProgramState();
        path = kelm::test::templateDatabaseCopy();
        // A fatal failure in SetUp keeps the test body from running, so the tests may use the
        // attachments without checking them.
        ASSERT_FALSE(path.isEmpty());
        dbA = kelm::test::openTestDatabase(path);
        dbB = kelm::test::openTestDatabase(path);
        // The lowest ID is taken because no row number is fixed. An empty table gives NULL, which
        // toInt turns into 0, and the next check stops there.
        stan = dbA->scalar(u"SELECT MIN(ID) FROM OStanow"_s).toInt();
        ASSERT_GT(stan, 0);
        // A workstation nobody has locked yet.
        dbA->exec(u"UPDATE OStanow SET CompName = NULL, CzasRozp = NULL, CzasZak = NULL"_s);
    }
    void TearDown() override { kelm::core::resetProgramState(); }

    // The program connection is a third attachment, this computer is "TESTPC".
    void useProgramConnection() {
        // ZablokujStanowisko and its companions take neither a database nor a computer name; both
        // come from the program state, so both must be set before the first call.
        kelm::core::setDatabaseForTests(kelm::test::openTestDatabase(path));
        kelm::core::programState().NazwaKomputera = u"TESTPC"_s;
    }
    QVariant stanValue(const QString& column) {
        // A column name cannot be a bound parameter, so it is joined into the statement; the
        // callers pass literals.
        return dbA->scalar(u"SELECT "_s + column + u" FROM OStanow WHERE ID = :Id"_s, {{u"Id"_s, stan}});
    }
    int adminRows(const QString& where = u"1 = 1"_s) {
        return dbA->scalar(u"SELECT COUNT(*) FROM AdminBlock WHERE "_s + where).toInt();
    }

    QString path;
    std::unique_ptr<kelm::db::Database> dbA, dbB;
    int stan = 0;
};

// The lock lives in the workstation's own row. CompName and CzasRozp tell who took it and when,
// and CzasZak stays NULL while it is held. Releasing fills CzasZak, and the next taking writes a
// new name and empties CzasZak again.
TEST_F(Locks, WorkstationLockIsTakenRefusedAndReleasedByItsOwner) {
    LockService a(*dbA, u"KOMP_A"_s), b(*dbB, u"KOMP_B"_s);
    ASSERT_EQ(a.takeWorkstation(stan).outcome, Outcome::Taken);
    const QDateTime first = stanValue(u"CzasRozp"_s).toDateTime();
    // The pause lets the clock move on, so that the refreshed time can be compared as strictly
    // later.
    QThread::msleep(20);
    // The same computer locks its own workstation again: no refusal, the time is refreshed.
    EXPECT_EQ(a.takeWorkstation(stan).outcome, Outcome::Taken);
    EXPECT_GT(stanValue(u"CzasRozp"_s).toDateTime(), first);

    const LockResult refused = b.takeWorkstation(stan);
    EXPECT_EQ(refused.outcome, Outcome::HeldElsewhere);
    EXPECT_EQ(refused.CompName, u"KOMP_A"_s);
    // The refusal carries the time stored in the holder's row, not the time of the refused
    // attempt.
    EXPECT_EQ(refused.CzasRozp, stanValue(u"CzasRozp"_s).toDateTime());

    // Another computer's release does not end A's lock.
    b.releaseWorkstation(stan);
    EXPECT_TRUE(stanValue(u"CzasZak"_s).isNull());
    EXPECT_EQ(b.takeWorkstation(stan).outcome, Outcome::HeldElsewhere);

    a.releaseWorkstation(stan);
    EXPECT_FALSE(stanValue(u"CzasZak"_s).isNull());
    EXPECT_EQ(b.takeWorkstation(stan).outcome, Outcome::Taken);
    EXPECT_EQ(stanValue(u"CompName"_s).toString(), u"KOMP_B"_s);
    EXPECT_TRUE(stanValue(u"CzasZak"_s).isNull());
}

TEST_F(Locks, AMissingWorkstationIsRefused) {
    LockService a(*dbA, u"KOMP_A"_s);
    // A row that does not exist has its own outcome, so the program can say that the workstation
    // was deleted instead of naming a holder.
    EXPECT_EQ(a.takeWorkstation(999999999).outcome, Outcome::RowMissing);

    useProgramConnection();
    kelm::test::PrompterGuard g;
    g->expectInformation(u"Stanowisko zostało usunięte przez innego uzytkownika ..."_s);
    // The result is turned round here: true means that the lock was refused, and false that the
    // caller now holds it.
    EXPECT_TRUE(kelm::core::ZablokujStanowisko(999999999));
}

TEST_F(Locks, ProgramRefusalNamesTimeAndComputer) {
    dbA->exec(u"UPDATE OStanow SET CompName = 'INNY', CzasRozp = :t, CzasZak = NULL WHERE ID = :Id"_s,
              {{u"t"_s, QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))}, {u"Id"_s, stan}});
    useProgramConnection();
    {
        kelm::test::PrompterGuard g;
        g->expectInformation();
        EXPECT_TRUE(kelm::core::ZablokujStanowisko(stan));
        ASSERT_EQ(g->calls.size(), 1);
        // The whole text is compared, with its two spaces before "o godzinie" and its line breaks
        // of \n\r in that order.
        EXPECT_EQ(g->calls[0].text, u"Dostęp do danych o stanowisku został zablokowany  o godzinie 2024-03-05 14:07:09"
                                    u"\n\rprzez użytkownika pracującego na komputerze INNY.\n\rPonów próbę później."_s);
    }
    // This computer's release leaves INNY's lock open.
    kelm::core::OdblokujStanowisko(stan);
    EXPECT_TRUE(stanValue(u"CzasZak"_s).isNull());

    // Filling CzasZak by hand ends INNY's lock just as a release would, so the next call takes it
    // without a message.
    dbA->exec(u"UPDATE OStanow SET CzasZak = CURRENT_TIMESTAMP WHERE ID = :Id"_s, {{u"Id"_s, stan}});
    kelm::test::PrompterGuard g;
    EXPECT_FALSE(kelm::core::ZablokujStanowisko(stan));
    EXPECT_EQ(stanValue(u"CompName"_s).toString(), u"TESTPC"_s);
    kelm::core::OdblokujStanowisko(stan);
    EXPECT_FALSE(stanValue(u"CzasZak"_s).isNull());
}

TEST_F(Locks, RefusalTimeFormat) {
    struct Case {
        QDateTime when;
        QString shown;
    };
    const Case cases[] = {
        {QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)), u"2024-03-05 14:07:09"_s},
        {QDateTime(QDate(2024, 12, 31), QTime(0, 0, 1)), u"2024-12-31 00:00:01"_s},
        {QDateTime(QDate(2024, 3, 5), QTime(0, 0)), u"2024-03-05"_s}, // midnight: no time
    };
    // At midnight the time part is left out altogether, so the line break follows the date
    // directly. One second later the full time is back.
    for (const Case& c : cases) {
        EXPECT_EQ(kelm::core::komunikatBlokadyFunkcji(c.when, u"PC7"_s),
                  u"Dostęp do wybranej funkcji został zablokowany  o godzinie "_s + c.shown +
                      u"\n\rprzez użytkownika pracującego na komputerze PC7.\n\rPonów próbę później."_s);
        EXPECT_TRUE(kelm::core::komunikatBlokadyStanowiska(c.when, u"PC7"_s).contains(u"o godzinie "_s + c.shown + u"\n\r"_s));
    }
}

// With true as its third argument LockService keeps the row's trigger from running on its own
// writes, so DataZmiany does not move. With false the trigger runs and stamps the row.
TEST_F(Locks, WorkstationWritesFollowTheTriggerSwitch) {
    // A time far in the past cannot be mistaken for a stamp made during the test, so any write by
    // the trigger shows.
    const QDateTime marker(QDate(2000, 1, 1), QTime(12, 0));
    auto resetMarker = [&] {
        kelm::db::Transaction tr(*dbB);
        // The trigger must be off for this write too, or it could put its own time over the
        // marker.
        kelm::core::OStanowTriggerOff off(tr, true);
        kelm::db::Query(tr, u"UPDATE OStanow SET DataZmiany = :t WHERE ID = :Id"_s).bind(u"t"_s, marker).bind(u"Id"_s, stan).exec();
        // The switch works through this transaction, so it is put back before the commit ends it.
        off.restore();
        tr.commit();
    };
    resetMarker();
    LockService off(*dbA, u"KOMP_A"_s, true);
    off.takeWorkstation(stan);
    off.releaseWorkstation(stan);
    EXPECT_EQ(stanValue(u"DataZmiany"_s).toDateTime(), marker);
    // The switch belongs to the lock's own writes: the connection's next write runs the trigger.
    dbA->exec(u"UPDATE OStanow SET Blokada = Blokada WHERE ID = :Id"_s, {{u"Id"_s, stan}});
    EXPECT_NE(stanValue(u"DataZmiany"_s).toDateTime(), marker);

    resetMarker();
    LockService on(*dbA, u"KOMP_A"_s, false);
    on.takeWorkstation(stan);
    EXPECT_NE(stanValue(u"DataZmiany"_s).toDateTime(), marker);
}

TEST_F(Locks, FunctionLocksShareBits) {
    LockService a(*dbA, u"KOMP_A"_s), b(*dbB, u"KOMP_B"_s);
    // A mask is a set of bits, and two masks clash when they share one. 15 is 8+4+2+1, so B's 4 is
    // refused while 16 goes through. Kinds are kept apart: the same 4 is free under kind 5.
    ASSERT_EQ(a.takeFunction(1, 15, 0).outcome, Outcome::Taken);
    const LockResult refused = b.takeFunction(1, 4, 0);
    EXPECT_EQ(refused.outcome, Outcome::HeldElsewhere);
    EXPECT_EQ(refused.CompName, u"KOMP_A"_s);
    EXPECT_EQ(b.takeFunction(1, 16, 0).outcome, Outcome::Taken);
    EXPECT_EQ(b.takeFunction(5, 4, 0).outcome, Outcome::Taken); // another kind
    EXPECT_EQ(a.takeFunction(1, 4, 0).outcome, Outcome::Taken);  // own locks do not block
    // The refused attempt must not leave a row behind, or B would seem to hold what it never got.
    EXPECT_EQ(adminRows(u"CompName = 'KOMP_B' AND FunkBlok = 4 AND RodzBlok = 1"_s), 0);

    // Mode 1 tests and never takes.
    const int rows = adminRows();
    EXPECT_EQ(b.takeFunction(1, 8, 1).outcome, Outcome::HeldElsewhere);
    // A successful test answers Free and not Taken, so a caller cannot take it for a lock it has
    // to release.
    EXPECT_EQ(b.takeFunction(1, 32, 1).outcome, Outcome::Free);
    EXPECT_EQ(adminRows(), rows);

    // Mode 2 refuses on this computer's own row too, mode 0 does not.
    EXPECT_EQ(a.takeFunction(1, 8, 2).outcome, Outcome::HeldElsewhere);
    EXPECT_EQ(a.takeFunction(1, 64, 2).outcome, Outcome::Taken);

    // Mode 3 takes without testing; the database still keeps other computers' bits.
    EXPECT_EQ(a.takeFunction(1, 64, 3).outcome, Outcome::Taken);
    EXPECT_EQ(b.takeFunction(1, 64, 3).outcome, Outcome::HeldElsewhere);
}

TEST_F(Locks, FunctionReleaseDeletesExactlyThatMask) {
    LockService a(*dbA, u"KOMP_A"_s), b(*dbB, u"KOMP_B"_s);
    // 2050 is 2048+2, so A holds bit 2048 in two rows at once. A release looks for the whole mask,
    // not for its bits, and therefore removes one of the rows and leaves the other.
    ASSERT_EQ(a.takeFunction(1, 2050, 0).outcome, Outcome::Taken);
    ASSERT_EQ(a.takeFunction(1, 2048, 0).outcome, Outcome::Taken);
    ASSERT_EQ(b.takeFunction(1, 1024, 0).outcome, Outcome::Taken);
    a.releaseFunction(1, 2048);
    EXPECT_EQ(adminRows(u"FunkBlok = 2050"_s), 1);
    EXPECT_EQ(adminRows(u"FunkBlok = 2048"_s), 0);
    // The 2050 row still holds bit 2048 against other computers.
    EXPECT_EQ(b.takeFunction(1, 2048, 0).outcome, Outcome::HeldElsewhere);
    b.releaseFunction(1, 2050); // not B's: nothing happens
    EXPECT_EQ(adminRows(u"FunkBlok = 2050"_s), 1);
    a.releaseFunction(1, 2050);
    EXPECT_EQ(b.takeFunction(1, 2048, 0).outcome, Outcome::Taken);
    // B's two rows are 1024, taken at the start, and 2048, taken once neither of A's rows stood in
    // the way.
    EXPECT_EQ(adminRows(u"CompName = 'KOMP_B'"_s), 2);
}

TEST_F(Locks, ProgramFunctionLockMessages) {
    // INNY's lock is written straight into the table with a fixed time, so the message can be
    // compared exactly.
    dbA->exec(u"INSERT INTO AdminBlock (CompName, CzasRozp, RodzBlok, FunkBlok) VALUES ('INNY', :t, 1, 15)"_s,
              {{u"t"_s, QDateTime(QDate(2024, 3, 5), QTime(9, 30, 0))}});
    useProgramConnection();
    {
        kelm::test::PrompterGuard g;
        g->expect(kelm::ui::PromptKind::Warning);
        EXPECT_TRUE(kelm::core::ZablokujFunkcje(1, 4, 0));
        ASSERT_EQ(g->calls.size(), 1);
        EXPECT_EQ(g->calls[0].caption, u"Uwaga!"_s);
        EXPECT_EQ(g->calls[0].text, kelm::core::komunikatBlokadyFunkcji(QDateTime(QDate(2024, 3, 5), QTime(9, 30)), u"INNY"_s));
    }
    kelm::test::PrompterGuard g; // no message from here on
    EXPECT_FALSE(kelm::core::ZablokujFunkcje(1, 16, 0));
    EXPECT_FALSE(kelm::core::ZablokujFunkcje(1, 16, 1));
    // Mode 2: this computer's own 16 refuses, silently.
    EXPECT_TRUE(kelm::core::ZablokujFunkcje(1, 16, 2));
    // Bit 2 belongs to INNY's 15. Mode 2 refuses it without a message, though mode 0 showed a
    // warning for the same holder above.
    EXPECT_TRUE(kelm::core::ZablokujFunkcje(1, 2, 2));
    kelm::core::OdblokujFunkcje(1, 16);
    // One release is enough to empty the list, so the refused calls and the test in mode 1 added
    // no rows.
    EXPECT_EQ(adminRows(u"CompName = 'TESTPC'"_s), 0);
}

// Two computers (two attachments in two threads) ask for the same lock at the same moment:
// exactly one of them gets it, every time.
TEST_F(Locks, RaceForOneLockHasOneWinner) {
    const int rounds = 50;
    LockService a(*dbA, u"KOMP_A"_s), b(*dbB, u"KOMP_B"_s);
    int winsA = 0, winsB = 0;
    for (int round = 0; round < rounds; ++round) {
        // Even rounds race for the workstation row and odd ones for a function mask, 25 of each,
        // because the two locks are kept in different tables.
        const bool workstation = round % 2 == 0;
        LockResult ra, rb;
        std::latch start(2);
        auto run = [&](LockService& s, LockResult& r) {
            // Neither thread goes on until both have arrived, so the two calls overlap instead of
            // running one after the other.
            start.arrive_and_wait();
            r = workstation ? s.takeWorkstation(stan) : s.takeFunction(1, 256, 0);
        };
        // An exception leaving a std::thread would end the whole process. It is carried out and
        // checked after join, which also makes the results readable without a mutex. Losing the
        // race must be an ordinary refusal, not a database error.
        std::exception_ptr errA, errB;
        std::thread ta([&] { try { run(a, ra); } catch (...) { errA = std::current_exception(); } });
        std::thread tb([&] { try { run(b, rb); } catch (...) { errB = std::current_exception(); } });
        ta.join();
        tb.join();
        ASSERT_FALSE(errA) << "round " << round;
        ASSERT_FALSE(errB) << "round " << round;
        const bool aWon = ra.outcome == Outcome::Taken, bWon = rb.outcome == Outcome::Taken;
        // Fails both when the two sides win together and when neither wins.
        ASSERT_NE(aWon, bWon) << "round " << round << (workstation ? " workstation" : " function");
        const LockResult& loser = aWon ? rb : ra;
        EXPECT_EQ(loser.outcome, Outcome::HeldElsewhere) << "round " << round;
        EXPECT_EQ(loser.CompName, aWon ? u"KOMP_A"_s : u"KOMP_B"_s) << "round " << round;
        (aWon ? winsA : winsB)++;
        // The winner gives the lock back before the next round. Otherwise it would simply refresh
        // its own lock in later rounds of that kind, and nothing would be raced for.
        if (workstation) {
            EXPECT_EQ(stanValue(u"CompName"_s).toString(), aWon ? u"KOMP_A"_s : u"KOMP_B"_s);
            (aWon ? a : b).releaseWorkstation(stan);
        } else {
            EXPECT_EQ(adminRows(u"FunkBlok = 256"_s), 1);
            (aWon ? a : b).releaseFunction(1, 256);
        }
    }
    EXPECT_EQ(winsA + winsB, rounds);
}

} // namespace

namespace {

TEST_F(Locks, ACommandThatFailsUnderTheWorkstationLockIsShownAndTheLockGoesBack) {
    useProgramConnection();
    kelm::test::PrompterGuard prompts;
    prompts->expectWarning(u"Nie udało się"_s);
    bool ran = false;
    // The helper takes the lock, runs the command and releases the lock even when the command
    // throws. The exception stops inside it: the user sees its text as a warning and the caller
    // gets false.
    const bool ok = kelm::core::WZablokowanymStanowisku(stan, [&] {
        ran = true;
        EXPECT_EQ(stanValue(u"CompName"_s).toString().trimmed(), u"TESTPC"_s) << "held while it runs";
        EXPECT_TRUE(stanValue(u"CzasZak"_s).isNull());
        throw kelm::core::Exception(u"Nie udało się"_s);
    });
    // Checked apart from the result, since false alone does not show that the command was started.
    EXPECT_TRUE(ran);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(stanValue(u"CzasZak"_s).isNull()) << "released after the failure";
    EXPECT_TRUE(kelm::core::WZablokowanymStanowisku(stan, [] {}));
}

// Two programs of one computer are two holders: each attachment owns its locks. Neither takes
// or releases the other's, and a lock whose attachment has gone is free for any program.
TEST_F(Locks, ProgramsOfOneComputerExcludeEachOther) {
    // Both services use the same computer name, so the attachment number in IdPolaczenia is all
    // that tells them apart.
    LockService a(*dbA, u"KOMP"_s), b(*dbB, u"KOMP"_s);
    ASSERT_EQ(a.takeWorkstation(stan).outcome, Outcome::Taken);
    EXPECT_FALSE(stanValue(u"IdPolaczenia"_s).isNull());
    const LockResult refused = b.takeWorkstation(stan);
    EXPECT_EQ(refused.outcome, Outcome::HeldElsewhere);
    EXPECT_EQ(refused.CompName, u"KOMP"_s);
    b.releaseWorkstation(stan);
    EXPECT_TRUE(stanValue(u"CzasZak"_s).isNull()) << "B's release leaves A's lock";

    ASSERT_EQ(a.takeFunction(1, 512, 0).outcome, Outcome::Taken);
    EXPECT_EQ(b.takeFunction(1, 512, 0).outcome, Outcome::HeldElsewhere);
    EXPECT_EQ(b.takeFunction(1, 512, 1).outcome, Outcome::HeldElsewhere);
    b.releaseFunction(1, 512);
    EXPECT_EQ(adminRows(u"FunkBlok = 512"_s), 1);
    EXPECT_EQ(a.takeFunction(1, 512, 0).outcome, Outcome::Taken) << "its own lock does not block A";

    // A's program ends without releasing anything: its locks go with its attachment.
    dbA.reset();
    // stanValue and adminRows read through dbA, which is now closed, so the remaining checks go
    // through this new attachment.
    auto dbC = kelm::test::openTestDatabase(path);
    EXPECT_EQ(b.takeWorkstation(stan).outcome, Outcome::Taken);
    EXPECT_EQ(b.takeFunction(1, 512, 0).outcome, Outcome::Taken);
    // A single row means that the dead program's lock was removed and not left beside B's new one.
    EXPECT_EQ(dbC->scalar(u"SELECT COUNT(*) FROM AdminBlock WHERE FunkBlok = 512"_s).toInt(), 1);
    LockService c(*dbC, u"INNY"_s);
    EXPECT_EQ(c.takeWorkstation(stan).outcome, Outcome::HeldElsewhere);
    // Ends both kinds of lock in one call: the function rows go and the workstation can be taken
    // by another computer.
    b.releaseAll();
    EXPECT_EQ(dbC->scalar(u"SELECT COUNT(*) FROM AdminBlock"_s).toInt(), 0);
    EXPECT_EQ(c.takeWorkstation(stan).outcome, Outcome::Taken);
}

// Locks of the suite's other programs carry no attachment: they belong to their computer as
// before, and a dead attachment of any computer frees its lock.
TEST_F(Locks, RowsWithoutAnAttachmentKeepTheirComputer) {
    // With IdPolaczenia left NULL the computer name decides alone: INNY is refused, while KOMP
    // counts as the owner although it comes through another attachment.
    dbA->exec(u"UPDATE OStanow SET CompName = 'KOMP', CzasRozp = CURRENT_TIMESTAMP, CzasZak = NULL, "
              u"IdPolaczenia = NULL WHERE ID = :Id"_s,
              {{u"Id"_s, stan}});
    EXPECT_EQ(LockService(*dbB, u"INNY"_s).takeWorkstation(stan).outcome, Outcome::HeldElsewhere);
    EXPECT_EQ(LockService(*dbB, u"KOMP"_s).takeWorkstation(stan).outcome, Outcome::Taken);

    // The number stands for an attachment that no longer exists, so the lock is free even though
    // another computer is named and CzasZak is NULL.
    dbA->exec(
        u"UPDATE OStanow SET CompName = 'DALEKO', CzasZak = NULL, IdPolaczenia = 999999999 WHERE ID = :Id"_s,
        {{u"Id"_s, stan}});
    dbA->exec(u"INSERT INTO AdminBlock (CompName, CzasRozp, RodzBlok, FunkBlok, IdPolaczenia) "
              u"VALUES ('DALEKO', CURRENT_TIMESTAMP, 1, 15, 999999999)"_s);
    LockService b(*dbB, u"INNY"_s);
    EXPECT_EQ(b.takeWorkstation(stan).outcome, Outcome::Taken);
    EXPECT_EQ(b.takeFunction(1, 4, 0).outcome, Outcome::Taken);
    // Taking mask 4 deletes the dead row with mask 15 instead of merely passing over it.
    EXPECT_EQ(adminRows(u"CompName = 'DALEKO'"_s), 0);
}

} // namespace
