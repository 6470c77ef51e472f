/*
 * Brings a database to the required schema and reference data by building SQL text from constant
 * tables and running it through the transaction wrapper. The schema half compares its change list
 * with the system tables, runs only what is missing and commits by itself. The data half looks up
 * each entry's table description, dispatches on its operation and leaves commit or rollback to the
 * caller. The schema half has to be committed first, because entries for DNDSPYLK name columns
 * that it may have to add.
 */
#include "upgrade/upgrade_steps.h"

#include "platform/db/database.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace kelm::upgrade {

const QList<TabelaAktualizacji>& TabeleAktualizacji() {
    // The column order is a contract: wstaw pairs the n-th value of an entry with the n-th column
    // here, so reordering a list silently shifts values into other columns.
    static const QList<TabelaAktualizacji> tabele{
        {u"DNDSCHEM"_s,
         u"Id"_s,
         {u"Id"_s, u"IdCzChem"_s, u"NDS"_s, u"NDSCh"_s, u"NDSP"_s, u"TypCzynnika"_s, u"NrCAS"_s, u"DataWpr"_s,
          u"DataObow"_s, u"NumZwrotR"_s, u"KatZagr"_s, u"StanSkup"_s, u"TempWrz"_s, u"ZwrotH"_s,
          u"TypCzynnH"_s},
         true},
        {u"DSYNCHEM"_s, QString(), {u"IDCzChem"_s, u"NazwaSynonim"_s}, false},
        {u"DCZYNN"_s,
         u"ID"_s,
         {u"ID"_s, u"NAZWA"_s, u"KOD"_s, u"NAZWAKLASY"_s, u"IDGRUPY"_s, u"GRUPADOSTEP"_s, u"TYP"_s,
          u"NAZWAUZUP"_s},
         false},
        {u"DMETPOM"_s, u"ID"_s, {u"ID"_s, u"Symbol"_s, u"Nazwa"_s}, false},
        {u"DMETCZYN"_s, QString(), {u"IDCzyn"_s, u"IdMet"_s}, false},
        {u"DNDSPYLK"_s,
         u"IdCzynn"_s,
         {u"IdCzynn"_s, u"PrzedzKrzem"_s, u"NazwaPrzedz"_s, u"NDSCalk"_s, u"NDSResp"_s, u"DataWpr"_s,
          u"DataObow"_s, u"JednCalk"_s, u"JednResp"_s, u"TypCzynn"_s, u"Oznaczenie"_s},
         true},
        {u"OCZYNETYKKP"_s, u"NAZWAKLASY"_s, {u"NAZWAKLASY"_s, u"ETYKKARTPOM"_s}, false},
    };
    return tabele;
}

// Entries also pass this date as DataWpr of new rows, so a new limit value starts on the day the
// replaced one ends.
QDate DataZakonczenia() {
    return QDate(2018, 8, 21);
}
// Open rows are found by equality with this exact date; a row holding another far-off date is not
// treated as open.
QDate DataOtwarta() {
    return QDate(2100, 1, 1);
}

// PolecenieZmiany reads dlugosc only for Poszerz, where it must agree with the length written in
// the type text.
const QList<ZmianaSchematu>& ZmianySchematu() {
    // Added columns carry the defaults a new database's tables have.
    static const QList<ZmianaSchematu> zmiany{
        {u"DCZYNN"_s, ZmianaSchematu::Poszerz, {{u"Nazwa"_s, u"VARCHAR(255)"_s}}, 255},
        {u"WOCENAWIELE"_s, ZmianaSchematu::Poszerz, {{u"Czynnik"_s, u"VARCHAR(255)"_s}}, 255},
        {u"DNDSPYLK"_s,
         ZmianaSchematu::Dodaj,
         {{u"JEDNCALK"_s, u"VARCHAR(20)"_s},
          {u"JEDNRESP"_s, u"VARCHAR(13)"_s},
          {u"TYPCZYNN"_s, u"INTEGER DEFAULT 0"_s},
          {u"OZNACZENIE"_s, u"SMALLINT DEFAULT 0"_s}},
         0},
        {u"PPYLY"_s,
         ZmianaSchematu::Dodaj,
         {{u"JEDNCALK"_s, u"VARCHAR(20)"_s},
          {u"JEDNRESP"_s, u"VARCHAR(13)"_s},
          {u"OZNACZENIE"_s, u"SMALLINT DEFAULT 0"_s}},
         0},
        // The attachment that made a work row of the several-workstations assessment.
        {u"WOCENAWIELE"_s, ZmianaSchematu::Dodaj, {{u"IDPOLACZENIA"_s, u"BIGINT"_s}}, 0},
    };
    return zmiany;
}

