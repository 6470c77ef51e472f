/*
 * Serves large requests on Linux from their own aligned mappings and the others from the heap,
 * counting the mapped bytes in one atomic total. No header is stored with a block, so the size
 * given on release must be the one requested.
 */
#include "core/large_blocks.h"

#include <atomic>
#include <cstdint>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace kelm::core {

namespace {

constexpr std::size_t kDuzy = std::size_t(1) << 20;     // from this size a block is mapped
constexpr std::size_t kStrona = std::size_t(2) << 20;   // the huge page
std::size_t zaokraglij(std::size_t Bajtow) { return (Bajtow + kStrona - 1) / kStrona * kStrona; }
std::atomic<std::size_t> g_zmapowane{0};

} // namespace

void* przydzielDuzyBlok(std::size_t Bajtow) {
#ifdef __linux__
    if (Bajtow >= kDuzy) {
        // Mapped with a huge page's room to spare, then cut to an aligned block.
        const std::size_t Rozmiar = zaokraglij(Bajtow);
        void* p = mmap(nullptr, Rozmiar + kStrona, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) throw std::bad_alloc();
        const auto Pocz = reinterpret_cast<std::uintptr_t>(p);
        // For 3 MiB, Rozmiar is 4 MiB and 6 MiB are mapped. If that starts 1 MiB past a 2 MiB
        // boundary, 1 MiB is cut off in front and 1 MiB behind.
        const std::uintptr_t Wyr = (Pocz + kStrona - 1) / kStrona * kStrona;
        if (Wyr > Pocz) munmap(p, Wyr - Pocz);
        if (const std::uintptr_t Kon = Pocz + Rozmiar + kStrona; Kon > Wyr + Rozmiar)
            munmap(reinterpret_cast<void*>(Wyr + Rozmiar), Kon - (Wyr + Rozmiar));
        madvise(reinterpret_cast<void*>(Wyr), Rozmiar, MADV_HUGEPAGE); // a hint: ignored where unsupported
        g_zmapowane += Rozmiar;
        return reinterpret_cast<void*>(Wyr);
    }
#endif
    return ::operator new(Bajtow);
}

void zwolnijDuzyBlok(void* Blok, std::size_t Bajtow) noexcept {
    if (!Blok) return;
#ifdef __linux__
    // The size alone selects munmap or the heap, so this test must match the one in
    // przydzielDuzyBlok.
    if (Bajtow >= kDuzy) {
        munmap(Blok, zaokraglij(Bajtow));
        g_zmapowane -= zaokraglij(Bajtow);
        return;
    }
#endif
    ::operator delete(Blok);
}

std::size_t BajtyDuzychBlokow() noexcept {
    return g_zmapowane;
}

} // namespace kelm::core
