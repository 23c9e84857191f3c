/*
 * Checks the native ad panel's request timing and impression events, and the direct network's
 * collapsible banner taking turns with the mediation banner. Remote values switch the formats on
 * and set their periods before Start; the tests then build a panel or show a banner, run past the
 * 1 s load, and read the log, the analytics events or the surface's placeholders.
 */
#include <gtest/gtest.h>

#include "ads/AdmobBannerLoader.h"
#include "ads/AdsFixture.h"
#include "ads/NativeAdsUI.h"
#include "platform/ui/Text.h"
#include "services/AdjustManager.h"

namespace {

class NativeAdsTest : public adstest::AdsFixture {
 protected:
  NativeAdsTest() {
    SetRemote("native_ad_on_off", true);
    SetRemote("banner_ad_on_off", true);
    SetRemoteLong("native_refresh_time", 30);
  }
  NativeAdsUI* AddPanel() {
    engine::GameObject* o = vm.engine.CreateObject("Native");
    auto* panel = o->AddComponent<NativeAdsUI>();
    // The panel's parts are supplied before its first frame. The headline is a child of the
    // content, so it stays hidden with it until an ad arrives.
    panel->_content = o->CreateChild("Content");
    panel->_loading = o->CreateChild("Loading");
    panel->_adHeadline = panel->_content->CreateChild("Headline")->AddComponent<ui::Text>();
    return panel;
  }
  static int Requests(const engine::LogCapture& log) {
    int n = 0;
    for (const auto& line : log.Lines()) n += line.text == "RequestNativeAd";
    return n;
  }
};

TEST_F(NativeAdsTest, ReEnablingWaitsForTheRestOfThePeriodSinceTheLastRequest) {
  Start();
  engine::LogCapture log;
  NativeAdsUI* panel = AddPanel();
  vm.Frame();
  EXPECT_EQ(Requests(log), 1) << "the first request comes at once";
  vm.Run(10.0);
  panel->gameObject().SetActive(false);
  // The period keeps running while the panel is off: 10 + 5 + 14.8 = 29.8 s is still too early,
  // and 0.4 s more makes 30.2 s and brings the second request.
  vm.Run(5.0);
  panel->gameObject().SetActive(true);
  vm.Run(14.8);
  EXPECT_EQ(Requests(log), 1) << "not before 30 s since the last request";
  vm.Run(0.4);
  EXPECT_EQ(Requests(log), 2);
}

TEST_F(NativeAdsTest, AnImpressionCountsForEveryScreenThePanelIsMarkedFor) {
  Start();
  NativeAdsUI* panel = AddPanel();
  panel->_inHome = true;
  panel->_inWinLose = true;
  vm.Frame();
  EXPECT_FALSE(panel->_content->activeSelf()) << "the placeholder until an ad arrives";
  // Clears what startup and the first frame sent, before the ad has had time to load.
  Forget();
  vm.Run(2.0);
  EXPECT_TRUE(panel->_content->activeSelf());
  EXPECT_FALSE(panel->_loading->activeSelf());
  EXPECT_NE(panel->_adHeadline->text, "") << "laid out from the ad";
  std::vector<std::string> native;
  // One impression gives the total and one event for each marked screen, in this order; other
  // events of the same time are left out.
  for (const std::string& e : TakeEvents())
    if (e.rfind("Displayed_Native_", 0) == 0) native.push_back(e);
  EXPECT_EQ(native, (std::vector<std::string>{"Displayed_Native_Total", "Displayed_Native_Home",
                                              "Displayed_Native_WinLose"}));
}

TEST_F(NativeAdsTest, WithAdsRemovedThePanelSwitchesItselfOff) {
  AdsManager::RemoveAds();
  Start();
  NativeAdsUI* panel = AddPanel();
  vm.Frame();
  EXPECT_FALSE(panel->gameObject().activeSelf());
}

class DirectBannerTest : public adstest::AdsFixture {
 protected:
  DirectBannerTest() {
    SetRemote("banner_ad_on_off", true);
    SetRemoteLong("time_refresh_banner", 20);
    SetRemoteLong("time_auto_close_collap_banner", 15);
    services::AdjustManager::SetIsUserOrganic(true);
  }
  // The pointer leads into the surface's own placeholders, so look it up again after running a
  // frame instead of keeping it.
  const sdk::AdPlaceholder* Find(const std::string& prefix) {
    for (const auto& [id, p] : Surface().Placeholders())
      if (p.visible && p.label.rfind(prefix, 0) == 0) return &p;
    return nullptr;
  }
  bool Visible(const std::string& prefix) { return Find(prefix) != nullptr; }
};

TEST_F(DirectBannerTest, ALoadedCollapsibleBannerReplacesTheMediationBannerForItsTime) {
  Start();
  vm.Run(2.0);
  ads->ShowBanner();
  vm.Frame();
  ASSERT_TRUE(Visible("Test banner 3c71"));
  AdmobManager::Instance->ShowBanner();
  // Covers the 1 s load, after which the collapsible banner is up and starts its 15 s.
  vm.Run(1.5);
  EXPECT_TRUE(AdmobManager::Instance->IsCollapsibleShow());
  EXPECT_TRUE(Visible("Test banner admob-test-banner-collapsible (collapsible)"));
  EXPECT_FALSE(Visible("Test banner 3c71")) << "the mediation banner gives way";
  const sdk::AdPlaceholder* top = Find("Test banner admob");
  ASSERT_TRUE(top);
  // Copied as a number because the placeholder is looked up anew after the tap.
  float expanded = top->rect.h;
  EXPECT_NE(top->label.find("expanded"), std::string::npos);
  vm.engine.input().PushPointer(
      {0, engine::PointerEvent::Phase::Up, {top->rect.x + 10, top->rect.y + 10}});
  vm.Frame();
  top = Find("Test banner admob");
  ASSERT_TRUE(top);
  // The expanded banner is three times as high as the collapsed one.
  EXPECT_EQ(top->rect.h * 3, expanded) << "a tap collapses it";
  EXPECT_EQ(top->label.find("expanded"), std::string::npos);
  // Passes the 15 s close time but ends before the 20 s refresh could bring another collapsible
  // banner.
  vm.Run(15.0);
  EXPECT_FALSE(AdmobManager::Instance->IsCollapsibleShow());
  EXPECT_FALSE(Visible("Test banner admob"));
  EXPECT_TRUE(Visible("Test banner 3c71")) << "and comes back after the close time";
}

TEST_F(DirectBannerTest, ABannerLoadedWhileTheSlotIsOffReplacesNothing) {
  Start();
  vm.Run(2.0);
  ads->ShowBanner();
  AdmobManager::Instance->ShowBanner();
  // Switched off in the same frame, before the requested banner can arrive.
  AdmobManager::Instance->HideBanner();
  ads->ShowBanner();
  engine::GameObject* ads_ = vm.engine.Find("Ads");
  // Asks the loader directly, so a banner does arrive while the slot is off; it must neither
  // appear nor push out the mediation banner shown above.
  ads_->GetComponent<AdmobBannerLoader>()->LoadBanner();
  vm.Run(1.5);
  EXPECT_FALSE(AdmobManager::Instance->IsCollapsibleShow());
  EXPECT_FALSE(Visible("Test banner admob"));
  EXPECT_TRUE(Visible("Test banner 3c71"));
}

}  // namespace
