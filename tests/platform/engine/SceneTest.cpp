/*
 * Drives a virtual engine through a held background scene load and through the application
 * notifications, with one recording component as the witness. The component appends a word for
 * each callback, so a test can compare the whole ordered list and notice a missing, extra or
 * misplaced call.
 */
#include <gtest/gtest.h>

#include "platform/engine/EngineFixture.h"

namespace {

struct AppState : engine::ComponentOf<AppState> {
  std::vector<std::string> seen;
  void Awake() override { seen.push_back("Awake"); }
  void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
  void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
  void OnApplicationQuit() override { seen.push_back("quit"); }
};

TEST(Scene, BackgroundLoadHoldsUntilActivationAndKeepsPersistentObjects) {
  enginetest::VirtualEngine w;
  int built = 0;
  w.engine.scenes().Register("Game", [&](engine::Engine& e) {
    ++built;
    e.CreateObject("level")->AddComponent<AppState>();
  });
  engine::GameObject* keep = w.engine.CreateObject("Services");
  w.engine.DontDestroyOnLoad(keep);
  w.engine.CreateObject("splash");

  auto op = w.engine.scenes().LoadSceneAsync("Game");
  // Set before a frame runs, so the load cannot activate by itself: it stops at 0.9 with its
  // objects built but out of reach of Find.
  op->allowSceneActivation = false;
  w.Run(1);
  EXPECT_EQ(built, 1);
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_FALSE(op->isDone);
  EXPECT_NE(w.engine.Find("splash"), nullptr) << "the old scene stays until activation";
  EXPECT_EQ(w.engine.Find("level"), nullptr) << "the new scene is held inactive";

  op->allowSceneActivation = true;
  // One frame must be enough for the switch, in which the splash goes and the kept object stays at
  // the same address.
  w.Frame();
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(w.engine.Find("splash"), nullptr);
  EXPECT_EQ(w.engine.Find("Services"), keep);
  engine::GameObject* level = w.engine.Find("level");
  ASSERT_NE(level, nullptr);
  // A single entry means that the second spent held and the activation together woke the component
  // once.
  EXPECT_EQ(level->GetComponent<AppState>()->seen, std::vector<std::string>{"Awake"});
  EXPECT_EQ(w.engine.scenes().activeScene(), "Game");
}

TEST(Scene, AppStateNotificationsReachActiveComponents) {
  enginetest::VirtualEngine w;
  auto* s = w.engine.CreateObject("a")->AddComponent<AppState>();
  w.Frame();
  w.engine.SendApplicationPause(true);
  w.engine.SendApplicationPause(false);
  w.engine.SendApplicationFocus(false);
  w.engine.SendApplicationQuit();
  EXPECT_EQ(s->seen, (std::vector<std::string>{"Awake", "pause", "resume", "blur", "quit"}));
}

}  // namespace
