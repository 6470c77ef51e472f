// Dataset: definition, editing states and navigation. Loading is in dataset_open.cpp,
// the view (filter, master-detail) in dataset_view.cpp, writing in dataset_apply.cpp.

#include "platform/db/dataset_p.h"

#include "platform/db/bound_value.h"

#include <atomic>

using namespace Qt::StringLiterals;

namespace kelm::db {

// An existing plain array of the same length is overwritten in place. Otherwise a new array is
// filled completely before adopt() lets go of the old contents.
void RowValues::assign(const QVariant* data, qsizetype size) {
    if (!m_store && m_data && m_size == size) {
        std::copy(data, data + size, m_data);
        return;
    }
    auto own = std::make_unique<QVariant[]>(std::size_t(size));
    std::copy(data, data + size, own.get());
    adopt(std::move(own), size);
}

// release() has to run first, while m_data and m_own still describe the old contents. Afterwards
// the row owns the new array, and size must fit in an int.
void RowValues::adopt(std::unique_ptr<QVariant[]> own, qsizetype size) {
    release();
    m_data = own.release();
    m_own = true;
    m_size = int(size);
}

// A source that reads from m_store has no plain array to copy, so its values are fetched one by
// one through at(). Either way this row ends up with values in a plain array.
void RowValues::copyFrom(const RowValues& o) {
    if (!o.m_store) {
        assign(o.m_data, o.m_size);
        return;
    }
    auto own = std::make_unique<QVariant[]>(std::size_t(o.m_size));
    for (qsizetype i = 0; i < o.m_size; ++i)
        own[std::size_t(i)] = o.at(i);
    adopt(std::move(own), o.m_size);
}

// Keeps the leading values and leaves added places as invalid QVariants. Going from 3 to 5 values
// carries over indexes 0 to 2 and leaves 3 and 4 empty; going from 5 to 3 drops the last two.
// Values are moved out of a plain array but copied out of m_store.
void RowValues::resize(qsizetype size) {
    if (size == m_size && !m_store && m_data) return;
    auto own = std::make_unique<QVariant[]>(std::size_t(size));
    for (qsizetype i = 0; i < std::min<qsizetype>(size, m_size); ++i)
        own[std::size_t(i)] = m_store ? at(i) : std::move(m_data[i]);
    adopt(std::move(own), size);
}

QVariantList RowValues::toList() const {
    if (!m_store) return QVariantList(m_data, m_data + m_size);
    QVariantList l;
    l.reserve(m_size);
    for (qsizetype i = 0; i < m_size; ++i)
        l << at(i);
    return l;
}

// Both paths treat a different length as unequal: the four-iterator std::equal does so itself,
// while the loop needs the explicit size test before it may index l.
bool RowValues::operator==(const QVariantList& l) const {
    if (!m_store) return std::equal(m_data, m_data + m_size, l.cbegin(), l.cend());
    if (l.size() != m_size) return false;
    for (qsizetype i = 0; i < m_size; ++i)
        if (at(i) != l.at(i)) return false;
    return true;
}

quint64 nextRowSerial() {
    return nextRowSerials(1);
}

// Reserves a block of consecutive serials and returns its first one. fetch_add gives the value
// before the addition, so on a fresh counter a request for 3 returns 1 and reserves 1 to 3, and
// the next call returns 4. Counting from 1 keeps 0 free to mean "no row" in bookmarks and
// parentSerial. The counter is shared by all datasets and threads.
quint64 nextRowSerials(quint64 count) {
    static std::atomic<quint64> serial{0};
    return serial.fetch_add(count) + 1;
}

// ---------------------------------------------------------------------------------------
// definition

Dataset::Dataset(QObject* parent) : QObject(parent), d(std::make_unique<DatasetPrivate>(this)) {}

// Unlinks both directions of the master-detail relation, so that neither side keeps a pointer to
// the destroyed dataset. Entries whose detail is already gone are swept out of the master's list
// as well.
Dataset::~Dataset() {
    if (d->master) {
        auto& list = d->master->d->details;
        list.removeIf([this](const QPointer<Dataset>& p) { return p.isNull() || p.data() == this; });
    }
    for (const auto& det : std::as_const(d->details))
        if (det) det->d->master = nullptr;
}

void DatasetPrivate::requireOpen() const {
    if (!open)
        throw DatasetError(u"Operacja niemożliwa na zamkniętym zbiorze danych"_s +
                           (tableName.isEmpty() ? QString() : u" ("_s + tableName + u')') + u'.');
}

// Guards the methods that start a change while written rows still wait for their transaction to
// end. A dataset based on a SELECT has no tableName, so the message names its write table instead.
void DatasetPrivate::requireNoWriteInFlight() const {
    if (writeInFlight)
        throw DatasetError(u"Zmiany zbioru danych "_s + (tableName.isEmpty() ? writeTable() : tableName) +
                           u" są zapisywane w transakcji, która nie została jeszcze zakończona."_s);
}

static void requireClosed(const DatasetPrivate* d) {
    if (d->open)
        throw DatasetError(u"Operacja niemożliwa na otwartym zbiorze danych ("_s + d->tableName + u")."_s);
}

// A table and a SELECT exclude each other: a non-empty name clears the SELECT text, and
// setSelect() clears the name. An empty name leaves the SELECT as it is.
void Dataset::setTableName(const QString& table) {
    requireClosed(d.get());
    d->tableName = table.isEmpty() ? QString() : checkedIdentifier(table);
    if (!table.isEmpty()) d->selectSql.clear();
}
QString Dataset::tableName() const {
    return d->tableName;
}

void Dataset::setCondition(const QString& condition, const Params& params) {
    requireClosed(d.get());
    d->condition = condition;
    d->params = params;
}
QString Dataset::condition() const {
    return d->condition;
}

// Rebuilds the clause from checked pieces instead of keeping the caller's text. In "ID  desc,NR"
// the first part simplifies to two words and its direction is stored as DESC; "ID DESC X" has
// three words and throws. d->orderBy changes only after every part has passed.
void Dataset::setOrderBy(const QString& orderBy) {
    requireClosed(d.get());
    const QStringList parts = orderBy.split(u',', Qt::SkipEmptyParts);
    QStringList out;
    for (const QString& part : parts) {
        const QStringList words = part.simplified().split(u' ');
        if (words.isEmpty() || words.size() > 2 ||
            (words.size() == 2 && words[1].toUpper() != u"ASC"_s && words[1].toUpper() != u"DESC"_s))
            throw DatasetError(u"Niepoprawny porządek sortowania: "_s + orderBy);
        out << checkedIdentifier(words[0]) + (words.size() == 2 ? u' ' + words[1].toUpper() : QString());
    }
    d->orderBy = out.join(u", "_s);
}

void Dataset::setSelect(const QString& sql, const Params& params) {
    requireClosed(d.get());
    d->selectSql = sql;
    d->params = params;
    d->tableName.clear();
}

void Dataset::setUpdateTable(const QString& table) {
    requireClosed(d.get());
    d->updateTable = table.isEmpty() ? QString() : checkedIdentifier(table);
}

// Replaces the value of a parameter whose name matches in any letter case, or adds a new one.
// Unlike setCondition() it is allowed on an open dataset, where it leaves the rows in memory
// untouched.
void Dataset::setParam(const QString& name, const QVariant& value) {
    for (auto& p : d->params) {
        if (p.first.compare(name, Qt::CaseInsensitive) == 0) {
            p.second = value;
            return;
        }
    }
    d->params.append({name, value});
}

void Dataset::setKeyFields(const QString& fields) {
    requireClosed(d.get());
    d->keyFieldsText = fields;
}

QStringList Dataset::keyFields() const {
    QStringList out;
    for (int i : d->keys)
        out << d->fields[size_t(i)]->name();
    return out;
}

void Dataset::setReadOnly(bool on) {
    d->readOnly = on;
}
bool Dataset::isReadOnly() const {
    return d->readOnly;
}
bool Dataset::canModify() const {
    return d->open && !d->readOnly && !d->writeTable().isEmpty();
}

// The lookup key is upper-cased here, while addFieldObject() stores m_name as it stands, so field
// names must already be upper case when they are registered. Returns null for an unknown name.
Field* DatasetPrivate::find(const QString& name) const {
    const auto it = fieldIndex.constFind(name.toUpper());
    return it == fieldIndex.constEnd() ? nullptr : fields[size_t(*it)].get();
}

// The duplicate test comes before any change, so a refused field leaves the list intact. m_index
// must equal the position in fields, because it also addresses the field's value in each row.
void DatasetPrivate::addFieldObject(std::unique_ptr<Field> f) {
    if (find(f->m_name)) throw DatasetError(u"Pole '"_s + f->m_name + u"' jest już zdefiniowane."_s);
    f->m_index = int(fields.size());
    fieldIndex.insert(f->m_name, f->m_index);
    fields.push_back(std::move(f));
}

// Takes the field list back to what the code declared: other fields are destroyed, and declared
// ones get back their own type, size and required flag. Positions shift, so a declared field at
// index 1 behind a dropped one becomes index 0; row values stored under the old numbering no
// longer match. Pointers to declared fields stay valid, since only their owners move.
void DatasetPrivate::removeUndeclaredFields() {
    std::vector<std::unique_ptr<Field>> kept;
    for (auto& f : fields) {
        if (!f->m_declared) continue;
        f->m_type = f->m_declaredType;
        f->m_size = f->m_declaredSize;
        f->m_column = f->m_compare = f->m_filledByDatabase = false;
        f->m_required = f->m_requiredByCode;
        kept.push_back(std::move(f));
    }
    fields = std::move(kept);
    fieldIndex.clear();
    for (size_t i = 0; i < fields.size(); ++i) {
        fields[i]->m_index = int(i);
        fieldIndex.insert(fields[i]->m_name, int(i));
    }
    keys.clear();
    keyless = false;
}

// The returned reference survives later additions, because the vector holds pointers and the Field
// itself does not move when the vector grows.
Field& Dataset::addField(const QString& name, FieldType type, int size) {
    requireClosed(d.get());
    d->addFieldObject(std::unique_ptr<Field>(new Field(this, checkedIdentifier(name), type, size, false)));
    return *d->fields.back();
}

Field& Dataset::addCalculatedField(const QString& name, FieldType type, int size) {
    requireClosed(d.get());
    d->addFieldObject(std::unique_ptr<Field>(new Field(this, checkedIdentifier(name), type, size, true)));
    return *d->fields.back();
}

int Dataset::fieldCount() const {
    return int(d->fields.size());
}
Field& Dataset::field(int index) const {
    if (index < 0 || index >= int(d->fields.size()))
        throw DatasetError(u"Nie ma pola nr "_s + QString::number(index));
    return *d->fields[size_t(index)];
}
Field* Dataset::findField(const QString& name) const {
    return d->find(name);
}
Field& Dataset::fieldByName(const QString& name) const {
    Field* f = d->find(name);
    if (!f)
        throw DatasetError(u"Nie znaleziono pola '"_s + name + u"'"_s +
                           (d->tableName.isEmpty() ? QString() : u" w tabeli "_s + d->tableName) + u'.');
    return *f;
}

bool Dataset::isOpen() const {
    return d->open;
}
Database* Dataset::database() const {
    return d->db;
}
DatasetState Dataset::state() const {
    return d->state;
}
bool Dataset::isEditing() const {
    return d->state == DatasetState::Edit || d->state == DatasetState::Insert;
}
bool Dataset::isModified() const {
    return d->modified;
}

// ---------------------------------------------------------------------------------------
// rows

int DatasetPrivate::indexOfRow(const Row* r) const {
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].get() == r) return int(i);
    return -1;
}

