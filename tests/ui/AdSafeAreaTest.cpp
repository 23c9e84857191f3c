/*
 * Checks that a UI element carrying `AdSafeArea` moves up by the banner's height while a banner
 * shows and returns exactly to its place afterwards.
 */
#include <gtest/gtest.h>

#include "ads/AdsFixture.h"
#include "platform/ui/RectTransform.h"
#include "services/AdjustManager.h"
#include "ui/AdSafeArea.h"

namespace {

class AdSafeAreaTest : public adstest::AdsFixture {};

TEST_F(AdSafeAreaTest, TheControlsRiseAboveAShownBannerAndComeBackWhenItGoes) {
  SetRemote("banner_ad_on_off", true);
  services::AdjustManager::SetIsUserOrganic(true);
  Start();
  engine::GameObject* controls = vm.engine.CreateObject("Controls");
  auto* rect = controls->AddComponent<ui::RectTransform>();
  // A starting point away from zero shows that the shift is added to the element's own position
  // and leaves x alone.
  rect->SetAnchoredPosition({10, -20});
  controls->AddComponent<AdSafeArea>();
  vm.Frame();
  ads->ShowBanner();
  vm.Frame();
  // The banner is 50 units high times the screen density: at a density of 2 that is 100, taking y
  // from -20 to -120.
  float banner = 50.0f * Mediation().GetScreenDensity();
  EXPECT_EQ(rect->anchoredPosition().y, -20 - banner);
  EXPECT_EQ(rect->anchoredPosition().x, 10);
  ads->HideBanner();
  vm.Frame();
  EXPECT_EQ(rect->anchoredPosition().y, -20);
}

}  // namespace
