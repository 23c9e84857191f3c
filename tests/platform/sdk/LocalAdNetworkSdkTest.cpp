/*
 * Exercises the local ad network SDK, whose ads are objects with their own events, on a virtual
 * clock. NetworkHarness sets short fixed latencies; Watch records an ad's full-screen, impression
 * and paid events in order, and LoadRewarded waits out a load and hands back the ad. An ad has to
 * be watched after it is loaded and before it is shown, or its first events go unrecorded. The
 * banner and overlay tests read the placeholders on the shared test surface instead.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/EngineFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/sdk/LocalAdNetworkSdk.h"
#include "platform/sdk/TestAdSurface.h"

using sdk::AdKind;
using sdk::LoadOutcome;
using sdk::ShowOutcome;

namespace {

struct NetworkHarness {
  enginetest::VirtualEngine w;
  sdk::LocalAdNetworkSdk& net = w.engine.System<sdk::LocalAdNetworkSdk>();
  sdk::TestAdSurface& surface = w.engine.System<sdk::TestAdSurface>();
  std::vector<std::string> events;

  NetworkHarness() {
    sdk::LocalAdSettings s;
    s.loadLatencySeconds = 0.5;
    s.headless = true;
    s.headlessCloseSeconds = 2.0;
    s.rewardedPlaySeconds = 4.0;
    // Paid events report millionths of the currency unit: 0.012345 arrives as 12345, hence
    // "paid:12345USD" in the tests.
    s.revenuePerImpression = 0.012345;
    net.Configure(s);
  }
  void Watch(sdk::NetworkAdEvents& ad) {
    ad.OnAdFullScreenContentOpened.Subscribe(this, [this] { events.push_back("opened"); });
    ad.OnAdFullScreenContentClosed.Subscribe(this, [this] { events.push_back("closed"); });
    ad.OnAdFullScreenContentFailed.Subscribe(
        this, [this](const sdk::NetworkAdError&) { events.push_back("failed"); });
    ad.OnAdImpressionRecorded.Subscribe(this, [this] { events.push_back("impression"); });
    ad.OnAdPaid.Subscribe(this, [this](const sdk::NetworkAdValue& v) {
      events.push_back("paid:" + std::to_string(v.Value) + v.CurrencyCode);
    });
  }
  // The callback writes to a local by reference, so it must have run before this returns: 0.6 s
  // covers the 0.5 s latency.
  std::shared_ptr<sdk::NetworkFullScreenAd> LoadRewarded() {
    std::shared_ptr<sdk::NetworkFullScreenAd> loaded;
    net.LoadRewardedAd("rw", {}, [&](auto ad, auto error) {
      EXPECT_FALSE(error.has_value());
      loaded = ad;
    });
    w.Run(0.6);
    return loaded;
  }
};

TEST(LocalAdNetworkSdk, RewardedAdGrantsOnCompletionThenClosesOnceAndIsSingleUse) {
  NetworkHarness h;
  auto ad = h.LoadRewarded();
  ASSERT_TRUE(ad);
  h.Watch(*ad);
  EXPECT_TRUE(ad->CanShowAd());
  ad->Show([&](const sdk::NetworkReward& r) {
    h.events.push_back("reward:" + std::to_string(static_cast<int>(r.Amount)));
  });
  EXPECT_FALSE(ad->CanShowAd());
  // Covers the 4 s of play and the 2 s headless close with room to spare.
  h.w.Run(10.0);
  EXPECT_EQ(h.events, (std::vector<std::string>{"opened", "impression", "paid:12345USD", "reward:1",
                                                "closed"}));
  h.events.clear();
  // The ad was used up by the first show, so this one reports a failure and needs no reward
  // callback.
  ad->Show(nullptr);
  h.w.Frame();
  EXPECT_EQ(h.events, std::vector<std::string>{"failed"});
}

TEST(LocalAdNetworkSdk, ScriptedLoadAndShowFailures) {
  NetworkHarness h;
  h.net.Script().QueueLoad(AdKind::Rewarded, LoadOutcome::NoFill);
  bool gotError = false;
  // True only when the ad is null and an error came with it.
  h.net.LoadRewardedAd("rw", {}, [&](auto ad, auto error) { gotError = !ad && error; });
  h.w.Run(0.6);
  EXPECT_TRUE(gotError);
  // Shows use the queue in order: the first ad of the loop opens and closes without a reward, the
  // second fails to display.
  h.net.Script().QueueShow(AdKind::Rewarded, ShowOutcome::RewardWithheld);
  h.net.Script().QueueShow(AdKind::Rewarded, ShowOutcome::DisplayFail);
  for (int i = 0; i < 2; ++i) {
    auto ad = h.LoadRewarded();
    h.Watch(*ad);
    ad->Show([&](const sdk::NetworkReward&) { h.events.push_back("reward"); });
    h.w.Run(10.0);
  }
  EXPECT_EQ(h.events, (std::vector<std::string>{"opened", "impression", "paid:12345USD", "closed",
                                                "failed"}));
}

TEST(LocalAdNetworkSdk, BannerViewAndOverlayDrawWhereTheyArePlaced) {
  NetworkHarness h;
  sdk::NetworkAdSize size = h.net.FullWidthAdaptiveBannerSize();
  auto banner = h.net.CreateBannerView("bn", size, sdk::NetworkAdPosition::Top);
  sdk::NetworkAdRequest request;
  // This extra is what the later IsCollapsible check relies on.
  request.AddExtra("collapsible", "top");
  banner->LoadAd(request);
  // Called while the load is still under way: the hide must hold when the ad arrives.
  banner->Hide();
  h.w.Run(0.6);
  EXPECT_TRUE(banner->IsCollapsible());
  // Reads the surface afresh on each call and returns a copy; there must be at least one
  // placeholder.
  auto first = [&] { return h.surface.Placeholders().begin()->second; };
  EXPECT_FALSE(first().visible) << "hidden until shown";
  banner->Show();
  EXPECT_TRUE(first().visible);
  EXPECT_FLOAT_EQ(first().rect.y, 0);
  EXPECT_FLOAT_EQ(first().rect.w, static_cast<float>(size.Width));
  banner->Destroy();
  // With the banner's placeholder gone, the first one found further down is the overlay's.
  EXPECT_TRUE(h.surface.Placeholders().empty());

  std::shared_ptr<sdk::NetworkNativeOverlayAd> overlay;
  h.net.LoadNativeOverlayAd("ov", {}, {}, [&](auto ad, auto) { overlay = ad; });
  h.w.Run(0.6);
  ASSERT_TRUE(overlay);
  // An overlay isn't full-screen, so an impression and its payment are expected but no opened
  // event.
  h.Watch(*overlay);
  overlay->RenderTemplate({"medium"}, {540, 345}, sdk::NetworkAdPosition::Bottom);
  h.w.Frame();
  const sdk::AdPlaceholder& p = h.surface.Placeholders().begin()->second;
  EXPECT_TRUE(p.visible);
  EXPECT_EQ(p.label, "Test native overlay (medium) ov");
  EXPECT_FLOAT_EQ(p.rect.y, sdk::TestAdSurface::CanvasHeight() - 345);
  EXPECT_EQ(h.events, (std::vector<std::string>{"impression", "paid:12345USD"}));
}

TEST(LocalAdNetworkSdk, NativeAdCountsItsImpressionWhenTheGameRegistersItsViews) {
  NetworkHarness h;
  auto loader = h.net.CreateNativeAdLoader("native");
  std::shared_ptr<sdk::NetworkNativeAd> ad;
  int impressions = 0;
  loader->OnNativeAdLoaded.Subscribe(&h, [&](std::shared_ptr<sdk::NetworkNativeAd> a) { ad = a; });
  loader->OnNativeAdImpression.Subscribe(&h, [&] { ++impressions; });
  loader->LoadAd({});
  h.w.Run(0.6);
  ASSERT_TRUE(ad);
  EXPECT_FALSE(ad->GetHeadlineText().empty());
  engine::GameObject* headline = h.w.engine.CreateObject("headline");
  // Two views are registered for the same ad, yet they count as one impression.
  ad->RegisterHeadlineTextGameObject(*headline);
  ad->RegisterIconImageGameObject(*headline);
  h.w.Run(0.1);
  EXPECT_EQ(impressions, 1);
}

}  // namespace
