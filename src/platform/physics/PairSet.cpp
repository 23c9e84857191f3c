#include "platform/physics/PairSet.h"

#include <utility>

namespace physics {

uint64_t PairSet::Key(uint32_t a, uint32_t b) {
  if (b < a) std::swap(a, b);
  return (uint64_t{a} << 32) | b;
}

size_t PairSet::Slot(uint64_t key) const {
  // Fibonacci hashing spreads neighbouring serials over the table.
  return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & (slots_.size() - 1);
}

size_t PairSet::Find(uint64_t key) const {
  if (slots_.empty()) return 0;
  for (size_t i = Slot(key);; i = (i + 1) & (slots_.size() - 1)) {
    if (slots_[i] == key) return i;
    if (slots_[i] == kEmpty) return slots_.size();
  }
}

bool PairSet::Contains(uint32_t a, uint32_t b) const {
  return count_ > 0 && Find(Key(a, b)) != slots_.size();
}

void PairSet::Insert(uint32_t a, uint32_t b) {
  uint64_t key = Key(a, b);
  if (Contains(a, b)) return;
  if (2 * (used_ + 1) > slots_.size()) Rehash(SizeFor(count_ + 1));
  size_t i = Slot(key);
  while (slots_[i] != kEmpty && slots_[i] != kErased) i = (i + 1) & (slots_.size() - 1);
  if (slots_[i] == kEmpty) ++used_;
  slots_[i] = key;
  ++count_;
}

void PairSet::Erase(uint32_t a, uint32_t b) {
  size_t i = Find(Key(a, b));
  if (i == slots_.size()) return;
  slots_[i] = kErased;
  --count_;
}

void PairSet::EraseAllOf(uint32_t serial) {
  if (count_ == 0) return;
  for (uint64_t& s : slots_) {
    if (s == kEmpty || s == kErased) continue;
    if (static_cast<uint32_t>(s >> 32) == serial || static_cast<uint32_t>(s) == serial) {
      s = kErased;
      --count_;
    }
  }
}

size_t PairSet::SizeFor(size_t pairs) {
  // Erased marks fill a table as much as pairs do, and a rehash drops them:
  // its size follows the live pairs, which leaves room for as many again
  // before the next one. Growing from the marks instead doubled the table at
  // every level restart (each rider's pairs are new ones).
  size_t size = 16;
  while (size < 4 * pairs) size *= 2;
  return size;
}

void PairSet::Rehash(size_t size) {
  std::vector<uint64_t> old = std::move(slots_);
  slots_.assign(size, kEmpty);
  count_ = used_ = 0;
  for (uint64_t s : old)
    if (s != kEmpty && s != kErased)
      Insert(static_cast<uint32_t>(s >> 32), static_cast<uint32_t>(s));
}

}  // namespace physics
