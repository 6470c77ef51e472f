#pragma once
// The main data module: the second connection "KARTY" to the program's database and the cached
// tables bound to it (the session factors PCzynSesTbl, the factor names PNazwCzynTbl, the
// general tables Tbl, PTbl, PPTbl), with the deletion and save helpers of the card editors.
//
// Both connections read committed (the engine has no dirty read): a flow commits on one
// connection before the other must see its rows, e.g. the session window commits before it
// opens a card editor.
//
// A card editor saves its tables together, in one transaction of Karty():
//   db::applyUpdates({&MainData().PCzynSesTbl, &Tbl, &PTbl, &PPTbl}, MainData().Karty());

#include "platform/db/aliases.h"
#include "platform/db/database.h"
#include "platform/db/dataset.h"

#include <QString>
#include <memory>

namespace kelm::core {

class TMainData {
public:
    // Opens "KARTY" on the alias of the program connection. Throws DbError.
    explicit TMainData(const db::AliasConfig& alias);
    TMainData(const QString& connectionString, const QString& user, const QString& password = {});
    // Takes an attachment that is already open (openSecondConnection(), tests).
    explicit TMainData(std::unique_ptr<db::Database> karty);
    ~TMainData();
    TMainData(const TMainData&) = delete;
    TMainData& operator=(const TMainData&) = delete;

    // The connection "KARTY".
    db::Database& Karty() const { return *m_karty; }

private:
    std::unique_ptr<db::Database> m_karty; // destroyed after the tables below

public:
    // Table OSESPOM.
    db::Dataset OSesPomTbl;
    // Table PCZYNSES, cached updates; a new row gets ID 0 (DajNoweId) and the database gives it
    // the real identifier.
    db::Dataset PCzynSesTbl;
    // Table DCZYNN, detail of PCzynSesTbl by IDCZYNN = ID; read only.
    db::Dataset PNazwCzynTbl;
    // General tables whose table name the caller sets (fields IDSESJAPOM, ID, IDCZYNN for Tbl,
    // ID for PTbl and PPTbl).
    db::Dataset Tbl;
    db::Dataset PTbl;
    db::Dataset PPTbl;

    // True while UsunWszystkie runs: the card editors' recalculation waits meanwhile.
    bool Zajety() const { return m_zajety; }

    // Deletes the detail rows of one measurement session: every DetailTable row whose ID is the
    // ID of a MainTable row with IDSESJAPOM = IdSesjaPom and, when IdCzynn is not 0,
    // IDCZYNN = IdCzynn. The main rows stay. Written at once, in one transaction of Karty().
    // Throws DbError / DatasetError (e.g. a table name that is not a plain identifier).
    void UsunPodrzWiersze(const QString& MainTable, const QString& DetailTable, int IdSesjaPom, int IdCzynn);
    // Deletes every row of an open table (the rows it shows: a detail table only those of its
    // master's row), cached, with its controls disabled and the busy flag set; both restored
    // afterwards, also on error (a deletion run from inside another leaves the flag set).
    void UsunWszystkie(db::Dataset& Table);
    // Zapisz True and the table in edit/insert or with cached changes: posts the pending row
    // and writes the cached changes in one transaction of Karty(). Returns True. An error of
    // the write reaches the caller and the changes stay cached. Zapisz False: nothing happens.
    bool ZatwierdzZmiany(db::Dataset& Table, bool Zapisz);
    // The identifier of a new row: 0, the database gives the real one.
    int DajNoweId() const { return 0; }

private:
    void definiujTabele();
    bool m_zajety = false;
};

// The program's one data module (created at start-up after the program connection).
// Throws std::logic_error when it has not been created.
TMainData& MainData();
bool hasMainData();
// Installs the module (nullptr closes and destroys it).
void setMainData(std::unique_ptr<TMainData> module);
// Registers the module in the start-up order (group 2, before TDataMod).
void registerMainData();

} // namespace kelm::core
