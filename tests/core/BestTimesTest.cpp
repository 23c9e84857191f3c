/*
 * Checks that the best time of a map changes only for a faster win, and that an unusable stored
 * value counts as no time. The fixture gives each test an empty in-memory store, which Offer and
 * Of share.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/BestTimes.h"
#include "core/SaveKeys.h"
#include "platform/engine/Log.h"
#include "platform/store/SaveStore.h"

namespace {

struct BestTimesTest : ::testing::Test {
  BestTimesTest() { store::SaveStore::OpenInMemory(); }
  ~BestTimesTest() override { store::SaveStore::CloseCurrent(); }
};

TEST_F(BestTimesTest, OnlyAFasterWinReplacesTheBestTimeOfItsMap) {
  struct Case {
    double offered;
    bool isNewBest;
    double bestAfter;
  };
  // The rows run in order on one store, so each depends on those before it. An equal 30.0 is no
  // new best, while 29.98 is, and the later 100.0 leaves it standing.
  const Case cases[] = {{30.0, true, 30.0},
                        {31.5, false, 30.0},
                        {30.0, false, 30.0},
                        {29.98, true, 29.98},
                        {100.0, false, 29.98}};
  for (const Case& c : cases) {
    EXPECT_EQ(BestTimes::Offer(3, c.offered), c.isNewBest) << c.offered;
    EXPECT_EQ(BestTimes::Of(3), c.bestAfter) << c.offered;
  }
  EXPECT_EQ(BestTimes::Of(4), std::nullopt) << "each map keeps its own time";
  EXPECT_EQ(BestTimes::Label(*BestTimes::Of(3)), "最佳 29.98 秒");
}

TEST_F(BestTimesTest, AStoredTimeThatIsNoPositiveNumberCountsAsNoneAndAnyWinReplacesIt) {
  store::SaveStore& save = store::SaveStore::Current();
  std::string key = std::string(SaveKeys::BestTimePrefix) + "level_2";
  // Writes straight to the store, past BestTimes, to plant text, a negative number, zero and a
  // boolean in turn. Each write also replaces the 55.0 left by the previous round, so Of has to
  // reject the new value every time.
  auto corrupt = [&](int which) {
    switch (which) {
      case 0:
        return save.SetString(key, "fast");
      case 1:
        return save.SetDouble(key, -4.0);
      case 2:
        return save.SetDouble(key, 0.0);
      default:
        return save.SetBool(key, true);
    }
  };
  for (int which = 0; which < 4; ++which) {
    ASSERT_TRUE(corrupt(which));
    engine::LogCapture log;
    EXPECT_EQ(BestTimes::Of(2), std::nullopt) << which;
    EXPECT_FALSE(log.Texts(engine::LogLevel::Warning).empty()) << which;
    EXPECT_TRUE(BestTimes::Offer(2, 55.0)) << which;
    EXPECT_EQ(BestTimes::Of(2), 55.0) << which;
  }
}

}  // namespace
