#pragma once
// TkyForm (kyForm): the entry form of the dusts, one for the run, never shown itself. It is a
// container of group boxes that the factor kinds lend to the measurement-session window: the
// dust panels (added by the dust family on first use, see dust_panels.h) and the panel of the
// psychophysical load, gbObcPsych, whose points become a rating through the form's rating
// callback. Both the dust kind and the psychophysical kind store the window's callback in
// PrzekazOceneKyForm before they lend a panel.
//
// The psychophysical kind uses only this header: Forma(), gbObcPsych, ePunkty, ePunktyChange()
// and PrzekazOceneKyForm.

#include "framework/factor_kind.h"

#include <QWidget>

class QGroupBox;
class QLineEdit;

namespace kelm::framework {
class FamilyRegistry;
}

namespace kelm::chemical {

class TkyForm : public QWidget {
    Q_OBJECT
public:
    TkyForm();
    ~TkyForm() override;

    // The form of the run, owned by the family registry (registered there on first use).
    static TkyForm& Forma();
    // The form when it was made, else nullptr (it is not made).
    static TkyForm* Zrobiona();
    // Registers the form in the registry unless it is there already (any family may call it).
    static void Zarejestruj(framework::FamilyRegistry& R);

    // Psychophysical load: the points in ePunkty rated 10 up to 3, 20 up to 11, 30 from 12, for
    // the four worker groups, through PrzekazOceneKyForm with a zero date. An empty edit passes
    // nothing; a text that is not an integer raises core::EConvertError and passes nothing.
    void ePunktyChange();

    // The rating callback of the kind whose panel was lent last.
    framework::TUstawOcenyGrup PrzekazOceneKyForm;

    // "Obciążenie psychiczne": "Podaj liczbę punktów na skali:", the points edit and two hidden
    // read-only edits (eNDS, eKrotnosc).
    QGroupBox* gbObcPsych = nullptr;
    QLineEdit* ePunkty = nullptr;
    QLineEdit* eNDS = nullptr;
    QLineEdit* eKrotnosc = nullptr;
};

} // namespace kelm::chemical
