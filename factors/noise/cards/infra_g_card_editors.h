#pragma once
// The measurement-card editors of infrasound by the G-weighted level (card versions 2 and
// later): TEdInfra2Form (harmful infrasound 30002, card PHALINFF, activities PINFRAFP2) and
// TEdInfraU2Form (onerous infrasound 30005, card PHALINFU, activities PINFRAUP). The user lists
// the activities - G-weighted level, (harmful) unweighted peak level or (onerous) whether the
// activity needs special concentration, duration and weekday; after every change the card is
// computed (rules/cards.h): the daily or weekly G-weighted level, the highest peak level or the
// level during the concentration activities, the exposure time and the calculation report in
// MeasInfo. The uncertainty of the results is typed on the card with the option "Ryzyko_CNP".

#include "factors/noise/cards/band_card_editor.h"

class QGroupBox;
class QLabel;
class QWidget;

namespace kelm::noise {

class TEdInfra2Form : public TEdKartaHalasu {
    Q_OBJECT
public:
    explicit TEdInfra2Form(QWidget* parent = nullptr);

    void ObliczKarte() override;
    void FormShow() override;

    // ---- components
    QTableView* DBGrid1 = nullptr;
    // The first and the second result: harmful RPOZG and SZCZPOZ, onerous RPOZG8H and RPOZGTE.
    QLineEdit *dbeWynik1 = nullptr, *dbeWynik2 = nullptr;
    QGroupBox* pCNP = nullptr;
    QLineEdit *dbeZMMAKSNP = nullptr, *dbeZMSZCZNP = nullptr;
    QWidget* dbPar2 = nullptr; // the second result with its label (onerous: concentration work)
    QLabel* lPar2 = nullptr;
    QLineEdit *dbeCZYNNOSC = nullptr, *dbeOPIS = nullptr, *dbePOZG = nullptr, *dbeSZCZPOZ = nullptr,
              *dbeT = nullptr, *dbeDZIEN = nullptr;

protected:
    TEdInfra2Form(bool Uciazliwy, QWidget* parent);

private:
    void zbuduj();
    void pokazKoncentracje(bool Widoczna);

    bool m_uciazliwy = false;
};

class TEdInfraU2Form : public TEdInfra2Form {
    Q_OBJECT
public:
    explicit TEdInfraU2Form(QWidget* parent = nullptr);
};

} // namespace kelm::noise
