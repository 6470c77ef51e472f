#pragma once
// TEdPsychForm: the measurement-card editor of psychological load (20001-20004, card PPSYCH, no
// detail table): 20 load criteria answered by check boxes; every click stores all the answers
// ("T"/"N") and their count as the points (rules/psychophysical.h).

#include "framework/card_editor.h"

#include <array>

class QCheckBox;
class QLineEdit;

namespace kelm::climate_load {

class TEdPsychForm : public framework::TBaseForm {
    Q_OBJECT
public:
    static constexpr int KontekstPomocy = 33050601;

    explicit TEdPsychForm(QWidget* parent = nullptr);

    // The boxes from the stored answers: ticked for "T" only.
    void FormShow() override;
    void ObliczKarte() override;
    void CheckBoxClick();

    std::array<QCheckBox*, 20> CheckBoxy{};
    QLineEdit* dbeLICZBAPKT = nullptr;

private:
    bool m_przeliczac = true;
};

} // namespace kelm::climate_load
