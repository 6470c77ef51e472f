#pragma once
// What every vibration card editor shares: the card row (PDRGOGLN of whole-body, PDRGKONC of
// hand-transmitted vibration), the activity rows with their numbering and the validations of
// the accelerations and times, the page "Szczegóły" with the edit boxes of one activity and the
// calculation report MeasInfo, and the zeroing of the results of a card never computed.

#include "factors/vibration_lighting/rules/vibration_card_report.h"
#include "factors/vibration_lighting/rules/vibration_limits.h"
#include "framework/card_editor.h"

#include <memory>

class QLineEdit;
class QTableView;

namespace kelm::db {
class DatasetModel;
struct GridColumn;
} // namespace kelm::db

namespace kelm::vibration {

class TEdVibForm : public framework::TBaseForm {
    Q_OBJECT
public:
    ~TEdVibForm() override;

    // A card whose detail data was never computed (status 0 or 1) starts from zero results.
    void FormShow() override;

protected:
    // Detail: the activity table; ZeSzczytami: the rows hold peak values (version 1).
    TEdVibForm(Drgania Czynnik, const QString& Detail, bool ZeSzczytami, QWidget* parent);

    // The column of the factor's card row: the whole-body or the hand-transmitted name.
    QString kolumna(const char16_t* Ogolne, const char16_t* Miejscowe) const;
    bool ogolne() const { return m_czynnik == Drgania::Ogolne; }
    bool kartaOtwarta() const;
    // The card row is put in edit for results (false when nothing may be written).
    bool edytujKarte();

    // The activity rows of a later card version, in the dataset's order.
    QList<WierszDrganV23> wierszeV23() const;
    // The measurement date of the session factor (null when it has none).
    static QDate dataPomiaru();

    // A grid of PTbl placed on a parent (the model is kept by the editor).
    QTableView* siatka(QWidget* Rodzic, const QString& Nazwa, const QList<db::GridColumn>& Kolumny);
    static db::GridColumn kolumnaSiatki(const QString& Pole, const QString& Tytul, int Szerokosc,
                                        bool Odczyt = false);
    // The page "Szczegóły": the edit boxes of the current activity and MeasInfo.
    void utworzSzczegoly();

    Drgania m_czynnik;

private:
    bool m_zeSzczytami;
    std::vector<std::unique_ptr<db::DatasetModel>> m_modele;
};

} // namespace kelm::vibration
