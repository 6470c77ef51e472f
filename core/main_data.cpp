/*
 * Sets up a second database connection and the cached datasets that the card editors share on it.
 * Each constructor obtains the connection and then runs definiujTabele, which names tables, adds
 * fields and links master to detail but opens nothing. Deletions go into the caches and reach the
 * database through db::applyUpdates on Karty(). One static pointer holds the module:
 * MainDataHolder fills it at start-up and clears it when destroyed, and MainData() throws while it
 * is empty.
 */
#include "core/main_data.h"

#include "core/database_connection.h"
#include "core/delphi.h"
#include "core/window_registry.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace kelm::core {

namespace {

// A function-local static is built on first use, so the pointer is ready whatever the
// initialization order of other globals.
std::unique_ptr<TMainData>& glownyModul() {
    static std::unique_ptr<TMainData> m;
    return m;
}

} // namespace

TMainData::TMainData(const db::AliasConfig& alias) : m_karty(db::Database::open(alias)) {
    definiujTabele();
}

TMainData::TMainData(const QString& connectionString, const QString& user, const QString& password)
    : m_karty(db::Database::open(connectionString, user, password)) {
    definiujTabele();
}

TMainData::TMainData(std::unique_ptr<db::Database> karty) : m_karty(std::move(karty)) {
    // Karty() dereferences this pointer unchecked, so a null connection is refused here, before
    // any table is defined.
    if (!m_karty) throw std::logic_error("TMainData: no connection");
    definiujTabele();
}

TMainData::~TMainData() = default;

void TMainData::definiujTabele() {
    using db::FieldType;

    OSesPomTbl.setObjectName(u"OSesPomTbl"_s);
    OSesPomTbl.setTableName(u"OSESPOM"_s);

    PCzynSesTbl.setObjectName(u"PCzynSesTbl"_s);
    PCzynSesTbl.setTableName(u"PCZYNSES"_s);
    PCzynSesTbl.setKeyFields(u"ID"_s);
    // text sizes come from the table, so that nothing the edits allow is cut off
    const struct {
        const char16_t* name;
        FieldType type;
    } fields[] = {
        {u"IDSESJAPOM", FieldType::Integer}, {u"IDCZYNN", FieldType::Integer},
        {u"ID", FieldType::Integer},         {u"IDPRACOW", FieldType::Integer},
        {u"DATAPOM", FieldType::DateTime},   {u"MIEJSCEPOM", FieldType::String},
        {u"KTOWYKONAL", FieldType::String},  {u"ZRODLOZAGR", FieldType::String},
        {u"WYPADKI", FieldType::String},     {u"CHORZAWOD", FieldType::Integer},
        {u"INNENAST", FieldType::String},    {u"TERMNASTBAD", FieldType::DateTime},
        {u"OCENAKONC", FieldType::Integer},  {u"OCENAM", FieldType::Integer},
        {u"OCENAK", FieldType::Integer},     {u"OCENAML", FieldType::Integer},
        {u"MIERZONY", FieldType::SmallInt},  {u"APARATURA", FieldType::String},
        {u"OPISPRACY", FieldType::String},   {u"ROK", FieldType::Integer},
        {u"OCENAKOMP", FieldType::Integer},  {u"STATUS", FieldType::SmallInt},
        {u"CZASEKSP", FieldType::Double},    {u"OCENAKC", FieldType::Integer},
        {u"NRKARTYPOM", FieldType::Integer},
    };
    for (const auto& f : fields)
        PCzynSesTbl.addField(QString::fromUtf16(f.name), f.type);
    PCzynSesTbl.fieldByName(u"ID"_s).setRequired(true);

    PNazwCzynTbl.setObjectName(u"PNazwCzynTbl"_s);
    PNazwCzynTbl.setTableName(u"DCZYNN"_s);
    PNazwCzynTbl.addField(u"ID"_s, FieldType::Integer);
    PNazwCzynTbl.addField(u"NAZWA"_s, FieldType::String);
    PNazwCzynTbl.addField(u"KOD"_s);
    PNazwCzynTbl.addField(u"NAZWAKLASY"_s, FieldType::String, 24);
    PNazwCzynTbl.addField(u"IDGRUPY"_s, FieldType::Integer);
    PNazwCzynTbl.addField(u"GRUPADOSTEP"_s, FieldType::String, 10);
    PNazwCzynTbl.setReadOnly(true);
    // The master's IDCZYNN is matched with ID here: with the factor row on IDCZYNN 7, this table
    // shows the DCZYNN row with ID 7.
    PNazwCzynTbl.setMaster(&PCzynSesTbl, u"ID"_s, u"IDCZYNN"_s);

    Tbl.setObjectName(u"Tbl"_s);
    Tbl.addField(u"IDSESJAPOM"_s, FieldType::Integer);
    Tbl.addField(u"ID"_s, FieldType::Integer);
    Tbl.addField(u"IDCZYNN"_s, FieldType::Integer);
    PTbl.setObjectName(u"PTbl"_s);
    PTbl.addField(u"ID"_s, FieldType::Integer);
    PPTbl.setObjectName(u"PPTbl"_s);
    PPTbl.addField(u"ID"_s, FieldType::Integer);
}

