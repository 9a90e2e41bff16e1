#pragma once

// Counts the program's heap allocations, for the benchmarks that report
// allocations per frame: include it in one source file of a benchmark
// program, which then reads g_allocs around the work it measures.
#include <atomic>
#include <cstdlib>
#include <new>

inline std::atomic<long> g_allocs{0};

// Not inlined: the compiler would otherwise pair the malloc and free it sees.
[[gnu::noinline]] void* operator new(std::size_t n) {
    g_allocs.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
