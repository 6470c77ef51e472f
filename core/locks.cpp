#include "core/locks.h"

#include "core/database_connection.h"
#include "core/delphi.h"
#include "core/program_state.h"
#include "platform/db/attachments.h"
#include "platform/db/database.h"
#include "platform/db/db_error.h"
#include "platform/db/error_display.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/prompter.h"

#include <QThread>
#include <limits>

using namespace Qt::StringLiterals;

namespace kelm::core {

namespace {

// A lock row another attachment has changed and not yet committed answers at once with a lock
// conflict (NOWAIT). The lock statements commit at once, so such a wait is short: try again a
// few times before giving up with the busy-server answer.
constexpr int kAttempts = 12;

void pauseBeforeRetry(int attempt) { QThread::msleep(static_cast<unsigned long>(5 + 10 * attempt)); }

LockResult outcome(LockResult::Outcome o) {
    LockResult r;
    r.outcome = o;
    return r;
}

// SQL conditions on a lock row (table alias X) held by an attachment (IdPolaczenia).
// A lock is this program's own when its attachment is this one; a row of the suite's other
// programs (no attachment) belongs to its computer, as it always did.
QString wlasna(const QString& X) {
    return u"("_s + X + u".IdPolaczenia IS NOT DISTINCT FROM CURRENT_CONNECTION OR ("_s + X +
           u".IdPolaczenia IS NULL AND "_s + X + u".CompName = :CompName))"_s;
}

// The holder of the row has ended: its attachment is no longer in the database. Only a user who
// sees every attachment (the database owner, SYSDBA, RDB$ADMIN) can tell; for any other user
// every holder stays alive.
QString martwa(const QString& X) {
    return u"("_s + X +
           u".IdPolaczenia IS NOT NULL AND NOT EXISTS (SELECT 1 FROM MON$ATTACHMENTS M "_s
           u"WHERE M.MON$ATTACHMENT_ID = "_s +
           X +
           u".IdPolaczenia) AND (CURRENT_USER = 'SYSDBA' OR "_s
           u"CURRENT_ROLE = 'RDB$ADMIN' OR EXISTS (SELECT 1 FROM MON$DATABASE D WHERE D.MON$OWNER = "_s
           u"CURRENT_USER)))"_s;
}

} // namespace

LockService::LockService(db::Database& Database, const QString& ComputerName, bool TriggerOff)
    : m_db(Database), m_comp(ComputerName), m_triggerOff(TriggerOff) {}

LockResult LockService::takeWorkstation(int Id) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        try {
            db::Transaction tr(m_db);
            OStanowTriggerOff triggerOff(tr, m_triggerOff);
            // Free (never taken, closed, or its holder has ended) or already ours: take it in the
            // same statement.
            db::Query take(
                tr, u"UPDATE OStanow SET CompName = :CompName, CzasRozp = :CzasRozp, CzasZak = NULL, "_s
                    u"IdPolaczenia = CURRENT_CONNECTION "_s
                    u"WHERE ID = :Id AND (CzasZak IS NOT NULL OR CompName IS NULL OR "_s +
                        wlasna(u"OStanow"_s) + u" OR "_s + martwa(u"OStanow"_s) + u")"_s);
            take.bind(u"CompName"_s, m_comp).bind(u"CzasRozp"_s, QDateTime::currentDateTime()).bind(u"Id"_s, Id);
            take.exec();
            if (take.rowsAffected() > 0) {
                triggerOff.restore();
                tr.commit();
                return outcome(LockResult::Outcome::Taken);
            }
            db::Query who(tr, u"SELECT CompName, CzasRozp, IdPolaczenia, IIF(CzasZak IS NULL AND NOT "_s +
                                  wlasna(u"OStanow"_s) + u", 1, 0) AS Zajeta FROM OStanow WHERE ID = :Id"_s);
            who.bind(u"Id"_s, Id).bind(u"CompName"_s, m_comp).exec();
            if (!who.next()) return outcome(LockResult::Outcome::RowMissing);
            const QVariant holder = who.value(u"IdPolaczenia"_s);
            if (who.value(u"Zajeta"_s).toInt() == 1 && db::attachmentProcessEnded(tr, holder)) {
                // Its program was killed: the lock is free; taken only from that same holder.
                db::Query again(tr, u"UPDATE OStanow SET CompName = :CompName, CzasRozp = :CzasRozp, "_s
                                    u"CzasZak = NULL, IdPolaczenia = CURRENT_CONNECTION "_s
                                    u"WHERE ID = :Id AND CzasZak IS NULL AND IdPolaczenia = :Holder"_s);
                again.bind(u"CompName"_s, m_comp)
                    .bind(u"CzasRozp"_s, QDateTime::currentDateTime())
                    .bind(u"Id"_s, Id)
                    .bind(u"Holder"_s, holder)
                    .exec();
                if (again.rowsAffected() > 0) {
                    triggerOff.restore();
                    tr.commit();
                    return outcome(LockResult::Outcome::Taken);
                }
                continue;
            }
            if (who.value(u"Zajeta"_s).toInt() == 1) {
                LockResult r = outcome(LockResult::Outcome::HeldElsewhere);
                r.CompName = who.value(u"CompName"_s).toString();
                r.CzasRozp = who.value(u"CzasRozp"_s).toDateTime();
                return r;
            }
            // Released between the two statements: try again.
        } catch (const db::DbError& e) {
            if (!e.isLockConflict()) throw;
        }
        pauseBeforeRetry(attempt);
    }
    return outcome(LockResult::Outcome::Busy);
}