void TMainData::UsunPodrzWiersze(const QString& MainTable, const QString& DetailTable, int IdSesjaPom,
                                 int IdCzynn) {
    Tbl.close();
    PTbl.close();
    // Runs on every way out, exceptions included. The tables are shared, so the session filter
    // must not stay behind for the next user; the table names do stay changed.
    struct Reset {
        TMainData* m;
        ~Reset() {
            m->PTbl.close();
            m->Tbl.close();
            m->PTbl.setCondition({});
            m->Tbl.setCondition({});
        }
    } reset{this};

    // Tbl needs its name first: the condition set on PTbl below builds its subquery from
    // Tbl.tableName().
    Tbl.setTableName(MainTable);
    PTbl.setTableName(DetailTable);
    const db::Params session{{u"IDSESJAPOM"_s, IdSesjaPom}};
    Tbl.setCondition(u"IDSESJAPOM = :IDSESJAPOM"_s, session);
    // only the detail rows of this session's main rows are read
    PTbl.setCondition(u"ID IN (SELECT ID FROM "_s + Tbl.tableName() + u" WHERE IDSESJAPOM = :IDSESJAPOM)"_s,
                      session);
    Tbl.open(Karty());
    PTbl.open(Karty());

    Tbl.first();
    while (!Tbl.eof()) {
        // The conditions narrow both tables to the session but not to the factor, so that choice
        // is made here. With main rows ID 5 (IDCZYNN 3) and ID 6 (IDCZYNN 4), IdCzynn 3 removes
        // the detail rows with ID 5, while 0 removes those of both.
        if (Tbl.fieldByName(u"IDSESJAPOM"_s).asInteger() == IdSesjaPom &&
            (IdCzynn == 0 || Tbl.fieldByName(u"IDCZYNN"_s).asInteger() == IdCzynn)) {
            const int id = Tbl.fieldByName(u"ID"_s).asInteger();
            PTbl.first();
            while (!PTbl.eof()) {
                // The loop counts on deleteRecord leaving the cursor on the following row, so
                // next() runs just for rows that are kept; calling it after a deletion too would
                // skip a row.
                if (PTbl.fieldByName(u"ID"_s).asInteger() == id)
                    PTbl.deleteRecord();
                else
                    PTbl.next();
            }
        }
        Tbl.next();
    }
    db::applyUpdates({&PTbl}, Karty());
}

void TMainData::UsunWszystkie(db::Dataset& Table) {
    // A deletion inside another (the sub-rows of each row deleted) keeps the outer one busy.
    struct Restore {
        TMainData* m;
        db::Dataset& t;
        bool zajety;
        ~Restore() {
            m->m_zajety = zajety;
            t.enableControls();
        }
    };
    Table.disableControls();
    // Takes the old flag before it is set. An outer call saves false and a nested one true, so the
    // nested call's exit leaves the flag on and the outer exit clears it.
    Restore restore{this, Table, m_zajety};
    m_zajety = true;
    Table.first();
    while (!Table.isEmpty())
        Table.deleteRecord();
}

bool TMainData::ZatwierdzZmiany(db::Dataset& Table, bool Zapisz) {
    if (!Zapisz) return true;
    if (Table.isEditing() || Table.hasPendingChanges()) {
        // The edited row joins the cached changes through post(), so it must be posted before they
        // are written.
        if (Table.isEditing()) Table.post();
        db::applyUpdates({&Table}, Karty());
    }
    return true;
}

TMainData& MainData() {
    if (!glownyModul()) throw std::logic_error("TMainData has not been created");
    return *glownyModul();
}

bool hasMainData() {
    return glownyModul() != nullptr;
}

// Assigning destroys the module held before, so references obtained earlier from MainData() end
// here.
void setMainData(std::unique_ptr<TMainData> module) {
    glownyModul() = std::move(module);
}

namespace {
// Keeps the data module alive from its place in the start-up order to program end.
class MainDataHolder : public QObject {
public:
    MainDataHolder() {
        setObjectName(u"MainData"_s);
        DajBazeDanych(); // the program connection exists first; "KARTY" opens the same alias
        setMainData(std::make_unique<TMainData>(programAlias()));
    }
    ~MainDataHolder() override { setMainData(nullptr); }
};
} // namespace

void registerMainData() {
    windowRegistry().add(u"TMainData"_s, [] { return new MainDataHolder(); });
}

} // namespace kelm::core
