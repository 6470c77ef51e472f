#pragma once
// What the microclimate rule tests share: a scripted previous-measurement test that records how
// it was asked.

#include "factors/climate_load/rules/microclimate_rating.h"
#include "support/previous_measurement.h"
#include "support/printers.h"

namespace kelm::climate_load {

// Answers every question with Odpowiedz and records it as "threshold/months".
using PoprzedniPomiar = test::PoprzedniPomiar;

} // namespace kelm::climate_load
