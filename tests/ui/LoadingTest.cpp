/*
 * Runs the splash on a virtual clock with the ads fixture beneath it and checks its bar, wheel,
 * logo and app open request up to the moment the game scene takes over. StartSplash brings up the
 * services, builds the canvas from the splash's JSON, passes on the page's waiting time and runs
 * one frame. It has to come before Fill and WheelX, which read the pointer it sets. Arrival in the
 * game is seen by a marker object that the registered scene creates. The notice flag and the time
 * scale are shared statics that freeze the splash, so they are put back after use.
 */
#include <gtest/gtest.h>

#include "ads/AdsFixture.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SkeletonGraphic.h"
#include "ui/Loading.h"
#include "ui/ScreenRoot.h"
#include "uistate/PanelNoInternetState.h"

namespace {

// The splash on the real ads: a game scene that only marks its arrival.
class LoadingTest : public adstest::AdsFixture {
 protected:
  LoadingTest() {
    SetRemote("open_ad_on_off", true);
    vm.engine.scenes().Register(Loading::kGameScene,
                                [](engine::Engine& e) { e.CreateObject("GameSceneMarker"); });
  }
  // The flag is static and outlives the fixture. Clearing it here keeps a test that stops half way
  // from freezing the splash of the next one.
  ~LoadingTest() override { PanelNoInternetState::IsShow = false; }

  /// The splash, after a page's own bar stood `shownBefore` seconds.
  void StartSplash(float shownBefore = 0) {
    Start();
    // The splash names its sounds; the game's clips must be findable.
    audio::AudioSystem::Of(vm.engine).SetClipFolder(SourceDir() + "/assets/audio");
    ScreenRoot::BuildCanvas(vm.engine, {SourceDir() + "/assets/ui/boot/Splash.json"},
                            SourceDir() + "/assets/");
    loading = vm.engine.Find("Splash")->GetComponent<Loading>();
    ASSERT_TRUE(loading);
    // Set before the first frame, so that the bar already stands at the page's share when
    // StartSplash returns.
    loading->shownBefore = shownBefore;
    vm.Frame();
  }
  bool InGameScene() { return vm.engine.Find("GameSceneMarker") != nullptr; }
  float Fill() { return loading->fill->fillAmount; }
  float WheelX() { return loading->Wheel->anchoredPosition().x; }
  // Counts the lines whose whole text equals `text`; a line that merely contains it adds nothing.
  static int Count(const engine::LogCapture& log, const std::string& text) {
    int n = 0;
    for (const auto& line : log.Lines()) n += line.text == text;
    return n;
  }

