#pragma once
// Multiples of the admissible values of a vibration measurement: the eight multiples of the
// worker groups that the measurement stores and the highest multiple over chosen groups.

#include "core/worker_groups.h"
#include "factors/vibration_lighting/rules/vibration_limits.h"

namespace kelm::vibration {

using core::FlagiGrup;
using core::KrotnosciPomiaru;

// ObliczKrotn. Version 1 and below: men value / men's limit, every other group value /
// women's limit. Later versions: men and women value01 / women's-and-men's limit, pregnant
// women and juveniles value01 / the stricter limit. A negative version-1 value (a card whose
// activities fell into several crest-factor classes) counts by its absolute value. A limit of
// 0 sets all eight to -1.
KrotnosciPomiaru ObliczKrotn(const DaneDrgan& D);

// DajMaxKrotnGrup with the flags of the worker groups: the larger of the men's and women's
// multiples of the flagged groups (0 for a group not flagged). Version 1 and below: men by the men's limit,
// women by the women's limit, pregnant women and juveniles not consulted. Later versions: men or women by the
// women's-and-men's limit; the stricter limit for juveniles (whole-body) or for pregnant women or juveniles
// (hand-transmitted). A limit of 0 for a flagged group gives -1.
float DajMaxKrotnGrup(Drgania Czynnik, const DaneDrgan& D, FlagiGrup Flagi);

} // namespace kelm::vibration
