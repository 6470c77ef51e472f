#pragma once
// TEdKryteriaForm: the criteria card the mechanical factors (TEdMechForm, card PCzMech, rows
// PMECHP) and the special factors (TEdPolForm, PCzOper, POperP) share. The assessor picks
// criteria from the factor's list (or types own ones), states each criterion's value a, and the
// card turns the table and the working time into the assessment result p (rules/
// weighted_criteria.h), stored as PRAWDNAST of the card row, which the entry panel rates.
//
// The special card differs by its row: weights -3..3 counting by their absolute values, the
// criterion's type and number kept with each row (a row needs them: it comes from the picker),
// the value preset from the picked weight, and the description of the criterion's values
// ("Opis wartości kryteriów", KWOper.OPIS).

#include "framework/card_editor.h"

#include <QHash>
#include <memory>

class QGroupBox;
class QTableView;

namespace kelm::db {
class DatasetModel;
}

namespace kelm::electrical {

class TPickKryteriaForm;

struct OpisKartyKryteriow {
    bool Specjalne = false;
    QString NazwaObiektu; // the window's objectName
    QString Tytul;        // the caption before " - " and the factor
    QString TabelaKarty, TabelaKryteriow;
    QString KolumnaTypu;  // the origin column of a row; empty: the rows keep none
    QString TytulTabeli;  // of the top grid
    QString NaglowekWagi; // the weight column's heading below "Waga" "kryterium"
    QStringList ListaWag;
};

class TEdKryteriaForm : public framework::TBaseForm {
    Q_OBJECT
public:
    TEdKryteriaForm(const OpisKartyKryteriow& Opis, QWidget* parent);
    ~TEdKryteriaForm() override;

    const OpisKartyKryteriow& Opis() const { return m_opis; }

    // The card row put back to 0 for a session factor without entered data (status 0 or 1), the
    // caption with the selected factor of the session window; the special card reads KWOper.
    void FormShow() override;
    // W, Z, N, the working time checked against the exposure time, and p; status 3.
    void ObliczKarte() override;
    // The double click of the top grid: the picker of the card's factor; the picked criterion
    // replaces the current row's or comes as a new row, unless its name is on the card already.
    // Only with the full right on the factor's group.
    void WybierzKryterium();
    // The picker of this card's factor list (made on first use, kept by the program).
    virtual TPickKryteriaForm& Wybieracz() = 0;

    QGroupBox* gbKryteria = nullptr;
    QTableView* DBGridPTop = nullptr;
    QTableView* DBGridP = nullptr;
    QLineEdit *dbeN = nullptr, *dbeW = nullptr, *dbeZ = nullptr, *dbePRAWDNAST = nullptr,
              *dbeCZASPRACY = nullptr, *eCzasEksp = nullptr, *dbeCzasWzgledny = nullptr;
    QPlainTextEdit* mOpisKryt = nullptr; // the special card only

protected:
    // The double click anywhere in the top grid, also on an empty one.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ustawFormaty();
    void pokazOpisKryterium();
    OpisKartyKryteriow m_opis;
    std::unique_ptr<db::DatasetModel> m_modelGora, m_modelDol;
    QHash<QPair<int, int>, QString> m_opisy; // KWOper.OPIS by (IDKRYTERIUM, NRTYPKRYT)
};

} // namespace kelm::electrical
