// Writing the cached changes of several datasets in one transaction.

#include "platform/db/dataset_p.h"
#include "platform/db/query.h"

#include <QPointer>
#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace kelm::db {

// Writes the pending deletes, edits and inserts of several datasets through one transaction, and
// lets the datasets take the result only once that transaction commits. applyUpdates puts masters
// before their details, posts rows still in edit and makes its checks before the first statement.
// Deletes then run from details up to masters, followed by updates and inserts from masters down.
// The values returned for inserted rows collect in staged under each row's serial, where detail
// rows find the key of a master row added in the same run. A ticket in writeInFlight ties each
// dataset to this run until commit or rollback settles it.
class UpdateWriter {
public:
    explicit UpdateWriter(Transaction& tr) : m_tr(tr) {}

    // One statement per SQL text. The map owns each Query through a pointer, so a reference stays
    // valid while others are added; insertRows keeps one from row to row.
    Query& prepare(const QString& sql) {
        auto it = m_cache.find(sql);
        if (it == m_cache.end()) it = m_cache.emplace(sql, std::make_unique<Query>(m_tr, sql)).first;
        return *it->second;
    }

    void deleteRows(DatasetPrivate* d);
    void updateRows(DatasetPrivate* d);
    void insertRows(DatasetPrivate* d);

    // final values of the inserted rows
    WrittenRows staged;

private:
    // WHERE text and values addressing a row by its original values
    QString where(DatasetPrivate* d, const QVariantList& orig, const QList<int>& alsoCompare, Params& params);
    void expectOne(DatasetPrivate* d, const Query& q);

    Transaction& m_tr;
    std::map<QString, std::unique_ptr<Query>> m_cache;
};

// Builds the condition from original values, so a row is found even when its key was edited.
// Appends its values to params as K0, K1 and so on, apart from the N names of the SET list.
QString UpdateWriter::where(DatasetPrivate* d, const QVariantList& orig, const QList<int>& alsoCompare,
                            Params& params) {
    QStringList parts;
    int n = 0;
    if (!d->keyless) {
        // Keys are compared with a plain =, so a null original key matches nothing and ends as a
        // conflict in expectOne.
        for (int k : std::as_const(d->keys)) {
            const QString p = u"K"_s + QString::number(n++);
            parts << d->fields[size_t(k)]->m_name + u" = :"_s + p;
            params.append({p, orig.at(k)});
        }
        for (int i : alsoCompare) {
            // Changed fields are compared too, so an edit over someone else's change of the same
            // field finds no row. With keys {0} and changed {0, 2}, field 0 gives K0 and is
            // skipped here, and field 2 gives K1 if its m_compare is set.
            if (d->keys.contains(i) || !d->fields[size_t(i)]->m_compare) continue;
            const QString p = u"K"_s + QString::number(n++);
            parts << d->fields[size_t(i)]->m_name + u" IS NOT DISTINCT FROM :"_s + p;
            params.append({p, orig.at(i)});
        }
    } else {
        // Without a key, all comparable columns together identify the row. IS NOT DISTINCT FROM
        // lets a null match a null, which = would not.
        for (const auto& f : d->fields) {
            if (!f->m_column || !f->m_compare) continue;
            const QString p = u"K"_s + QString::number(n++);
            parts << f->m_name + u" IS NOT DISTINCT FROM :"_s + p;
            params.append({p, orig.at(f->m_index)});
        }
    }
    // With no condition the statement would have no way to single out its row, so it is refused
    // before it is prepared.
    if (parts.isEmpty())
        throw DatasetError(u"Tabela "_s + d->writeTable() +
                           u" nie ma pól, po których można wskazać wiersz."_s);
    // Identical rows can't be told apart without a key; ROWS 1 limits the statement to one of
    // them, so expectOne still sees a count of 1.
    return u" WHERE "_s + parts.join(u" AND "_s) + (d->keyless ? u" ROWS 1"_s : QString());
}

// Zero rows means the row is gone or its compared values have changed. More than one means the key
// is not unique. Either throw leaves applyUpdates before any dataset is marked as in flight, so
// the pending changes stay.
void UpdateWriter::expectOne(DatasetPrivate* d, const Query& q) {
    const int n = q.rowsAffected();
    if (n == 1) return;
    if (n == 0) throw RowConflictError(d->writeTable());
    throw DatasetError(u"Klucz tabeli "_s + d->writeTable() + u" nie wskazuje jednego wiersza ("_s +
                       QString::number(n) + u" wierszy). Zmiany nie zostały zapisane."_s);
}