void LockService::releaseWorkstation(int Id) {
    for (int attempt = 0;; ++attempt) {
        try {
            db::Transaction tr(m_db);
            OStanowTriggerOff triggerOff(tr, m_triggerOff);
            db::Query q(tr,
                        u" UPDATE OStanow SET CzasZak = :CzasZak  WHERE Id = :Id AND CzasZak IS NULL AND "_s +
                            wlasna(u"OStanow"_s));
            q.bind(u"CzasZak"_s, QDateTime::currentDateTime()).bind(u"Id"_s, Id).bind(u"CompName"_s, m_comp);
            q.exec();
            triggerOff.restore();
            tr.commit();
            return;
        } catch (const db::DbError& e) {
            if (!e.isLockConflict() || attempt + 1 >= kAttempts) throw;
        }
        pauseBeforeRetry(attempt);
    }
}

LockResult LockService::findFunctionConflict(int RodzBlok, int FunkBlok, bool includeOwn) {
    for (;;) {
        int martwyWiersz = 0;
        LockResult r = outcome(LockResult::Outcome::Taken);
        {
            db::Transaction tr(m_db);
            QString sql =
                u" SELECT Id, CompName, CzasRozp, FunkBlok, IdPolaczenia, IIF("_s + martwa(u"AdminBlock"_s) +
                u", 1, 0) AS Martwa FROM AdminBlock  WHERE CzasZak IS NULL AND RodzBlok = :RodzBlok"_s;
            if (!includeOwn) sql += u" AND NOT "_s + wlasna(u"AdminBlock"_s);
            sql += u" ORDER BY Id"_s;
            db::Query q(tr, sql);
            q.bind(u"RodzBlok"_s, RodzBlok);
            if (!includeOwn) q.bind(u"CompName"_s, m_comp);
            q.exec();
            while (q.next()) {
                if ((q.value(u"FunkBlok"_s).toInt() & FunkBlok) == 0) continue;
                if (q.value(u"Martwa"_s).toInt() == 1 ||
                    db::attachmentProcessEnded(tr, q.value(u"IdPolaczenia"_s))) {
                    martwyWiersz = q.value(u"Id"_s).toInt();
                    break;
                }
                r = outcome(LockResult::Outcome::HeldElsewhere);
                r.CompName = q.value(u"CompName"_s).toString();
                r.CzasRozp = q.value(u"CzasRozp"_s).toDateTime();
                break;
            }
            tr.commit();
        }
        if (!martwyWiersz) return r;
        // The holder has ended (the program was killed or lost its connection): its lock is free.
        db::Transaction tr(m_db);
        db::Query del(tr, u"DELETE FROM AdminBlock WHERE Id = :Id"_s);
        del.bind(u"Id"_s, martwyWiersz).exec();
        tr.commit();
    }
}

