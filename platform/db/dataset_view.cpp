// Dataset: which rows are visible (filter, master-detail), closing, pending changes.

#include "platform/db/dataset_p.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace kelm::db {

// At most 63 characters: the first letter and up to 62 more.
bool isPlainIdentifier(const QString& name) {
    static const QRegularExpression re(u"^[A-Za-z][A-Za-z0-9_$]{0,62}$"_s);
    return re.match(name).hasMatch();
}

// The name is trimmed before the check and put in upper case after it, so " nazwa " gives "NAZWA",
// the form in which fieldIndex holds its keys.
QString checkedIdentifier(const QString& name) {
    const QString n = name.trimmed();
    if (!isPlainIdentifier(n))
        throw DatasetError(u"Niedozwolona nazwa tabeli lub pola: '"_s + name + u"'."_s);
    return n.toUpper();
}

QStringList splitFieldNames(const QString& names) {
    QStringList out;
    // SkipEmptyParts drops only parts of no length; the trim test below drops blank ones too, so
    // "a; ;b" gives A and B instead of an exception.
    const QStringList parts = names.split(QRegularExpression(u"[;,]"_s), Qt::SkipEmptyParts);
    for (const QString& p : parts)
        if (!p.trimmed().isEmpty()) out << checkedIdentifier(p);
    return out;
}

namespace {
// Bool counts as a number, so sameValue finds true equal to 1. Types not listed here are compared
// there as dates or as text.
bool isNumber(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}
bool isIntegral(const QVariant& v) {
    return isNumber(v) && v.typeId() != QMetaType::Double && v.typeId() != QMetaType::Float;
}
} // namespace

