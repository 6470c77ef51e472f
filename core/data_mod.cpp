/*
 * Fetches report data over the program connection and hands it on as plain values. The row queries
 * open a transaction on DajBazeDanych() for each call, bind their parameters and copy the columns
 * into a struct or a map, so no cursor reaches the caller. The constructor records the instance
 * that DataMod() returns, and the destructor withdraws it.
 */
#include "core/data_mod.h"

#include "core/database_connection.h"
#include "core/window_registry.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

using namespace Qt::StringLiterals;

namespace kelm::core {

namespace {
TDataMod*& modulDanych() {
    static TDataMod* dm = nullptr;
    return dm;
}
QString text(const db::Query& q, int column) {
    return q.value(column).toString();
}
} // namespace

TDataMod::TDataMod(QObject* parent) : QObject(parent) {
    setObjectName(u"DataMod"_s);
    modulDanych() = this;
}

TDataMod::~TDataMod() {
    // A later instance may have taken the slot; destroying an older one must not clear it.
    if (modulDanych() == this) modulDanych() = nullptr;
}

QString TDataMod::sqlQryFirma() {
    return u"SELECT  skrotnazwa, miejscow, adres, kodpocz, \n"
           u"telefon, fax, nip, nrregon, pliklogo FROM OStrukt\n"
           u"WHERE id = :pId"_s;
}

QString TDataMod::sqlQryTytSpraw() {
    return u"SELECT WydrTytSpraw FROM OParam"_s;
}

QString TDataMod::sqlQryLab() {
    return u"SELECT  skrotnazwa, telefon, fax,  pliklogo FROM OLab WHERE id = :pId"_s;
}

QString TDataMod::sqlQryFirmaLab() {
    return u"SELECT skrotnazwa, miejscow, adres, kodpocz,telefon, fax,  nip, nrregon, pliklogo FROM OLab "
           u"WHERE id = :pId "_s;
}

namespace {
// Serves both firm queries, so their SELECT lists must keep the same nine columns in the order of
// Firma's fields: the struct is filled by position, and a swapped column would end up in the wrong
// field without an error.
std::optional<TDataMod::Firma> czytajFirme(const QString& sql, int pId) {
    db::Transaction tr(DajBazeDanych());
    db::Query q(tr, sql);
    q.bind(u"pId"_s, pId).exec();
    if (!q.next()) return std::nullopt;
    return TDataMod::Firma{text(q, 0), text(q, 1), text(q, 2), text(q, 3), text(q, 4),
                           text(q, 5), text(q, 6), text(q, 7), text(q, 8)};
}
} // namespace

std::optional<TDataMod::Firma> TDataMod::qryFirma(int pId) const {
    return czytajFirme(sqlQryFirma(), pId);
}

std::optional<TDataMod::Firma> TDataMod::qryFirmaLab(int pId) const {
    return czytajFirme(sqlQryFirmaLab(), pId);
}

QString TDataMod::qryTytSpraw() const {
    return DajBazeDanych().scalar(sqlQryTytSpraw()).toString();
}

std::optional<TDataMod::Laboratorium> TDataMod::qryLab(int pId) const {
    db::Transaction tr(DajBazeDanych());
    db::Query q(tr, sqlQryLab());
    q.bind(u"pId"_s, pId).exec();
    if (!q.next()) return std::nullopt;
    return Laboratorium{text(q, 0), text(q, 1), text(q, 2), text(q, 3)};
}

QList<QVariantMap> TDataMod::qryPomoc(const QString& sql, const db::Params& params) const {
    db::Transaction tr(DajBazeDanych());
    db::Query q(tr, sql);
    q.bind(params).exec();
    QList<QVariantMap> rows;
    const int columns = q.columnCount();
    while (q.next()) {
        // insert() replaces an existing key, so of two columns with the same name the later one
        // stays; give such columns different aliases in the SQL.
        QVariantMap row;
        for (int i = 0; i < columns; ++i)
            row.insert(q.columnName(i), q.value(i));
        rows.append(row);
    }
    tr.commit();
    return rows;
}

QString TDataMod::DajStopkeOg() const {
    const QList<QVariantMap> rows = qryPomoc(u"SELECT StopkaOg FROM OPARAM "_s);
    // Map keys are case-sensitive and the column names arrive in upper case; "StopkaOg" would find
    // nothing and give an empty footer.
    return rows.isEmpty() ? QString() : rows.first().value(u"STOPKAOG"_s).toString();
}

TDataMod* DataMod() {
    return modulDanych();
}

void registerDataMod() {
    windowRegistry().add(u"TDataMod"_s, [] { return new TDataMod; });
}

} // namespace kelm::core
