#pragma once

#include <cstddef>

namespace bench {

/// Heap allocations made by this process so far, by any entry point: malloc,
/// calloc, realloc, the aligned allocators and every form of operator new
/// (libstdc++'s all end in these), from our code and the libraries alike.
/// Under the sanitizers, which own the allocator, and in the browser, whose C
/// library keeps malloc to itself, only operator new counts.
size_t Allocations();

}  // namespace bench
