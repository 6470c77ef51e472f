#pragma once
// Copying the psychological-load questionnaire between sessions: its answers are one row per
// session and factor of PPSYCH (no card table pair), so the family registers this copy.

#include <QString>
#include <functional>

namespace kelm::db {
class Transaction;
}

namespace kelm::climate_load {

// The questionnaire of factor IdCzynn: the answers of session Zrodlo replace those of session Cel
// (a target without its row gets one, keyed by its session factor); the other factors of the
// target keep theirs. The replacement is always asked; false when refused.
bool KopiujObcPsych(int Cel, int Zrodlo, int IdCzynn, db::Transaction& Tr,
                    const std::function<bool(const QString& Pytanie)>& Pytaj);

} // namespace kelm::climate_load
