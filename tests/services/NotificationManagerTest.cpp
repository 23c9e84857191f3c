/*
 * Tests the thirty daily reminders that a start of the game schedules, and the event logged when a
 * reminder opened it. Install puts a notification service in the registry, StartAt sets the clock
 * and builds the services object, and Scheduled reads back what was planned. The service stays
 * installed between starts, so a second StartAt meets the reminders of the first.
 */
#include "services/NotificationManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/sdk/LocalNotifications.h"
#include "services/NotificationHelper.h"
#include "services/ServicesFixture.h"

namespace {

using services::NotificationHelper;
using services::NotificationManager;

// The position of a text in this list is the intent data of its reminder: "0" for the first, "1"
// for the second.
std::shared_ptr<services::NotificationConfig> Texts() {
  return std::make_shared<services::NotificationConfig>(std::vector<services::NotiContent>{
      {"车手在等你！", "新的关卡已经准备好了"}, {"今日奖励", "快来领取"}});
}

class NotificationManagerTest : public servicestest::ServicesFixture {
 protected:
  // Call this before StartAt, since the reminders go to the installed service and Scheduled reads
  // from it.
  void Install(sdk::LocalNotificationSettings settings = {}) {
    sdk::SdkRegistry::Of(vm.engine).SetNotifications(std::make_unique<sdk::LocalNotifications>(
        store::SaveStore::Current().database(), settings));
  }
  /// A start of the game at local time `hour`:`minute` on 2026-03-10, `offset`
  /// minutes east of UTC.
  void StartAt(int hour, int minute, int offset = 0) {
    vm.date.SetOffsetMinutes(offset);
    // The offset is given here as well as to the clock, so the hour and minute are local to that
    // zone.
    vm.date.SetLocal({2026, 3, 10, hour, minute, 0, 0, offset});
    // The former object goes first, so one set of managers exists per start.
    if (object) vm.engine.Destroy(object);
    object = vm.engine.CreateObject("Services");
    object->AddComponent<services::FirebaseManager>();
    object->AddComponent<services::AnalyticsManager>();
    object->AddComponent<NotificationHelper>();
    object->AddComponent<NotificationManager>(Texts());
    vm.Frame();
  }
  std::vector<sdk::ScheduledNotification> Scheduled() {
    return sdk::SdkRegistry::Of(vm.engine).notifications()->Scheduled();
  }
  /// Local wall time of a reminder, "MM-dd HH:mm", in the zone it was made in.
  static std::string Local(const sdk::ScheduledNotification& n, int offset) {
    engine::DateTime t = engine::DateTime::FromUtcMillis(n.request.fireAtUtcMillis, offset);
    return fmt::format("{:02}-{:02} {:02}:{:02}", t.month, t.day, t.hour, t.minute);
  }
  engine::GameObject* object = nullptr;
};

TEST_F(NotificationManagerTest, AMonthOfRemindersAroundTheHourOfTheStart) {
  Install();
  struct Case {
    int hour, minute;
    std::vector<std::pair<int, std::string>> expected;  // day (1-based), local time
  };
  // The minutes of the start are dropped and the listed hours shift by +1, -1, +2 and -2 before
  // repeating. From 10:30, day 1 is 10:00 plus one hour, or 11:00, and day 30 is 09:00 on April 9.
  // The late and early starts cross midnight: 23:10 puts day 1 at 00:00 on March 12, and 00:40
  // puts day 2 at 23:00 on March 11.
  for (const Case& c :
       std::vector<Case>{{10,
                          30,
                          {{1, "03-11 11:00"},
                           {2, "03-12 09:00"},
                           {3, "03-13 12:00"},
                           {4, "03-14 08:00"},
                           {5, "03-15 11:00"},
                           {30, "04-09 09:00"}}},
                         {23, 10, {{1, "03-12 00:00"}, {2, "03-12 22:00"}, {3, "03-14 01:00"}}},
                         {0, 40, {{2, "03-11 23:00"}, {4, "03-13 22:00"}, {5, "03-15 01:00"}}}}) {
    StartAt(c.hour, c.minute);
    std::vector<sdk::ScheduledNotification> all = Scheduled();
    ASSERT_EQ(all.size(), 30u);
    // Listed in firing order, which is day order: days are 24 h apart and
    // the offsets differ by at most 4 h.
    for (const auto& [day, time] : c.expected)
      EXPECT_EQ(Local(all[day - 1], 0), time) << c.hour << ":" << c.minute << " day " << day;
  }
}

TEST_F(NotificationManagerTest, EachStartReplacesTheRemindersAndUsesTheZoneItStartsIn) {
  Install();
  StartAt(10, 30, 8 * 60);
  // The zone moves from eight hours east to five hours west, so a reminder planned with the old
  // offset would miss the expected local time.
  StartAt(10, 30, -5 * 60);
  std::vector<sdk::ScheduledNotification> all = Scheduled();
  ASSERT_EQ(all.size(), 30u) << "not 60";
  EXPECT_EQ(Local(all[0], -5 * 60), "03-11 11:00");
  // 24.5 h after the start, which was one frame ago.
  EXPECT_NEAR(all[0].request.fireAtUtcMillis - vm.date.UtcMillis(), (24 * 60 + 30) * 60'000, 20);
  for (const auto& n : all) {
    EXPECT_EQ(n.channelId, "channel_id");
    // Stops the test here when there is no data, because the next lines dereference it.
    ASSERT_TRUE(n.request.intentData);
    EXPECT_TRUE(*n.request.intentData == "0" || *n.request.intentData == "1");
    EXPECT_EQ(n.request.title, *n.request.intentData == "0" ? "车手在等你！" : "今日奖励");
    EXPECT_FALSE(n.request.smallIcon);
  }
}

TEST_F(NotificationManagerTest, AnOpenFromAReminderIsLoggedOnceTheServicesCoreIsReady) {
  Install({sdk::PermissionStatus::Allowed, "0"});
  StartAt(10, 30);
  vm.Run(0.5);
  auto opens = [this] {
    int n = 0;
    // Counts only events whose single parameter is the notice index "0" held as a string, so a
    // wrong index or an extra parameter leaves the count at zero.
    for (const auto& e : analytics->events)
      if (e.name == "open_by_notice" && e.params.size() == 1 && e.params[0].name == "notice" &&
          std::get<std::string>(e.params[0].value) == "0")
        ++n;
    return n;
  };
  EXPECT_EQ(opens(), 0) << "analytics is not ready yet";
  core->Answer(sdk::DependencyStatus::Available);
  // Leaves time for the waiting event to go out, and for a second one to appear if it were sent
  // twice.
  vm.Run(2.0);
  EXPECT_EQ(opens(), 1);
}

TEST_F(NotificationManagerTest, ANormalOpenLogsNothingAndARefusedPermissionStillSchedules) {
  Install({sdk::PermissionStatus::Denied, std::nullopt});
  StartAt(10, 30);
  core->Answer(sdk::DependencyStatus::Available);
  vm.Run(2.0);
  for (const auto& e : analytics->events) EXPECT_NE(e.name, "open_by_notice");
  EXPECT_FALSE(NotificationHelper::Instance->IsPermissionGranted());
  // The refusal is reported by the helper but does not shorten the schedule.
  EXPECT_EQ(Scheduled().size(), 30u);
}

}  // namespace
