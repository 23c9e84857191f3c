#pragma once

#include <cstddef>

namespace engine {

/// Memory for routines: their coroutine frames and the scheduler's entries.
/// Starting a routine is frequent (a bomb going off, a button press) and must
/// not touch the heap once the game is warm, so blocks are kept by size class
/// (multiples of 64 bytes up to 4 KB) on free lists and handed out again.
/// Larger requests go straight to the heap.
///
/// The lists are per thread. Routines are made and ended on the main thread
/// today, but a block is plain memory, so one freed on another thread simply
/// joins that thread's lists. A thread's blocks go back to the heap when it
/// ends. Under AddressSanitizer a block on a free list is poisoned, so a
/// routine touching a frame that has ended is still caught until the block
/// is handed out again.
namespace RoutinePool {

void* Take(std::size_t size);
/// `size` must be the one the block was taken with.
void Give(void* block, std::size_t size) noexcept;
/// Blocks this thread has taken from the heap so far: flat while warm.
std::size_t HeapBlocks();

}  // namespace RoutinePool

}  // namespace engine