int DatasetPrivate::viewIndexOf(const Row* r) const {
    // The current row is tried first, which spares the usual callers a scan of the view.
    if (const Row* c = currentRow(); c == r) return current;
    for (size_t i = 0; i < view.size(); ++i)
        if (view[i] == r) return int(i);
    return -1;
}

void DatasetPrivate::eraseRow(Row* r) {
    // The view holds plain pointers to rows, so a row must leave the view before it is erased
    // here.
    const int i = indexOfRow(r);
    if (i >= 0) rows.erase(rows.begin() + i);
}

// Takes vi to be the current row and picks its successor. Removing index 0 of 3 leaves current at
// 0, now the following row; removing index 2 of 3 steps back to 1 and sets eof. An emptied view
// gets -1 with both eof and bof set. The position is settled before rowRemoved, so listeners
// already see the new state.
void DatasetPrivate::removeFromView(int vi) {
    if (signalsOn()) emit q->rowAboutToBeRemoved(vi);
    view.erase(view.begin() + vi);
    const int n = int(view.size());
    if (n == 0) {
        current = -1;
        eof = bof = true;
    } else if (vi >= n) {
        current = n - 1;
        eof = true;
        bof = false;
    } else {
        current = vi;
        eof = bof = false;
    }
    if (signalsOn()) emit q->rowRemoved(vi);
}

