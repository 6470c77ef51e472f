#pragma once
// TfrmListaHCAs "Zagrożenie wybuchem i pożarem przez czynniki chemiczne (HCAs)": the factor hub's
// dialog that puts the fire and explosion hazard of chemical agents on a workstation or takes it
// off. Ticking the box asks the kind for the hazard numbers (a picker); "Ok" brings the
// workstation's factor in line with the box. With the read-only right the box is disabled. The
// form lives for the whole run (owned by the family registry).

#include "framework/factor_selection.h"

class QAbstractButton;
class QCheckBox;

namespace kelm::chemical {

class TfrmListaHCAs : public framework::TFormaWyboru {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 21070000;
    // The factor type of the kind (the box's Tag).
    static constexpr int TypCzynnika = 22;

    TfrmListaHCAs();
    static TfrmListaHCAs& Forma();

    // The box ticked from the workstation, shown modally; "Ok" applies it to the workstation's
    // factor list (nothing is written here). True for "Ok".
    bool WykonajForm(framework::TStanowisko* Stanowisko);
    // A ticked box takes the answer of the kind of the type (the numbers were chosen); unticking
    // asks nothing.
    void ZaznaczCzynnik(QAbstractButton* CheckBox, int Typ);

    QCheckBox* cbHCAs = nullptr;

private:
    void FormShow();
    framework::TStanowisko* m_stanowisko = nullptr;
};

} // namespace kelm::chemical