namespace {

// The column's length in characters; -1 when the table has no such column.
int dlugoscKolumny(db::Transaction& tr, const QString& tabela, const QString& kolumna) {
    db::Query q(tr, u"SELECT F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS RF "_s
                    u"JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "_s
                    u"WHERE RF.RDB$RELATION_NAME = :Tabela AND RF.RDB$FIELD_NAME = :Kolumna"_s);
    // Firebird stores unquoted identifiers in upper case, so a name such as Nazwa would not be
    // found as spelled in the lists.
    q.bind(u"Tabela"_s, tabela.toUpper()).bind(u"Kolumna"_s, kolumna.toUpper()).exec();
    if (!q.next()) return -1;
    // A column without a character length, such as an INTEGER, has NULL here and gives 0, which
    // keeps it distinct from the -1 of a missing column.
    return q.value(0).toInt();
}

// Returns the constant description, whose names go into the SQL text, so the entry's own spelling
// of the table never does. The comparison ignores case.
const TabelaAktualizacji& tabela(const PozycjaAktualizacji& p) {
    for (const TabelaAktualizacji& t : TabeleAktualizacji())
        if (t.nazwa.compare(p.tabela, Qt::CaseInsensitive) == 0) return t;
    throw std::runtime_error(
        QString(u"Pozycja aktualizacji dotyczy nieznanej tabeli "_s + p.tabela).toStdString());
}

// Reports a malformed entry as std::runtime_error, which passes by the DbError handler in
// WykonajPolecenia and ends the run without an entry number.
[[noreturn]] void bladPozycji(const TabelaAktualizacji& t, const QString& powod) {
    throw std::runtime_error(
        QString(u"Błędna pozycja aktualizacji tabeli "_s + t.nazwa + u": "_s + powod).toStdString());
}

void wstaw(db::Transaction& tr, const TabelaAktualizacji& t, const QVariantList& wartosci) {
    // Checked first, since the parameters follow the columns and the bindings follow the values;
    // the two loops must cover the same range.
    if (wartosci.size() != t.kolumny.size())
        bladPozycji(t, u"podano "_s + QString::number(wartosci.size()) + u" wartości zamiast "_s +
                           QString::number(t.kolumny.size()));
    QStringList parametry;
    for (int i = 0; i < t.kolumny.size(); ++i)
        parametry << u":P"_s + QString::number(i);
    // For DSYNCHEM the text becomes INSERT INTO DSYNCHEM (IDCzChem, NazwaSynonim) VALUES (:P0,
    // :P1).
    db::Query& q = tr.prepared(u"INSERT INTO "_s + t.nazwa + u" ("_s + t.kolumny.join(u", "_s) +
                               u") VALUES ("_s + parametry.join(u", "_s) + u")"_s);
    for (int i = 0; i < wartosci.size(); ++i)
        q.bind(u"P"_s + QString::number(i), wartosci.at(i));
    q.exec();
}

void zakonczWiersze(db::Transaction& tr, const TabelaAktualizacji& t, const QVariantList& klucze) {
    if (!t.maDateObow || t.klucz.isEmpty())
        bladPozycji(t, u"wiersze tej tabeli nie mają daty obowiązywania"_s);
    db::Query& q =
        tr.prepared(u"UPDATE "_s + t.nazwa + u" SET DataObow = :Koniec WHERE "_s + t.klucz + u" = :Klucz"_s);
    // Every row with the key gets the end date, whatever its current one. An entry ending a key
    // must therefore come before the one inserting its successor under the same key, as in
    // DNDSPYLK, or the new row is ended too.
    for (const QVariant& klucz : klucze)
        q.bind(u"Koniec"_s, DataZakonczenia()).bind(u"Klucz"_s, klucz).exec();
}

// Takes no values from the entry. Placed after inserts of open rows into the same table, it would
// end those as well.
void zakonczOtwarte(db::Transaction& tr, const TabelaAktualizacji& t) {
    if (!t.maDateObow) bladPozycji(t, u"wiersze tej tabeli nie mają daty obowiązywania"_s);
    db::Query& q =
        tr.prepared(u"UPDATE "_s + t.nazwa + u" SET DataObow = :Koniec WHERE DataObow = :Otwarta"_s);
    q.bind(u"Koniec"_s, DataZakonczenia()).bind(u"Otwarta"_s, DataOtwarta()).exec();
}

void ustawNazwe(db::Transaction& tr, const TabelaAktualizacji& t, const QVariantList& wartosci) {
    if (t.klucz.isEmpty() || !t.kolumny.contains(u"NAZWA"_s, Qt::CaseInsensitive))
        bladPozycji(t, u"tabela nie ma nazw"_s);
    if (wartosci.size() != 2) bladPozycji(t, u"zmiana nazwy wymaga klucza i nazwy"_s);
    db::Query& q =
        tr.prepared(u"UPDATE "_s + t.nazwa + u" SET Nazwa = :Nazwa WHERE "_s + t.klucz + u" = :Klucz"_s);
    // The entry gives the key first and the name second, the reverse of their order in the
    // statement.
    q.bind(u"Nazwa"_s, wartosci.at(1)).bind(u"Klucz"_s, wartosci.at(0)).exec();
}

void wstawBrakujacy(db::Transaction& tr, const TabelaAktualizacji& t, const QVariantList& wartosci) {
    // The first value serves as the key in the lookup, which holds only if the key is also the
    // first column.
    if (t.klucz.isEmpty() || t.kolumny.value(0).compare(t.klucz, Qt::CaseInsensitive) != 0)
        bladPozycji(t, u"wiersze tej tabeli nie mają klucza"_s);
    if (wartosci.isEmpty()) bladPozycji(t, u"brak klucza wiersza"_s);
    db::Query jest(tr, u"SELECT COUNT(*) FROM "_s + t.nazwa + u" WHERE "_s + t.klucz + u" = :Klucz"_s);
    jest.bind(u"Klucz"_s, wartosci.first()).exec();
    const bool Jest = jest.next() && jest.value(0).toInt() > 0;
    // The column count is checked in wstaw, so only when the row is really inserted.
    if (!Jest) wstaw(tr, t, wartosci);
}

// New methods get their ids from GenDMetPom: after rows with fixed ids it must not hand out one
// of theirs.
void podniesGeneratorMetod(db::Transaction& tr) {
    // GEN_ID with step 0 reads the generator without moving it, and COALESCE turns the NULL
    // maximum of an empty table into 0.
    db::Query max(
        tr, u"SELECT (SELECT COALESCE(MAX(ID), 0) FROM DMetPom), GEN_ID(GenDMetPom, 0) FROM RDB$DATABASE"_s);
    max.exec();
    if (!max.next()) return;
    const qint64 krok = max.value(0).toLongLong() - max.value(1).toLongLong();
    // A generator already at or beyond the highest id is left alone; a negative step would make it
    // hand out used ids again. With a highest id of 730 and the generator at 722 the step is 8,
    // leaving it at 730.
    if (krok <= 0) return;
    db::Query podnies(tr, u"SELECT GEN_ID(GenDMetPom, CAST(:Krok AS BIGINT)) FROM RDB$DATABASE"_s);
    podnies.bind(u"Krok"_s, krok).exec();
    podnies.next(); // the generator steps when the row is fetched
}

// One entry.
void wykonaj(db::Transaction& tr, const TabelaAktualizacji& t, const PozycjaAktualizacji& p, bool& metodyZKluczem) {
    switch (p.operacja) {
    case Operacja::Wstaw:
        wstaw(tr, t, p.wartosci);
        // The flag only records that fixed ids were inserted; the generator is raised once, after
        // the last entry. The exact comparison works because t.nazwa comes from the constant list.
        if (t.nazwa == u"DMETPOM"_s) metodyZKluczem = true;
        break;
    case Operacja::ZakonczWiersze:
        zakonczWiersze(tr, t, p.wartosci);
        break;
    case Operacja::ZakonczOtwarte:
        zakonczOtwarte(tr, t);
        break;
    case Operacja::UstawNazwe:
        ustawNazwe(tr, t, p.wartosci);
        break;
    case Operacja::WstawBrakujacy:
        wstawBrakujacy(tr, t, p.wartosci);
        break;
    }
}

} // namespace

