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

}  // namespace