void UpdateWriter::deleteRows(DatasetPrivate* d) {
    for (const auto& r : d->rows) {
        // A row added and deleted before being written has nothing to remove in the database.
        if (!r->deleted || r->status == RowStatus::Inserted) continue;
        // Only a Modified row has its read values in original; for other rows values still holds
        // what was read.
        const QVariantList orig = r->status == RowStatus::Modified ? r->original : r->values.toList();
        Params params;
        const QString sql = u"DELETE FROM "_s + d->writeTable() + where(d, orig, {}, params);
        Query& q = prepare(sql);
        q.bind(params).exec();
        expectOne(d, q);
    }
}

void UpdateWriter::updateRows(DatasetPrivate* d) {
    for (const auto& r : d->rows) {
        if (r->deleted || r->status != RowStatus::Modified) continue;
        QList<int> changed;
        for (const auto& f : d->fields)
            if (f->m_column && !(r->values.at(f->m_index) == r->original.at(f->m_index)))
                changed << f->m_index;
        // A row edited back to its original values needs no statement, yet still becomes Unchanged
        // on commit.
        if (changed.isEmpty()) continue;
        Params params;
        QStringList sets;
        for (int i = 0; i < changed.size(); ++i) {
            const QString p = u"N"_s + QString::number(i);
            sets << d->fields[size_t(changed[i])]->m_name + u" = :"_s + p;
            params.append({p, r->values.at(changed[i])});
        }
        // With key field A and a changed comparable field B this gives SET B = :N0 WHERE A = :K0
        // AND B IS NOT DISTINCT FROM :K1, where N0 is the new value and K1 the old one.
        const QString sql = u"UPDATE "_s + d->writeTable() + u" SET "_s + sets.join(u", "_s) +
                            where(d, r->original, changed, params);
        Query& q = prepare(sql);
        for (int i = 0; i < changed.size(); ++i)
            q.setFieldLabel(u"N"_s + QString::number(i), d->fields[size_t(changed[i])]->m_label);
        q.bind(params).exec();
        expectOne(d, q);
    }
}

// Runs one INSERT per new row and reads all column fields back through RETURNING, so defaults and
// generated keys reach staged. Master rows must have been inserted first, because link values are
// looked up there.
void UpdateWriter::insertRows(DatasetPrivate* d) {
    const auto fieldCount = qsizetype(d->fields.size());
    QStringList returning;
    QList<int> returned;
    std::vector<int> kept; // the fields not written: kept as they are
    for (const auto& f : d->fields) {
        if (f->m_column) {
            returning << f->m_name;
            returned << f->m_index;
        } else {
            kept.push_back(f->m_index);
        }
    }
    // The master's field each link field takes its value from, for rows added under a new master row.
    std::vector<int> linkSource(static_cast<std::size_t>(fieldCount), -1);
    // A link name the master doesn't have leaves -1, and the row then keeps its own value for that
    // field.
    if (d->master)
        for (int k = 0; k < d->linkFields.size(); ++k)
            if (const Field* mf = DatasetPrivate::of(d->master.data())->find(d->masterLinkNames.at(k)))
                linkSource[std::size_t(d->linkFields.at(k))] = mf->m_index;
    QStringList names; // V0, V1, ...
    std::vector<int> shape, lastShape;
    std::vector<qsizetype> slotOfShape; // of the statement's parameters, in the order of shape
    std::vector<int> boundAs; // per returned column: the position of its parameter in the statement, -1: none
    std::vector<QVariant> typed(static_cast<std::size_t>(fieldCount)); // the row's values as it is written
    Query* q = nullptr;
    qsizetype inserted = 0;
    for (const auto& r : d->rows)
        if (!r->deleted && r->status == RowStatus::Inserted) ++inserted;
    staged.reserve(inserted, inserted * fieldCount);
    for (const auto& r : d->rows) {
        if (r->deleted || r->status != RowStatus::Inserted) continue;
        // A parentSerial of 0 means the row doesn't wait for a new master row; otherwise the
        // master's insert must already be in staged.
        const qsizetype parent = r->parentSerial ? staged.firstOf(r->parentSerial) : -1;
        if (r->parentSerial && parent < 0)
            throw DatasetError(u"Nowy wiersz tabeli "_s + d->writeTable() +
                               u" należy do wiersza nadrzędnego, który nie został zapisany."_s);
        for (const auto& f : d->fields) {
            const auto i = std::size_t(f->m_index);
            typed[i] = parent >= 0 && linkSource[i] >= 0 ? staged.value(parent, linkSource[i])
                                                         : r->values.value(f->m_index);
        }
        // The columns with a value; rows alike share the statement of the row before.
        shape.clear();
        // Null columns are left out so that the database can apply its defaults. Values (null, 5,
        // 'x') in columns 0 to 2 give shape {1, 2} and the marks :V0, :V1.
        for (const auto& f : d->fields)
            if (f->m_column && !typed[std::size_t(f->m_index)].isNull()) shape.push_back(f->m_index);
        if (!q || shape != lastShape) {
            QStringList cols, marks;
            for (int i : shape) {
                if (marks.size() == names.size()) names << u"V"_s + QString::number(names.size());
                marks << u':' + names.at(marks.size());
                cols << d->fields[size_t(i)]->m_name;
            }
            QString sql = u"INSERT INTO "_s + d->writeTable();
            // A row with no values at all can't have an empty column list, so it takes this form.
            sql += cols.isEmpty()
                       ? u" DEFAULT VALUES"_s
                       : u" ("_s + cols.join(u", "_s) + u") VALUES ("_s + marks.join(u", "_s) + u')';
            sql += u" RETURNING "_s + returning.join(u", "_s);
            q = &prepare(sql);
            lastShape = shape;
            // The labels stay with the statement for the rows alike.
            const QStringList parameters = q->parameterNames();
            slotOfShape.clear();
            for (std::size_t k = 0; k < shape.size(); ++k) {
                q->setFieldLabel(names.at(qsizetype(k)), d->fields[size_t(shape[k])]->m_label);
                slotOfShape.push_back(parameters.indexOf(names.at(qsizetype(k))));
            }
            // With returned {0, 1, 2} and shape {1, 2} this becomes {-1, 0, 1}: column 0 was not
            // bound, so its value must be read from the result.
            boundAs.assign(std::size_t(returned.size()), -1);
            for (qsizetype c = 0; c < returned.size(); ++c)
                if (const auto at = std::find(shape.begin(), shape.end(), returned[c]); at != shape.end())
                    boundAs[std::size_t(c)] = int(at - shape.begin());
        }
        // Moving is fine because typed is filled again for each row, and the kept fields are never
        // in shape, so their values are still there below.
        for (std::size_t k = 0; k < shape.size(); ++k)
            detail::bindAt(*q, slotOfShape[k], std::move(typed[std::size_t(shape[k])]));
        q->exec();
        // The row's values as written (kept for the dataset to take when the transaction commits).
        const qsizetype row = staged.add(r->serial, fieldCount);
        for (int c = 0; c < returned.size(); ++c) {
            const Field& f = *d->fields[size_t(returned[c])];
            QVariant& value = staged.value(row, f.m_index);
            // A text given back as it was bound is the text bound (no need to decode it).
            const bool text = f.m_type == FieldType::String || f.m_type == FieldType::Memo;
            if (const QVariant* bound = text && boundAs[std::size_t(c)] >= 0
                                            ? detail::textGivenBackAsBound(*q, c, boundAs[std::size_t(c)])
                                            : nullptr)
                value = *bound;
            else
                value = detail::fieldValue(*q, c, f.m_type);
        }
        for (int i : kept)
            staged.value(row, i) = std::move(typed[std::size_t(i)]);
    }
}