// Reads the state through the given transaction. For Poszerz, a length of 100 against 255 yields a
// statement, while 255 or more yields none.
QString PolecenieZmiany(db::Transaction& tr, const ZmianaSchematu& zmiana) {
    if (zmiana.rodzaj == ZmianaSchematu::Poszerz) {
        const KolumnaSchematu& k = zmiana.kolumny.first();
        const int dlugosc = dlugoscKolumny(tr, zmiana.tabela, k.nazwa);
        // Never narrowed; a missing column is left to the engine's own error.
        if (dlugosc >= zmiana.dlugosc) return {};
        return u"ALTER TABLE "_s + zmiana.tabela + u" ALTER "_s + k.nazwa + u" TYPE "_s + k.typ;
    }
    QStringList dodaj;
    // Only absent columns are added, in one statement. If DNDSPYLK lacks just the last two, the
    // result is ALTER TABLE DNDSPYLK ADD TYPCZYNN INTEGER DEFAULT 0, ADD OZNACZENIE SMALLINT
    // DEFAULT 0.
    for (const KolumnaSchematu& k : zmiana.kolumny)
        if (dlugoscKolumny(tr, zmiana.tabela, k.nazwa) < 0) dodaj << u"ADD "_s + k.nazwa + u' ' + k.typ;
    if (dodaj.isEmpty()) return {};
    return u"ALTER TABLE "_s + zmiana.tabela + u' ' + dodaj.join(u", "_s);
}