LockResult LockService::takeFunction(int RodzBlok, int FunkBlok, int Tryb) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (Tryb != ZablokujBezTestu) {
            LockResult conflict = findFunctionConflict(RodzBlok, FunkBlok, Tryb == TestujWszystkie);
            if (conflict.refused()) return conflict;
            if (Tryb == TylkoTestuj) return outcome(LockResult::Outcome::Free);
        }
        try {
            db::Transaction tr(m_db);
            db::Query q(tr,
                        u" INSERT INTO AdminBlock (CompName, CzasRozp, RodzBlok, FunkBlok, IdPolaczenia)  "
                        u"VALUES (:CompName, :CzasRozp, :RodzBlok, :FunkBlok, CURRENT_CONNECTION )"_s);
            q.bind(u"CompName"_s, m_comp)
                .bind(u"CzasRozp"_s, QDateTime::currentDateTime())
                .bind(u"RodzBlok"_s, RodzBlok)
                .bind(u"FunkBlok"_s, FunkBlok);
            q.exec();
            tr.commit();
            return outcome(LockResult::Outcome::Taken);
        } catch (const db::DbError& e) {
            // The database refuses a mask that shares a bit with another computer's open lock:
            // someone took it since the test (or is taking it now).
            if (!e.isDuplicateKey() && !e.isLockConflict()) throw;
        }
        LockResult conflict = findFunctionConflict(RodzBlok, FunkBlok, false);
        if (conflict.refused()) return conflict;
        pauseBeforeRetry(attempt);
    }
    return outcome(LockResult::Outcome::Busy);
}

void LockService::releaseAll() {
    db::Transaction tr(m_db);
    OStanowTriggerOff triggerOff(tr, m_triggerOff);
    db::Query ws(tr, u" UPDATE OStanow SET CzasZak = :CzasZak WHERE CzasZak IS NULL AND "_s
                     u"IdPolaczenia = CURRENT_CONNECTION"_s);
    ws.bind(u"CzasZak"_s, QDateTime::currentDateTime()).exec();
    db::Query fn(tr, u" DELETE FROM AdminBlock WHERE IdPolaczenia = CURRENT_CONNECTION"_s);
    fn.exec();
    triggerOff.restore();
    tr.commit();
}

void LockService::releaseEndedFunctions() {
    db::Transaction tr(m_db);
    db::Query q(tr, u" DELETE FROM AdminBlock WHERE RodzBlok = 1 AND ((IdPolaczenia IS NULL AND CompName = "_s
                    u":CompName) OR "_s +
                        martwa(u"AdminBlock"_s) + u")"_s);
    q.bind(u"CompName"_s, m_comp).exec();
    tr.commit();
}

void LockService::releaseEndedWorkstations(db::Transaction& Tr) {
    // Every row taken has this computer's name or an attachment: said first, so that the engine
    // finds them through those two indexes instead of walking every workstation on each start.
    db::Query q(Tr,
                u" UPDATE OStanow SET CzasZak = :CzasZak WHERE (CompName = :CompName OR IdPolaczenia >= "_s
                u":NajmniejszePolaczenie) AND CzasZak Is NULL AND ((IdPolaczenia IS NULL AND CompName = "_s
                u":CompName) OR "_s +
                    martwa(u"OStanow"_s) + u")"_s);
    q.bind(u"CzasZak"_s, QDateTime::currentDateTime())
        .bind(u"CompName"_s, m_comp)
        .bind(u"NajmniejszePolaczenie"_s, std::numeric_limits<qint64>::min())
        .exec();
}