// Runs onCalcFields with r standing in for the current row, so the handler's field reads refer to
// r wherever the cursor is. Does nothing unless there is both a handler and at least one
// calculated field.
void DatasetPrivate::calcRow(Row* r) {
    if (!onCalc()) return;
    OverrideScope scope(this, r);
    // Cleared first, so a field the handler skips ends up empty instead of keeping its previous
    // result.
    for (const auto& f : fields)
        if (f->m_calculated) r->values.set(f->m_index, QVariant());
    calcState = true;
    try {
        q->onCalcFields(*q);
    } catch (...) {
        // Left set, the flag would make assign() refuse ordinary fields from then on.
        calcState = false;
        throw;
    }
    calcState = false;
}

bool DatasetPrivate::onCalc() const {
    if (!q->onCalcFields) return false;
    for (const auto& f : fields)
        if (f->m_calculated) return true;
    return false;
}

// Has two separate paths. During onCalcFields only calculated fields may be set, and the value
// goes straight into the row being computed, with no editing state needed and no event raised.
// Otherwise the dataset must be in Edit or Insert, and the value passes conversion, length, range
// and validation before the change is announced.
void DatasetPrivate::assign(Field& f, const QVariant& v) {
    const QString label = f.displayLabel();
    if (calcState) {
        if (!f.m_calculated) throw DatasetError(u"Pole '"_s + label + u"' nie jest polem obliczanym."_s);
        bool ok = true;
        const QVariant nv = detail::toFieldType(f.m_type, v, &ok);
        if (!ok) throw DatasetError(u"Niepoprawna wartość pola '"_s + label + u"'."_s);
        override->values.set(f.m_index, nv);
        return;
    }
    requireOpen();
    if (state != DatasetState::Edit && state != DatasetState::Insert)
        throw DatasetError(u"Zbiór danych nie jest w trybie edycji ani wstawiania (pole '"_s + label +
                           u"')."_s);
    // While another row is made active for reading, as in withRow(), a write would land in editRow
    // and not in the row the caller sees, so it is refused.
    if (override) throw DatasetError(u"Nie można zmieniać pola '"_s + label + u"' w tej chwili."_s);
    if (f.m_readOnly || f.m_calculated)
        throw DatasetError(u"Pole '"_s + label + u"' nie może być zmieniane."_s);
    bool ok = true;
    QVariant nv = detail::toFieldType(f.m_type, v, &ok);
    if (!ok)
        throw DatasetError(u"Wartość '"_s + v.toString() + u"' nie pasuje do pola '"_s + label + u"'."_s);
    // Length is counted in UTF-16 units, as QString does, and a size of 0 means no limit.
    if ((f.m_type == FieldType::String) && f.m_size > 0 && nv.toString().size() > f.m_size)
        throw DatasetError(u"Tekst w polu '"_s + label + u"' jest za długi (najwyżej "_s +
                           QString::number(f.m_size) + u" znaków)."_s);
    if (f.m_type == FieldType::SmallInt && !nv.isNull() && (nv.toInt() < -32768 || nv.toInt() > 32767))
        throw DatasetError(u"Wartość "_s + nv.toString() + u" przekracza zakres pola '"_s + label + u"'."_s);
    Row* r = editRow;
    const QVariant old = r->values.at(f.m_index);
    // The value is stored before validation so that onValidate can read it through the field. A
    // throw from the checks puts the old value back, and modified stays as it was.
    r->values.set(f.m_index, nv);
    try {
        if (f.onValidate) f.onValidate(f);
        // Then the column's own rule (a time, a dose, a cost ... is never negative): the field's
        // own check, when it has one, tells it first in its words.
        if (f.m_column)
            if (const QString problem = columnValueProblem(writeTable(), f.m_name, f.m_label, nv); !problem.isEmpty())
                throw DatasetError(problem);
    } catch (...) {
        r->values.set(f.m_index, old);
        throw;
    }
    // Set even when the new value equals the old one. From here on the new value stays in the row,
    // even if calcRow() or onChange throws.
    modified = true;
    calcRow(r);
    if (f.onChange) f.onChange(f);
    if (signalsOn()) emit q->rowChanged(viewIndexOf(r));
    // Only a change to a linking field can alter which detail rows belong to this row. One match
    // is enough, since notifyDetails() is not tied to a single detail.
    for (const auto& det : std::as_const(details)) {
        if (det && det->d->masterLinkNames.contains(f.m_name)) {
            notifyDetails();
            break;
        }
    }
}

