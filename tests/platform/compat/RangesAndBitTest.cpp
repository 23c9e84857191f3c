#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/compat/Bit.h"
#include "platform/compat/Ranges.h"

namespace {

struct Item {
  int type;
  std::string name;
};

// The web build finds with the iterator forms; they must land where the
// library's range algorithms do, projection included, and on end() when
// nothing matches.
TEST(IteratorRanges, FindAgreesWithTheLibrary) {
  std::vector<Item> items{{3, "a"}, {1, "b"}, {3, "c"}, {7, "d"}};
  for (int type : {3, 1, 7, 4}) {
    EXPECT_EQ(compat::iterator_ranges::find(items, type, &Item::type),
              std::ranges::find(items, type, &Item::type))
        << type;
    auto byName = [&](const Item& i) { return i.type == type && i.name != "a"; };
    EXPECT_EQ(compat::iterator_ranges::find_if(items, byName), std::ranges::find_if(items, byName))
        << type;
  }
  std::vector<int> plain{5, 6, 5};
  EXPECT_EQ(compat::iterator_ranges::find(plain, 6), plain.begin() + 1);
  EXPECT_EQ(compat::iterator_ranges::find(plain, 9), plain.end());
}

// World hashes read float bits through the copying form in the browser.
TEST(CopyBitCast, GivesTheLibrarysBits) {
  const float cases[] = {0.0f,
                         -0.0f,
                         1.5f,
                         -3.25e-20f,
                         std::numeric_limits<float>::infinity(),
                         std::numeric_limits<float>::denorm_min(),
                         std::numeric_limits<float>::quiet_NaN()};
  for (float f : cases) {
    EXPECT_EQ(compat::CopyBitCast<uint32_t>(f), std::bit_cast<uint32_t>(f)) << f;
    float back = compat::CopyBitCast<float>(std::bit_cast<uint32_t>(f));
    EXPECT_EQ(std::bit_cast<uint32_t>(back), std::bit_cast<uint32_t>(f)) << f;
  }
}

}  // namespace
