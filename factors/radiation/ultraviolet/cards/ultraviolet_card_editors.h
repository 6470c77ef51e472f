#pragma once
// The ultraviolet measurement cards (50005), captioned "Promieniowanie nadfioletowe":
// - TEdRadUForm (card version 1): the card row PPRMNADF and its points PPRMNADFP with three
//   irradiances of conjunctival or erythemal exposure; the sums of radiant exposure and time per
//   exposure type go into the card row, the exposure type (EkspPowt) is chosen on the card, and
//   the time of the type with the greater ratio to its limit to the session factor.
// - TEdRadUForm_01 (card version 2): points PPRMNADFP_01 of the eyes, face or hands, effective or
//   (for the eyes) in the band 315 to 400 nm; four sums with the lists of their points.
// Neither compares with the limits: the entry form and the printouts do.

#include "framework/card_editor.h"

#include <memory>
#include <vector>

class QButtonGroup;
class QComboBox;
class QLabel;
class QTableView;

namespace kelm::db {
class DatasetModel;
}

namespace kelm::radiation {

class TEdRadUForm : public framework::TBaseForm {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 33000000;
    explicit TEdRadUForm(QWidget* parent = nullptr);
    ~TEdRadUForm() override;

    void ObliczKarte() override;
    void FormShow() override;
    // The radio group shows the card's EKSPPOWT; a click stores the chosen item in it.
    void PokazTypEkspozycji();
    void EkspPowtClick(int Indeks);

    QTableView* DBGrid1 = nullptr;
    QButtonGroup* EkspPowt = nullptr;
    QComboBox* cbTypProm = nullptr;

private:
    void polaTabel();
    void zbuduj();
    std::vector<std::unique_ptr<db::DatasetModel>> m_modele;
};

class TEdRadUForm_01 : public framework::TBaseForm {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 33030701;
    explicit TEdRadUForm_01(QWidget* parent = nullptr);
    ~TEdRadUForm_01() override;

    void ObliczKarte() override;
    void FormShow() override;
    // The measured quantities of the current point's place in the grid's pick list.
    void UstawListeParametrow();

    QTableView* DBGrid1 = nullptr;
    QLabel *lNsk_t = nullptr, *lLsk_t = nullptr, *lNsk_r = nullptr, *lLsk_r = nullptr, *lNsk = nullptr,
           *lLsk = nullptr, *lNuva = nullptr, *lLuva = nullptr;
    QComboBox *cbMiejsce = nullptr, *cbParametr = nullptr;

private:
    void polaTabel();
    void zbuduj();
    // Off while a calculation or a dependent change runs.
    bool m_przeliczac = false;
    // On while the window is being shown: the calculation leaves the card row as it is.
    bool m_pokazywanie = false;
    std::vector<std::unique_ptr<db::DatasetModel>> m_modele;
};

} // namespace kelm::radiation
