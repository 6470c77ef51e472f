#pragma once
// The upgrade itself, without its window: the schema changes and the ordered reference-data
// entries that raise a database to what the program requires.
//
// Schema phase: four changes in a fixed order, in one transaction. A change already present in
// the database (read from its system tables) is skipped, so a run whose data phase failed can
// be finished by running again.
// Data phase: the entries in list order, each one prepared statement with bound values, all in
// one transaction: either every entry's change stays or none.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

namespace kelm::db {
class Database;
class Transaction;
} // namespace kelm::db

namespace kelm::upgrade {

// A table the entries may change: its columns in table order, the key column the entries
// name rows by (empty when rows are not named) and whether its rows carry a DataObow end date.
struct TabelaAktualizacji {
    QString nazwa;
    QString klucz;
    QStringList kolumny;
    bool maDateObow = false;
};

// The tables the entries may name (constant; entries naming another table are refused).
const QList<TabelaAktualizacji>& TabeleAktualizacji();

enum class Operacja {
    Wstaw,          // insert one row: wartosci are the values in the table's column order
    ZakonczWiersze, // end the rows whose key is one of wartosci (DataObow := DataZakonczenia)
    ZakonczOtwarte, // end every open row (DataObow DataOtwarta := DataZakonczenia)
    UstawNazwe,     // wartosci {key, Nazwa}: the row's new Nazwa
    WstawBrakujacy, // as Wstaw, unless a row of the key (the first value) is there already: that
                    // row, which the user may have written, stays as it is
};

struct PozycjaAktualizacji {
    QString tabela;
    Operacja operacja = Operacja::Wstaw;
    QVariantList wartosci;
};

// The end date the entries give the limit values they replace, and the end of an open row.
QDate DataZakonczenia();
QDate DataOtwarta();

// The entries compiled into the tool, in the order they run.
const QList<PozycjaAktualizacji>& PoleceniaAktualizacji();

// One schema change: a column widened to a VARCHAR length, or columns added.
struct KolumnaSchematu {
    QString nazwa;
    QString typ; // as written after the column name, e.g. "VARCHAR(20)", "SMALLINT DEFAULT 0"
};
struct ZmianaSchematu {
    QString tabela;
    enum Rodzaj { Poszerz, Dodaj } rodzaj = Dodaj;
    QList<KolumnaSchematu> kolumny; // Poszerz: the one column with its new type
    int dlugosc = 0;                // Poszerz: the new VARCHAR length
};

// The four changes in the order they run.
const QList<ZmianaSchematu>& ZmianySchematu();

// The statement that makes what is missing of a change, or an empty text when the database has
// it already (a column at least that wide; every column present).
QString PolecenieZmiany(db::Transaction& tr, const ZmianaSchematu& zmiana);

// Runs the changes that are missing, in order, in one transaction, and commits, calling krok(n)
// after the n-th statement. Returns how many statements ran. Throws DbError (the transaction is
// rolled back).
int WykonajZmianySchematu(db::Database& baza, const std::function<void(int)>& krok = {});

// Runs the entries in list order in the given transaction, calling krok() after each. After
// inserts into DMetPom with fixed ids, its generator is raised past the highest id. Throws
// DbError or std::runtime_error (a malformed entry); the caller rolls back.
void WykonajPolecenia(db::Transaction& tr, const QList<PozycjaAktualizacji>& polecenia,
                      const std::function<void()>& krok = {});

} // namespace kelm::upgrade
