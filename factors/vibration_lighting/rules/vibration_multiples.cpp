/*
 * Divides a measured vibration value by its limits, giving the multiple for each worker group or
 * the largest among selected groups. Both functions choose the value and the two limits by card
 * version, and report -1 when a limit they need is zero.
 */
#include "factors/vibration_lighting/rules/vibration_multiples.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace kelm::vibration {

namespace {

// Value / limit; no value for a zero limit.
std::optional<double> iloraz(double Wart, float Limit) {
    if (Limit == 0.0f) return std::nullopt;
    return Wart / double(Limit);
}

} // namespace

KrotnosciPomiaru ObliczKrotn(const DaneDrgan& D) {
    const bool V1 = D.Wersja <= 1;
    const double Wart = V1 ? std::fabs(double(D.Przysp)) : double(D.Przysp01);
    const auto Pierwsza = iloraz(Wart, V1 ? D.WartDopM : D.WartDopM01);
    const auto Druga = iloraz(Wart, V1 ? D.WartDopK : D.WartDopK01);
    // One missing limit voids the multiples of all groups, including those whose own limit is set.
    if (!Pierwsza || !Druga) {
        const core::KrotnosciGrup Brak{-1.0f, -1.0f, -1.0f, -1.0f};
        return {Brak, Brak};
    }
    // In version 2, a value of 1.4 with limits 2.8 and 1.0 gives M = 0.5 and Y = 1.4, hence the
    // groups 0.5, 0.5, 1.4, 1.4.
    const float M = float(*Pierwsza), Y = float(*Druga);
    // Version 1: women and both stricter groups by the women's limit; later versions: women with
    // men, the stricter groups by the stricter limit.
    const core::KrotnosciGrup G{M, V1 ? Y : M, Y, Y};
    return {G, G};
}

float DajMaxKrotnGrup(Drgania Czynnik, const DaneDrgan& D, FlagiGrup Flagi) {
    // The flags are bound by position, so this order must follow the fields of FlagiGrup.
    const auto [M, K, KC, Ml] = Flagi;
    const bool V1 = D.Wersja <= 1;
    bool PierwszaGrupa = false, DrugaGrupa = false;
    float PierwszyLimit = 0.0f, DrugiLimit = 0.0f;
    double Wart = 0.0;
    if (V1) {
        Wart = std::fabs(double(D.Przysp));
        PierwszaGrupa = M > 0, PierwszyLimit = D.WartDopM;
        DrugaGrupa = K > 0, DrugiLimit = D.WartDopK;
    } else {
        Wart = D.Przysp01;
        PierwszaGrupa = M > 0 || K > 0, PierwszyLimit = D.WartDopM01;
        // KC counts only for hand-transmitted vibration, as the whole-body stricter limit covers
        // juveniles alone.
        DrugaGrupa = Ml > 0 || (Czynnik == Drgania::Miejscowe && KC > 0), DrugiLimit = D.WartDopK01;
    }
    double Max = 0.0;
    for (const auto& [Wybrana, Limit] :
         {std::pair{PierwszaGrupa, PierwszyLimit}, std::pair{DrugaGrupa, DrugiLimit}}) {
        if (!Wybrana) continue;
        const auto Krotn = iloraz(Wart, Limit);
        // Only a selected group's zero limit gives -1; with no group selected the result stays 0.
        if (!Krotn) return -1.0f;
        Max = std::max(Max, *Krotn);
    }
    return float(Max);
}

} // namespace kelm::vibration
