#include "core/SourceDir.h"
#include "ui/ScreenRoot.h"

#include <gtest/gtest.h>

#include "platform/audio/AudioSystem.h"
#include "platform/engine/Log.h"
#include "ui/TransitionScene.h"
#include "ui/UIManager.h"
#include "ui/UiRig.h"

namespace {

TEST(ScreenRoot, LoadsTheShippedScreensOnceAndRegistersThemClosed) {
  uitest::UiRig rig;
  engine::LogCapture log;
  // Screens name the game's sounds (the lucky spin's tick).
  audio::AudioSystem::Of(rig.w.engine).SetClipFolder(SourceDir() + "/assets/audio");
  std::string uiDir = SourceDir() + "/assets/ui";
  std::vector<std::string> files = ScreenRoot::ScreenFiles(uiDir);
  ASSERT_FALSE(files.empty());
  ScreenRoot::Build(rig.w.engine, files);
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty())
      << ::testing::PrintToString(log.Texts(engine::LogLevel::Error));
  ASSERT_TRUE(UIManager::Instance);
  auto& cover = UIManager::Instance->Get<TransitionScene>();
  EXPECT_FALSE(cover.gameObject().activeSelf());
  UIManager::Instance->Show<TransitionScene>();
  EXPECT_TRUE(cover.gameObject().activeInHierarchy());
}

}  // namespace
