#pragma once
// The version-1 vibration card editors: hand-transmitted TEdVibKForm (10100, card PDRGKONC, rows
// PDRGKP) and whole-body TEdVibOForm (10200, card PDRGOGLN, rows PDRGOP). Each activity holds the
// effective and peak weighted accelerations on X, Y, Z and its time; after every change the card
// gets the per-axis daily values and crest factors, the dominant plane and the value of the
// dominant direction, with the calculation report in MeasInfo (rules/vibration_card_v1.h).

#include "factors/vibration_lighting/vibration/cards/vibration_card_editor.h"

class QLabel;

namespace kelm::vibration {

class TEdVibV1Form : public TEdVibForm {
    Q_OBJECT
public:
    void ObliczKarte() override;
    // A card whose detail data was never computed starts from zero results; no calculation runs.
    void FormShow() override;

    // ---- components
    QTableView *DBGrid1 = nullptr, *DBGrid2 = nullptr;
    QLabel* lPlaszczyzna = nullptr; // the dominant plane: "XY" or "Z"

protected:
    TEdVibV1Form(Drgania Czynnik, QWidget* parent);

private:
    void zbuduj();
};

// Hand-transmitted vibration, card versions 0 and 1.
class TEdVibKForm : public TEdVibV1Form {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 33000000;
    explicit TEdVibKForm(QWidget* parent = nullptr) : TEdVibV1Form(Drgania::Miejscowe, parent) {}
};

// Whole-body vibration, card versions 0 and 1.
class TEdVibOForm : public TEdVibV1Form {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 33000000;
    explicit TEdVibOForm(QWidget* parent = nullptr) : TEdVibV1Form(Drgania::Ogolne, parent) {}
};

} // namespace kelm::vibration
