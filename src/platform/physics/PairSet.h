#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace physics {

/// Unordered pairs of collider serials (never 0) in one flat open-addressing
/// table: Box2D asks about every new broadphase pair, so a lookup is a hash
/// and a probe or two, and nothing is allocated once the table has grown.
class PairSet {
 public:
  void Insert(uint32_t a, uint32_t b);
  void Erase(uint32_t a, uint32_t b);
  bool Contains(uint32_t a, uint32_t b) const;
  /// Drops every pair that names `serial`.
  void EraseAllOf(uint32_t serial);
  bool empty() const { return count_ == 0; }
  /// Slots in the table (for tests): it follows the pairs held, not the
  /// pairs ever held.
  size_t room() const { return slots_.size(); }

 private:
  static constexpr uint64_t kEmpty = 0;
  static constexpr uint64_t kErased = ~uint64_t{0};
  static uint64_t Key(uint32_t a, uint32_t b);
  size_t Slot(uint64_t key) const;
  /// The slot holding `key`, or the table's size when it is not there.
  size_t Find(uint64_t key) const;
  static size_t SizeFor(size_t pairs);
  void Rehash(size_t size);

  std::vector<uint64_t> slots_;
  size_t count_ = 0;  // pairs held
  size_t used_ = 0;   // pairs and erased marks
};

}  // namespace physics
