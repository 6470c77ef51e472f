/*
 * Feeds report bands with rows from three kinds of source and picks the number formats of their
 * fields. A band starts a source with first(), then reads values and calls next() until eof().
 * QuerySource streams one row at a time from a running statement, GroupedQuerySource loads a whole
 * result and steps through the row numbers of one key, and DatasetSource passes the calls on to a
 * dataset. Parameters and keys set on the query sources take effect at the next first().
 */
#include "core/report_data.h"

#include "core/number_format.h"
#include "platform/db/dataset.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/report/band.h"

using namespace Qt::StringLiterals;

namespace kelm::core {

namespace {

bool isFloat(db::FieldType t) {
    return t == db::FieldType::Float || t == db::FieldType::Double || t == db::FieldType::Numeric;
}

// The data fields of a band whose value is a floating-point number, with that value.
template <typename Fn> void forFloatFields(report::Band& Band, Fn&& fn) {
    for (const auto& c : Band.controls()) {
        auto* df = dynamic_cast<report::DataField*>(c.get());
        if (!df) continue;
        report::DataSource* src = df->dataSource() ? df->dataSource() : Band.effectiveSource();
        // Without a current row there is no value to judge, so the field keeps the format it had.
        if (!src || src->eof()) continue;
        const QVariant v = src->value(df->field());
        bool floating = false;
        // A dataset knows the declared type of its field; for other sources the type of the value
        // itself decides.
        if (const auto* ds = dynamic_cast<const DatasetSource*>(src))
            floating = ds->isFloatField(df->field());
        else
            floating = v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float;
        if (floating) fn(*df, v.toDouble());
    }
}

} // namespace

QuerySource::QuerySource(db::Transaction& Tr, QString Sql, db::Params Params)
    : m_tr(Tr), m_sql(std::move(Sql)), m_params(std::move(Params)) {}

QuerySource::~QuerySource() = default;

void QuerySource::first() {
    // The statement is prepared and its columns mapped on the first pass; later passes bind and
    // execute the same query object again.
    if (!m_q) {
        m_q = std::make_unique<db::Query>(m_tr, m_sql);
        for (int i = 0; i < m_q->columnCount(); ++i)
            m_columns.insert(m_q->columnName(i).toUpper(), i);
    }
    if (!m_params.isEmpty()) m_q->bind(m_params);
    m_q->exec();
    m_rows = 0;
    // Set before next() so that the source reads as ended if fetching the first row throws; next()
    // clears it when there is a row.
    m_eof = true;
    next();
}

void QuerySource::next() {
    if (!m_q) return;
    m_eof = !m_q->next();
    if (!m_eof) ++m_rows;
}

QVariant QuerySource::value(const QString& Field) const {
    return valueAt(columnIndex(Field));
}

int QuerySource::columnIndex(const QString& Field) const {
    const auto it = m_columns.constFind(Field.toUpper());
    return it == m_columns.cend() ? -1 : it.value();
}

QVariant QuerySource::valueAt(int Column) const {
    if (m_eof || !m_q || Column < 0 || Column >= m_q->columnCount()) return {};
    return m_q->value(Column);
}

struct GroupedQuerySource::Run {
    QHash<QString, int> columns;      // upper-case name -> index
    std::vector<QVariantList> rows;   // in the statement's order
    QHash<qint64, QList<int>> byKey;  // the rows of each key, in order
};

GroupedQuerySource::GroupedQuerySource(db::Transaction& Tr, QString Sql, QString KeyColumn, db::Params Params)
    : m_tr(Tr), m_sql(std::move(Sql)), m_keyColumn(KeyColumn.toUpper()), m_params(std::move(Params)) {}

GroupedQuerySource::~GroupedQuerySource() = default;

// Finds or creates the run for the current parameters. m_run is the shortcut while they stay the
// same; after setParams clears it, the signature finds an earlier run with equal values, and a
// statement is executed when there is none.
GroupedQuerySource::Run& GroupedQuerySource::run() {
    if (m_run) return *m_run;
    QString signature;
    // The type id keeps the number 1 apart from the text "1", and the separators keep neighbouring
    // names and values from running together.
    for (const auto& [name, v] : m_params)
        signature += name.toUpper() + u'\x1f' + QString::number(v.typeId()) + u'\x1f' + v.toString() + u'\x1e';
    if (Run* r = m_bySignature.value(signature)) return *(m_run = r);
    auto r = std::make_unique<Run>();
    db::Query& q = m_tr.prepared(m_sql);
    if (!m_params.isEmpty()) q.bind(m_params);
    q.exec();
    const int n = q.columnCount();
    for (int i = 0; i < n; ++i)
        r->columns.insert(q.columnName(i).toUpper(), i);
    const int key = r->columns.value(m_keyColumn, -1);
    // Thrown before the run is stored, so a failed attempt leaves nothing behind in m_runs or
    // m_bySignature.
    if (key < 0) throw db::DbError(-206, u"Zapytanie nie zwraca kolumny "_s + m_keyColumn, m_sql);
    while (q.next()) {
        QVariantList row;
        row.reserve(n);
        for (int i = 0; i < n; ++i)
            row << q.value(i);
        // The index is taken before the push, so it is the position the row is about to get: with
        // keys 7, 9, 7 the lists become 7 -> 0, 2 and 9 -> 1. A key that does not convert to an
        // integer is filed under 0.
        r->byKey[row.at(key).toLongLong()].append(int(r->rows.size()));
        r->rows.push_back(std::move(row));
    }
    // Runs are held by pointer, so the addresses in m_bySignature, m_run and m_current survive
    // growth of the vector.
    m_runs.push_back(std::move(r));
    m_bySignature.insert(signature, m_runs.back().get());
    return *(m_run = m_runs.back().get());
}

void GroupedQuerySource::first() {
    m_current = &run();
    const auto it = m_current->byKey.constFind(m_key);
    // Points into the run's own hash, which is not changed once the run is built. A key without
    // rows gives nullptr, and eof() is then true at once.
    m_group = it == m_current->byKey.cend() ? nullptr : &it.value();
    m_pos = 0;
}

QVariant GroupedQuerySource::value(const QString& Field) const {
    if (eof()) return {};
    const auto c = m_current->columns.constFind(Field.toUpper());
    // Two steps: m_pos selects a row number within the group, and that number selects the row in
    // the run.
    return c == m_current->columns.cend() ? QVariant() : m_current->rows[std::size_t(m_group->at(m_pos))].at(c.value());
}

void DatasetSource::first() {
    m_ds.first();
}

void DatasetSource::next() {
    m_ds.next();
}

bool DatasetSource::eof() const {
    return !m_ds.isOpen() || m_ds.isEmpty() || m_ds.eof();
}

QVariant DatasetSource::value(const QString& Field) const {
    if (eof()) return {};
    const db::Field* f = m_ds.findField(Field);
    return f ? f->value() : QVariant();
}

QString DatasetSource::displayText(const QString& Field) const {
    if (eof()) return {};
    const db::Field* f = m_ds.findField(Field);
    return f ? f->displayText() : QString();
}

bool DatasetSource::isFloatField(const QString& Field) const {
    const db::Field* f = m_ds.findField(Field);
    return f && isFloat(f->type());
}

void UstawFormatyPasma(report::Band& Band) {
    forFloatFields(Band, [](report::DataField& f, double v) { f.setDisplayFormat(DajFormatLiczby(v)); });
}

void UstawFormatyPasmaDwaMiejsca(report::Band& Band) {
    forFloatFields(Band, [](report::DataField& f, double) { f.setDisplayFormat(DajFormatDwaMiejsca()); });
}

void UstawFormatyTabeli(db::Dataset& Table) {
    if (!Table.isOpen()) return;
    for (int i = 0; i < Table.fieldCount(); ++i) {
        db::Field& f = Table.field(i);
        // An empty table has no current value, so the format is chosen for 0.0.
        if (isFloat(f.type())) f.setDisplayFormat(DajFormatLiczby(Table.isEmpty() ? 0.0 : f.asFloat()));
    }
}

void UstawFormatyTabeliMax(db::Dataset& Table) {
    if (!Table.isOpen()) return;
    Table.disableControls();
    // Re-enables the controls on every way out, including an exception while the values are read.
    struct Enable {
        db::Dataset& t;
        ~Enable() { t.enableControls(); }
    } enable{Table};
    const int rows = Table.recordCount();
    for (int i = 0; i < Table.fieldCount(); ++i) {
        db::Field& f = Table.field(i);
        if (!isFloat(f.type())) continue;
        QList<double> values;
        values.reserve(rows);
        for (int r = 0; r < rows; ++r)
            values << Table.valueAt(r, i).toDouble();
        f.setDisplayFormat(DajFormatKolumnyMax(values));
    }
}

} // namespace kelm::core
