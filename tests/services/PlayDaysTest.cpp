/*
 * Tests the level, retention and days-played properties that AnalyticsManager sends when the
 * services core becomes ready. StartAt moves the clock and raises OnInitDone by hand, so no core
 * check is involved, while the save store carries the dates and counts from one start to the next.
 */
#include <gtest/gtest.h>

#include "core/SaveKeys.h"
#include "platform/store/SaveStore.h"
#include "services/ServicesFixture.h"

using services::AnalyticsManager;

namespace {

class PlayDaysTest : public servicestest::ServicesFixture {
 protected:
  PlayDaysTest() { manager = vm.engine.CreateObject("Services")->AddComponent<AnalyticsManager>(); }
  /// A start of the services core at local time `t`; the user properties sent.
  std::vector<std::pair<std::string, std::string>> StartAt(const engine::DateTime& t) {
    // The clock must be set before the event is raised, because the handler works from the current
    // date.
    vm.date.SetLocal(t);
    analytics->properties.clear();
    services::FirebaseManager::OnInitDone.Raise();
    return analytics->properties;
  }
  using Props = std::vector<std::pair<std::string, std::string>>;
  // The comparison is ordered, so the properties must also be sent in this sequence.
  static Props P(const char* level, const char* retention, const char* days) {
    return {{"level", level}, {"retent_type", retention}, {"days_played", days}};
  }
  AnalyticsManager* manager;
};

TEST_F(PlayDaysTest, DaysPlayedAndRetentionFollowTheCalendar) {
  auto& store = store::SaveStore::Current();
  EXPECT_EQ(StartAt({2026, 3, 5, 9, 0, 0}), P("1", "0", "1")) << "first launch ever";
  EXPECT_EQ(store.GetDateTime(SaveKeys::FirstTimePlay, {}).day, 5);
  EXPECT_EQ(StartAt({2026, 3, 5, 23, 0, 0}), P("1", "0", "1")) << "same day again";
  // Only 15.5 hours have passed, so retention is still 0 while the changed date raises days played
  // to 2.
  EXPECT_EQ(StartAt({2026, 3, 6, 0, 30, 0}), P("1", "0", "2")) << "next calendar day, < 24 h";
  EXPECT_EQ(store.Get(SaveKeys::DaysPlayed), 2);
  EXPECT_EQ(StartAt({2026, 3, 15, 8, 59, 0}), P("1", "9", "3")) << "fraction of a day dropped";
  // A repeat start on one date sends 1 but leaves the stored count at 3, which is why the next new
  // date sends 4.
  EXPECT_EQ(StartAt({2026, 3, 15, 9, 0, 0}), P("1", "10", "1")) << "10 days after the first";
  // The level sent is one above the stored one, so 4 becomes 5.
  store.Set(SaveKeys::HighLevel, 4);
  EXPECT_EQ(StartAt({2026, 4, 5, 9, 0, 0}), P("5", "0", "4"))
      << "a month later on the same day of the month counts as the first day";
}

TEST_F(PlayDaysTest, APropertyIsLoggedBeforeItIsSet) {
  engine::LogCapture log;
  StartAt({2026, 3, 5, 9, 0, 0});
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{"SetUserproperties:level-1",
                                                   "SetUserproperties:retent_type-0",
                                                   "SetUserproperties:days_played-1"}));
}

TEST_F(PlayDaysTest, StoredCountsOutsideTheirRangeReadAtItsEndsAndNeverWrap) {
  auto& store = store::SaveStore::Current();
  struct Case {
    int32_t daysPlayed, highLevel;
    Props sent;
  };
  // At the top, adding one to either count stays at 2147483647. Below the range, -5 reads as 1 and
  // the new day makes it 2, while -3 reads as 0 and is sent as level 1, with one warning for each
  // value.
  for (const Case& c : {Case{2147483647, 2147483647, P("2147483647", "0", "2147483647")},
                        Case{-5, -3, P("1", "0", "2")}}) {
    store.DeleteKey(SaveKeys::FirstTimePlay);
    // Yesterday's date makes the start count as a new day, so the addition is exercised.
    store.SetDateTime(SaveKeys::LastTimePlay, {2026, 3, 5, 9, 0, 0});
    store.Set(SaveKeys::DaysPlayed, c.daysPlayed);
    store.Set(SaveKeys::HighLevel, c.highLevel);
    engine::LogCapture log;
    EXPECT_EQ(StartAt({2026, 3, 6, 9, 0, 0}), c.sent) << c.daysPlayed;
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning).size(), c.daysPlayed < 0 ? 2u : 0u);
  }
}

}  // namespace
