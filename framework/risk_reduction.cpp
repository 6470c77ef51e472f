/*
 * Reads and edits the rows of OMetZmRyz inside the caller's transaction, without committing. The
 * writing functions do not call the name and usage checks themselves, so a caller that needs them
 * runs NazwaMetodyZajeta before storing a name and MetodaUzytaWSesji before deleting.
 */
#include "framework/risk_reduction.h"

#include "platform/db/query.h"
#include "platform/db/transaction.h"

using namespace Qt::StringLiterals;

namespace kelm::framework {

QList<TMetZmRyz> CzytajListeMetZmRyz(db::Transaction& Tr) {
    QList<TMetZmRyz> Lista;
    db::Query q(Tr, u"SELECT Id, Nazwa, Rodz FROM OMetZmRyz ORDER BY Nazwa"_s);
    q.exec();
    // The record takes Id, Rodz, Nazwa while the query selects Nazwa second, hence column 2 before
    // column 1.
    while (q.next())
        Lista.append({q.value(0).toInt(), q.value(2).toInt(), q.value(1).toString()});
    return Lista;
}

// Turns " Maska " into "MASKA", so names that differ only in outer spaces or letter case count as
// the same.
QString KluczNazwyMetody(const QString& Nazwa) {
    return Nazwa.trimmed().toUpper();
}

bool NazwaMetodyZajeta(db::Transaction& Tr, const QString& Nazwa, int Pomin) {
    // Compared here, not in SQL: the engine's upper-casing and trimming of UTF8 texts need not
    // match the program's.
    for (const TMetZmRyz& m : CzytajListeMetZmRyz(Tr))
        if (m.Id != Pomin && KluczNazwyMetody(m.Nazwa) == KluczNazwyMetody(Nazwa)) return true;
    return false;
}

bool MetodaUzytaWSesji(db::Transaction& Tr, int Id) {
    // FIRST 1 is enough, since only the existence of a row matters.
    db::Query q(Tr, u"SELECT FIRST 1 IdSesji FROM OMetZmRyzSes WHERE IdMetZmRyz = :Id"_s);
    q.bind(u"Id"_s, Id).exec();
    return q.next();
}

int DodajMetZmRyz(db::Transaction& Tr, const QString& Nazwa, qint16 Rodz) {
    db::Query q(Tr, u"INSERT INTO OMetZmRyz (Id, Nazwa, Rodz) VALUES (NEXT VALUE FOR GenOMetZmRyz, :Nazwa, :Rodz) "
                    u"RETURNING Id"_s);
    q.bind(u"Nazwa"_s, Nazwa).bind(u"Rodz"_s, Rodz).exec();
    return q.value(0).toInt();
}

void ZmienMetZmRyz(db::Transaction& Tr, int Id, const QString& Nazwa, qint16 Rodz) {
    db::Query q(Tr, u"UPDATE OMetZmRyz SET Nazwa = :Nazwa, Rodz = :Rodz WHERE Id = :Id"_s);
    q.bind(u"Nazwa"_s, Nazwa).bind(u"Rodz"_s, Rodz).bind(u"Id"_s, Id).exec();
}

void UsunMetZmRyz(db::Transaction& Tr, int Id) {
    db::Query q(Tr, u"DELETE FROM OMetZmRyz WHERE Id = :Id"_s);
    q.bind(u"Id"_s, Id).exec();
}

} // namespace kelm::framework
