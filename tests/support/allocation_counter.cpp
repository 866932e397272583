/*
 * Counts heap allocations per thread through a process-wide sanitizer hook that the first call
 * installs.
 */
#include "tests/support/allocation_counter.h"

#include <stdexcept>

// Weak, so a build without the sanitizer still links; the address is then null and is tested
// before the call.
extern "C" __attribute__((weak)) int __sanitizer_install_malloc_and_free_hooks(
    void (*onAllocate)(const volatile void*, size_t), void (*onFree)(const volatile void*));

namespace {

thread_local size_t allocations = 0;

}  // namespace

size_t CountAllocations(const std::function<void()>& work) {
    // Static, so later calls don't install the hooks again.
    static const bool hooked =
        __sanitizer_install_malloc_and_free_hooks &&
        __sanitizer_install_malloc_and_free_hooks(
            [](const volatile void*, size_t) { ++allocations; }, [](const volatile void*) {});
    if (!hooked) throw std::runtime_error("allocations are counted in sanitizer builds only");

    const size_t before = allocations;
    work();
    return allocations - before;
}