namespace {
// Counts masters at any distance, passing over those not in the list: in a chain A, B, C with only
// A and C listed, C has depth 1 and still sorts after A.
int depthIn(const Dataset* ds, const QList<Dataset*>& list) {
    int depth = 0;
    for (const Dataset* m = ds->master(); m; m = m->master())
        if (list.contains(const_cast<Dataset*>(m))) ++depth;
    return depth;
}

} // namespace

namespace {

// Starts at 1, because 0 in writeInFlight means that no write is pending.
quint64 nextApplyTicket() {
    static quint64 ticket = 0;
    return ++ticket;
}

} // namespace

// Makes the written state the dataset's own after a commit. Values are moved out of staged, so
// each inserted row can take them only once.
void DatasetPrivate::takeWrittenState(WrittenRows& staged) {
    DatasetPrivate* d = this;
    std::vector<Row*> changedRows;
    // Deleted rows that existed in the database are dropped now; until the commit they had to
    // stay, so that a rollback could leave them pending.
    std::erase_if(d->rows, [](const RowPtr& r) { return r->deleted && r->status != RowStatus::Inserted; });
    for (const auto& r : d->rows) {
        if (r->status == RowStatus::Modified) {
            r->original.clear();
            r->status = RowStatus::Unchanged;
            changedRows.push_back(r.get());
        } else if (QVariant* v =
                       r->status == RowStatus::Inserted && !r->deleted ? staged.find(r->serial) : nullptr) {
            // Calculated fields are not taken from staged; calcRow works them out from the new
            // values, and only then do the children get them.
            for (const auto& f : d->fields)
                if (!f->isCalculated()) r->values.set(f->index(), std::move(v[f->index()]));
            r->status = RowStatus::Unchanged;
            r->parentSerial = 0;
            d->calcRow(r.get());
            d->propagateToChildren(r.get());
            changedRows.push_back(r.get());
        }
    }
    // children added under these rows (in datasets not applied now) match by key from now on
    for (const auto& det : std::as_const(d->details)) {
        if (!det) continue;
        for (const auto& r : det->d->rows)
            if (r->parentSerial && staged.contains(r->parentSerial)) r->parentSerial = 0;
    }
    if (!d->signalsOn()) return;
    // Above 100 changed rows one rebuild of the view replaces the signals for single rows.
    if (changedRows.size() > 100) {
        d->rebuildView(true);
    } else {
        for (Row* r : changedRows)
            if (const int vi = d->viewIndexOf(r); vi >= 0) emit q->rowChanged(vi);
    }
}

