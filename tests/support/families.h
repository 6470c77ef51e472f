#pragma once
// The factor families' registry of a test: a fresh one per test (as the program makes one per
// run), dropped at the end of the test so that it never outlives the test's Qt objects.

#include "framework/family_registry.h"

#include <memory>

namespace kelm::test {

inline std::unique_ptr<framework::FamilyRegistry>& familiesHolder() {
    static std::unique_ptr<framework::FamilyRegistry> r;
    return r;
}

// Drops the registry of the previous test (if any) and makes an empty one.
inline framework::FamilyRegistry& freshFamilies() {
    familiesHolder().reset();
    familiesHolder() = std::make_unique<framework::FamilyRegistry>();
    return *familiesHolder();
}

inline void dropFamilies() {
    familiesHolder().reset();
}

} // namespace kelm::test
