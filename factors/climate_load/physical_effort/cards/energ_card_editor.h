#pragma once
// TEdEnergForm: the measurement-card editor of physical effort (50003, card PWYSFIZ, activities
// PWFIZP). The user lists the activities of a shift with their duration and expenditure per
// minute in kJ or kcal; after every change the card takes the shift's and 6 hours' expenditure,
// the largest per-minute expenditure and the activity of the largest expenditure
// (rules/physical_effort.h). The activities are stored in kJ: a card in kcal is converted back
// before it is saved.

#include "framework/card_editor.h"

#include <memory>

class QLineEdit;
class QRadioButton;
class QTableView;

namespace kelm::db {
class DatasetModel;
}

namespace kelm::climate_load {

class TEdEnergForm : public framework::TBaseForm {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 33050201;

    explicit TEdEnergForm(QWidget* parent = nullptr);
    ~TEdEnergForm() override;

    // The activities to kJ before the card is saved.
    void SprawdzPrzedZapisem() override;
    void ObliczKarte() override;
    // A card whose detail data was never computed starts empty in kJ; the unit buttons show the
    // stored unit.
    void FormShow() override;
    // Rewrites every activity's per-minute expenditure in the target unit (0 kJ, 1 kcal) and
    // recalculates the card.
    void PrzeliczJednostki(int Docelowa);
    // The unit the activities are shown in now.
    int Jednostka() const { return m_jednostka; }

    QTableView* DBGrid1 = nullptr;
    QLineEdit *dbeWARTZMNAMIN = nullptr, *dbeWARTZMNAZMROB = nullptr;
    QRadioButton *RBkJ = nullptr, *RBkCal = nullptr;

private:
    int m_jednostka = 0;
    std::unique_ptr<db::DatasetModel> m_model;
};

} // namespace kelm::climate_load
