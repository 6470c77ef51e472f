#pragma once
// TEdStatForm: the measurement-card editor of static load (30006, card POBCSTAT, activities
// PSTATP). The user lists the activities of a shift with their duration, load, posture and the
// back, arms and legs codes; each activity is classified per worker group, and after every
// change the card computes the relative times, groups equal postures and keeps the decisive
// posture time of each group in the card's 18 time columns, with the calculation report in
// MeasInfo (rules/static_load.h).

#include "framework/card_editor.h"

#include <array>
#include <memory>

class QLineEdit;
class QMenu;
class QTableView;

namespace kelm::db {
class DatasetModel;
}

namespace kelm::core {
class TBitBtnWithColor;
}

namespace kelm::climate_load {

class TEdStatForm : public framework::TBaseForm {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 33050401;

    explicit TEdStatForm(QWidget* parent = nullptr);
    ~TEdStatForm() override;

    void ObliczKarte() override;
    // A card whose detail data was never computed starts from zero times; the card is computed.
    void FormShow() override;

    // ---- components
    QLineEdit* dbeCZASPRZERWY = nullptr;
    QTableView *DBGrid1 = nullptr, *DBGrid2 = nullptr;
    core::TBitBtnWithColor* CalcBtn = nullptr;
    // The card's 18 time columns, in their stored order.
    std::array<QLineEdit*, 18> Wyniki{};
    QLineEdit *dbeCZYNNOSC = nullptr, *dbeOPIS = nullptr;

protected:
private:
    void zbuduj();

    std::unique_ptr<db::DatasetModel> m_model1, m_model2;
};

} // namespace kelm::climate_load
