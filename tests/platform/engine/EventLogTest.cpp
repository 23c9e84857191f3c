/*
 * Checks that an event passes raised values to its current subscribers, and that a log capture
 * records formatted texts by level.
 */
#include <gtest/gtest.h>

#include "platform/engine/Event.h"
#include "platform/engine/Log.h"

namespace {

TEST(Event, SubscribeRaiseUnsubscribe) {
  engine::Event<int> ev;
  int a = 0, b = 0;
  ev.Raise(1);  // no handlers: nothing happens
  ev.Subscribe(&a, [&](int v) { a += v; });
  ev.Subscribe(&b, [&](int v) {
    b += v;
    ev.Unsubscribe(&b);  // removing itself while raising is safe
  });
  ev.Raise(2);
  ev.Raise(3);
  // The first handler sees both raises, 2 + 3 = 5; the second removed itself during the first.
  EXPECT_EQ(a, 5);
  EXPECT_EQ(b, 2);
  ev.Unsubscribe(&a);
  EXPECT_FALSE(ev.HasHandlers());
}

TEST(Log, CaptureKeepsExactTextsAndLevels) {
  engine::LogCapture outer;
  {
    engine::LogCapture inner;
    engine::Log::Debug("Show Panel Fail : PanelWinLose");
    engine::Log::Warningf("{} {}", "a", 1);
    EXPECT_EQ(inner.Texts(engine::LogLevel::Debug),
              std::vector<std::string>{"Show Panel Fail : PanelWinLose"});
    EXPECT_EQ(inner.Texts(engine::LogLevel::Warning), std::vector<std::string>{"a 1"});
  }
  engine::Log::Error("after");
  // The inner capture took the earlier messages, so outer holds just the one logged after inner's
  // scope ended.
  EXPECT_EQ(outer.Texts(), std::vector<std::string>{"after"});
}

}  // namespace