// ---------------------------------------------------------------------------------------
// editing

void DatasetPrivate::beginNewRow(bool appendAtEnd) {
    requireOpen();
    requireNoWriteInFlight();
    if (!q->canModify()) throw DatasetError(u"Zbiór danych "_s + tableName + u" jest tylko do odczytu."_s);
    // Ends an edit already in progress. If that post is refused, the exception leaves before any
    // new row exists.
    q->checkBrowseMode();
    // A master row still in Insert is posted before it gets a detail row; left untouched, it would
    // be dropped by the master's next checkBrowseMode().
    if (master && master->d->state == DatasetState::Insert) master->post();
    if (q->beforeInsert) q->beforeInsert(*q);

    RowPtr row(new Row);
    row->values.resize(qsizetype(fields.size()));
    row->serial = nextRowSerial();
    row->status = RowStatus::Inserted;
    // The new row inherits the linking values of the master's current row. If that master row is
    // itself not yet written, its serial is remembered too, because its key may still be missing;
    // post() then skips the required check on linking fields.
    if (master) {
        if (Row* m = master->d->currentRow()) {
            for (int k = 0; k < linkFields.size(); ++k) {
                const Field* mf = master->d->find(masterLinkNames.at(k));
                if (mf) row->values.set(linkFields.at(k), m->values.at(mf->m_index));
            }
            if (m->status == RowStatus::Inserted) row->parentSerial = m->serial;
        }
    }
    Row* r = row.get();
    int vi = int(view.size());
    Row* cur = currentRow();
    // The two positions can differ when rows are hidden. With A, hidden B and C, inserting before
    // C uses index 2 in rows but index 1 in view.
    if (!appendAtEnd && cur) {
        vi = current;
        rows.insert(rows.begin() + indexOfRow(cur), std::move(row));
    } else {
        rows.push_back(std::move(row));
    }
    if (signalsOn()) emit q->rowAboutToBeInserted(vi);
    view.insert(view.begin() + vi, r);
    current = vi;
    eof = bof = false;
    editRow = r;
    editBackup.clear();
    state = DatasetState::Insert;
    if (signalsOn()) emit q->rowInserted(vi);
    // The row is already in Insert state here, so onNewRecord can set defaults through the fields.
    // If it throws, cancel() takes the half-made row out again.
    try {
        if (q->onNewRecord) q->onNewRecord(*q);
    } catch (...) {
        q->cancel();
        throw;
    }
    // Defaults set by onNewRecord do not count as changes, so a new row the user never touches is
    // dropped by checkBrowseMode() and not posted.
    modified = false;
    calcRow(r);
    if (signalsOn()) {
        emit q->rowChanged(vi);
        emit q->stateChanged();
        emit q->currentRowChanged(vi);
    }
    if (q->afterInsert) q->afterInsert(*q);
    if (q->afterScroll) q->afterScroll(*q);
    notifyDetails();
}

