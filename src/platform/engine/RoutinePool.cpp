/*
 * Recycles memory blocks through per-thread free lists, one per size class: Take pops what an
 * earlier Give pushed and goes to the heap when the list is empty. A free block stores the link to
 * the next one in its own first bytes. When the thread ends the lists are emptied and closed, and
 * both calls then use the heap directly.
 */
#include "platform/engine/RoutinePool.h"

#include <array>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace engine::RoutinePool {

namespace {

constexpr std::size_t kGrain = 64;
constexpr std::size_t kLargest = 4096;
constexpr std::size_t kClasses = kLargest / kGrain;

struct FreeBlock {
  FreeBlock* next;
};

void Poison([[maybe_unused]] void* p, [[maybe_unused]] std::size_t n) {
#if defined(__SANITIZE_ADDRESS__)
  ASAN_POISON_MEMORY_REGION(p, n);
#endif
}
void Unpoison([[maybe_unused]] void* p, [[maybe_unused]] std::size_t n) {
#if defined(__SANITIZE_ADDRESS__)
  ASAN_UNPOISON_MEMORY_REGION(p, n);
#endif
}

// Zero-based class, rounding up: 64 bytes give 63 / 64 = 0, 65 give 64 / 64 = 1 (a 128-byte
// block), and 4096 give 63, the last class.
std::size_t ClassOf(std::size_t size) {
  return size == 0 ? 0 : (size - 1) / kGrain;
}
std::size_t ClassBytes(std::size_t c) {
  return (c + 1) * kGrain;
}

// Trivially destructible, so a frame freed while the thread ends (after the
// reaper below) still finds it and goes straight back to the heap.
struct Lists {
  std::array<FreeBlock*, kClasses> heads;
  std::size_t heapBlocks;
  bool armed;
  bool closed;
};
thread_local Lists t_lists{};

struct Reaper {
  ~Reaper() {
    Lists& l = t_lists;
    // Closed first, so a block given back from here on is not put on a list that nobody empties
    // again.
    l.closed = true;
    for (FreeBlock*& head : l.heads) {
      while (FreeBlock* b = head) {
        Unpoison(b, sizeof(FreeBlock));
        head = b->next;
        ::operator delete(b);
      }
    }
  }
};

// Registers the reaper the first time this thread keeps a block.
void Arm() {
  static thread_local Reaper reaper;
  (void)reaper;
}

}  // namespace

void* Take(std::size_t size) {
  Lists& l = t_lists;
  if (size > kLargest || l.closed) {
    ++l.heapBlocks;
    return ::operator new(size);
  }
  std::size_t c = ClassOf(size);
  if (FreeBlock* b = l.heads[c]) {
    Unpoison(b, sizeof(FreeBlock));
    l.heads[c] = b->next;
    Unpoison(b, ClassBytes(c));
    return b;
  }
  ++l.heapBlocks;
  return ::operator new(ClassBytes(c));
}

void Give(void* block, std::size_t size) noexcept {
  if (!block) return;
  Lists& l = t_lists;
  if (size > kLargest || l.closed) {
    ::operator delete(block);
    return;
  }
  if (!l.armed) {
    Arm();
    l.armed = true;
  }
  std::size_t c = ClassOf(size);
  auto* b = static_cast<FreeBlock*>(block);
  b->next = l.heads[c];
  l.heads[c] = b;
  // Poisoned last, because storing the link above writes into the block.
  Poison(b, ClassBytes(c));
}

std::size_t HeapBlocks() {
  return t_lists.heapBlocks;
}

}  // namespace engine::RoutinePool
