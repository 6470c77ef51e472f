/*
 * Reads and edits the mechanical factors in DCzynn and their criteria in KWMECH. Each function
 * that takes the database opens its own transaction and commits it at the end; a refusal returns
 * before anything is written. New numbers come from MAX plus one, and zNowymNumerem repeats the
 * whole step when the key turns out to be taken. Only the adding functions hold to the number
 * ranges for own entries; when changing or deleting, the caller decides which entries may be
 * touched.
 */
#include "factors/electrical/mechanical/dictionary/criteria_store.h"

#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

using namespace Qt::StringLiterals;

namespace kelm::electrical {

namespace {

const QString kKlasaMech = u"TCzynnikMech"_s;

// Runs Zapisz (taking a new number and inserting under it) again once when another program took
// the number meanwhile.
template <typename F> auto zNowymNumerem(F&& Zapisz) {
    // Zapisz opens its own transaction, so the second try reads MAX afresh and can see the number
    // taken meanwhile. A second duplicate, or any other error, goes on to the caller.
    for (int Proba = 0;; ++Proba) {
        try {
            return Zapisz();
        } catch (const db::DbError& E) {
            if (!E.isDuplicateKey() || Proba > 0) throw;
        }
    }
}

// A mechanical factor other than Pomin with this name, letter case aside.
bool nazwaIstnieje(db::Transaction& Tr, const QString& Pelna, int Pomin) {
    db::Query q(Tr, u"SELECT ID, Nazwa FROM DCzynn WHERE NazwaKlasy = :K"_s);
    q.bind(u"K"_s, kKlasaMech).exec();
    // A rename passes its own id as Pomin, or its unchanged name would count as a clash; adding
    // passes 0.
    while (q.next())
        if (q.value(0).toInt() != Pomin && q.value(1).toString().compare(Pelna, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// True when the statement yields a row; nothing is counted.
bool liczy(db::Transaction& Tr, const QString& Sql, int Id) {
    db::Query q(Tr, Sql);
    q.bind(u"Id"_s, Id).exec();
    return q.next();
}

} // namespace

QList<TCzynMechDod> CzynnikiMech(db::Database& Db) {
    QList<TCzynMechDod> l;
    db::Transaction Tr(Db);
    db::Query q(Tr,
                u"SELECT DISTINCT ID, Nazwa, NazwaUzup FROM DCzynn WHERE NazwaKlasy = :K ORDER BY Nazwa"_s);
    q.bind(u"K"_s, kKlasaMech).exec();
    while (q.next())
        l.append({q.value(0).toInt(), q.value(1).toString(), q.value(2).toString()});
    Tr.commit();
    return l;
}

QString PelnaNazwaCzynnika(const QString& Nazwa, const QString& Uzup) {
    return Uzup.isEmpty() ? Nazwa : Nazwa + u" ("_s + Uzup + u')';
}

QString NazwaBezUzupelnienia(const QString& Nazwa, const QString& Uzup) {
    if (Uzup.isEmpty()) return Nazwa;
    // The three characters are the space and both brackets: "Prasa (własna)" has 14, the
    // supplement 6, so 14 - 6 - 3 leaves the 5 of "Prasa". The lower bound 0 matters because
    // left() returns the whole string for a negative length.
    return Nazwa.left(std::max<qsizetype>(0, Nazwa.size() - Uzup.size() - 3));
}

int DodajKryteriumMech(db::Database& Db, int IdCzynn, const QString& Nazwa, int Waga) {
    return zNowymNumerem([&] {
        db::Transaction Tr(Db);
        db::Query m(Tr, u"SELECT MAX(IdKryterium) FROM KWMech WHERE IdCzynn = :C"_s);
        m.bind(u"C"_s, IdCzynn).exec();
        // MAX over no rows is null and reads as 0. A factor without criteria therefore starts at
        // 100, one whose highest number is 12 also gets 100, and one with 104 gets 105.
        const int Nr = std::max(kPierwszeWlasneKryterium, (m.next() ? m.value(0).toInt() : 0) + 1);
        db::Query i(Tr, u"INSERT INTO KWMECH (IDCZYNN, IDKRYTERIUM, KRYTERIUM, WAGA, RODZKRYT) "
                        u"VALUES (:C, :Nr, :Nazwa, :Waga, 1)"_s);
        i.bind(u"C"_s, IdCzynn).bind(u"Nr"_s, Nr).bind(u"Nazwa"_s, Nazwa).bind(u"Waga"_s, Waga).exec();
        Tr.commit();
        return Nr;
    });
}

void ZmienKryteriumMech(db::Database& Db, int IdCzynn, int IdKryterium, const QString& Nazwa, int Waga) {
    db::Transaction Tr(Db);
    db::Query u(
        Tr, u"UPDATE KWMech SET Kryterium = :Nazwa, Waga = :Waga WHERE IdCzynn = :C AND IdKryterium = :Nr"_s);
    u.bind(u"Nazwa"_s, Nazwa).bind(u"Waga"_s, Waga).bind(u"C"_s, IdCzynn).bind(u"Nr"_s, IdKryterium).exec();
    Tr.commit();
}

void UsunKryteriumMech(db::Database& Db, int IdCzynn, int IdKryterium) {
    db::Transaction Tr(Db);
    db::Query d(Tr, u"DELETE FROM KWMech WHERE IdCzynn = :C AND IdKryterium = :Nr"_s);
    d.bind(u"C"_s, IdCzynn).bind(u"Nr"_s, IdKryterium).exec();
    Tr.commit();
}

ZapisCzynnikaMech DodajCzynnikMech(db::Database& Db, const QString& Nazwa, const QString& Uzup) {
    const QString Pelna = PelnaNazwaCzynnika(Nazwa, Uzup);
    // The two parts can be too long together though each fits its own limit: 250 + 32 + 3 = 285
    // against 255.
    if (Pelna.size() > kDlugoscPelnejNazwy) return {WynikCzynnikaMech::ZaDlugaNazwa, 0, Pelna};
    return zNowymNumerem([&]() -> ZapisCzynnikaMech {
        db::Transaction Tr(Db);
        db::Query m(Tr, u"SELECT MAX(Id) FROM DCzynn WHERE Id > 2099 AND ID < 2200"_s);
        m.exec();
        // With no row in the range MAX is null and numbering starts at 2100; after 2104 comes
        // 2105. After 2199 the result is 2200, which the next check refuses.
        const int Id = m.next() && !m.value(0).isNull() ? m.value(0).toInt() + 1 : kPierwszyWlasnyMech;
        if (Id < kPierwszyWlasnyMech || Id > kOstatniWlasnyMech)
            return {WynikCzynnikaMech::PozaZakresem, 0, Pelna};
        if (nazwaIstnieje(Tr, Pelna, 0)) return {WynikCzynnikaMech::NazwaIstnieje, 0, Pelna};
        db::Query i(Tr, u"INSERT INTO DCzynn (ID, Nazwa, Kod, NazwaKlasy, IdGrupy, GrupaDostep, NazwaUzup) "
                        u"VALUES (:Id, :Nazwa, :Kod, :Klasa, 120, 'PMech', :Uzup)"_s);
        i.bind(u"Id"_s, Id)
            .bind(u"Nazwa"_s, Pelna)
            .bind(u"Kod"_s, QString::number(Id))
            .bind(u"Klasa"_s, kKlasaMech)
            .bind(u"Uzup"_s, Uzup)
            .exec();
        Tr.commit();
        return {WynikCzynnikaMech::Zapisany, Id, Pelna};
    });
}

ZapisCzynnikaMech ZmienCzynnikMech(db::Database& Db, int Id, const QString& Nazwa, const QString& Uzup) {
    const QString Pelna = PelnaNazwaCzynnika(Nazwa, Uzup);
    if (Pelna.size() > kDlugoscPelnejNazwy) return {WynikCzynnikaMech::ZaDlugaNazwa, Id, Pelna};
    db::Transaction Tr(Db);
    if (nazwaIstnieje(Tr, Pelna, Id)) return {WynikCzynnikaMech::NazwaIstnieje, Id, Pelna};
    db::Query u(Tr, u"UPDATE DCzynn SET Nazwa = :Nazwa, NazwaUzup = :Uzup WHERE Id = :Id"_s);
    u.bind(u"Nazwa"_s, Pelna).bind(u"Uzup"_s, Uzup).bind(u"Id"_s, Id).exec();
    Tr.commit();
    return {WynikCzynnikaMech::Zapisany, Id, Pelna};
}

WynikUsunieciaMech UsunCzynnikMech(db::Database& Db, int Id) {
    db::Transaction Tr(Db);
    if (liczy(Tr, u"SELECT FIRST 1 1 FROM OCzStan WHERE IdCzynn = :Id"_s, Id))
        return WynikUsunieciaMech::NaStanowisku;
    if (liczy(Tr, u"SELECT FIRST 1 1 FROM PCzynSes WHERE IdCzynn = :Id"_s, Id))
        return WynikUsunieciaMech::WSesji;
    // The criteria go before their factor, and one commit covers both deletions, so a failure
    // between them does not remove the criteria alone.
    for (const QString& Sql :
         {u"DELETE FROM KWMECH WHERE IdCzynn = :Id"_s, u"DELETE FROM DCzynn WHERE Id = :Id"_s}) {
        db::Query d(Tr, Sql);
        d.bind(u"Id"_s, Id).exec();
    }
    Tr.commit();
    return WynikUsunieciaMech::Usuniety;
}

} // namespace kelm::electrical