// The caller commits. Null, closed and repeated datasets are skipped, and with no pending changes
// nothing is written or hooked to the transaction.
void applyUpdates(const QList<Dataset*>& datasets, Transaction& tr) {
    QList<Dataset*> list;
    for (Dataset* ds : datasets)
        if (ds && ds->isOpen() && !list.contains(ds)) list << ds;
    // The sort is stable, so datasets of equal depth keep the caller's order.
    std::stable_sort(list.begin(), list.end(),
                     [&](Dataset* a, Dataset* b) { return depthIn(a, datasets) < depthIn(b, datasets); });

    // the rows still in edit are posted (an untouched new row is dropped)
    for (Dataset* ds : std::as_const(list))
        ds->checkBrowseMode();

    QList<Dataset*> work;
    for (Dataset* ds : std::as_const(list)) {
        // Asked only after checkBrowseMode, since posting a row in edit can create the pending
        // change.
        if (!ds->hasPendingChanges()) continue;
        DatasetPrivate* d = ds->d.get();
        d->requireNoWriteInFlight();
        if (d->writeTable().isEmpty() || d->readOnly)
            throw DatasetError(u"Zbiór danych "_s + d->tableName +
                               u" nie może być zapisany (tylko do odczytu)."_s);
        work << ds;
    }
    if (work.isEmpty()) return;
    // new rows under a new master row need that master row in the same apply
    for (Dataset* ds : std::as_const(work)) {
        DatasetPrivate* d = ds->d.get();
        for (const auto& r : d->rows) {
            if (!r->parentSerial || r->deleted || r->status != RowStatus::Inserted) continue;
            bool found = false;
            // The master row must itself be a live insert of this run; one that was deleted, or
            // whose dataset is not being written, doesn't count.
            if (d->master && work.contains(d->master.data()))
                for (const auto& m : d->master->d->rows)
                    if (m->serial == r->parentSerial && !m->deleted && m->status == RowStatus::Inserted)
                        found = true;
            if (!found)
                throw DatasetError(
                    u"Nowe wiersze tabeli "_s + d->writeTable() +
                    u" należą do nowego wiersza nadrzędnego, który trzeba zapisać razem z nimi."_s);
        }
    }

    UpdateWriter applier(tr);
    // Details go first, so that a master row is not deleted while detail rows to be deleted still
    // refer to it.
    for (auto it = work.crbegin(); it != work.crend(); ++it)
        applier.deleteRows((*it)->d.get());
    for (Dataset* ds : std::as_const(work)) {
        applier.updateRows(ds->d.get());
        applier.insertRows(ds->d.get());
    }

    // Until the transaction ends the datasets keep their pending changes and refuse new ones;
    // a commit makes the written rows their own, a rollback leaves everything to be written again.
    const quint64 ticket = nextApplyTicket();
    QList<QPointer<Dataset>> written;
    for (Dataset* ds : std::as_const(work)) {
        ds->d->writeInFlight = ticket;
        written << ds;
    }
    // Shared by both hooks, so the staged values outlive this function. The datasets are held by
    // QPointer, as one may be destroyed before the transaction ends.
    struct InFlight {
        QList<QPointer<Dataset>> written;
        quint64 ticket;
        WrittenRows staged; // the rows' values go out of it when they are taken
        void settle(bool committed) {
            for (const QPointer<Dataset>& ds : written) {
                DatasetPrivate* d = ds ? DatasetPrivate::of(ds.data()) : nullptr;
                // The ticket also tells this run from a later one: a dataset marked 6 since then
                // is left alone by the hooks of run 5.
                if (!d || d->writeInFlight != ticket) continue; // gone, or closed meanwhile
                d->writeInFlight = 0;
                if (committed) d->takeWrittenState(staged);
            }
        }
    };
    const auto inFlight = std::make_shared<InFlight>(InFlight{written, ticket, std::move(applier.staged)});
    tr.afterCommit([inFlight] { inFlight->settle(true); });
    tr.afterRollback([inFlight] { inFlight->settle(false); });
}

void applyUpdates(const QList<Dataset*>& datasets, Database& db) {
    Transaction tr(db);
    applyUpdates(datasets, tr);
    tr.commit();
}

} // namespace kelm::db
