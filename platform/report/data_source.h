#pragma once
// The rows a band prints. A small adapter interface: the cached datasets of the database
// layer, in-memory tables and test rows all drive bands through it.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace kelm::report {

class DataSource {
public:
    virtual ~DataSource();
    virtual void first() = 0;
    virtual void next() = 0;
    virtual bool eof() const = 0;
    // Value of a field of the current row; an invalid QVariant when there is no such field.
    virtual QVariant value(const QString& field) const = 0;
    // The text a data field shows when it has no display format of its own. The default
    // writes numbers with "." and up to 15 significant digits and dates as yyyy-MM-dd.
    virtual QString displayText(const QString& field) const;
};

// Default text of a value (see DataSource::displayText).
QString defaultDisplayText(const QVariant& value);

// Rows kept in memory: field names and one list of values per row.
class TableDataSource : public DataSource {
public:
    TableDataSource() = default;
    explicit TableDataSource(QStringList fields, std::vector<QVariantList> rows = {});

    void setFields(const QStringList& fields) { fields_ = fields; }
    void addRow(const QVariantList& row) { rows_.push_back(row); }
    void clear() {
        rows_.clear();
        pos_ = 0;
    }
    int rowCount() const { return static_cast<int>(rows_.size()); }
    int position() const { return pos_; }

    void first() override { pos_ = 0; }
    void next() override {
        if (pos_ < rowCount()) ++pos_;
    }
    bool eof() const override { return pos_ >= rowCount(); }
    QVariant value(const QString& field) const override;

private:
    QStringList fields_;
    std::vector<QVariantList> rows_;
    int pos_ = 0;
};

} // namespace kelm::report
