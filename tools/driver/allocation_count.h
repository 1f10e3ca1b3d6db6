#pragma once

#include <cstdint>

namespace Drive {

/// How often this thread has called `operator new`. Any program that uses this counts them.
std::uint64_t AllocationCount();

}  // namespace Drive
