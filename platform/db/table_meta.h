#pragma once
// Column definitions and the primary key of a table, read from the system tables.

#include "platform/db/field.h"
#include "platform/db/transaction.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kelm::db {

struct ColumnMeta {
    QString name; // upper-case
    FieldType type = FieldType::String;
    int size = 0; // characters of CHAR/VARCHAR
    bool notNull = false;
    bool hasDefault = false;
    bool computed = false; // COMPUTED BY: never written
};

struct TableMeta {
    QString table;
    QList<ColumnMeta> columns; // in column order
    QStringList primaryKey;    // in key order; empty when the table has none
    const ColumnMeta* column(const QString& name) const;
};

// Throws DatasetError when the table does not exist, DbError on a database failure.
TableMeta readTableMeta(Transaction& tr, const QString& table);
// As readTableMeta, read once per attachment and kept until DDL runs through it (or
// Database::forgetTableDefinitions()).
TableMeta tableMeta(Transaction& tr, const QString& table);

} // namespace kelm::db