int WykonajZmianySchematu(db::Database& baza, const std::function<void(int)>& krok) {
    db::Transaction tr(baza);
    int wykonane = 0;
    for (const ZmianaSchematu& zmiana : ZmianySchematu()) {
        const QString polecenie = PolecenieZmiany(tr, zmiana);
        if (polecenie.isEmpty()) continue;
        db::Query(tr, polecenie).exec();
        // Skipped changes are not counted, so the number passed to krok is not the position in the
        // list.
        ++wykonane;
        if (krok) krok(wykonane);
    }
    // Reached only when every statement succeeded; an exception earlier, also one from krok,
    // leaves without the commit.
    tr.commit();
    return wykonane;
}

void WykonajPolecenia(db::Transaction& tr, const QList<PozycjaAktualizacji>& polecenia,
                      const std::function<void()>& krok) {
    bool metodyZKluczem = false;
    int numer = 0;
    for (const PozycjaAktualizacji& p : polecenia) {
        // Stands outside the try block, so an unknown table stops the run before the entry is
        // counted.
        const TabelaAktualizacji& t = tabela(p);
        ++numer;
        try {
            wykonaj(tr, t, p, metodyZKluczem);
        } catch (const db::DbError& e) {
            // The failing entry is named: its place in the list and its table.
            throw db::DbError(e.sqlCode(), e.engineText(),
                              u"Pozycja %1 aktualizacji (tabela %2) nie została wykonana."_s.arg(numer).arg(t.nazwa),
                              e.sqlState(), e.gdsCodes(), e.statement());
        }
        if (krok) krok();
    }
    // Runs in the same transaction, so the maximum includes the rows just inserted. Firebird
    // generators are outside transaction control: if the caller rolls back afterwards, the raised
    // value stays and merely leaves a gap in the ids.
    if (metodyZKluczem) podniesGeneratorMetod(tr);
}

} // namespace kelm::upgrade
