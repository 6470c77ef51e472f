#pragma once
// TEdPradNisForm: the measurement-card editor of the low-voltage electric current (5001, card
// PCZPRADNIS, sources PPRADNISP). A double click opens the source in the input window
// TfrmParWejsc; the final risk is 1 - the product of (1 - the sources' partial risks).

#include "factors/electrical/common/current_card_editor.h"

namespace kelm::electrical {

class TEdPradNisForm : public TEdPraduForm {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 33031401;
    static const OpisKartyPradu& Opis();
    explicit TEdPradNisForm(QWidget* parent = nullptr);

protected:
    WynikZrodla OtworzZrodlo(int IdZrodl, int NrStan, const QString& Nazwa, int IdPomiesz, double Prawd) override;
    void UsunZrodlo(int IdZrodl) override;
};

} // namespace kelm::electrical
