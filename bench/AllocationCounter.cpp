/*
 * Keeps one process-wide count of heap allocations. The allocation entry points compiled for the
 * platform add to it and pass the request on; freeing leaves it alone, so the total only grows.
 * Callers read it before and after a piece of work and subtract.
 */
#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<size_t> g_allocations{0};
// Relaxed order is enough: the count must not lose an increment between threads, but it publishes
// no other data.
void Count() {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

namespace bench {
size_t Allocations() {
  return g_allocations.load(std::memory_order_relaxed);
}
}  // namespace bench

#if defined(__SANITIZE_ADDRESS__) || defined(__EMSCRIPTEN__)

void* operator new(std::size_t n) {
  Count();
  // malloc(0) may return null, which would read as out of memory here, so zero bytes become one.
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

#else

// glibc's allocator under its own names; the definitions below replace the
// public ones for the whole process, so every allocation passes through here.
extern "C" {
void* __libc_malloc(size_t n);
void* __libc_calloc(size_t count, size_t n);
void* __libc_realloc(void* p, size_t n);
void* __libc_memalign(size_t alignment, size_t n);
void __libc_free(void* p);

void* malloc(size_t n) {
  Count();
  return __libc_malloc(n);
}
void* calloc(size_t count, size_t n) {
  Count();
  return __libc_calloc(count, n);
}
void* realloc(void* p, size_t n) {
  Count();
  return __libc_realloc(p, n);
}
void* memalign(size_t alignment, size_t n) {
  Count();
  return __libc_memalign(alignment, n);
}
void* aligned_alloc(size_t alignment, size_t n) {
  return memalign(alignment, n);
}
int posix_memalign(void** out, size_t alignment, size_t n) {
  // Counted once, inside memalign.
  void* p = memalign(alignment, n);
  if (!p) return 12;  // ENOMEM
  *out = p;
  return 0;
}
void free(void* p) {
  __libc_free(p);
}
}

#endif
