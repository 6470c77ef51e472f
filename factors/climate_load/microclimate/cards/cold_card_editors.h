#pragma once
// The measurement-card editors of the cold microclimate (50002, card PMKLMZIM, activities
// PMIKRZP), one per card version: TEdMC1Form (version 1: the WCI of each activity, the card
// keeps the highest), TEdMC2Form (version 2: the required clothing insulation of each activity
// by IREQ and the WCI of outdoor work) and TEdMC3Form (version 3: the required insulation and the
// wind-chill temperature twc of outdoor work with its allowed exposure time). Each lists the
// activities of the work shift and, after every change, computes the card's summary values and
// its status text (rules/microclimate_cold.h).

#include "factors/climate_load/microclimate/cards/microclimate_card_support.h"
#include "framework/card_editor.h"

#include <memory>

class QTableView;
class QWidget;

namespace kelm::db {
class DatasetModel;
}

namespace kelm::climate_load {

class TEdMC1Form : public framework::TBaseForm {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 33031201;

    explicit TEdMC1Form(QWidget* parent = nullptr);
    ~TEdMC1Form() override;

    void ObliczKarte() override;
    // A card never computed starts from 0.
    void FormShow() override;
    // The WCI of the current row from its air velocity and temperature (full right only).
    void DBGridMeasEditButtonClick();

    QTableView* DBGridMeas = nullptr;
    QLineEdit *dbeVAR = nullptr, *dbeTA = nullptr, *dbeWARTZM = nullptr;

private:
    std::unique_ptr<db::DatasetModel> m_model;
};

// Versions 2 and 3: the activity in the upper grid, its clothing and air with the computed
// insulation in the lower one.
class TEdMCIREQForm : public framework::TBaseForm {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 33031201;

    ~TEdMCIREQForm() override;

    int Wersja() const { return m_wersja; }
    void ObliczKarte() override;
    // A card never computed starts from 0; otherwise the first activity is current.
    void FormShow() override;

    QWidget* pGora = nullptr;
    QTableView *DBGridMeas = nullptr, *DBGrid1 = nullptr;
    QLineEdit *dbeICLR = nullptr, *dbeIREQMIN = nullptr, *dbeIREQN = nullptr, *dbeWARTZM = nullptr,
              *dbeDOZWCZAS = nullptr;

protected:
    TEdMCIREQForm(int Wersja, QWidget* parent);

private:
    void polaTabel();
    void zbuduj();
    void zerujKarte();

    int m_wersja;
    std::unique_ptr<db::DatasetModel> m_model, m_model1;
    int m_nastepnyNumer = 1;
};

class TEdMC2Form : public TEdMCIREQForm {
    Q_OBJECT
public:
    explicit TEdMC2Form(QWidget* parent = nullptr) : TEdMCIREQForm(2, parent) {}
};

class TEdMC3Form : public TEdMCIREQForm {
    Q_OBJECT
public:
    explicit TEdMC3Form(QWidget* parent = nullptr) : TEdMCIREQForm(3, parent) {}
};

} // namespace kelm::climate_load
