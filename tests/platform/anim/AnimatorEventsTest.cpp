/*
 * Checks that an animator calls named operations on its object's components as playback passes
 * each event's time. Animated builds a one-second clip with events at 0.3 and 0.7, and EventLog
 * offers the matching operations and records the calls in order. The other test covers an event
 * that nobody takes and an event list that cannot be read.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Registered.h"
#include "platform/engine/EngineFixture.h"
#include "platform/engine/Log.h"

namespace {

/// Writes down the events its animator calls.
class EventLog : public content::Registered<EventLog> {
 public:
  // The animator finds operations by these names, so they must match the event names in the clip
  // exactly.
  static void Describe(content::TypeBuilder<EventLog>& t) {
    t.Operation("Open", &EventLog::Open).Operation("Close", &EventLog::Close);
  }
  std::vector<std::string> calls;
  void Open() { calls.push_back("Open"); }
  void Close() { calls.push_back("Close"); }
};

anim::Animator* Animated(enginetest::VirtualEngine& w, engine::GameObject& o, bool loop) {
  auto* a = o.AddComponent<anim::Animator>();
  anim::AnimationClip clip;
  // Read reports a problem as text and gives an empty string on success.
  std::string problem = anim::AnimationClip::Read(
      nlohmann::json{{"name", "Swing"},
                     {"loop", loop},
                     {"curves", {{{"property", "x"}, {"keys", {{0, 0}, {1, 4}}}}}},
                     {"events", {{0.3, "Open"}, {0.7, "Close"}}}},
      clip);
  EXPECT_EQ(problem, "");
  a->clips.push_back(clip);
  // A frame of zero length adds no playback time, so the runs in the tests count from 0.
  w.Frame(0.0);
  return a;
}

TEST(AnimatorEvents, EachEventCallsItsOperationOncePerPassOfItsTime) {
  for (bool loop : {false, true}) {
    SCOPED_TRACE(loop);
    // The class belongs to this test alone, so it is registered here before an object uses it.
    content::ComponentRegistry::Global().Add<EventLog>("AnimatorEventLog");
    enginetest::VirtualEngine w;
    engine::GameObject* o = w.engine.CreateObject("Boot");
    auto* log = o->AddComponent<EventLog>();
    Animated(w, *o, loop);
    w.Run(0.5);
    EXPECT_EQ(log->calls, std::vector<std::string>{"Open"});
    w.Run(1.0);  // on to 1.5: a loop passes its end and its first event again
    std::vector<std::string> expected = {"Open", "Close"};
    // The looping clip wraps at 1.0 and reaches "Open" again at 1.3; the second "Close" would come
    // at 1.7, after the run has ended.
    if (loop) expected.push_back("Open");
    EXPECT_EQ(log->calls, expected);
  }
}

TEST(AnimatorEvents, AnEventNoComponentTakesIsLoggedAndABadListRefused) {
  enginetest::VirtualEngine w;
  engine::LogCapture log;
  engine::GameObject* o = w.engine.CreateObject("Boot");
  Animated(w, *o, false);
  // Stops before 0.7, so only "Open" has come due and exactly one error is expected.
  w.Run(0.5);
  EXPECT_EQ(log.Texts(engine::LogLevel::Error),
            std::vector<std::string>{"Animator on Boot: no component takes the event \"Open\""});
  anim::AnimationClip clip;
  EXPECT_EQ(anim::AnimationClip::Read(
                nlohmann::json::parse(R"({"name": "K", "curves": [], "events": [[0.2]]})"), clip),
            "K: events: expected [time, operation], got [0.2]");
}

}  // namespace
