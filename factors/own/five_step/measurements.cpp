/*
 * Keeps the two grades of a five-step assessment, ties them to their table columns and loads the
 * factor's default grades from the database. The text methods hold no results of their own: each
 * call passes the current grades to the five-step rating functions, so a changed grade shows in
 * the next text.
 */
#include "factors/own/five_step/measurements.h"

#include "core/database_connection.h"
#include "factors/own/rules/own_ratings.h"
#include "framework/workstation_factor.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

using namespace Qt::StringLiterals;
using kelm::framework::ColumnMap;

namespace kelm::own {

TPomCzynnik5Krok::TPomCzynnik5Krok(framework::TSesjaPom* S, std::unique_ptr<framework::TGenSpecCzynnik> Spec)
    : TGenPomCzynnika(S, std::move(Spec)) {}

const ColumnMap<TPomCzynnik5Krok>& TPomCzynnik5Krok::Mapa() {
    using P = TPomCzynnik5Krok;
    // A function-local static: made once, then shared by reference with every caller.
    static const ColumnMap<P> mapa =
        ColumnMap<P>(u"PCzynnWl_1"_s).small(u"Ciezkosc"_s, &P::Ciezkosc).small(u"Prawdop"_s, &P::Prawdop);
    return mapa;
}

bool TPomCzynnik5Krok::CzytajDomyslne() {
    db::Transaction Tr(core::DajBazeDanych());
    db::Query q(Tr, u"SELECT CIEZKOSC, PRAWDOP FROM D5KROKWLCZYN WHERE IDCZYNN = :Id"_s);
    q.bind(u"Id"_s, DajIdCzynn()).exec();
    // Only the first row found counts; no row means the factor has no defaults.
    const bool Jest = q.next();
    if (Jest) {
        Ciezkosc = qint16(q.value(0).toInt());
        Prawdop = qint16(q.value(1).toInt());
    }
    // The grades are copied out of the query before its transaction ends, and the commit is
    // reached with or without a row.
    Tr.commit();
    return Jest;
}

QString TPomCzynnik5Krok::DajNazweParamIJedn() const {
    return NazwaParam5Krok();
}
QString TPomCzynnik5Krok::DajWynikTytul() const {
    return WynikTytul5Krok();
}
QString TPomCzynnik5Krok::DajWynikPom() const {
    // Probability goes first, although the column map lists severity first; both are qint16, so a
    // swap would compile unnoticed.
    return WynikPom5Krok(Prawdop, Ciezkosc);
}
QString TPomCzynnik5Krok::DajWynikNDS() const {
    return u" - "_s;
}
QString TPomCzynnik5Krok::DajWynikKrotn() const {
    return u" - "_s;
}
QString TPomCzynnik5Krok::DajWynikPomRap() const {
    return WynikPom5Krok(Prawdop, Ciezkosc);
}
QString TPomCzynnik5Krok::DajZbWynikPomRap() const {
    return ZbWynikPomRap5Krok(Prawdop, Ciezkosc);
}

} // namespace kelm::own