void Dataset::append() {
    d->beginNewRow(true);
}
void Dataset::insert() {
    d->beginNewRow(false);
}

void Dataset::edit() {
    d->requireOpen();
    if (isEditing()) return;
    d->requireNoWriteInFlight();
    if (!canModify()) throw DatasetError(u"Zbiór danych "_s + d->tableName + u" jest tylko do odczytu."_s);
    if (d->view.empty()) {
        append();
        return;
    }
    if (beforeEdit) beforeEdit(*this);
    d->editRow = d->currentRow();
    // This copy of all values lets cancel() restore the row, and lets post() tell whether anything
    // really changed.
    d->editBackup = d->editRow->values.toList();
    d->state = DatasetState::Edit;
    d->modified = false;
    if (d->signalsOn()) emit stateChanged();
    if (afterEdit) afterEdit(*this);
}

void Dataset::post() {
    d->requireOpen();
    if (!isEditing()) return;
    Row* r = d->editRow;
    // Runs before the required-field check, so the handler can still fill in missing values. An
    // exception from it or from the check leaves the row in edit.
    if (beforePost) beforePost(*this);
    for (const auto& f : d->fields) {
        if (!f->m_required || f->m_calculated) continue;
        // filled from the new master row when it is written
        if (r->parentSerial && d->linkFields.contains(f->m_index)) continue;
        const QVariant v = r->values.at(f->m_index);
        // Text made only of spaces counts as missing.
        if (v.isNull() || (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty()))
            throw DatasetError(u"Pole '"_s + f->displayLabel() + u"' musi mieć wartość."_s);
    }
    // original keeps the values from before the first posted change. Editing 5 to 7 stores 5 and
    // marks the row Modified; a later edit to 8 still keeps 5; going back to 5 clears original and
    // makes the row Unchanged, with nothing to write. Inserted rows keep their status.
    if (d->state == DatasetState::Edit) {
        if (r->status == RowStatus::Unchanged && r->values != d->editBackup) {
            r->original = d->editBackup;
            r->status = RowStatus::Modified;
        } else if (r->status == RowStatus::Modified && r->values == r->original) {
            r->original.clear();
            r->status = RowStatus::Unchanged;
        }
    }
    // Editing ends before the hooks and signals below, so a checkBrowseMode() called from one of
    // them finds nothing left to post.
    d->state = DatasetState::Browse;
    d->editRow = nullptr;
    d->editBackup.clear();
    d->modified = false;
    d->calcRow(r);
    d->propagateToChildren(r);
    const int vi = d->viewIndexOf(r);
    // The posted values may no longer pass the view's conditions. The row then leaves the view but
    // stays in rows with its pending change.
    if (vi >= 0 && !d->visible(r)) {
        d->removeFromView(vi);
        if (d->signalsOn()) emit currentRowChanged(d->current);
    } else if (d->signalsOn()) {
        emit rowChanged(vi);
    }
    if (d->signalsOn()) emit stateChanged();
    if (afterPost) afterPost(*this);
    d->notifyDetails();
}

