/*
 * Builds the UI root from the screen files in assets/ui and checks that it works in a bare rig.
 * One test builds it straight into the running engine, the other inside a scene that is switched
 * to later. Both reach the result through UIManager::Instance, which must be set once the root is
 * built.
 */
#include "core/SourceDir.h"
#include "ui/ScreenRoot.h"

#include "core/DataManager.h"

#include <gtest/gtest.h>

#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/ui/InputDispatcher.h"
#include "ui/TransitionScene.h"
#include "ui/UIManager.h"
#include "ui/UiRig.h"

namespace {

TEST(ScreenRoot, LoadsTheShippedScreensOnceAndRegistersThemClosed) {
  uitest::UiRig rig;
  // Set up before Build so that it catches errors logged while the screens load.
  engine::LogCapture log;
  // Screens name the game's sounds (the lucky spin's tick).
  audio::AudioSystem::Of(rig.w.engine).SetClipFolder(SourceDir() + "/assets/audio");
  std::string uiDir = SourceDir() + "/assets/ui";
  std::vector<std::string> files = ScreenRoot::ScreenFiles(uiDir);
  // An empty list would let the error check below pass without loading anything.
  ASSERT_FALSE(files.empty());
  ScreenRoot::Build(rig.w.engine, files);
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty())
      << ::testing::PrintToString(log.Texts(engine::LogLevel::Error));
  ASSERT_TRUE(UIManager::Instance);
  auto& cover = UIManager::Instance->Get<TransitionScene>();
  // Get finds the screen while it is still inactive; only Show turns it on.
  EXPECT_FALSE(cover.gameObject().activeSelf());
  UIManager::Instance->Show<TransitionScene>();
  EXPECT_TRUE(cover.gameObject().activeInHierarchy());
}

// The game scene is built while the boot scene still runs, its objects held
// off until it takes over; the root must still find its input dispatcher.
TEST(ScreenRoot, ARootBuiltInASceneSwitchedToCanStillIgnoreTouches) {
  uitest::UiRig rig;
  audio::AudioSystem::Of(rig.w.engine).SetClipFolder(SourceDir() + "/assets/audio");
  std::vector<std::string> files = ScreenRoot::ScreenFiles(SourceDir() + "/assets/ui");
  // The builder runs when the scene is loaded, not here, and it holds files by reference, so the
  // list must outlive the frames below.
  rig.w.engine.scenes().Register("Game", [&](engine::Engine& e) {
    e.CreateObject("DataManager")->AddComponent<DataManager>();
    ScreenRoot::Build(e, files);
  });
  rig.w.engine.scenes().LoadScene("Game");
  // Two frames give the scene switch time to finish before the root is examined.
  rig.w.Frame();
  rig.w.Frame();
  ASSERT_TRUE(UIManager::Instance);
  auto* dispatcher =
      UIManager::Instance->gameObject().GetComponentInChildren<ui::InputDispatcher>(true);
  ASSERT_NE(dispatcher, nullptr);
  // Ignoring touches works by disabling the dispatcher, so its enabled flag shows whether the root
  // found it.
  UIManager::Instance->Ignore(true);
  EXPECT_FALSE(dispatcher->enabled());
  UIManager::Instance->Ignore(false);
  EXPECT_TRUE(dispatcher->enabled());
}

}  // namespace
