#pragma once
// The measurement cards of the six field bands before 2001-07-23: one editor on TBaseForm told
// once and filled per band from its row of the table of band cards (tables, components, body-part
// column, grids, result panel, texts), and the six editor classes TEdEM0HForm ... TEdEM300GForm.
// The rows are corrected when stored and the card computed after every change by
// rules/em_band_cards.h; the results, the exposure time and the status go with the card on OK.

#include "factors/emf/rules/em_bands.h"
#include "framework/card_editor.h"

#include <memory>

class QTableView;

namespace kelm::core {
class RadioGroup;
}
namespace kelm::db {
class DatasetModel;
}

namespace kelm::emf {

class TEdPasmaEMForm : public framework::TBaseForm {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 33000000;

    TEdPasmaEMForm(PasmoEM Pasmo, QWidget* parent);
    ~TEdPasmaEMForm() override;

    PasmoEM Pasmo() const { return m_pasmo; }

    // ---- page "Pomiary"
    QTableView* DBGridE = nullptr; // the row descriptions (or the one grid)
    QTableView* DBGridH = nullptr; // the values (bands with two grids)
    core::RadioGroup* DBRadioGroup1 = nullptr; // 0.3-300 GHz "Typ pola"

    // The row statuses of the last calculation ("  OK  " or "Błąd n"), in row order.
    QStringList StatusyWierszy;

    void FormShow() override;
    void ObliczKarte() override;
    // The edit button of the vertical type: with the full right on the electromagnetic fields the
    // current row's type flips ("SP" to "inny", anything else to "SP").
    void DBGridEEditButtonClick();
    void DBGridHEditButtonClick() { DBGridEEditButtonClick(); }

private:
    void tabele();
    void stronaPomiary();
    void stronaSzczegoly();
    void PTblBeforePost();
    void TblBeforePost();

    PasmoEM m_pasmo;
    std::unique_ptr<db::DatasetModel> m_modelE, m_modelH;
};

template <PasmoEM P> class TEdPasmaEM final : public TEdPasmaEMForm {
public:
    explicit TEdPasmaEM(QWidget* parent = nullptr) : TEdPasmaEMForm(P, parent) {}
};

using TEdEM0HForm = TEdPasmaEM<PasmoEM::Stat>;
using TEdEM50HForm = TEdPasmaEM<PasmoEM::Hz50>;
using TEdEM100KForm = TEdPasmaEM<PasmoEM::kHz100>;
using TEdEM10MForm = TEdPasmaEM<PasmoEM::MHz10>;
using TEdEM300MForm = TEdPasmaEM<PasmoEM::MHz300>;
using TEdEM300GForm = TEdPasmaEM<PasmoEM::GHz300>;

// The editor class names and captions by band.
QString KlasaEdytoraEM(PasmoEM Pasmo);
QString TytulEdytoraEM(PasmoEM Pasmo);
std::unique_ptr<TEdPasmaEMForm> UtworzEdytorEM(PasmoEM Pasmo, QWidget* parent);

} // namespace kelm::emf
