/*
 * Reads the columns and primary key of a table from the system tables with two queries in the
 * caller's transaction, turning numeric field types into FieldType. tableMeta() answers from a map
 * held by the database object, keyed by upper-case name, and goes to readTableMeta() on a miss.
 * The map outlives a single transaction; one that ran DDL clears it when it ends.
 */
#include "platform/db/table_meta.h"

#include "platform/db/database_impl.h"
#include "platform/db/dataset_error.h"
#include "platform/db/query.h"

using namespace Qt::StringLiterals;

namespace kelm::db {

// The pointer leads into this object's own list, so keep the TableMeta in a variable while using
// it: tableMeta() returns a copy, and a pointer taken from that temporary would dangle. Null for
// an unknown name.
const ColumnMeta* TableMeta::column(const QString& name) const {
    const QString n = name.toUpper();
    for (const ColumnMeta& c : columns)
        if (c.name == n) return &c;
    return nullptr;
}

namespace {
// A negative scale means decimal digits kept in an integer: type 16 with scale -2 gives Numeric,
// with scale 0 BigInt. The sub-type counts only for blobs (261), where 1 is text.
FieldType typeOf(int type, int subType, int scale) {
    switch (type) {
    case 7:
        return scale < 0 ? FieldType::Numeric : FieldType::SmallInt;
    case 8:
        return scale < 0 ? FieldType::Numeric : FieldType::Integer;
    case 16:
        return scale < 0 ? FieldType::Numeric : FieldType::BigInt;
    case 10:
        return FieldType::Float;
    case 11:
    case 27:
        return FieldType::Double;
    case 12:
        return FieldType::Date;
    case 13:
        return FieldType::Time;
    case 35:
        return FieldType::DateTime;
    case 23:
        return FieldType::Boolean;
    case 261:
        return subType == 1 ? FieldType::Memo : FieldType::Blob;
    default:
        return FieldType::String; // 14 CHAR, 37 VARCHAR, 40 CSTRING
    }
}
} // namespace

TableMeta readTableMeta(Transaction& tr, const QString& table) {
    TableMeta meta;
    meta.table = table.toUpper();
    // The values are read below by position, so the order of this list must match value(0) to
    // value(7). A column's own NOT NULL flag comes before its domain's; a default may come from
    // either.
    Query cols(tr, u"SELECT TRIM(rf.RDB$FIELD_NAME) AS NAME, f.RDB$FIELD_TYPE AS FTYPE, "
                   "COALESCE(f.RDB$FIELD_SUB_TYPE, 0) AS SUBTYPE, COALESCE(f.RDB$FIELD_SCALE, 0) AS FSCALE, "
                   "COALESCE(f.RDB$CHARACTER_LENGTH, 0) AS CHARLEN, "
                   "COALESCE(rf.RDB$NULL_FLAG, f.RDB$NULL_FLAG, 0) AS NOTNULL, "
                   "IIF(rf.RDB$DEFAULT_SOURCE IS NULL AND f.RDB$DEFAULT_SOURCE IS NULL, 0, 1) AS HASDEFAULT, "
                   "IIF(f.RDB$COMPUTED_BLR IS NULL, 0, 1) AS COMPUTED "
                   "FROM RDB$RELATION_FIELDS rf JOIN RDB$FIELDS f ON f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
                   "WHERE rf.RDB$RELATION_NAME = :T ORDER BY rf.RDB$FIELD_POSITION"_s);
    cols.bind(u"T"_s, meta.table).exec();
    while (cols.next()) {
        ColumnMeta c;
        c.name = cols.value(0).toString();
        c.type = typeOf(cols.value(1).toInt(), cols.value(2).toInt(), cols.value(3).toInt());
        // For other types the size stays 0.
        if (c.type == FieldType::String) c.size = cols.value(4).toInt();
        c.notNull = cols.value(5).toInt() != 0;
        c.hasDefault = cols.value(6).toInt() != 0;
        c.computed = cols.value(7).toInt() != 0;
        meta.columns << c;
    }
    // No rows means no such table. Throwing here also keeps the name out of the cache, so a table
    // created later is found.
    if (meta.columns.isEmpty())
        throw DatasetError(u"Tabela "_s + meta.table + u" nie istnieje w bazie danych."_s);

    // Ordered by place in the key, not in the table: a key on (B, A) gives B, A.
    Query pk(tr, u"SELECT TRIM(s.RDB$FIELD_NAME) FROM RDB$RELATION_CONSTRAINTS rc "
                 "JOIN RDB$INDEX_SEGMENTS s ON s.RDB$INDEX_NAME = rc.RDB$INDEX_NAME "
                 "WHERE rc.RDB$RELATION_NAME = :T AND rc.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' "
                 "ORDER BY s.RDB$FIELD_POSITION"_s);
    pk.bind(u"T"_s, meta.table).exec();
    while (pk.next())
        meta.primaryKey << pk.value(0).toString();
    return meta;
}

TableMeta tableMeta(Transaction& tr, const QString& table) {
    auto& cache = tr.database().d->tableMeta;
    const QString key = table.toUpper();
    // A hit runs no query and hands out a copy.
    if (const auto it = cache.constFind(key); it != cache.constEnd()) return *it;
    TableMeta meta = readTableMeta(tr, key);
    // DDL still uncommitted in this transaction may be undone: not worth keeping.
    if (!tr.m_changedMetadata) cache.insert(key, meta);
    return meta;
}

} // namespace kelm::db
