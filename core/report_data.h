#pragma once
// The cached datasets as the data of report bands, and the display formats of number fields on
// report bands and in tables (each value printed with the decimals it needs).

#include "platform/report/data_source.h"

#include "platform/db/database.h"

#include <QHash>
#include <memory>
#include <vector>

namespace kelm::db {
class Dataset;
class Query;
class Transaction;
} // namespace kelm::db
namespace kelm::report {
class Band;
}

namespace kelm::core {

// The rows of a dataset for a band: the band's loop moves the dataset's current row. Texts come
// from the fields (their display formats and text hooks).
class DatasetSource : public report::DataSource {
public:
    explicit DatasetSource(db::Dataset& Dataset) : m_ds(Dataset) {}
    db::Dataset& dataset() const { return m_ds; }
    void first() override;
    void next() override;
    bool eof() const override;
    QVariant value(const QString& Field) const override;
    QString displayText(const QString& Field) const override;
    // True for a floating-point field of the dataset.
    bool isFloatField(const QString& Field) const;

private:
    db::Dataset& m_ds;
};

// The rows of a query for a band, read forward from the database as the band prints them: no
// row is kept but the current one, so a long report does not hold its data in memory. Each
// first() runs the query again (the counting pass and the printing pass each read it). The
// transaction must stay open while the report is prepared. Database errors propagate (DbError).
class QuerySource : public report::DataSource {
public:
    QuerySource(db::Transaction& Tr, QString Sql, db::Params Params = {});
    ~QuerySource() override;
    // New parameter values for the next first().
    void setParams(db::Params Params) { m_params = std::move(Params); }
    void first() override;
    void next() override;
    bool eof() const override { return m_eof; }
    // The value of a column of the current row (by name, case-insensitive); invalid at the end
    // or for an unknown column.
    QVariant value(const QString& Field) const override;
    // A column's position (by name, case-insensitive) once the statement is prepared (by the
    // first first()); -1 for an unknown column. With valueAt, a band reading many columns per
    // row looks their names up once.
    int columnIndex(const QString& Field) const;
    // The value of the column at a position in the current row; invalid at the end or for -1.
    QVariant valueAt(int Column) const;
    // Rows read since the last first().
    int rowsRead() const { return m_rows; }

private:
    db::Transaction& m_tr;
    QString m_sql;
    db::Params m_params;
    std::unique_ptr<db::Query> m_q;
    QHash<QString, int> m_columns;
    bool m_eof = true;
    int m_rows = 0;
};

// The rows of a detail band for all its master rows at once: the statement runs once (its text
// selects the master's key as a column, KeyColumn, where a per-master statement would take it as a
// parameter), its rows are kept by that key, and each master's turn (setKey) serves the rows of its
// key in the order the statement gave them. A new combination of the other parameters' values runs
// the statement once more; the runs are kept until the source goes (the counting pass and the
// printing pass read the same rows). One statement per report section instead of one per row.
class GroupedQuerySource : public report::DataSource {
public:
    GroupedQuerySource(db::Transaction& Tr, QString Sql, QString KeyColumn, db::Params Params = {});
    ~GroupedQuerySource() override;
    void setParams(db::Params Params) {
        // The same values again (a band sets them for every master row): the same run.
        if (Params == m_params) return;
        m_params = std::move(Params);
        m_run = nullptr;
    }
    void setKey(qint64 Key) { m_key = Key; }
    void first() override;
    void next() override { ++m_pos; }
    bool eof() const override { return !m_group || m_pos >= m_group->size(); }
    QVariant value(const QString& Field) const override;
    // Times the statement ran.
    int runs() const { return int(m_runs.size()); }

private:
    struct Run;
    Run& run();
    db::Transaction& m_tr;
    QString m_sql, m_keyColumn;
    db::Params m_params;
    qint64 m_key = 0;
    std::vector<std::unique_ptr<Run>> m_runs;
    QHash<QString, Run*> m_bySignature;
    Run* m_run = nullptr; // the run of the parameters set last
    const Run* m_current = nullptr;
    const QList<int>* m_group = nullptr;
    qsizetype m_pos = 0;
};

// Every data field of the band whose field is a floating-point field gets the display format
// DajFormatLiczby(its current value) (UstawFormatyPasma), or "0.00" (UstawFormatyPasmaDwaMiejsca).
// Run from the band's before-print hook, so that each record is printed with its own format.
void UstawFormatyPasma(report::Band& Band);
void UstawFormatyPasmaDwaMiejsca(report::Band& Band);

// Every floating-point field of the table gets DajFormatLiczby(its value in the current row).
void UstawFormatyTabeli(db::Dataset& Table);
// One format per floating-point column for all the rows the table shows (DajFormatKolumnyMax).
// The current row stays; the table's controls are disabled meanwhile.
void UstawFormatyTabeliMax(db::Dataset& Table);

} // namespace kelm::core
