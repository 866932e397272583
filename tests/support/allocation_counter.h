#pragma once

#include <cstddef>
#include <functional>

// How often the calling thread takes memory from the heap while `work` runs. It asks the sanitizer
// run time, so it throws in a build without one.
size_t CountAllocations(const std::function<void()>& work);
