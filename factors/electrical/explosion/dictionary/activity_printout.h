#pragma once
// TfrmWybCzynnR1: the printout of one explosion and fire activity - its results (W, Z, n, the
// times, the zone, p), the zone extents as a memo (rules/explosion.h) and its criteria.

#include "platform/db/dataset.h"
#include "platform/report/report.h"

#include <memory>
#include <vector>

class QWidget;

namespace kelm::core {
class DatasetSource;
}

namespace kelm::electrical {

class TfrmWybCzynnR1 {
public:
    TfrmWybCzynnR1();
    ~TfrmWybCzynnR1();
    TfrmWybCzynnR1(const TfrmWybCzynnR1&) = delete;
    TfrmWybCzynnR1& operator=(const TfrmWybCzynnR1&) = delete;

    // The pages of the activity (counted first when page numbers are on).
    const std::vector<report::Page>& Przygotuj(int IdCzynnosci);

    report::Report QuickReport;
    db::Dataset Czynnosc, Kryteria;
    report::Label *qrlNazwa = nullptr, *qrlStr = nullptr;
    report::Memo* mStrefy = nullptr;

private:
    std::unique_ptr<core::DatasetSource> m_zrodlo;
};

// Prints the activity in the preview window (modal).
void DrukujCzynnosc(int IdCzynnosci, QWidget* Rodzic);

} // namespace kelm::electrical
