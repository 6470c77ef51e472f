#pragma once
// TEdHCAsForm: the measurement-card editor of the fire and explosion hazard of chemical agents
// (98, card PHCAS, questions PHCASP). The user picks control questions from the question tree
// (TfrmHCAsPyt) and answers each "TAK" or "NIE"; every answer carries a classification (an OHR
// level, by the question's own value or by the rules of the agent's hazard numbers), and the
// card's OHR follows from the classifications of all answers. The rules are those of the
// measurement's date: the H-statement rules from 2018-01-01, the R-phrase rules before.

#include "factors/chemical/rules/hcas_rules.h"
#include "framework/card_editor.h"

#include <QDate>
#include <memory>

class QLabel;
class QTableView;

namespace kelm::db {
class DatasetModel;
class Field;
} // namespace kelm::db

namespace kelm::chemical {

class TEdHCAsForm : public framework::TBaseForm {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 33010301;

    explicit TEdHCAsForm(QWidget* parent = nullptr);
    ~TEdHCAsForm() override;

    void FormShow() override;
    // The card's OHR from the classifications of the questions.
    void ObliczKarte() override;

    // Reads the rules of the measurement's date (DataReguly when set, else the measurement date
    // the session window stored, else the session date).
    void WczytajRegulyOHR();
    // The question dialog; the chosen question replaces the current row's (or comes as a new
    // row) unless the card holds it already.
    void DodajPytanie();
    // The answer typed or chosen in the column "Odp.".
    void PTblODPSetText(db::Field& Pole, const QString& Tekst);
    // The classification column follows the current row: editable with its choice list only for
    // a question typed by the user.
    void UstawKolumneKlasyfikacji();

    // The date that chooses the rules; an invalid date leaves it to the stored data.
    QDate DataReguly;
    const ListaRegulOHR& Reguly() const { return m_reguly; }

    QTableView* DBGridPTop = nullptr;
    QLabel* lPytanie = nullptr;
    QLabel* imKlasyfikacja = nullptr;
    QLabel* lOHR = nullptr;

private:
    QDate dataRegul();
    ListaRegulOHR m_reguly;
    std::unique_ptr<db::DatasetModel> m_model;
};

} // namespace kelm::chemical
