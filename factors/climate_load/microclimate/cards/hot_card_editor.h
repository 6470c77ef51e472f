#pragma once
// TEdMH1Form: the measurement-card editor of the hot microclimate (50001, card PMKLMGRC, WBGT
// measurements PMIKRGP). The user lists the WBGT measurements (place on the body, globe, natural
// wet-bulb and air temperatures, WBGT, metabolic rate, duration); after every change the card
// tells the environment type, computes the card's WBGT and writes the calculation report
// (rules/microclimate_hot.h).

#include "factors/climate_load/microclimate/cards/microclimate_card_support.h"
#include "framework/card_editor.h"

#include <memory>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QTableView;

namespace kelm::db {
class DatasetModel;
}

namespace kelm::climate_load {

class TEdMH1Form : public framework::TBaseForm {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 33031101;

    explicit TEdMH1Form(QWidget* parent = nullptr);
    ~TEdMH1Form() override;

    void ObliczKarte() override;
    // The WBGT of the current row from its temperatures.
    void PrzeliczDaneSzcz() override;
    // A card never computed starts from a WBGT of 0.
    void FormShow() override;
    // The ellipsis of the WBGT column: the row's WBGT (full right on the microclimate group only).
    void DBGridMeasEditButtonClick();

    QTableView* DBGridMeas = nullptr;
    QLineEdit* dbeWARTZM = nullptr;
    // "Ruch powietrza" (ODCZRUCH), "Klasa metabolizmu" (MTBL), "Osoba" (OSZAAKLIM).
    QGroupBox *DBRadioGroup1 = nullptr, *DBRadioGroup3 = nullptr, *DBRadioGroup2 = nullptr;
    QComboBox* dbcMIEJSCE = nullptr;

private:
    QGroupBox* grupaRadiowa(const QString& Nazwa, const QString& Tytul, const QString& Kolumna,
                            const QStringList& Pozycje, const QStringList& Wartosci);
    void zbudujSzczegoly();
    void odswiez();

    std::unique_ptr<db::DatasetModel> m_model;
    struct Radio {
        QButtonGroup* Grupa;
        QString Kolumna;
        QStringList Wartosci;
    };
    QList<Radio> m_radia;
};

} // namespace kelm::climate_load
