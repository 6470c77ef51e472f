#pragma once
// What every factor family's rules say per worker group: the four ratings handed to the
// measurement window, the multiples a measurement stores, and the groups a caller asks about.
// The groups are always men, women, pregnant women and juveniles, in this order.

namespace kelm::core {

// Ratings of the four worker groups, in the order of the measurement window's rating callback.
// A rating is a risk level (PoziomRyzyka: 10, 20, 30, 40) or, where a family joins the period to
// the next measurement, the level's digits followed by the period's (1012, 2024, 4012).
struct OcenyGrup {
    int M = 0;
    int K = 0;
    int KC = 0;
    int Ml = 0;
    bool operator==(const OcenyGrup&) const = default;
};

// The same rating for all four groups.
constexpr OcenyGrup OcenaDlaWszystkich(int Ocena) {
    return {Ocena, Ocena, Ocena, Ocena};
}

// One multiple per worker group.
struct KrotnosciGrup {
    float M = 0, K = 0, KC = 0, Ml = 0;
    bool operator==(const KrotnosciGrup&) const = default;
};

// The multiples a measurement stores: MAKS_ (the group's highest multiple) and WYB_ (the
// multiple the group is judged by).
struct KrotnosciPomiaru {
    KrotnosciGrup Maks;
    KrotnosciGrup Wyb;
    bool operator==(const KrotnosciPomiaru&) const = default;
};

// The worker groups asked for by DajMaxKrotnGrup (a flag counts when greater than 0).
struct FlagiGrup {
    int M = 0, K = 0, KC = 0, Ml = 0;
};

} // namespace kelm::core
