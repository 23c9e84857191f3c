/*
 * Checks that scheduled notifications live in the save store's database: they can be listed and
 * cancelled while the store is open, and each call throws a clear error once it has closed.
 */
#include "platform/sdk/LocalNotifications.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "platform/store/SaveStore.h"

namespace {

// The message `call` throws, or "(nothing)".
std::string Thrown(const std::function<void()>& call) {
  // Only runtime errors become text; another exception passes through and fails the test.
  try {
    call();
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "(nothing)";
}

TEST(LocalNotifications, KeepTheirRowsInTheSaveStoreAndEndWithIt) {
  sdk::LocalNotifications service(store::SaveStore::OpenInMemory().database(), {});
  service.RegisterChannel({"channel_id", "Default Channel", "Generic notifications",
                           sdk::NotificationImportance::High});
  sdk::NotificationRequest reminder;
  reminder.title = "车手在等你！";
  reminder.text = "快来挑战吧";
  // One day in milliseconds: 24 * 3600 * 1000.
  reminder.fireAtUtcMillis = 86'400'000;
  reminder.intentData = "3";
  EXPECT_EQ(service.Schedule(reminder, "channel_id"), 1);
  EXPECT_EQ(Thrown([&] { service.Schedule(reminder, "elsewhere"); }), "no channel \"elsewhere\"");
  // Still one row: the request for the unknown channel threw without leaving anything behind.
  ASSERT_EQ(service.Scheduled().size(), 1u);
  EXPECT_EQ(service.Scheduled()[0].request.intentData, "3");
  service.CancelAllScheduled();
  EXPECT_TRUE(service.Scheduled().empty());

  // The service outlives the store here, so it has to notice the closing by itself.
  store::SaveStore::CloseCurrent();
  const std::string closed = "the save store that keeps the notifications has closed";
  EXPECT_EQ(Thrown([&] { service.Schedule(reminder, "channel_id"); }), closed);
  EXPECT_EQ(Thrown([&] { service.Scheduled(); }), closed);
  EXPECT_EQ(Thrown([&] { service.CancelAllScheduled(); }), closed);
  EXPECT_EQ(Thrown([&] {
              service.RegisterChannel({"c", "n", "d", sdk::NotificationImportance::Default});
            }),
            closed);
}

}  // namespace
