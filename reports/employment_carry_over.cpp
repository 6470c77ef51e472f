/*
 * Answers whether a year is recorded in OAktZatr and copies the employment rows of one year into
 * the next. The insert of the year comes before the copy, so it decides which of two simultaneous
 * runs does the work.
 */
#include "reports/employment_carry_over.h"

#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

using namespace Qt::StringLiterals;

namespace kelm::reports {

bool ZatrudnieniePrzeniesione(db::Transaction& Tr, int Rok) {
    db::Query q(Tr, u"SELECT Rok FROM OAktZatr WHERE Rok = :Rok"_s);
    q.bind(u"Rok"_s, Rok).exec();
    return q.next();
}

WynikPrzeniesienia PrzeniesZatrudnienie(db::Database& Baza, const QDate& DataStanu, int* Ile) {
    const int Rok = DataStanu.year();
    db::Transaction Tr(Baza);
    try {
        db::Query rok(Tr, u"INSERT INTO OAktZatr (Rok) VALUES (:Rok)"_s);
        rok.bind(u"Rok"_s, Rok).exec();
    } catch (const db::DbError& e) {
        // SQL code -803 reports a duplicate key, so the year already has its row. The return skips
        // the commit.
        if (e.sqlCode() == -803) return WynikPrzeniesienia::JuzZrobione;
        throw;
    }
    // For a date in 2024 the rows of 2023 are copied. The join drops elements without a 2023 row,
    // and NOT EXISTS keeps figures already stored for 2024 from being doubled.
    db::Query q(Tr, u"INSERT INTO OZatrudn (IdStan, Rok, Mezczyzni, Kobiety, Mlodociani, Nocni, Zagrozeni, Uciazliwi) "
                    u"SELECT s.Id, :Rok, COALESCE(p.Mezczyzni, 0), COALESCE(p.Kobiety, 0), "
                    u"COALESCE(p.Mlodociani, 0), COALESCE(p.Nocni, 0), COALESCE(p.Zagrozeni, 0), "
                    u"COALESCE(p.Uciazliwi, 0) "
                    u"FROM OStrukt s JOIN OZatrudn p ON p.IdStan = s.Id AND p.Rok = :RokPoprz "
                    u"WHERE (((s.Usuniety = 0) AND (s.DataUtw <= :data)) OR "
                    u"((s.Usuniety = 1) AND ((s.DataUtw <= :data) AND (s.DataUsun >= :data)))) "
                    u"AND NOT EXISTS (SELECT 1 FROM OZatrudn z WHERE z.IdStan = s.Id AND z.Rok = :Rok)"_s);
    q.bind(u"Rok"_s, Rok).bind(u"RokPoprz"_s, Rok - 1).bind(u"data"_s, DataStanu).exec();
    const int Wstawione = q.rowsAffected();
    Tr.commit();
    if (Ile) *Ile = Wstawione;
    return WynikPrzeniesienia::Przeniesiono;
}

} // namespace kelm::reports
