#pragma once
// The memory a benchmark's objects hold: the heap in use plus the program's large blocks, which
// are mapped apart from the heap (core/large_blocks.h).

#include "core/large_blocks.h"
#include "memory_stats.h"

namespace kelm::bench {

inline double heldMiB() {
    return heapMiB() + double(core::BajtyDuzychBlokow()) / (1024.0 * 1024.0);
}

} // namespace kelm::bench
