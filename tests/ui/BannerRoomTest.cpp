/*
 * Checks that no shown interface element lies under the ad banner, and that the screens give the
 * space back when ads are gone. The fixture starts the game, brings up a banner and finds its
 * rectangle; CoverCheck then walks the UI tree in draw order and lists what meets it. Remote
 * settings and the organic flag choose between the mediation banner and the native zone, so they
 * are set before the game starts. Coordinates grow downwards, so a larger y is nearer the bottom
 * of the screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "ads/NativeOverlayCollapController.h"
#include "platform/sdk/TestAdSurface.h"
#include "platform/ui/RectMask.h"
#include "services/AdjustManager.h"
#include "ui/PanelHome.h"

namespace {

using render::Rect;

// The later start and the earlier end on each axis bound the shared part: {0, 0, 10, 10} and {6,
// 4, 10, 10} give {6, 4, 4, 6}. Rectangles that only touch give nullopt.
std::optional<Rect> Overlap(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  if (x1 <= x0 || y1 <= y0) return std::nullopt;
  return Rect{x0, y0, x1 - x0, y1 - y0};
}

std::string PathOf(const engine::GameObject& o) {
  std::string path = o.name();
  for (const engine::GameObject* p = o.parentObject(); p; p = p->parentObject())
    path = p->name() + "/" + path;
  return path;
}

/// Every shown element drawn before the ad layer whose visible part (inside
/// the masks above it) meets `banner`.
class CoverCheck {
 public:
  explicit CoverCheck(Rect banner) : banner_(banner) {}

  std::vector<std::string> Covered(engine::GameObject& root) {
    covered_.clear();
    done_ = false;
    // The canvas itself stands behind the banner as it must.
    const engine::Transform& t = root.transform();
    for (int i = 0; i < t.childCount(); ++i) Walk(t.GetChild(i)->gameObject(), std::nullopt);
    return covered_;
  }

 private:
  // Visits parents before children, in child order. clip is passed by value, so a mask narrows it
  // for its own subtree and not for siblings; nullopt means no mask above.
  void Walk(engine::GameObject& o, std::optional<Rect> clip) {
    // The ad layer and everything after it are drawn over the banner.
    if (done_ || o.name() == "UIAdLayer") {
      // The flag outlives this call, so callers up the recursion skip their remaining children
      // too. The test stands before the activity check, so a hidden ad layer also ends the walk.
      done_ = true;
      return;
    }
    if (!o.activeInHierarchy()) return;
    if (auto* rect = o.GetComponent<ui::RectTransform>()) {
      Rect bounds = rect->CanvasBounds();
      std::optional<Rect> seen = clip ? Overlap(bounds, *clip) : std::optional(bounds);
      if (seen && Overlap(*seen, banner_))
        covered_.push_back(PathOf(o) + " reaches y " + std::to_string(seen->y + seen->h));
      // seen is already cut by outer masks, so nested masks add up. A mask wholly out of sight
      // passes on an empty rectangle, which nothing overlaps, whereas nullopt would show its
      // children in full.
      if (o.GetComponent<ui::RectMask>()) clip = seen ? *seen : Rect{0, 0, 0, 0};
    }
    const engine::Transform& t = o.transform();
    for (int i = 0; i < t.childCount(); ++i) Walk(t.GetChild(i)->gameObject(), clip);
  }

  Rect banner_;
  std::vector<std::string> covered_;
  bool done_ = false;
};

class BannerRoomTest : public uitest::GameFixture {
 protected:
  BannerRoomTest() { SetRemote("banner_ad_on_off", true); }

  /// The banner area as a result screen asks for it, once its ad has loaded.
  void ShowTheBanner() {
    NativeOverlayCollapController::I->ShowBanner();
    vm.Run(2.0);
  }

  /// The banner on screen now: the mediation banner's box or the native zone.
  std::optional<Rect> ShownBanner() {
    for (const auto& [id, p] : vm.engine.System<sdk::TestAdSurface>().Placeholders())
      if (p.visible && p.label.find("banner") != std::string::npos)
        return Rect{p.rect.x, p.rect.y, p.rect.w, p.rect.h};
    const engine::ObjectRef& zone = NativeOverlayCollapController::I->_nativeBannerZone;
    if (zone && zone->activeInHierarchy())
      return zone->GetComponent<ui::RectTransform>()->CanvasBounds();
    return std::nullopt;
  }

  /// No element of any screen under the banner shown now.
  void ExpectNothingCovered(const std::string& when) {
    std::optional<Rect> banner = ShownBanner();
    ASSERT_TRUE(banner) << when << ": the banner is shown";
    // A banner of almost no height would cover nothing and let the check pass for no reason.
    EXPECT_GT(banner->h, 40.0f) << when;
    CoverCheck check(*banner);
    for (const std::string& element : check.Covered(UIManager::Instance->gameObject()))
      ADD_FAILURE() << when << ": " << element << " is under the banner at y " << banner->y;
  }

  /// A pop-up or screen opened over home, looked at, and closed again.
  void Visit(const std::string& who, const std::string& screen) {
    UIManager::Instance->ShowByName(screen, {});
    // The waits let the screen settle open before the check and close before the next one is
    // shown.
    vm.Run(1.5);
    ExpectNothingCovered(who + ", " + screen);
    UIManager::Instance->HideByName(screen, {});
    vm.Run(1.0);
  }

  /// Every screen a player meets: home and what opens from it, a run with
  /// its pause, and both result layouts.
  void VisitScreens(const std::string& who) {
    ExpectNothingCovered(who + ", home");
    for (const char* screen :
         {"PanelDailyReward", "PanelLuckyPopup", "PanelSetting", "PanelShop", "PanelLevel"})
      Visit(who, screen);
    Tap("PanelHome/btnPlay");
    vm.Run(1.0);
    ExpectNothingCovered(who + ", a run");
    Visit(who, "PanelPause");
    // Win first, then replay and die: the result screen has one layout for each, and replay gives
    // a living rider to lose.
    WinAndWait();
    ExpectNothingCovered(who + ", a win");
    Tap("PanelWinLose/btnRePlay");
    vm.Run(1.0);
    Die();
    vm.Run(2.0);
    ASSERT_TRUE(PanelWinLose::IsShow);
    ExpectNothingCovered(who + ", a loss");
  }
};

TEST_F(BannerRoomTest, NoScreenLaysAnElementUnderTheMediationBanner) {
  services::AdjustManager::SetIsUserOrganic(true);
  StartPlayed(3);
  ShowTheBanner();
  VisitScreens("organic");
}

TEST_F(BannerRoomTest, NoScreenLaysAnElementUnderTheNativeBanner) {
  services::AdjustManager::SetIsUserOrganic(false);
  // With the overlay off, the native zone is the banner that ShownBanner finds.
  SetRemote("native_overlay_collap_on_off", false);
  StartPlayed(3);
  ShowTheBanner();
  VisitScreens("non-organic");
}

TEST_F(BannerRoomTest, TheFirstLaunchsTutorialKeepsItsControlsAboveTheBanner) {
  services::AdjustManager::SetIsUserOrganic(true);
  StartGame();
  ShowTheBanner();
  Press("PanelGamePlay/btnright");
  vm.Run(1.0);
  // Without the hand on screen the hint's elements would be missing from the check.
  ASSERT_TRUE(Shown("PanelGamePlay/rightHand"));
  ExpectNothingCovered("tutorial");
}

TEST_F(BannerRoomTest, WithAdsRemovedTheScreensTakeTheWholeCanvas) {
  // Ads are removed before the game starts here; the next test removes them while home is up.
  AdsManager::RemoveAds();
  StartPlayed();
  auto* area = UIManager::Instance->Get<PanelHome>().GetComponent<ui::RectTransform>();
  EXPECT_EQ(area->CanvasBounds().h, sdk::TestAdSurface::CanvasHeight());
}

TEST_F(BannerRoomTest, TheScreensGiveTheRoomBackWhenAdsAreRemovedMidGame) {
  StartPlayed();
  auto* home = UIManager::Instance->Get<PanelHome>().GetComponent<ui::RectTransform>();
  float room = sdk::TestAdSurface::CanvasHeight() - home->CanvasBounds().h;
  // The room is 50 units times the density, so a density of 2 would keep 100.
  EXPECT_EQ(room, 50.0f * Mediation().GetScreenDensity());
  engine::GameObject* play = app::FindScriptTarget("PanelHome/btnPlay");
  ASSERT_NE(play, nullptr);
  float playTop = play->GetComponent<ui::RectTransform>()->CanvasBounds().y;
  AdsManager::RemoveAds();
  vm.Frame();
  EXPECT_EQ(home->CanvasBounds().h, sdk::TestAdSurface::CanvasHeight());
  EXPECT_EQ(play->GetComponent<ui::RectTransform>()->CanvasBounds().y, playTop + room)
      << "a bottom-anchored button follows the screen's bottom edge down";
}

TEST_F(BannerRoomTest, TheControlsRiseAboveTheNativeOverlayAndComeBackWhenItCloses) {
  services::AdjustManager::SetIsUserOrganic(false);
  SetRemote("native_overlay_collap_on_off", true);
  SetRemoteLong("native_overlay_collap_time_auto_close", 5);
  SetRemoteLong("native_overlay_collap_time_refresh", 20);
  StartPlayed(3);
  Tap("PanelHome/btnPlay");
  ShowTheBanner();
  engine::GameObject* right = app::FindScriptTarget("PanelGamePlay/btnright");
  ASSERT_NE(right, nullptr);
  auto bottom = [&] {
    Rect r = right->GetComponent<ui::RectTransform>()->CanvasBounds();
    return r.y + r.h;
  };
  float atRest = bottom();
  const engine::ObjectRef& overlay = NativeOverlayCollapController::I->_mrecBannerZone;
  // The limit is 1500 frames, 25 seconds at 60 a second, which leaves 5 beyond the 20-second
  // refresh period.
  for (int i = 0; i < 60 * 25 && !overlay->activeInHierarchy(); ++i) vm.Frame();
  ASSERT_TRUE(overlay->activeInHierarchy()) << "the overlay comes within a refresh period";
  vm.Frame();
  float top = overlay->GetComponent<ui::RectTransform>()->CanvasBounds().y;
  EXPECT_LE(bottom(), top + 0.5f) << "the drive buttons stand above the overlay";
  EXPECT_LT(bottom(), atRest);
  // Six seconds outlast the 5-second automatic close.
  vm.Run(6.0);
  EXPECT_FALSE(overlay->activeInHierarchy());
  EXPECT_EQ(bottom(), atRest);
}

}  // namespace