  // Points into the Splash object and is set anew by StartSplash. That object goes when the game
  // scene comes in, so Fill and WheelX may be read only before the switch.
  Loading* loading = nullptr;
};

TEST_F(LoadingTest, TheBarAndTheWheelTakeSixSecondsThenTheGameSceneComesIn) {
  StartSplash();
  float from = loading->start->anchoredPosition().x;
  float to = loading->end->anchoredPosition().x;
  EXPECT_LT(Fill(), 0.02f);
  EXPECT_NEAR(WheelX(), from, 5.0f);
  vm.Run(3.0);
  // Three of six seconds have gone, so an even pace would give 0.5. The wide bounds ask only that
  // bar and wheel are well under way.
  EXPECT_GT(Fill(), 0.3f);
  EXPECT_LT(Fill(), 0.9f);
  EXPECT_GT(WheelX(), from + 0.3f * (to - from));
  EXPECT_LT(WheelX(), from + 0.9f * (to - from));
  // 3.0 + 2.9 = 5.9 s is still short of the six; the next 0.2 s crosses them.
  vm.Run(2.9);
  EXPECT_FALSE(InGameScene());
  vm.Run(0.2);
  EXPECT_TRUE(InGameScene());
  EXPECT_EQ(vm.engine.scenes().activeScene(), Loading::kGameScene);
  EXPECT_FALSE(vm.engine.Find("Splash")) << "the boot scene is gone";
}

// In the page, its own bar stands while the game's files arrive; the splash takes over from
// there and ends six seconds after the page opened, or half a second after a slow load.
TEST_F(LoadingTest, AfterThePagesOwnBarTheSplashGoesOnFromItsShare) {
  struct Case {
    float shownBefore, share, seconds;
  };
  // The time left is six seconds less the page's share, but at least 0.5 s, and the bar starts at
  // shown / (shown + left): 3 / 6 = 0.5, 4.5 / 6 = 0.75, 20 / 20.5 ≈ 0.98.
  for (Case c :
       {Case{3.0f, 0.5f, 3.0f}, Case{4.5f, 0.75f, 1.5f}, Case{20.0f, 20.0f / 20.5f, 0.5f}}) {
    SCOPED_TRACE(c.shownBefore);
    StartSplash(c.shownBefore);
    float from = loading->start->anchoredPosition().x;
    float to = loading->end->anchoredPosition().x;
    EXPECT_NEAR(Fill(), c.share, 0.02f);
    EXPECT_NEAR(WheelX(), from + c.share * (to - from), 0.02f * (to - from));
    vm.Run(c.seconds - 0.15);
    EXPECT_FALSE(InGameScene());
    EXPECT_LT(Fill(), 1.0f);
    vm.Run(0.3);
    EXPECT_TRUE(InGameScene());
    // The rounds share one engine. A marker left behind would make InGameScene() true before the
    // next splash has ended.
    vm.engine.Destroy(vm.engine.Find("Ads"));
    vm.engine.Destroy(vm.engine.Find("Services"));
    vm.engine.Destroy(vm.engine.Find("GameSceneMarker"));
    vm.Frame();
  }
}

TEST_F(LoadingTest, TheNoConnectionNoticeAndAStoppedClockBothFreezeTheSplash) {
  for (bool byNotice : {true, false}) {
    StartSplash();
    vm.Run(2.0);
    if (byNotice)
      PanelNoInternetState::IsShow = true;
    else
      engine::Time::SetTimeScale(0);
    // One frame passes before the values are taken, so a last step in the frame of the freeze
    // would not count as movement.
    vm.Frame();
    float fill = Fill();
    float wheel = WheelX();
    vm.Run(30.0);
    EXPECT_EQ(Fill(), fill) << (byNotice ? "notice" : "time scale 0");
    EXPECT_EQ(WheelX(), wheel);
    EXPECT_FALSE(InGameScene());
    PanelNoInternetState::IsShow = false;
    engine::Time::SetTimeScale(1);
    // 2.0 s before the freeze and 4.2 s after it make 6.2 s, just past the six; the 30 frozen
    // seconds must not count.
    vm.Run(4.2);
    EXPECT_TRUE(InGameScene()) << "resumes where it stopped";
    vm.engine.Destroy(vm.engine.Find("Ads"));
    vm.engine.Destroy(vm.engine.Find("Services"));
    vm.engine.Destroy(vm.engine.Find("GameSceneMarker"));
    vm.Frame();
  }
}

TEST_F(LoadingTest, AtMostOneAppOpenRequestComesFromTheSplash) {
  // Capturing begins before the splash does, so lines logged in its first frame are counted too.
  engine::LogCapture log;
  StartSplash();
  vm.Run(7.0);
  EXPECT_EQ(Count(log, "ShowAOA"), 1);
  EXPECT_EQ(Count(log, "Showing app open ad."), 1);
  EXPECT_TRUE(InGameScene()) << "the switch does not wait for the ad";
}

TEST_F(LoadingTest, WithoutAReadyAppOpenAdTheSplashAsksForNone) {
  config.localSdk.fillRate = 0.0;
  engine::LogCapture log;
  StartSplash();
  vm.Run(7.0);
  EXPECT_EQ(Count(log, "ShowAOA"), 0);
  EXPECT_TRUE(InGameScene());
}

TEST_F(LoadingTest, TheLogoPlaysItsIntroOnceThenLoopsItsIdle) {
  StartSplash();
  anim::AnimationState* state = loading->skeletonGraphic->state();
  ASSERT_TRUE(state);
  EXPECT_EQ(state->GetCurrent(0)->animation->name(), "logo_intro_2");
  vm.Run(2.0);
  // Fetched again, because the entry playing on track 0 is another one once the idle has followed
  // the intro.
  anim::TrackEntry* now = state->GetCurrent(0);
  EXPECT_EQ(now->animation->name(), "logo_idle");
  EXPECT_TRUE(now->loop);
}

}  // namespace