void LockService::releaseFunction(int RodzBlok, int FunkBlok) {
    for (int attempt = 0;; ++attempt) {
        try {
            db::Transaction tr(m_db);
            db::Query q(
                tr, u" DELETE FROM AdminBlock WHERE RodzBlok = :RodzBlok AND FunkBlok = :FunkBlok AND "_s +
                        wlasna(u"AdminBlock"_s));
            q.bind(u"CompName"_s, m_comp).bind(u"RodzBlok"_s, RodzBlok).bind(u"FunkBlok"_s, FunkBlok);
            q.exec();
            tr.commit();
            return;
        } catch (const db::DbError& e) {
            if (!e.isLockConflict() || attempt + 1 >= kAttempts) throw;
        }
        pauseBeforeRetry(attempt);
    }
}

// ---------------------------------------------------------------------------------------

QString komunikatBlokadyStanowiska(const QDateTime& CzasRozp, const QString& CompName) {
    return u"Dostęp do danych o stanowisku został zablokowany  o godzinie "_s + DateTimeToStr(CzasRozp) +
           u"\n\r"_s + u"przez użytkownika pracującego na komputerze "_s + CompName + u"."_s + u"\n\r"_s +
           u"Ponów próbę później."_s;
}

QString komunikatBlokadyFunkcji(const QDateTime& CzasRozp, const QString& CompName) {
    return u"Dostęp do wybranej funkcji został zablokowany  o godzinie "_s + DateTimeToStr(CzasRozp) +
           u"\n\r"_s + u"przez użytkownika pracującego na komputerze "_s + CompName + u"."_s + u"\n\r"_s +
           u"Ponów próbę później."_s;
}

QString komunikatUsunietegoStanowiska() { return u"Stanowisko zostało usunięte przez innego uzytkownika ..."_s; }

namespace {

LockService programLocks() { return LockService(DajBazeDanych(), NazwaKomputera(), WylaczWyzwalaczOStanow()); }

} // namespace

bool ZablokujStanowisko(int Id) {
    const LockResult r = programLocks().takeWorkstation(Id);
    switch (r.outcome) {
    case LockResult::Outcome::Taken:
    case LockResult::Outcome::Free:
        return false;
    case LockResult::Outcome::HeldElsewhere:
        ui::prompter().information(u"Informacja"_s, komunikatBlokadyStanowiska(r.CzasRozp, r.CompName));
        return true;
    case LockResult::Outcome::RowMissing:
        // The workstation is gone: nothing to edit, so the operation does not start.
        ui::prompter().information(u"Informacja"_s, komunikatUsunietegoStanowiska());
        return true;
    case LockResult::Outcome::Busy:
        ui::prompter().message(db::busyMessage());
        return true;
    }
    return true;
}

void OdblokujStanowisko(int Id) { programLocks().releaseWorkstation(Id); }

bool ZablokujFunkcje(int RodzBlok, int FunkBlok, int Tryb) {
    const LockResult r = programLocks().takeFunction(RodzBlok, FunkBlok, Tryb);
    if (!r.refused()) return false;
    if (Tryb == TestujWszystkie) return true; // silent test
    if (r.outcome == LockResult::Outcome::HeldElsewhere)
        ui::prompter().warning(u"Uwaga!"_s, komunikatBlokadyFunkcji(r.CzasRozp, r.CompName));
    else
        ui::prompter().message(db::busyMessage());
    return true;
}

void OdblokujFunkcje(int RodzBlok, int FunkBlok) { programLocks().releaseFunction(RodzBlok, FunkBlok); }

bool WZablokowanymStanowisku(int Id, const std::function<void()>& Polecenie, QWidget* Okno) {
    bool Zablokowane = true;
    if (!db::guarded([&] { Zablokowane = ZablokujStanowisko(Id); }, Okno) || Zablokowane) return false;
    const bool Wykonane = db::guarded(Polecenie, Okno);
    db::guarded([&] { OdblokujStanowisko(Id); }, Okno);
    return Wykonane;
}

} // namespace kelm::core
