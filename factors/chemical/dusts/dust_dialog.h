#pragma once
// TfrmPylyDefCzynnika "Pyły ...": the dusts that may occur on a workstation, one check box per
// kind - the twenty kinds before 2018-08-21 on pPyly, the twenty-four of the 2018 list on
// pPyly2018 - shown by the reference date. The dust kind numbers the boxes (their Tag is the
// factor identifier), ticks them from the workstation and applies them after "Ok". The form lives
// for the whole run (owned by the family registry).

#include <QDialog>
#include <QList>

class QCheckBox;
class QWidget;

namespace kelm::core {
class TBitBtnWithColor;
}

namespace kelm::chemical {

class TfrmPylyDefCzynnika : public QDialog {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 21020000;

    TfrmPylyDefCzynnika();
    static TfrmPylyDefCzynnika& Forma();

    // Shows the dialog modally by the reference date and the user's right: true for "Ok".
    bool WykonajForm();
    // Sets the panels and boxes shown and the boxes' state by the reference date and the right.
    void UstawWidok();

    // Every check box, pPyly's first, in form order.
    QList<QCheckBox*> CheckBoxy() const;
    // The box whose Tag is the identifier; nullptr when none.
    QCheckBox* Box(int Tag) const;

    QWidget *pPyly = nullptr, *pPyly2018 = nullptr;
    core::TBitBtnWithColor *bOk = nullptr, *bAnuluj = nullptr;
};

} // namespace kelm::chemical
