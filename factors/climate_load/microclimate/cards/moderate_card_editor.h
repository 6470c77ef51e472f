#pragma once
// TEdMU1Form: the measurement-card editor of the moderate microclimate (50007, card PMKLMUMIAR,
// activities PMIKRUP). Each activity holds the six thermal-comfort inputs and the water-vapour
// pressure; the grid's ellipsis computes the row's PMV and PPD (rules/microclimate_pmv.h) or, on
// the pressure, opens the conversion from relative humidity TfrmMKlimUmiarPrzelicz. The card
// takes the row with the largest |PMV|.

#include "factors/climate_load/microclimate/cards/microclimate_card_support.h"
#include "framework/card_editor.h"

#include <QDialog>
#include <memory>

class QTableView;

namespace kelm::core {
class TBitBtnWithColor;
}
namespace kelm::db {
class DatasetModel;
}

namespace kelm::climate_load {

// "Przeliczanie danych pomiarowych": relative humidity and air temperature for the water-vapour
// pressure of a row.
class TfrmMKlimUmiarPrzelicz : public QDialog {
    Q_OBJECT
public:
    explicit TfrmMKlimUmiarPrzelicz(QWidget* parent = nullptr);

    QLineEdit *edRH = nullptr, *edTa = nullptr;
    core::TBitBtnWithColor *OKBtn = nullptr, *CancelBtn = nullptr;

    // False with "Niepoprawny format liczby" (focus back) when the edit's text is not a number.
    bool edRHExit(QLineEdit* Edit);
    // The two numbers typed (both are numbers once the dialog was accepted).
    double RH() const;
    double Ta() const;

protected:
    void accept() override;
};

class TEdMU1Form : public framework::TBaseForm {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 33050501;

    explicit TEdMU1Form(QWidget* parent = nullptr);
    ~TEdMU1Form() override;

    void ObliczKarte() override;
    // A card never computed starts from 0.
    void FormShow() override;
    // The ellipsis of the current row (full right only): PMV and PPD, or the conversion dialog on
    // the water-vapour pressure.
    void DBGridMeasEditButtonClick(const QString& Pole);

    // The conversion dialog, made on first use and kept.
    TfrmMKlimUmiarPrzelicz& frmMKlimUmiarPrzelicz();

    QTableView* DBGridMeas = nullptr;
    QLineEdit *dbeWARTZMPMV = nullptr, *dbeWARTZMPPD = nullptr;

private:
    void przeliczPA();

    std::unique_ptr<db::DatasetModel> m_model;
    TfrmMKlimUmiarPrzelicz* m_przelicz = nullptr;
};

} // namespace kelm::climate_load
