#pragma once
// TEdPromWidzForm: the visible radiation card (50008): the card row PPRMWIDZ and its measured rows
// PPRMWIDZP (PTbl), each of the photochemical or the thermal hazard of the retina with its
// quantity, multiple (calculated field krotn) and errors. After every change the report is written
// and the representative row of each hazard goes into the card row (rules/visible_card.h); the
// card hands the photochemical representative's exposure time to the session factor.
// TfrmWidzPrzel converts a time-integrated value of a variant-1 row from a rate and a time.

#include "framework/card_editor.h"

#include <QDialog>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace kelm::db {
class DatasetModel;
}

namespace kelm::radiation {

class TfrmWidzPrzel : public QDialog {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 5210;
    explicit TfrmWidzPrzel(QWidget* parent = nullptr);

    QLabel *lEtykieta = nullptr, *lJednostka = nullptr;
    QLineEdit *eWartosc = nullptr, *eCzas = nullptr;
    QPushButton *bOK = nullptr, *bAnuluj = nullptr;

    // Leaving an edit with a text that is not a number: the message, the focus back, false.
    bool eWartoscExit(QLineEdit* Edit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

class TEdPromWidzForm : public framework::TBaseForm {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 33030901;
    explicit TEdPromWidzForm(QWidget* parent = nullptr);
    ~TEdPromWidzForm() override;

    void ObliczKarte() override;
    // The variant of the card row; a card never computed (status 0 or 1) starts from zero values.
    void FormShow() override;
    // The value column's ellipsis (variant 1): the conversion of Lzint or Ns; true on OK.
    bool DBGridChronoEditButtonClick();

    // The card's method variant (its WERSJA, read when the window is shown).
    int Wariant = 2;

    // ---- components
    QTableView* DBGridChrono = nullptr;
    QLabel *lparametr = nullptr, *lNrF = nullptr, *lParametrTerm = nullptr, *lNrT = nullptr, *ImgWart = nullptr;
    TfrmWidzPrzel* frmWidzPrzel = nullptr;

private:
    void polaTabel();
    void zbuduj();
    void pokazReprezentantow(int NrF, int NrT, const QString& ParametrF);
    std::unique_ptr<db::DatasetModel> m_model;
};

} // namespace kelm::radiation
