#pragma once
// TfrmPredefin "Czynniki predefiniowane": the entry to the predefined lists of chemical agents
// (the substance chooser without a workstation, under the function lock 2048 and refused while
// another computer holds it or the own-agent lock 2) and of biological agents. The biological
// list belongs to its family, which registers it as the window command
// "TfrmPredefin.bBiologiczne" (FamilyRegistry::registerWindowCommand); the button stays disabled
// without one.

#include <QDialog>

namespace kelm::core {
class TBitBtnWithColor;
}

namespace kelm::chemical {

class TfrmPredefin : public QDialog {
public:
    static constexpr int KontekstPomocy = 61080000;
    // The window command of the biological list.
    static QString PolecenieBiologiczne();

    TfrmPredefin();

    void WykonajForm();
    void bChemiczneClick();
    void bBiologiczneClick();

    core::TBitBtnWithColor* bChemiczne = nullptr;
    core::TBitBtnWithColor* bBiologiczne = nullptr;
    core::TBitBtnWithColor* bZamknij = nullptr;
};

// The program's dialog (the family registry's form, made on first use).
TfrmPredefin& frmPredefin();

} // namespace kelm::chemical
