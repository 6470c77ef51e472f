#pragma once
// TEdPradWysForm: the measurement-card editor of the high-voltage electric current (5002, card
// PCZPRADWYS, groups of workstations PPRADWYSP). A double click opens the group's source in the
// input window TfrmGlowny; the final index is the largest Pw of the groups.

#include "factors/electrical/common/current_card_editor.h"

namespace kelm::electrical {

class TEdPradWysForm : public TEdPraduForm {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 33031501;
    static const OpisKartyPradu& Opis();
    explicit TEdPradWysForm(QWidget* parent = nullptr);

protected:
    WynikZrodla OtworzZrodlo(int IdZrodl, int NrStan, const QString& Nazwa, int IdPomiesz, double Prawd) override;
    void UsunZrodlo(int IdZrodl) override;
};

} // namespace kelm::electrical
