#pragma once
// TEdMonotForm: the measurement-card editor of monotony (30007, card PMONOT, operations PMONOTP).
// The user lists the work operations of a shift with their type and count per shift; each
// operation's onerousness is shown, and after every change the card takes the largest count of
// each type (rules/monotony.h), the three counts the entry panel rates.

#include "framework/card_editor.h"

#include <memory>

class QLineEdit;
class QTableView;

namespace kelm::db {
class DatasetModel;
}

namespace kelm::climate_load {

class TEdMonotForm : public framework::TBaseForm {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 33050301;

    explicit TEdMonotForm(QWidget* parent = nullptr);
    ~TEdMonotForm() override;

    void ObliczKarte() override;
    // A card whose detail data was never computed shows no counts until the first change.
    void FormShow() override;

    QTableView* DBGrid1 = nullptr;
    QLineEdit *dbeLICZBAPOW1 = nullptr, *dbeLICZBAPOW2 = nullptr, *dbeLICZBAPOW3 = nullptr;

private:
    std::unique_ptr<db::DatasetModel> m_model;
};

} // namespace kelm::climate_load