void Dataset::cancel() {
    if (!isEditing()) return;
    if (beforeCancel) beforeCancel(*this);
    Row* r = d->editRow;
    if (d->state == DatasetState::Insert) {
        // The new row is gone before any view hears of it: a view answering the removal by
        // moving to another row must not post the row being dropped.
        const int vi = d->viewIndexOf(r);
        d->state = DatasetState::Browse;
        d->editRow = nullptr;
        d->editBackup.clear();
        d->modified = false;
        if (vi >= 0) d->removeFromView(vi);
        // The order matters: the serial is read from r, and the view must already have let go of
        // it, so erasing comes last.
        d->removePendingChildren(r->serial);
        d->eraseRow(r);
        if (d->signalsOn()) emit currentRowChanged(d->current);
    } else {
        // The status needs no repair, because only post() changes it for an edited row. Calculated
        // values come back with the backup too.
        r->values = d->editBackup;
        d->state = DatasetState::Browse;
        d->editRow = nullptr;
        if (d->signalsOn()) emit rowChanged(d->viewIndexOf(r));
    }
    d->editBackup.clear();
    d->modified = false;
    if (d->signalsOn()) emit stateChanged();
    if (afterCancel) afterCancel(*this);
    d->notifyDetails();
}

// The navigation methods call this before they move, so when post() throws, the cursor stays on
// the row that was refused.
void Dataset::checkBrowseMode() {
    if (!isEditing()) return;
    if (d->modified)
        post();
    else
        cancel();
}

