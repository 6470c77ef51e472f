#pragma once
// TEdRadLForm: the laser card (50006) of card version 1. The card row PPRMLAS and one table of
// measuring points PPRMLASP (PTbl), each with its own laser data and calculated fields (source,
// quantity, limits, multiples, criterion; rules/laser_cards.h). After every change the report is
// written and the row with the largest multiple goes into the card row.

#include "framework/card_editor.h"

#include <memory>
#include <vector>

class QComboBox;
class QTableView;

namespace kelm::db {
class DatasetModel;
}

namespace kelm::radiation {

class TEdRadLForm : public framework::TBaseForm {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 33030801;
    explicit TEdRadLForm(QWidget* parent = nullptr);
    ~TEdRadLForm() override;

    // The report and the card row from every row.
    void ObliczKarte() override;
    // A card never computed (status 0 or 1) starts from an empty card row.
    void FormShow() override;
    // The card row from the current row.
    void PrzepiszWierszDoKarty();
    void DopiszDoRaportu(const QString& Linia);

    // ---- components
    QTableView *DBGrid1 = nullptr, *DBGrid2 = nullptr;
    QComboBox* cbTYPNARAZENIA = nullptr;

private:
    void polaTabel();
    void zbuduj();
    void odswiezNarazenie();
    std::vector<std::unique_ptr<db::DatasetModel>> m_modele;
};

} // namespace kelm::radiation
