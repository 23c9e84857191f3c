#pragma once

#include <atomic>
#include <cstddef>

namespace bench {

/// Heap allocations made by this process so far (operator new is counted).
size_t Allocations();

}  // namespace bench
