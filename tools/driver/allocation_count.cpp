/*
 * Counts allocations for each thread, through a sanitizer's hook or by replacing the global
 * `operator new`.
 */
#include "tools/driver/allocation_count.h"

#include <cstdlib>
#include <new>

namespace {
thread_local std::uint64_t allocations = 0;
}

std::uint64_t Drive::AllocationCount() { return allocations; }

#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)

// A sanitizer brings its own allocator, which reports to this hook.
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t) { ++allocations; }

#else

void* operator new(std::size_t size) {
    ++allocations;
    // `malloc(0)` may return null, which would pass for a failure.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

// Memory comes from `malloc` above, so it must go back through `free`.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

#endif
