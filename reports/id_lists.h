#pragma once
// The id lists of a report run in the connection's global temporary tables (each connection
// sees only its own rows), filled by bound inserts of blocks of rows whatever their length: the
// workstations of the chosen element in TMPIDSTAN (IdPom), the same with their tree positions in
// TMPIDPOZ (Id, Poz), the chosen factors in TMPIDCZYNN (IdCzynn). Report queries join them:
//
//   " FROM OStrukt JOIN TMPIDPOZ ON TMPIDPOZ.Id = OStrukt.Id ... ORDER BY TMPIDPOZ.Poz"
//   " WHERE IdStan IN (SELECT IdPom FROM TMPIDSTAN)"

#include <QList>
#include <QString>

namespace kelm::db {
class Transaction;
}

namespace kelm::reports {

// The ids of a comma list ("-1" and "0" items included); an item that is no integer throws
// core::Exception.
QList<int> IdZListy(const QString& Lista);

// Each fill empties its table first; the Usun... calls empty it. Throw DbError.
void WypelnijTabStan(db::Transaction& Tr, const QList<int>& Ids);
void UsunTabStan(db::Transaction& Tr);
void WypelnijTabPoz(db::Transaction& Tr, const QList<int>& Ids); // positions 1, 2, 3, ...
void UsunTabPoz(db::Transaction& Tr);
void WypelnijTabCzynn(db::Transaction& Tr, const QList<int>& Ids);
void UsunTabCzynn(db::Transaction& Tr);

// " <Kolumna> IN (SELECT IdPom FROM TMPIDSTAN) ": the structure restriction of a query.
QString WarunekStruktury(const QString& Kolumna);
// The element OStrukt exists at the reference date :nowdata (created by then, not deleted before).
QString WarunekIstnienia();
// " <Kolumna> = the id of the latest session of OStrukt on or before :nowdata (the highest id) ".
QString WarunekOstatniejSesji(const QString& Kolumna);

} // namespace kelm::reports
