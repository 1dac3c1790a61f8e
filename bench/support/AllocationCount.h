#pragma once
// Counts the heap allocations of the benchmark executable that includes this header (exactly one source
// file per executable may include it: it replaces the global operator new). A benchmark reads the count
// around its timed loop and reports the allocations per iteration.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

// The replaced operators pair malloc with free; GCC's check of new/delete pairs cannot see that.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace bench_support {
inline std::atomic<std::uint64_t> allocations{0};
}  // namespace bench_support

void* operator new(std::size_t size) {
    bench_support::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return ::operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
