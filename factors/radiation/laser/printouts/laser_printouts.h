#pragma once
// The printed laser cards (50006): TEdRadLR1Form for card version 1 (card PPRMLAS, measuring points
// PPRMLASP) and TEdRadLR1Form_01 for version 2 (the lasers PPRMLASP_01 with their points
// PPRMLASPP_01). The base prints what every card shares; these fill the results band
// (PrimaryMeas1) and the detail bands.

#include "framework/card_printout.h"

#include <array>

namespace kelm::radiation {

class TEdRadLR1Form : public framework::TRepForm {
public:
    TEdRadLR1Form();
    // OpisWart, Jedn and Krotn of the card row.
    void TblCalcFields();

    report::Shape* KrShape = nullptr; // red mark behind a multiple above 1
};

class TEdRadLR1Form_01 : public framework::TRepForm {
public:
    TEdRadLR1Form_01();
    ~TEdRadLR1Form_01() override;
    // Krotn1..Krotn3 of the card row.
    void TblCalcFields();
    // The hazard text of a card slot (1..3) for the code in CodeField: empty for null or -1.
    QString DajOpisZagrozenia(const QString& PoleKodu, int Slot) const;
    // The measured-quantity label and the hazard headings of the laser about to print.
    void QRSubDetail3BeforePrint();

    // The points of the current laser, opened for one preparation.
    db::Dataset PPTbl;
    report::Band *qrbPunkty = nullptr, *qrbNaglowekPunktow = nullptr;
    std::array<report::Label*, 3> lLp{}, lZagrozenie{}, lNaglowek{};
    // The three column headings under each hazard heading of the points.
    std::array<std::array<report::Label*, 3>, 3> lKolumny{};
    report::Label* lWielkosc = nullptr;

private:
    void QuickReportBeforePrint();
    void QuickReportAfterPrint();
};

} // namespace kelm::radiation
