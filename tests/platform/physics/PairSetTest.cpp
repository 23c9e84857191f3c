#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "platform/physics/PairSet.h"

namespace {

// Against std::set as the model, through growth, erasures and reuse of
// erased slots.
TEST(PairSet, AgreesWithAnOrderedSetThroughGrowthAndErasures) {
  physics::PairSet set;
  std::set<std::pair<uint32_t, uint32_t>> model;
  auto key = [](uint32_t a, uint32_t b) { return a < b ? std::pair{a, b} : std::pair{b, a}; };
  uint32_t x = 12345;
  auto next = [&x] { return (x = x * 1103515245u + 12345u) >> 16; };
  for (int i = 0; i < 4000; ++i) {
    uint32_t a = 1 + next() % 60, b = 1 + next() % 60;
    int op = static_cast<int>(next() % 10);
    if (op < 6) {
      set.Insert(a, b);
      model.insert(key(a, b));
    } else if (op < 9) {
      set.Erase(b, a);
      model.erase(key(a, b));
    } else {
      set.EraseAllOf(a);
      std::erase_if(model, [a](const auto& k) { return k.first == a || k.second == a; });
    }
    uint32_t p = 1 + next() % 60, q = 1 + next() % 60;
    ASSERT_EQ(set.Contains(p, q), model.count(key(p, q)) > 0) << i;
    ASSERT_EQ(set.empty(), model.empty()) << i;
  }
}

// A level restart drops one rider's pairs and adds the next rider's, all new
// serials: the table must stay the size of one rider's pairs.
TEST(PairSet, StaysItsSizeThroughRidersComingAndGoing) {
  physics::PairSet set;
  constexpr uint32_t kParts = 12;
  size_t firstRoom = 0;
  for (uint32_t rider = 0; rider < 200; ++rider) {
    uint32_t first = 1 + rider * kParts;
    for (uint32_t a = first; a < first + kParts; ++a)
      for (uint32_t b = a + 1; b < first + kParts; ++b) set.Insert(a, b);
    ASSERT_TRUE(set.Contains(first, first + kParts - 1)) << rider;
    if (rider == 0) firstRoom = set.room();
    ASSERT_LE(set.room(), 2 * firstRoom) << rider;
    for (uint32_t a = first; a < first + kParts; ++a) set.EraseAllOf(a);
    ASSERT_TRUE(set.empty()) << rider;
  }
}

}  // namespace