bool sameValue(const QVariant& a, const QVariant& b, int options) {
    // Null equals only null, whatever the options; a null never matches 0 or an empty text that is
    // not null.
    if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
    if (isNumber(a) && isNumber(b)) {
        if (isIntegral(a) && isIntegral(b)) return a.toLongLong() == b.toLongLong();
        // One float side brings both down to float: 0.1f widened to double is about 0.1000000015
        // and would differ from the double 0.1.
        if (a.typeId() == QMetaType::Float || b.typeId() == QMetaType::Float)
            return a.toFloat() == b.toFloat();
        return a.toDouble() == b.toDouble();
    }
    const int ta = a.typeId(), tb = b.typeId();
    if ((ta == QMetaType::QDate || ta == QMetaType::QDateTime) &&
        (tb == QMetaType::QDate || tb == QMetaType::QDateTime)) {
        // A date against a date with time compares the day alone: 1 May equals 1 May 13:30. Only
        // two date-times compare the time as well.
        if (ta == QMetaType::QDate || tb == QMetaType::QDate) return a.toDate() == b.toDate();
        return a.toDateTime() == b.toDateTime();
    }
    const QString sa = a.toString(), sb = b.toString();
    const Qt::CaseSensitivity cs =
        (options & LocateCaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    // The order of the arguments matters here: b is the beginning looked for in a, so "Kowalski"
    // matches the key "Kow" but not the other way round.
    if (options & LocatePartialKey) return sa.startsWith(sb, cs);
    return sa.compare(sb, cs) == 0;
}

// Without a master every row matches; with a master that has no current row none does. A row added
// under a pending master row is tied to it by serial alone, and its link values are not looked at.
// Other rows must agree on every link pair, and a master field that cannot be found means no
// match.
bool DatasetPrivate::matchesMaster(const Row* r) const {
    if (!master) return true;
    const Row* m = master->d->currentRow();
    if (!m) return false;
    if (r->parentSerial) return r->parentSerial == m->serial;
    for (int k = 0; k < linkFields.size(); ++k) {
        const Field* mf = master->d->find(masterLinkNames.at(k));
        if (!mf || !sameValue(r->values.at(linkFields.at(k)), m->values.at(mf->m_index))) return false;
    }
    return true;
}

bool DatasetPrivate::passesFilter(Row* r) const {
    if (!filtered || !q->onFilterRecord) return true;
    // The hook gets only the dataset, so r is made the active row for the call; the scope puts the
    // former one back even when the hook throws.
    OverrideScope scope(this, r);
    return q->onFilterRecord(*q);
}

void DatasetPrivate::rebuildView(bool keepPosition) {
    // Read before the view is cleared, since the current row is found through the view.
    Row* keep = keepPosition ? currentRow() : nullptr;
    if (signalsOn()) emit q->aboutToReset();
    view.clear();
    view.reserve(rows.size());
    // The row being edited stays in the view even when its values no longer pass the filter or the
    // link.
    for (const auto& r : rows)
        if (visible(r.get()) || r.get() == editRow) view.push_back(r.get());
    current = -1;
    if (keep) current = viewIndexOf(keep);
    // A kept row that has left the view, or none kept, gives the first row: current 0, bof true,
    // eof false. An empty view gives current -1 with both true.
    if (current < 0 && !view.empty()) current = 0;
    bof = current <= 0;
    eof = view.empty();
    if (signalsOn()) {
        emit q->resetDone();
        emit q->currentRowChanged(current);
    }
}

void DatasetPrivate::notifyDetails() {
    if (!signalsOn()) return;
    for (const auto& det : std::as_const(details))
        if (det) det->d->masterChanged();
}

// Runs down the whole chain: each open detail rebuilds its view for the new master row, then tells
// its own details. checkBrowseMode comes first, while the view still holds the former rows.
void DatasetPrivate::masterChanged() {
    if (!open) return;
    q->checkBrowseMode();
    rebuildView(false);
    if (q->afterScroll) q->afterScroll(*q);
    notifyDetails();
}

// Removes the unsaved rows added under a master row that goes, at every level below it. Rows are
// gathered before any is erased, so the loop over rows is finished by then.
void DatasetPrivate::removePendingChildren(quint64 parentSerial) {
    for (const auto& det : std::as_const(details)) {
        if (!det) continue;
        DatasetPrivate* dd = det->d.get();
        std::vector<Row*> gone;
        for (const auto& r : dd->rows)
            if (r->parentSerial == parentSerial && r->status == RowStatus::Inserted) gone.push_back(r.get());
        if (gone.empty()) continue;
        // Editing ends before the row is erased; otherwise editRow would point at a destroyed row,
        // which rebuildView compares against.
        if (dd->editRow && std::find(gone.begin(), gone.end(), dd->editRow) != gone.end()) {
            dd->state = DatasetState::Browse;
            dd->editRow = nullptr;
            dd->editBackup.clear();
            dd->modified = false;
        }
        for (Row* r : gone) {
            // Grandchildren go first, while the serial of r can still be read.
            dd->removePendingChildren(r->serial);
            dd->eraseRow(r);
        }
        dd->rebuildView(false);
    }
}

// Copies the link values of a master row into the detail rows added under it, so both agree once
// parentSerial no longer decides the match. Rows outside the view are changed too, but without a
// signal.
void DatasetPrivate::propagateToChildren(const Row* masterRow) {
    for (const auto& det : std::as_const(details)) {
        if (!det) continue;
        DatasetPrivate* dd = det->d.get();
        for (const auto& r : dd->rows) {
            if (r->parentSerial != masterRow->serial) continue;
            for (int k = 0; k < dd->linkFields.size(); ++k) {
                const Field* mf = find(dd->masterLinkNames.at(k));
                if (mf) r->values.set(dd->linkFields.at(k), masterRow->values.at(mf->m_index));
            }
            const int vi = dd->viewIndexOf(r.get());
            if (vi >= 0 && dd->signalsOn()) emit det->rowChanged(vi);
        }
    }
}

void Dataset::setMaster(Dataset* master, const QString& detailFields, const QString& masterFields) {
    if (d->master) {
        // Entries of datasets already destroyed are dropped along with this one.
        d->master->d->details.removeIf(
            [this](const QPointer<Dataset>& p) { return p.isNull() || p.data() == this; });
        d->master = nullptr;
    }
    d->linkFields.clear();
    d->masterLinkNames.clear();
    if (master) {
        if (master == this) throw DatasetError(u"Zbiór danych nie może być nadrzędnym dla siebie."_s);
        const QStringList dn = splitFieldNames(detailFields), mn = splitFieldNames(masterFields);
        // Fields are paired by position: "A;B" with "X;Y" links A to X and B to Y, so the counts
        // must agree.
        if (dn.isEmpty() || dn.size() != mn.size())
            throw DatasetError(u"Pola powiązania nie odpowiadają sobie: "_s + detailFields + u" / "_s +
                               masterFields);
        d->master = master;
        d->masterLinkNames = mn;
        d->linkFieldNames = dn;
        master->d->details.append(this);
        d->resolveLinks();
    }
    if (d->open) {
        d->rebuildView(false);
        d->notifyDetails();
    }
}

// Keeps the order of linkFieldNames, because matchesMaster pairs linkFields with masterLinkNames
// by index. A missing field is an error only in an open dataset.
void DatasetPrivate::resolveLinks() {
    linkFields.clear();
    if (!master) return;
    for (const QString& n : std::as_const(linkFieldNames)) {
        if (Field* f = find(n))
            linkFields << f->m_index;
        else if (open)
            throw DatasetError(u"Nie znaleziono pola powiązania '"_s + n + u"'."_s);
    }
}

Dataset* Dataset::master() const {
    return d->master.data();
}

void Dataset::setFiltered(bool on) {
    d->filtered = on;
    if (d->open) {
        checkBrowseMode();
        d->rebuildView(false);
        d->notifyDetails();
    }
}

bool Dataset::isFiltered() const {
    return d->filtered;
}

// Unlike setFiltered, keeps the current row when it still passes.
void Dataset::refilter() {
    if (!d->open) return;
    checkBrowseMode();
    d->rebuildView(true);
    d->notifyDetails();
}

void Dataset::close() {
    if (!d->open) return;
    if (beforeClose) beforeClose(*this);
    emit aboutToReset();
    d->clearRows();
    d->current = -1;
    d->eof = d->bof = true;
    d->state = DatasetState::Inactive;
    d->editRow = nullptr;
    d->editBackup.clear();
    d->modified = false;
    d->open = false;
    d->writeInFlight = 0; // the rows are gone: nothing to take over when that transaction ends
    d->removeUndeclaredFields();
    d->linkFields.clear();
    emit resetDone();
    emit stateChanged();
    if (afterClose) afterClose(*this);
    // With no current row here, matchesMaster refuses every detail row, so these views empty
    // except for a row being edited.
    for (const auto& det : std::as_const(d->details))
        if (det && det->d->open) det->d->rebuildView(false);
}

// The order matters: the view points into rows, and the rows lie in the store and may use values
// in valueBlocks, so the storage goes last.
void DatasetPrivate::clearRows() {
    view.clear();
    rows.clear();
    valueBlocks.clear();
    store.clear();
}

bool Dataset::hasPendingChanges() const {
    return pendingCount() > 0;
}

int Dataset::pendingCount() const {
    int n = 0;
    for (const auto& r : d->rows) {
        // A new row still being entered is not pending yet. A row both modified and deleted counts
        // once.
        if (d->state == DatasetState::Insert && r.get() == d->editRow) continue;
        if (r->deleted || r->status != RowStatus::Unchanged) ++n;
    }
    return n;
}

QList<QVariantList> Dataset::contents() const {
    QList<QVariantList> out;
    if (!d->open) return out;
    for (const auto& r : d->rows) {
        // Rows hidden by the filter or the master link are included; calculated fields are left
        // out.
        if (!r || r->deleted) continue;
        QVariantList v;
        for (int i = 0; i < int(d->fields.size()); ++i)
            if (d->isDataField(i)) v << r->values.value(i);
        out << v;
    }
    return out;
}

void Dataset::cancelUpdates() {
    d->requireOpen();
    d->requireNoWriteInFlight();
    cancel();
    std::vector<Row*> inserted;
    for (const auto& r : d->rows) {
        if (r->status == RowStatus::Inserted) {
            // Inserted rows are only gathered here and erased after the loop, each after its own
            // pending children.
            inserted.push_back(r.get());
            continue;
        }
        if (r->status == RowStatus::Modified) {
            // The original must be copied back before it is cleared, and the calculated fields
            // worked out again from the restored values.
            r->values = r->original;
            r->original.clear();
            r->status = RowStatus::Unchanged;
            d->calcRow(r.get());
        }
        r->deleted = false;
    }
    for (Row* r : inserted) {
        d->removePendingChildren(r->serial);
        d->eraseRow(r);
    }
    d->rebuildView(true);
    if (afterScroll) afterScroll(*this);
    d->notifyDetails();
}

void Dataset::applyUpdates() {
    d->requireOpen();
    // The db:: is needed: inside the class the plain name finds this method, not the free
    // function.
    db::applyUpdates({this}, *d->db);
}

} // namespace kelm::db
