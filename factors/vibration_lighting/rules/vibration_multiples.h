#pragma once
// Multiples of the admissible values of a vibration measurement: the eight multiples of the
// worker groups that the measurement stores and the highest multiple over chosen groups.

#include "factors/vibration_lighting/rules/vibration_limits.h"

namespace kelm::vibration {

// The base multiples MAKS_* and WYB_* of men, women, pregnant women and juveniles.
struct KrotnosciGrup {
    float MAKS_M = -1.0f, MAKS_K = -1.0f, MAKS_KC = -1.0f, MAKS_ML = -1.0f;
    float WYB_M = -1.0f, WYB_K = -1.0f, WYB_KC = -1.0f, WYB_ML = -1.0f;
};

// ObliczKrotn. Version 1 and below: men value / men's limit, every other group value /
// women's limit. Later versions: men and women value01 / women's-and-men's limit, pregnant
// women and juveniles value01 / the stricter limit. A negative version-1 value (a card whose
// activities fell into several crest-factor classes) counts by its absolute value. A limit of
// 0 sets all eight to -1.
KrotnosciGrup ObliczKrotn(const DaneDrgan& D);

// DajMaxKrotnGrup with the flags of men, women, pregnant women and juveniles: the larger of the
// men's and women's multiples of the flagged groups (0 for a group not flagged). Version 1 and
// below: men by the men's limit, women by the women's limit, pregnant women and juveniles not
// consulted. Later versions: men or women by the women's-and-men's limit; the stricter limit
// for juveniles (whole-body) or for pregnant women or juveniles (hand-transmitted). A limit of
// 0 for a flagged group gives -1.
float DajMaxKrotnGrup(Drgania Czynnik, const DaneDrgan& D, int M, int K, int KC, int Ml);

} // namespace kelm::vibration
