/*
 * Decides which circulation step a previewed report offers, and writes the database rows when the
 * user takes it. decideCirculation fills a CirculationState at preview time; startCirculation or
 * confirmUpdate later works from that same state, so the database may have changed in between. The
 * functions that write run in the caller's transaction and do not commit. The naming functions
 * supply the PDF file name that the state carries into LSesDokum.
 */
#include "output/document_circulation.h"

#include "output/image_export.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

#include <QDir>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace kelm::output {

using namespace Qt::StringLiterals;

// Noon is 43 200 000 ms and gives 500000; the last millisecond of the day gives 999999. The
// product needs 64 bits.
int dayMillionths(const QDateTime& now) {
    const qint64 ms = qint64(now.time().msecsSinceStartOfDay());
    // 1 000 000 parts of 86 400 000 ms: ms * 1e6 / 86.4e6, truncated.
    return int(ms * 1000000 / 86400000);
}

QString nextReportFileName(const QString& nazwaPliku, const QDateTime& now) {
    // The last number handed out per report kind and day: a later preview in the same step of
    // 0.0864 s takes the next number instead of the same one.
    static QMutex mutex;
    // One entry per report kind, kept while the program runs; a new day overwrites the old entry.
    static QHash<QString, QPair<QDate, int>> last;
    int n = dayMillionths(now);
    {
        // The lock spans both lookup and insert, so two threads cannot take the same number.
        QMutexLocker lock(&mutex);
        auto it = last.find(nazwaPliku);
        // If 500000 was handed out last and the clock gives 500000 or less on the same day, the
        // result is 500001. On another date the clock's number is used as it is.
        if (it != last.end() && it->first == now.date() && n <= it->second) n = it->second + 1;
        last.insert(nazwaPliku, {now.date(), n});
    }
    return nazwaPliku + u'_' + QString::number(n) + u".pdf"_s;
}

// "C:\x\Raport.v2.pdf" becomes "Raport.pdf", while ".pdf" has no base name and gives an empty
// string.
QString confinedPdfName(const QString& fileName) {
    const QString base = exportBaseName(fileName.trimmed());
    return base.isEmpty() ? QString() : base + u".pdf"_s;
}

namespace {

// The stage rows of a document type that the user may act in (LObiegDok joined with the
// user's roles).
const QString kStageJoin = u" FROM LObiegDok JOIN LRoleOsoby ON LRoleOsoby.IdRoli = LObiegDok.IdRoli"
                           u" JOIN APrawaDostepu ON LRoleOsoby.IdOsoby = APrawaDostepu.Id"_s;

// Gives 0 when the stage does not exist.
int roleOfStage(db::Transaction& tr, int idObieg) {
    db::Query q(tr, u"SELECT IdRoli FROM LObiegDok WHERE Id = :Id"_s);
    q.bind(u"Id"_s, idObieg).exec();
    return q.next() ? q.value(0).toInt() : 0;
}

} // namespace

// Each early return leaves Stan at Brak unless an action was set before it, so callers should go
// by Stan and not by IdObieg, which can be filled while nothing is offered.
CirculationState decideCirculation(db::Transaction& tr, const QString& nazwaPliku, int idTabeli,
                                   const QString& userName, const QString& plikRaportu) {
    CirculationState s;
    s.PlikRaportu = plikRaportu;

    int idEtapu = 0;
    {
        // The join drops document types that have no stage; for those IdTypDok stays 0 and the
        // file name stays as passed in.
        db::Query q(tr, u"SELECT LObiegDok.Id, LTypDok.Id FROM LObiegDok, LTypDok"
                        u" WHERE LObiegDok.IdTypDok = LTypDok.Id AND Skrot = :Skrot"_s);
        q.bind(u"Skrot"_s, nazwaPliku).exec();
        if (!q.next()) return s;
        idEtapu = q.value(0).toInt();
        if (idEtapu == 0) return s;
        s.IdTypDok = q.value(1).toInt();
    }

    // The starting stage: offered when the user has its role and the record has no document yet.
    {
        // The value read is the starting stage's Id_1 column, not its own Id. startCirculation
        // writes it as the stage of the first LStanObieg row.
        db::Query q(tr, u"SELECT LObiegDok.Id_1"_s + kStageJoin +
                            u" WHERE LObiegDok.IdTypDok = :IdTypDok AND LObiegDok.StanObiekt = 1"
                            u" AND APrawaDostepu.NazwaUzytk = :Nazwa"_s);
        q.bind(u"IdTypDok"_s, s.IdTypDok).bind(u"Nazwa"_s, userName).exec();
        if (q.next()) {
            s.IdObieg = q.value(0).toInt();
            db::Query d(tr,
                        u"SELECT Id FROM LSesDokum WHERE IdTypDok = :IdTypDok AND IdTabeli = :IdTabeli"_s);
            d.bind(u"IdTypDok"_s, s.IdTypDok).bind(u"IdTabeli"_s, idTabeli).exec();
            // When a document exists already, the code goes on to the update check below, which
            // replaces IdObieg if a waiting state is found.
            if (!d.next()) {
                s.Stan = StanObiegu::Inicjuj;
                return s;
            }
        }
    }

    // A document in circulation: its stored name, and the update offered when it waits at a
    // stage the user acts in.
    db::Query d(
        tr, u"SELECT Id, NazwaPlik FROM LSesDokum WHERE IdTypDok = :pIdTypDok AND IdTabeli = :pIdTabeli"_s);
    d.bind(u"pIdTypDok"_s, s.IdTypDok).bind(u"pIdTabeli"_s, idTabeli).exec();
    if (!d.next()) return s;
    const int idSesDokum = d.value(0).toInt();
    s.NazwaPlikDokumentu = d.value(1).toString();
    // NazwaPlikDokumentu keeps the raw stored text because confirmUpdate searches by it; only the
    // export name is reduced. If nothing usable is left, the name passed in stands.
    const QString stored = confinedPdfName(s.NazwaPlikDokumentu);
    if (!stored.isEmpty()) s.PlikRaportu = stored;

    db::Query w(tr, u"SELECT IdObieg FROM LStanObieg WHERE IdSesDokum = :IdSesDokum AND Stan = 0"_s);
    w.bind(u"IdSesDokum"_s, idSesDokum).exec();
    if (!w.next()) return s;
    s.IdObieg = w.value(0).toInt();

    // Starting stages (StanObiekt = 1) are excluded here, so an update is offered only at a later
    // stage whose role the user holds.
    db::Query e(tr, u"SELECT LObiegDok.Id"_s + kStageJoin +
                        u" WHERE LObiegDok.Id = :IdObieg AND LObiegDok.StanObiekt <> 1"
                        u" AND APrawaDostepu.NazwaUzytk = :Nazwa"_s);
    e.bind(u"IdObieg"_s, s.IdObieg).bind(u"Nazwa"_s, userName).exec();
    if (e.next()) s.Stan = StanObiegu::Aktualizuj;
    return s;
}

