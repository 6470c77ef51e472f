#pragma once
// A long list of ids read a block at a time by one prepared statement: its text holds a fixed
// IN list of parameters, and each block's ids are bound to them (the rest of a short block 0,
// which is no row's id).

#include <QList>
#include <QString>

namespace kelm::db {

class Query;
class Transaction;

// " IN (:<Przedrostek>0, :<Przedrostek>1, ...) " with Dlugosc parameters.
QString ListaParametrowBloku(const QString& Przedrostek, int Dlugosc);
// Binds the block of Ids that starts at Od.
void ZwiazBlok(Query& q, const QString& Przedrostek, int Dlugosc, const QList<int>& Ids, qsizetype Od = 0);

// Inserts the ids into the column Kolumna of the table Tabela (names of the program's own, never
// from outside), every one as given, duplicates included; with KolumnaPozycji, each id's position
// in the list (1, 2, ...) goes into that column too. One prepared INSERT ... SELECT writes a block
// of rows at a time. Throws DbError.
void WstawIdBlokami(Transaction& Tr, const QString& Tabela, const QString& Kolumna, const QList<int>& Ids,
                    const QString& KolumnaPozycji = {});

} // namespace kelm::db