void Dataset::deleteRecord() {
    d->requireOpen();
    d->requireNoWriteInFlight();
    if (d->state == DatasetState::Insert) {
        cancel();
        return;
    }
    if (!canModify()) throw DatasetError(u"Zbiór danych "_s + d->tableName + u" jest tylko do odczytu."_s);
    if (d->view.empty()) throw DatasetError(u"Operacja niemożliwa na pustym zbiorze danych."_s);
    // The unposted edit is undone silently, without the cancel events, so the row is deleted with
    // its last posted values.
    if (d->state == DatasetState::Edit) {
        d->editRow->values = d->editBackup;
        d->state = DatasetState::Browse;
        d->editRow = nullptr;
        d->editBackup.clear();
        d->modified = false;
    }
    if (beforeDelete) beforeDelete(*this);
    Row* r = d->currentRow();
    // A row that did not start as a new one stays in rows, flagged, so that applyUpdates() can
    // still delete it in the database. A new row was never written, so it is erased outright below
    // together with its pending children.
    if (r->status != RowStatus::Inserted) r->deleted = true;
    d->removeFromView(d->current);
    if (r->status == RowStatus::Inserted) {
        d->removePendingChildren(r->serial);
        d->eraseRow(r);
    }
    if (d->signalsOn()) {
        emit currentRowChanged(d->current);
        emit stateChanged();
    }
    if (afterDelete) afterDelete(*this);
    if (afterScroll) afterScroll(*this);
    d->notifyDetails();
}

// ---------------------------------------------------------------------------------------
// navigation

void DatasetPrivate::setCurrent(int index, bool scrolled) {
    // Rows are compared, not indexes, so moving to the row that is already current raises no
    // events unless scrolled forces them.
    const Row* before = currentRow();
    current = index;
    if (currentRow() == before && !scrolled) return;
    if (signalsOn()) emit q->currentRowChanged(current);
    if (q->afterScroll) q->afterScroll(*q);
    notifyDetails();
}

// On an empty view both bof and eof become true and the index is -1. last() reaches the same
// result, as its size minus one is then -1.
void Dataset::first() {
    d->requireOpen();
    checkBrowseMode();
    d->bof = true;
    d->eof = d->view.empty();
    d->setCurrent(d->view.empty() ? -1 : 0, false);
}

void Dataset::last() {
    d->requireOpen();
    checkBrowseMode();
    d->eof = true;
    d->bof = d->view.empty();
    d->setCurrent(int(d->view.size()) - 1, false);
}

// eof is set only by a step beyond the last row, not on arriving there. With two rows, the first
// call moves from 0 to 1 with eof false, and the second stays on 1 and sets eof, so a loop of
// first(), then next() until eof() visits both.
void Dataset::next() {
    d->requireOpen();
    checkBrowseMode();
    if (d->current + 1 < int(d->view.size())) {
        d->bof = d->eof = false;
        d->setCurrent(d->current + 1, false);
    } else {
        d->eof = true;
    }
}

void Dataset::prior() {
    d->requireOpen();
    checkBrowseMode();
    if (d->current > 0) {
        d->bof = d->eof = false;
        d->setCurrent(d->current - 1, false);
    } else {
        d->bof = true;
    }
}

void Dataset::moveTo(int index) {
    d->requireOpen();
    if (index < 0 || index >= int(d->view.size()))
        throw DatasetError(u"Nie ma wiersza nr "_s + QString::number(index + 1));
    // Moving to the row that is already current does not end an edit in progress.
    if (d->current == index) return;
    Row* target = d->view[size_t(index)];
    checkBrowseMode(); // may drop an untouched new row or hide the posted one: find the row again
    // With an untouched new row at 0 and a target at 2, dropping the new row shifts the target to
    // 1. The pointer is only compared, so it does no harm if the row has been freed meanwhile; the
    // move is then given up quietly.
    const int now = d->viewIndexOf(target);
    if (now < 0) return;
    d->bof = d->eof = false;
    d->setCurrent(now, false);
}

bool Dataset::eof() const {
    return d->eof;
}
bool Dataset::bof() const {
    return d->bof;
}
int Dataset::recordCount() const {
    return int(d->view.size());
}
bool Dataset::isEmpty() const {
    return d->view.empty();
}
int Dataset::currentIndex() const {
    return d->current;
}

