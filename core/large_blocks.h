#pragma once
// Memory for large arrays that are filled at once and kept (the structure tree's nodes and
// texts). A block of 1 MiB or more is mapped on its own, aligned to 2 MiB and marked for huge
// pages where the system offers them (Linux, transparent huge pages on request): filling it
// takes one page fault per 2 MiB instead of one per 4 KiB, which is most of the cost of filling
// fresh memory. Smaller blocks come from the heap.

#include <cstddef>
#include <new>

namespace kelm::core {

void* przydzielDuzyBlok(std::size_t Bajtow);
void zwolnijDuzyBlok(void* Blok, std::size_t Bajtow) noexcept;
// The bytes of the blocks mapped apart from the heap and not freed yet.
std::size_t BajtyDuzychBlokow() noexcept;

// An allocator for std::vector and the like.
template <typename T> struct TDuzeBloki {
    using value_type = T;
    TDuzeBloki() = default;
    template <typename U> TDuzeBloki(const TDuzeBloki<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(przydzielDuzyBlok(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { zwolnijDuzyBlok(p, n * sizeof(T)); }
    template <typename U> bool operator==(const TDuzeBloki<U>&) const noexcept { return true; }
};

} // namespace kelm::core
