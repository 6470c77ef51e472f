// Large blocks: arrays of any size keep their contents as they grow, and every byte mapped for
// them is given back.

#include "core/large_blocks.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <numeric>
#include <vector>

using kelm::core::BajtyDuzychBlokow;
using kelm::core::TDuzeBloki;

TEST(LargeBlocks, ArraysGrowPastTheMappedSizeKeepTheirValuesAndGiveEveryByteBack) {
    const std::size_t before = BajtyDuzychBlokow();
    {
        std::vector<std::int64_t, TDuzeBloki<std::int64_t>> v;
        // From the heap (small) to mapped blocks (1 MiB and more), through several moves.
        for (std::int64_t i = 0; i < 600000; ++i) {
            v.push_back(i * 7);
            if (v.size() == 1000) {
                EXPECT_EQ(BajtyDuzychBlokow(), before) << "a small array stays on the heap";
            }
        }
        EXPECT_GE(BajtyDuzychBlokow(), before + v.capacity() * sizeof(std::int64_t));
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(v.data()) % (std::uintptr_t(2) << 20), 0u)
            << "a mapped block starts on a huge page";
        std::int64_t wrong = 0;
        for (std::size_t i = 0; i < v.size(); ++i)
            wrong += v[i] != std::int64_t(i) * 7;
        EXPECT_EQ(wrong, 0);
        auto copy = v;
        EXPECT_EQ(copy, v);
    }
    EXPECT_EQ(BajtyDuzychBlokow(), before) << "freed with the arrays";
}
