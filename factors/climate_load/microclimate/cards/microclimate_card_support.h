#pragma once
// What the microclimate card editors share: the right that lets a user compute a row on the
// grid's ellipsis button, a numeric field read as an optional value, and detaching a detail
// table's calculated-fields event for a while.

#include "platform/db/dataset.h"
#include "platform/db/field.h"

#include <functional>
#include <optional>

namespace kelm::climate_load {

// Computations on the grid's ellipsis button are for users with full right on the microclimate
// group only.
bool PelnePrawoMikroklimatu();

// A numeric field's value as it was typed, empty for NULL: the columns are single precision, so
// 1.2 comes back as 1.2000000476837158; seven significant digits give the typed 1.2 again.
inline std::optional<double> liczbaPola(const db::Field& F) {
    if (F.isNull()) return std::nullopt;
    return QString::number(F.asFloat(), 'g', 7).toDouble();
}

// Detaches the dataset's calculated-fields event until the end of the scope.
class OdlaczonePolaObliczane {
public:
    explicit OdlaczonePolaObliczane(db::Dataset& Ds) : m_ds(Ds), m_zdarzenie(std::move(Ds.onCalcFields)) {
        m_ds.onCalcFields = nullptr;
    }
    ~OdlaczonePolaObliczane() { m_ds.onCalcFields = std::move(m_zdarzenie); }
    OdlaczonePolaObliczane(const OdlaczonePolaObliczane&) = delete;
    OdlaczonePolaObliczane& operator=(const OdlaczonePolaObliczane&) = delete;

private:
    db::Dataset& m_ds;
    std::function<void(db::Dataset&)> m_zdarzenie;
};

} // namespace kelm::climate_load
