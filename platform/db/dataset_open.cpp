// Dataset: opening (fields from the table's definition or the SELECT, reading the rows).

#include "platform/db/dataset_p.h"
#include "platform/db/query.h"
#include "platform/db/table_meta.h"

using namespace Qt::StringLiterals;

namespace kelm::db {

namespace {

// Binds only the parameters the statement has.
void bindKnown(Query& q, const Params& params) {
    // Names are matched without regard to case, so a value given as nr reaches a parameter NR.
    // Values that match no parameter are skipped, which lets one parameter set serve different
    // statements.
    const QStringList names = q.parameterNames();
    for (const auto& [name, value] : params) {
        for (const QString& n : names) {
            if (n.compare(name, Qt::CaseInsensitive) == 0) {
                q.bind(n, value);
                break;
            }
        }
    }
}

} // namespace

// Marks a field as a column of the written table and takes the column's definition.
void DatasetPrivate::applyColumn(Field& f, const ColumnMeta& c, bool singleIntegerKey, bool isKey) {
    // A type or size declared by the code wins; the table fills in what was left open.
    if (f.m_type == FieldType::Unknown) f.m_type = c.type;
    if (f.m_size <= 0 && c.type == FieldType::String) f.m_size = c.size;
    // A computed column is read from the table but cannot be written, hence no m_column and a
    // read-only field.
    f.m_column = !c.computed;
    if (c.computed) f.m_readOnly = true;
    f.m_compare =
        !c.computed && c.type != FieldType::Memo && c.type != FieldType::Blob && c.type != FieldType::Numeric;
    // For a sole integer primary key ID declared NOT NULL this is true, so the line below does not
    // make ID required and a new row can be posted without it. A value demanded by the code stays
    // required either way.
    f.m_filledByDatabase = c.hasDefault || (singleIntegerKey && isKey);
    f.m_required = f.m_requiredByCode || (c.notNull && !c.computed && !f.m_filledByDatabase);
}

// Works in a fixed order: table definition, key names, field list, SELECT, rows, and last the
// types still unknown. A throw leaves fields or rows half filled; Dataset::open clears them.
void DatasetPrivate::load(Database& database) {
    if (tableName.isEmpty() && selectSql.isEmpty())
        throw DatasetError(u"Nie podano tabeli ani zapytania zbioru danych."_s);

    Transaction tr(database);
    TableMeta meta;
    // Without a table to write to, no definition is read, and the checks and column rules that
    // depend on it are passed over.
    const bool writable = !writeTable().isEmpty();
    if (writable) meta = tableMeta(tr, writeTable());

    // Adds a field the code did not declare. Clearing m_declared matters for
    // removeUndeclaredFields, which open calls after a failure. The field must land at the end of
    // the list, as the last one is returned.
    auto autoField = [&](const QString& name, FieldType type, bool visible) -> Field& {
        auto f = std::unique_ptr<Field>(new Field(q, name, type, 0, false));
        f->m_declared = false;
        f->m_visible = visible;
        addFieldObject(std::move(f));
        return *fields.back();
    };

    // Key columns: as set by the code, else the primary key.
    QStringList keyNames = splitFieldNames(keyFieldsText);
    if (keyNames.isEmpty() && writable) keyNames = meta.primaryKey;
    for (const QString& k : std::as_const(keyNames))
        if (writable && !meta.column(k))
            throw DatasetError(u"Tabela "_s + writeTable() + u" nie ma pola klucza "_s + k + u'.');
    bool singleIntegerKey = false;
    if (keyNames.size() == 1 && writable) {
        // The loop above has already thrown for a key missing in the table, so the pointer can be
        // used unchecked.
        const FieldType t = meta.column(keyNames[0])->type;
        // Key fields named by the code do not count here, only a primary key found in the table:
        // the code's key is not assumed to be filled by the database.
        singleIntegerKey = keyFieldsText.isEmpty() &&
                           (t == FieldType::Integer || t == FieldType::BigInt || t == FieldType::SmallInt);
    }

    std::unique_ptr<Query> q2;
    QList<int> sourceField; // field index per SELECT column
    if (!tableName.isEmpty()) {
        bool anyDeclared = false;
        for (const auto& f : fields)
            if (!f->m_calculated) anyDeclared = true;
        // Calculated fields do not count as declared: a dataset with nothing but those still gets
        // every column of the table.
        if (!anyDeclared) {
            for (const ColumnMeta& c : std::as_const(meta.columns))
                autoField(c.name, c.type, true);
        } else {
            for (const auto& f : fields)
                if (!f->m_calculated && !meta.column(f->m_name))
                    throw DatasetError(u"Tabela "_s + tableName + u" nie ma pola "_s + f->m_name + u'.');
            // a row is addressed by its key, or by every plain column when there is none
            const QStringList needed = keyNames.isEmpty() ? [&] {
                QStringList all;
                for (const ColumnMeta& c : std::as_const(meta.columns)) all << c.name;
                return all;
            }() : keyNames;
            for (const QString& n : needed)
                if (!find(n)) autoField(n, meta.column(n)->type, false);
        }
        QStringList cols;
        for (const auto& f : fields) {
            if (f->m_calculated) continue;
            // Calculated fields are not selected, so positions shift: with field 0 calculated and
            // fields 1 and 2 plain, sourceField is {1, 2}.
            sourceField << f->m_index;
            cols << f->m_name;
        }
        // Fields NR and NAZWA of table T give SELECT NR, NAZWA FROM T. The condition and the order
        // are added as SQL text, and parameters in the condition get their values from bindKnown.
        QString sql = u"SELECT "_s + cols.join(u", "_s) + u" FROM "_s + tableName;
        if (!condition.trimmed().isEmpty()) sql += u" WHERE "_s + condition;
        if (!orderBy.isEmpty()) sql += u" ORDER BY "_s + orderBy;
        q2 = std::make_unique<Query>(tr, sql);
    } else {
        q2 = std::make_unique<Query>(tr, selectSql);
    }
    Query& query = *q2;
    bindKnown(query, params);
    query.exec();

    if (tableName.isEmpty()) {
        // For a free SELECT the columns are read from the executed query. A declared field of the
        // same name is reused; any other column gets a visible field whose type is settled later.
        for (int c = 0; c < query.columnCount(); ++c) {
            const QString name = query.columnName(c).toUpper();
            Field* f = find(name);
            if (!f) f = &autoField(name, FieldType::Unknown, true);
            sourceField << f->m_index;
        }
    }
    for (const auto& f : fields) {
        // In a SELECT over several tables, columns not found in the written table get no column
        // rules.
        if (f->m_calculated || !writable) continue;
        if (const ColumnMeta* c = meta.column(f->m_name)) {
            applyColumn(*f, *c, singleIntegerKey, keyNames.contains(f->m_name));
        }
    }
    if (writable) {
        keys.clear();
        for (const QString& k : std::as_const(keyNames)) {
            // A table dataset has added its missing key fields as hidden ones by now, so a miss
            // here comes from a SELECT that leaves the key out.
            Field* f = find(k);
            if (!f)
                throw DatasetError(u"Zapytanie musi zawierać pole klucza "_s + k + u" tabeli "_s +
                                   writeTable() + u'.');
            keys << f->m_index;
        }
        keyless = keys.isEmpty();
    }

    // rows: kept undecoded, unless fields are calculated for every row (then decoded at once)
    const qsizetype nFields = qsizetype(fields.size());
    const int nCols = int(sourceField.size());
    std::vector<FieldType> types(static_cast<size_t>(nCols));
    std::vector<int> fieldOfColumn(static_cast<size_t>(nCols));
    for (int c = 0; c < nCols; ++c) {
        fieldOfColumn[size_t(c)] = sourceField[c];
        // Copied before the rows are read; a field of unknown type keeps that type here until the
        // search after the commit.
        types[size_t(c)] = fields[size_t(sourceField[c])]->m_type;
    }
    const bool decoded = onCalc();
    if (!decoded) store.setColumns(query, fieldOfColumn, types, nFields);
    // The rows are made in chunks that grow with the rows read, listed in order at the end.
    struct Chunk {
        // The rows of a chunk lie side by side in the store's memory; used tells how many have
        // been constructed.
        Row* rows;
        int used;
    };
    std::vector<Chunk> chunks;
    int room = 0;
    QVariant* chunkValues = nullptr;
    quint64 serial = 0;
    // Moves the constructed rows into the rows list. It runs on success and on failure alike, so
    // that rows already built are not lost to the cleanup.
    auto listRows = [&] {
        std::size_t n = 0;
        for (const Chunk& c : chunks)
            n += std::size_t(c.used);
        rows.reserve(rows.size() + n);
        for (const Chunk& c : chunks)
            for (int i = 0; i < c.used; ++i)
                rows.emplace_back(c.rows + i);
        chunks.clear();
    };
    try {
        while (query.next()) {
            if (room == 0) {
                // A chunk is full when room reaches 0, so used is its size: 16, 32, 64 and so on
                // up to 8192. For 100 rows the chunks are 16 + 32 + 64 = 112 slots, of which 12
                // stay unused.
                room = chunks.empty() ? 16 : std::min(2 * chunks.back().used, 8192);
                chunks.push_back({static_cast<Row*>(store.allocate(sizeof(Row) * std::size_t(room), alignof(Row))), 0});
                if (decoded) {
                    // One block holds the values of the whole chunk, nFields for each row, and
                    // valueBlocks keeps it alive beyond this function.
                    valueBlocks.emplace_back(new QVariant[std::size_t(room * nFields)]);
                    chunkValues = valueBlocks.back().get();
                }
                // Serials are requested for the whole chunk, so slots left unused leave gaps in
                // the numbering.
                serial = nextRowSerials(quint64(room));
            }
            Chunk& chunk = chunks.back();
            // The row is constructed in place in memory from the store, which must not be given to
            // delete; pooled marks such rows.
            Row* row = new (chunk.rows + chunk.used) Row;
            row->pooled = true;
            row->serial = serial++;
            --room;
            if (decoded) {
                // With 5 fields the third row of a chunk starts at value 2 * 5 = 10. The row is
                // counted here, before its values are read, so a failure while reading still hands
                // it to listRows.
                row->values.usePooled(chunkValues + qsizetype(chunk.used++) * nFields, nFields);
                for (int c = 0; c < nCols; ++c)
                    row->values.set(sourceField[c], detail::fieldValue(query, c, types[size_t(c)]));
            } else {
                ++chunk.used;
                // The row keeps a pointer to the store instead of values, so the store has to
                // outlive it.
                row->values.useStored(&store, store.add(query), nFields);
            }
        }
    } catch (...) {
        listRows(); // destroyed with the others
        throw;
    }
    listRows();
    tr.commit();

    // fields of a SELECT take their type from the first value read
    for (int c = 0; c < nCols; ++c) {
        Field& f = *fields[size_t(sourceField[c])];
        if (f.m_type != FieldType::Unknown) continue;
        // String remains when the column holds nothing but nulls or there are no rows.
        f.m_type = FieldType::String;
        for (const auto& r : rows) {
            const QVariant v = r->values.at(f.m_index);
            if (!v.isNull()) {
                f.m_type = detail::typeOfValue(v);
                break;
            }
        }
    }
    db = &database;
}

// Opening an open dataset does nothing. beforeOpen runs ahead of any signal, so a throw from it
// stops the opening with the dataset untouched by this function.
void Dataset::open(Database& database) {
    if (d->open) return;
    if (beforeOpen) beforeOpen(*this);
    // Read once, so that an aboutToReset sent here is matched by a resetDone.
    const bool notify = d->signalsOn();
    if (notify) emit aboutToReset();
    try {
        d->load(database);
        d->open = true;
        d->state = DatasetState::Browse;
        d->resolveLinks();
        if (d->onCalc())
            for (const auto& r : d->rows)
                d->calcRow(r.get());
    } catch (...) {
        // Puts the dataset back to closed. resetDone is sent on failure too, otherwise a
        // DatasetModel would stay inside the reset it began; the error then goes on to the caller.
        d->clearRows();
        d->open = false;
        d->state = DatasetState::Inactive;
        d->removeUndeclaredFields();
        if (notify) emit resetDone();
        throw;
    }
    ++d->disableCount; // the reset below is the only notification
    d->rebuildView(false);
    --d->disableCount;
    if (notify) {
        // Sent after rebuildView, because listeners such as DatasetModel read the record count and
        // the current row in answer.
        emit resetDone();
        emit currentRowChanged(d->current);
        emit stateChanged();
    }
    // The hooks run on a fully opened dataset and outside the try, so a throw from them leaves it
    // open.
    if (afterOpen) afterOpen(*this);
    if (afterScroll) afterScroll(*this);
    d->notifyDetails();
}

} // namespace kelm::db
