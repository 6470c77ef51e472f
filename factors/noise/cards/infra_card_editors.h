#pragma once
// The first-version measurement-card editors of infrasound in the octave bands 4, 8, 16 and
// 31.5 Hz: TEdInfraForm (harmful infrasound 30002, card PHALINFF, activities PINFRAFP) and
// TEdInfraUForm (onerous infrasound 30005, card PHALINFU, activities PINFRAUP). The user lists
// the activities - average and maximum level per band and duration; after every change the card
// is computed (rules/cards.h): per band the level referred to 8 hours and the highest maximum
// level in whole decibels, the exposure time and the calculation report in MeasInfo.

#include "factors/noise/cards/band_card_editor.h"

#include <array>

namespace kelm::noise {

class TEdInfraForm : public TEdKartaHalasu {
    Q_OBJECT
public:
    explicit TEdInfraForm(QWidget* parent = nullptr);

    void ObliczKarte() override;
    void FormShow() override;

    // ---- components
    QTableView* PTblGrid = nullptr;
    std::array<QLineEdit*, 4> dbeZMPOZ{}, dbeZMMAKS{};
    QLineEdit* eCzasEksp = nullptr;
    QLineEdit *dbeCZYNNOSC = nullptr, *dbeOPIS = nullptr, *dbeT = nullptr;
    std::array<QLineEdit*, 4> dbeSPL{}, dbeSPLMAX{};

protected:
    TEdInfraForm(bool Uciazliwy, QWidget* parent);

private:
    void zbuduj();
    void pokazCzas();

    bool m_uciazliwy = false;
};

class TEdInfraUForm : public TEdInfraForm {
    Q_OBJECT
public:
    explicit TEdInfraUForm(QWidget* parent = nullptr);
};

} // namespace kelm::noise