// Searches the visible rows from the top, wherever the cursor is, and stops at the first row where
// every field matches. Names and value count are checked before checkBrowseMode(), so a bad call
// throws without posting. When nothing matches the cursor stays, but an edit in progress has been
// ended.
bool Dataset::locate(const QString& fields, const QVariant& values, int options) {
    d->requireOpen();
    const QStringList names = splitFieldNames(fields);
    QVariantList vals;
    if (values.typeId() == QMetaType::QVariantList)
        vals = values.toList();
    else
        vals << values;
    if (vals.size() != names.size())
        throw DatasetError(u"Liczba wartości nie odpowiada liczbie pól: "_s + fields);
    QList<int> idx;
    for (const QString& n : names)
        idx << fieldByName(n).m_index;
    checkBrowseMode();
    for (size_t i = 0; i < d->view.size(); ++i) {
        const Row* r = d->view[i];
        bool ok = true;
        for (int k = 0; k < idx.size() && ok; ++k)
            ok = sameValue(r->values.at(idx[k]), vals.at(k), options);
        if (ok) {
            d->bof = d->eof = false;
            d->setCurrent(int(i), false);
            return true;
        }
    }
    return false;
}

Bookmark Dataset::bookmark() const {
    const Row* r = d->currentRow();
    return r ? r->serial : 0;
}

// Looks through all rows, so one hidden by the filter is still valid here although gotoBookmark()
// returns false for it. Deleted rows count as gone, even while they wait to be written.
bool Dataset::bookmarkValid(Bookmark b) const {
    if (b == 0) return false;
    for (const auto& r : d->rows)
        if (r->serial == b) return !r->deleted;
    return false;
}

bool Dataset::gotoBookmark(Bookmark b) {
    d->requireOpen();
    if (b == 0) return false;
    checkBrowseMode();
    for (size_t i = 0; i < d->view.size(); ++i) {
        if (d->view[i]->serial == b) {
            d->bof = d->eof = false;
            d->setCurrent(int(i), false);
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------------------------------
// controls and row access

void Dataset::disableControls() {
    ++d->disableCount;
}

// Calls nest: after two disableControls() only the second enableControls() takes effect, and
// surplus calls are ignored. Changes made meanwhile were not announced one by one, so listeners
// get a full reset followed by the current row and state.
void Dataset::enableControls() {
    if (d->disableCount == 0) return;
    if (--d->disableCount > 0) return;
    emit aboutToReset();
    emit resetDone();
    emit currentRowChanged(d->current);
    emit stateChanged();
    d->notifyDetails();
}

bool Dataset::controlsDisabled() const {
    return d->disableCount > 0;
}

QVariant Dataset::valueAt(int row, int fieldIndex) const {
    if (row < 0 || row >= int(d->view.size()) || fieldIndex < 0 || fieldIndex >= int(d->fields.size()))
        return {};
    return d->view[size_t(row)]->values.value(fieldIndex);
}

// The fields read the given row while scope lives, and assign() refuses ordinary writes during
// that time. A row out of range means fn is not called at all.
void Dataset::withRow(int row, const std::function<void()>& fn) const {
    if (row < 0 || row >= int(d->view.size())) return;
    OverrideScope scope(d.get(), d->view[size_t(row)]);
    fn();
}

QString Dataset::displayTextAt(int row, int fieldIndex) const {
    if (row < 0 || row >= int(d->view.size()) || fieldIndex < 0 || fieldIndex >= int(d->fields.size()))
        return {};
    // displayText() works on the field's active row, so the requested row is made active for this
    // call and the cursor stays put.
    OverrideScope scope(d.get(), d->view[size_t(row)]);
    return d->fields[size_t(fieldIndex)]->displayText();
}

QString Dataset::textAt(int row, int fieldIndex) const {
    if (row < 0 || row >= int(d->view.size()) || fieldIndex < 0 || fieldIndex >= int(d->fields.size()))
        return {};
    OverrideScope scope(d.get(), d->view[size_t(row)]);
    return d->fields[size_t(fieldIndex)]->text();
}

} // namespace kelm::db