QString circulationFolder(db::Transaction* tr, bool useOparam, const QString& iniSetting,
                          const QString& databasePath) {
    if (useOparam && tr) {
        db::Query q(*tr, u"SELECT PathObieg FROM OPARAM"_s);
        q.exec();
        if (q.next()) {
            const QString path = q.value(0).toString().trimmed();
            if (!path.isEmpty()) return path;
        }
    }
    const QString setting = iniSetting.trimmed();
    if (!setting.isEmpty() && setting != u"INI FILE ERROR"_s) return setting;
    // Either separator counts: "C:\Dane\baza.fdb" gives "C:\Dane/Obieg". A path without a
    // separator, or with its only one at the very start, falls back to the home folder.
    const qsizetype slash = std::max(databasePath.lastIndexOf(u'/'), databasePath.lastIndexOf(u'\\'));
    const QString base = slash > 0 ? databasePath.left(slash) : QDir::homePath();
    return base + u"/Obieg"_s;
}

// The document row must come first, since its returned Id links the state row to it. Both inserts
// share one transaction, so a rollback removes both.
int startCirculation(db::Transaction& tr, const CirculationState& state, int idTabeli,
                     const QString& nadawca) {
    const int idRoli = roleOfStage(tr, state.IdObieg);
    db::Query ins(tr,
                  u"INSERT INTO LSesDokum VALUES (0, :pNazwaPlik, 1, :pIdTypDok, :pIdTabeli) RETURNING Id"_s);
    ins.bind(u"pNazwaPlik"_s, state.PlikRaportu)
        .bind(u"pIdTypDok"_s, state.IdTypDok)
        .bind(u"pIdTabeli"_s, idTabeli)
        .exec();
    const int idSesDokum = ins.value(0).toInt();
    db::Query st(tr,
                 u"INSERT INTO LStanObieg VALUES (0, :IdSesDokum, :IdObieg, :IdRoli, :Nadawca, 0, '', 0)"_s);
    st.bind(u"IdSesDokum"_s, idSesDokum)
        .bind(u"IdObieg"_s, state.IdObieg)
        .bind(u"IdRoli"_s, idRoli)
        .bind(u"Nadawca"_s, nadawca)
        .exec();
    return idSesDokum;
}

bool confirmUpdate(db::Transaction& tr, const CirculationState& state, int idTabeli) {
    const int idRoli = roleOfStage(tr, state.IdObieg);
    db::Query d(tr, u"SELECT Id FROM LSesDokum WHERE IdTypDok = :pIdTypDok AND IdTabeli = :pIdTabeli"
                    u" AND NazwaPlik = :pNazwaPlik"_s);
    // Uses the name exactly as stored, not the reduced PlikRaportu, or a row whose stored name had
    // a folder or extra dots would not be found.
    d.bind(u"pIdTypDok"_s, state.IdTypDok)
        .bind(u"pIdTabeli"_s, idTabeli)
        .bind(u"pNazwaPlik"_s,
              state.NazwaPlikDokumentu.isEmpty() ? state.PlikRaportu : state.NazwaPlikDokumentu)
        .exec();
    if (!d.next()) return false;
    const int idSesDokum = d.value(0).toInt();
    // Stan = 0 in the condition doubles as the concurrency check: if someone else moved the state
    // on after the preview opened, no row matches and the result is false.
    db::Query u(tr, u"UPDATE LStanObieg SET Stan = 2 WHERE IdSesDokum = :IdSesDokum AND IdObieg = :IdObieg"
                    u" AND IdRoli = :IdRoli AND Stan = 0"_s);
    u.bind(u"IdSesDokum"_s, idSesDokum).bind(u"IdObieg"_s, state.IdObieg).bind(u"IdRoli"_s, idRoli).exec();
    return u.rowsAffected() > 0;
}

QString statusChangedWarning() {
    return u" Operacja zakończona niepowodzeniem \n\r Status dokumentu został nieoczekiwanie zmieniony"_s;
}

} // namespace kelm::output
