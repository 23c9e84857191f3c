/*
 * Drives the banner controllers through their show and hide cycles on a virtual clock and checks
 * which test placeholders are visible at chosen instants. Remote values go into the save store in
 * the fixture constructors, then `Start` builds the ads, and only then is a controller added and
 * told to show. The timed tests note `t0` just before that call and jump to fixed offsets from it.
 */
#include <gtest/gtest.h>

#include "ads/AdsFixture.h"
#include "ads/BannerAdsController.h"
#include "ads/NativeOverlayAdView.h"
#include "ads/NativeOverlayCollapController.h"
#include "core/GamePlay.h"
#include "platform/render/Screen.h"
#include "services/AdjustManager.h"

namespace {

class BannerCycleTest : public adstest::AdsFixture {
 protected:
  BannerCycleTest() {
    SetRemote("banner_ad_on_off", true);
    SetRemote("mrec_ad_on_off", true);
    services::AdjustManager::SetIsUserOrganic(true);
  }
  // The screen size is static and outlives a test. One test below changes it, so it is put back
  // here, which also happens when an assertion ends that test early.
  ~BannerCycleTest() override {
    render::Screen::width = render::Renderer::kWidth;
    render::Screen::height = render::Renderer::kHeight;
  }
  /// The visible placeholders whose label starts with `prefix`.
  std::vector<sdk::AdPlaceholder> Shown(const std::string& prefix) {
    std::vector<sdk::AdPlaceholder> out;
    // `rfind` with position 0 can match only at the start of the label, so this is a prefix test:
    // "Test native overlay" also finds "Test native overlay (medium)".
    for (const auto& [id, p] : Surface().Placeholders())
      if (p.visible && p.label.rfind(prefix, 0) == 0) out.push_back(p);
    return out;
  }
  // Gives up after 600 frames, so an ad that never loads fails the test instead of hanging it.
  // `ready` is called once more after the loop and must give the same answer twice. A failed
  // assertion leaves only this helper, not the calling test.
  void RunUntil(const std::function<bool()>& ready) {
    for (int i = 0; i < 600 && !ready(); ++i) vm.Frame();
    ASSERT_TRUE(ready());
  }
};

TEST_F(BannerCycleTest, TheMrecReplacesTheBannerForTenSecondsOfEveryThirty) {
  SetRemote("mrec_banner_on_off", true);
  SetRemoteLong("time_auto_close_mrec_banner", 10);
  SetRemoteLong("time_refresh_mrec_banner", 30);
  Start();
  RunUntil([&] { return ads->IsMrecLoaded(); });
  auto* controller = vm.engine.CreateObject("Banner")->AddComponent<BannerAdsController>();
  vm.Run(2.0);
  // Taken after the two-second run, so the offsets count from `Show` and not from the creation of
  // the controller.
  double t0 = engine::Time::RealtimeSinceStartup();
  controller->Show();
  struct Step {
    double at;
    bool mrec;
  };
  // The samples after the first lie 0.1 s before and 0.05 s after each expected switch. The 30 s
  // refresh counts from the moment the MREC appears: it closes at 10 and is back at 30, where a
  // count from the close would give 40.
  for (Step s : {Step{0.1, true}, Step{9.9, true}, Step{10.05, false}, Step{29.9, false},
                 Step{30.05, true}, Step{39.9, true}, Step{40.05, false}}) {
    // Jumps straight to the instant and runs a single frame, so the steps must be in rising order
    // and one frame may span many seconds, such as 10.05 to 29.9.
    FrameAt(t0 + s.at);
    EXPECT_EQ(ads->IsMrecShow(), s.mrec) << "at " << s.at << " s";
    EXPECT_EQ(Shown("Test MREC").size(), s.mrec ? 1u : 0u) << "at " << s.at << " s";
    EXPECT_EQ(Shown("Test banner").size(), s.mrec ? 0u : 1u) << "at " << s.at << " s";
  }
  // Index 0 relies on the last step, at 40.05 s, having left the banner up. Its lower edge, `y +
  // h`, must meet the canvas height.
  sdk::AdPlaceholder banner = Shown("Test banner")[0];
  EXPECT_EQ(banner.rect.y + banner.rect.h, sdk::TestAdSurface::CanvasHeight())
      << "banner at the bottom";
}

class OverlayCycleTest : public BannerCycleTest {
 protected:
  // Runs after the base constructor, so `false` replaces the organic flag set there.
  OverlayCycleTest() {
    services::AdjustManager::SetIsUserOrganic(false);
    SetRemote("native_overlay_collap_on_off", true);
    SetRemoteLong("native_overlay_collap_time_auto_close", 15);
    SetRemoteLong("native_overlay_collap_time_refresh", 45);
  }
  // Puts the controller and its view on one object and wires the view and both zones by hand
  // before a frame runs. The tests then run one frame before they call `ShowBanner`.
  NativeOverlayCollapController* AddController() {
    engine::GameObject* o = vm.engine.CreateObject("Overlay");
    auto* c = o->AddComponent<NativeOverlayCollapController>();
    view = o->AddComponent<NativeOverlayAdView>();
    c->_nativeOverlayAdView = view;
    c->_mrecBannerZone = vm.engine.CreateObject("MrecZone");
    c->_nativeBannerZone = vm.engine.CreateObject("NativeZone");
    return c;
  }
  NativeOverlayAdView* view = nullptr;
};

TEST_F(OverlayCycleTest, AScreenWideOverlayOf36PercentIsUpFifteenSecondsOfEveryFortyFive) {
  render::Screen::width = 1080;
  render::Screen::height = 2400;
  Start();
  NativeOverlayCollapController* c = AddController();
  vm.Frame();
  RunUntil([&] { return view->IsLoaded; });
  double t0 = engine::Time::RealtimeSinceStartup();
  c->ShowBanner();
  auto overlays = Shown("Test native overlay (medium)");
  ASSERT_EQ(overlays.size(), 1u);
  EXPECT_EQ(overlays[0].rect.w, 1080.0f);
  // 36% of the screen height: 2400 * 0.36 = 864.
  EXPECT_EQ(overlays[0].rect.h, 864.0f);
  EXPECT_FALSE(c->_nativeBannerZone->activeSelf()) << "the overlay takes the banner's place";
  EXPECT_TRUE(c->_mrecBannerZone->activeSelf());
  struct Step {
    double at;
    bool overlay;
  };
  for (Step s : {Step{14.9, true}, Step{15.05, false}, Step{44.9, false}, Step{45.05, true},
                 Step{59.9, true}, Step{60.05, false}}) {
    FrameAt(t0 + s.at);
    EXPECT_EQ(Shown("Test native overlay").size(), s.overlay ? 1u : 0u) << "at " << s.at << " s";
    EXPECT_EQ(c->_mrecBannerZone->activeSelf(), s.overlay) << "at " << s.at << " s";
    EXPECT_EQ(c->_nativeBannerZone->activeSelf(), !s.overlay) << "at " << s.at << " s";
  }
}

TEST_F(OverlayCycleTest, AnOverlayNotLoadedAtAPassIsLoadedThenAndShownAtTheNext) {
  // Must be set before `Start`, which hands `config` to the ads. `Start` runs only 0.5 s, so with
  // a 5 s load the overlay cannot be ready when `ShowBanner` is called.
  config.localSdk.loadLatencySeconds = 5.0;
  Start();
  NativeOverlayCollapController* c = AddController();
  vm.Frame();
  ASSERT_FALSE(view->IsLoaded);
  double t0 = engine::Time::RealtimeSinceStartup();
  c->ShowBanner();
  EXPECT_TRUE(Shown("Test native overlay").empty());
  EXPECT_TRUE(c->_nativeBannerZone->activeSelf()) << "the ordinary banner stays";
  vm.Run(6.0);
  EXPECT_TRUE(view->IsLoaded);
  // By now the overlay has long been loaded, but the next pass is due 45 s after `ShowBanner`, so
  // being ready must not bring it up early.
  FrameAt(t0 + 20.0);
  EXPECT_TRUE(Shown("Test native overlay").empty()) << "not before the next pass";
  FrameAt(t0 + 45.05);
  EXPECT_EQ(Shown("Test native overlay").size(), 1u);
  // Created after the overlay is up, so the messages looked for belong to `HideBanner`.
  engine::LogCapture log;
  c->HideBanner();
  EXPECT_TRUE(log.Contains("Attempting to destroy Native Overlay ad."));
  EXPECT_TRUE(log.Contains("Loading native overlay ad.")) << "each overlay is shown once";
  EXPECT_TRUE(Shown("Test native overlay").empty());
  // Hiding must leave the ordinary banner's zone off too, unlike the timed close, which turns it
  // back on.
  EXPECT_FALSE(c->_nativeBannerZone->activeSelf());
}

TEST_F(OverlayCycleTest, DuringTheFirstLevelTutorialOnlyTheOrdinaryBannerShows) {
  Start();
  auto* gamePlay = vm.engine.CreateObject("GamePlay")->AddComponent<GamePlay>();
  gamePlay->IsTutorial(true);
  NativeOverlayCollapController* c = AddController();
  vm.Frame();
  // Waits for a loaded overlay, so that its absence below is due to the tutorial and not to a
  // missing ad.
  RunUntil([&] { return view->IsLoaded; });
  c->ShowBanner();
  vm.Run(1.0);
  EXPECT_TRUE(Shown("Test native overlay").empty());
  EXPECT_TRUE(c->_nativeBannerZone->activeSelf());
  // The controller still counts as shown while only the ordinary banner is up.
  EXPECT_TRUE(c->IsShow());
}

}  // namespace
