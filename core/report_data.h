#pragma once
// The cached datasets as the data of report bands, and the display formats of number fields on
// report bands and in tables (each value printed with the decimals it needs).

#include "platform/report/data_source.h"

namespace kelm::db {
class Dataset;
}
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
