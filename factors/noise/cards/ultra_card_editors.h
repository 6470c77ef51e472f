#pragma once
// The measurement-card editors of ultrasound (30003, card PHALULTF):
//   TEdUltraForm   card version 1 (and 0), activities PULTRAFP: average and maximum level in the
//                  eleven one-third-octave bands 10 to 100 kHz and the duration; the card gets
//                  each band's level referred to 8 hours and the maximum levels and duration of
//                  the activity nearest to (or furthest above) the band's reference level;
//   TEdUltra2Form  card versions 2 and later, activities PULTRAFP2: equivalent and maximum level
//                  in the seven bands 10 to 40 kHz, duration and weekday; the card gets each
//                  band's daily or weekly level and highest maximum level, with their uncertainty
//                  typed from version 3 with the option "Ryzyko_CNP".
// After every change of an activity the card is computed (rules/cards.h) with its report in
// MeasInfo.

#include "factors/noise/cards/band_card_editor.h"

#include <array>
#include <memory>

class QGroupBox;

namespace kelm::noise {

class TEdUltraForm : public TEdKartaHalasu {
    Q_OBJECT
public:
    explicit TEdUltraForm(QWidget* parent = nullptr);

    void ObliczKarte() override;
    void FormShow() override;

    // ---- components
    QTableView* PTblGrid = nullptr;
    std::array<QLineEdit*, 11> dbeZMPOZ{}, dbeZMMAKS{};
    QLineEdit *dbeCZASCZYN = nullptr, *eCzasEksp = nullptr;
    QLineEdit *dbeCZYNNOSC = nullptr, *dbeOPIS = nullptr, *dbeT = nullptr;
    std::array<QLineEdit*, 11> dbeSPL{}, dbeSPLMAX{};

private:
    void zbuduj();
};

class TEdUltra2Form : public TEdKartaHalasu {
    Q_OBJECT
public:
    explicit TEdUltra2Form(QWidget* parent = nullptr);
    ~TEdUltra2Form() override;

    void ObliczKarte() override;
    void FormShow() override;

    // ---- components
    QWidget* pGora = nullptr;
    QTableView *DBGrid1 = nullptr, *DBGrid2 = nullptr;
    std::array<QLineEdit*, 7> dbeLEQ{}, dbeLMAKS{};
    QGroupBox *pCNP1 = nullptr, *pCNP2 = nullptr;
    std::array<QLineEdit*, 7> dbeLEQNP{}, dbeLMAKSNP{};
    QLineEdit *dbeCZYNNOSC = nullptr, *dbeOPIS = nullptr, *dbeT = nullptr, *dbeDZIEN = nullptr;
    std::array<QLineEdit*, 7> dbeLEQT{}, dbeLMAX{};

private:
    void zbuduj();

    std::unique_ptr<db::DatasetModel> m_poziomy;
};

} // namespace kelm::noise
