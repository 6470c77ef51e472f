#pragma once
// TfrmChemSzuk "Wyszukiwanie czynników": finds built-in chemical agents by a LIKE pattern of their
// name, a synonym (both compared in upper case) or their CAS numbers (as typed), narrowed by the
// substance chooser's hazard-type filter; "Wybierz" puts the selected agent on the chooser's
// chosen list. The pattern is always bound, never part of the statement.

#include <QDialog>

class QLineEdit;
class QListWidget;
class QRadioButton;
class QGroupBox;

namespace kelm::chemical {

class TfrmChemSzuk : public QDialog {
public:
    static constexpr int KontekstPomocy = 21010200;
    enum RodzajSzukania { SzukajNazwy = 0, SzukajSynonimu = 1, SzukajCas = 2 };

    TfrmChemSzuk();
    ~TfrmChemSzuk() override;

    // Shows the dialog modally.
    void WykonajForm();

    void bSzukajClick();
    void bWybierzClick();
    RodzajSzukania Rodzaj() const;

    QLineEdit* eSlowo = nullptr;
    QGroupBox* rgWybTyp = nullptr;
    QRadioButton* rbNazwa = nullptr;
    QRadioButton* rbSynonim = nullptr;
    QRadioButton* rbCas = nullptr;
    QListWidget* lbWyszCzChem = nullptr;
};

// The program's search dialog (the family registry's form, made on first use).
TfrmChemSzuk& frmChemSzuk();

} // namespace kelm::chemical
