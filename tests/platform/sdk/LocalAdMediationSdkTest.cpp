/*
 * Drives the local mediation SDK on a virtual clock and compares the callbacks it raises, in
 * order, with expected strings. MediationHarness configures the SDK, subscribes recorders,
 * initializes it and waits out the init latency, so a test starts with an SDK that can load. Tests
 * then script outcomes, load, advance time past the latency, show, and drain the recorded events
 * with Take. Time moves only through Run and Frame, so the run lengths are chosen around the
 * latencies in Settings.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/engine/EngineFixture.h"
#include "platform/sdk/LocalAdMediationSdk.h"
#include "platform/sdk/TestAdSurface.h"

using sdk::AdKind;
using sdk::LoadOutcome;
using sdk::ShowOutcome;

namespace {

const std::string kUnit = "unit1";

/// A local mediation SDK on the virtual clock, recording every callback.
struct MediationHarness {
  // Declared first because the references below are taken from its engine.
  enginetest::VirtualEngine w;
  sdk::LocalAdMediationSdk& ads = w.engine.System<sdk::LocalAdMediationSdk>();
  sdk::TestAdSurface& surface = w.engine.System<sdk::TestAdSurface>();
  std::vector<std::string> events;
  std::vector<sdk::MediationAdInfo> revenue;

  // Settings go in before InitializeSdk, and the subscriptions too, so that no callback is missed.
  // The extra 0.05 s carries the clock past the init latency.
  explicit MediationHarness(sdk::LocalAdSettings s = Settings()) {
    ads.Configure(s);
    Record(ads.Interstitial, "inter");
    Record(ads.Rewarded, "rewarded");
    ads.Rewarded.OnAdReceivedRewardEvent.Subscribe(
        this, [this](const std::string&, const sdk::MediationReward&, const sdk::MediationAdInfo&) {
          events.push_back("rewarded:reward");
        });
    ads.MRec.OnAdClickedEvent.Subscribe(this,
                                        [this](const std::string&, const sdk::MediationAdInfo&) {
                                          events.push_back("mrec:clicked");
                                        });
    ads.InitializeSdk();
    w.Run(s.initLatencySeconds + 0.05);
  }
  // The run lengths in the tests depend on these times: a load answers after 1 s, a headless ad
  // closes after 3 s and a rewarded ad plays for 5 s.
  static sdk::LocalAdSettings Settings() {
    sdk::LocalAdSettings s;
    s.loadLatencySeconds = 1.0;
    s.headless = true;
    s.headlessCloseSeconds = 3.0;
    s.rewardedPlaySeconds = 5.0;
    return s;
  }
  // Writes each callback as "name:what:unit", for example "inter:loaded:unit1"; a failed load also
  // carries its error code. Revenue goes to its own list, so it doesn't appear among the events.
  void Record(sdk::AdMediationSdk::FullScreenCallbacks& c, const std::string& name) {
    // The handlers outlive this call, so they hold their own copy of the name; what can stay a
    // pointer because it is given string literals.
    auto note = [this, name](const char* what) {
      return [this, name, what](const std::string& unit, const sdk::MediationAdInfo&) {
        events.push_back(name + ":" + what + ":" + unit);
      };
    };
    c.OnAdLoadedEvent.Subscribe(this, note("loaded"));
    c.OnAdDisplayedEvent.Subscribe(this, note("displayed"));
    c.OnAdHiddenEvent.Subscribe(this, note("hidden"));
    c.OnAdClickedEvent.Subscribe(this, note("clicked"));
    c.OnAdLoadFailedEvent.Subscribe(
        this, [this, name](const std::string& unit, const sdk::MediationErrorInfo& e) {
          events.push_back(name + ":loadfailed:" + unit + ":" + std::to_string(e.Code));
        });
    c.OnAdDisplayFailedEvent.Subscribe(
        this, [this, name](const std::string& unit, const sdk::MediationErrorInfo&,
                           const sdk::MediationAdInfo&) {
          events.push_back(name + ":displayfailed:" + unit);
        });
    c.OnAdRevenuePaidEvent.Subscribe(
        this,
        [this](const std::string&, const sdk::MediationAdInfo& info) { revenue.push_back(info); });
  }
  // Returns the events so far and leaves the list empty, so the next check sees only what happened
  // since.
  std::vector<std::string> Take() { return std::exchange(events, {}); }
  void Click(float x, float y) {
    // The pointer event is queued as input, and the frame that follows lets the engine handle it.
    w.engine.input().PushPointer({0, engine::PointerEvent::Phase::Up, {x, y}});
    w.Frame();
  }
};

TEST(LocalAdMediationSdk, ScriptedLoadsFailTwiceThenFillAfterTheLatency) {
  MediationHarness h;
  h.ads.Script().QueueLoad(AdKind::Interstitial, LoadOutcome::NoFill);
  h.ads.Script().QueueLoad(AdKind::Interstitial, LoadOutcome::Error);
  std::vector<std::string> seen;
  // Two outcomes are queued for three loads: each load uses up one, and the third falls back on
  // the settings and fills.
  for (int i = 0; i < 3; ++i) {
    h.ads.LoadInterstitial(kUnit);
    // The two runs bracket the 1 s latency: nothing at 0.95 s, an answer by 1.05 s.
    h.w.Run(0.95);
    EXPECT_TRUE(h.Take().empty()) << "answered before the latency";
    h.w.Run(0.1);
    for (auto& e : h.Take()) seen.push_back(e);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"inter:loadfailed:unit1:204",
                                            "inter:loadfailed:unit1:-1009", "inter:loaded:unit1"}));
  EXPECT_TRUE(h.ads.IsInterstitialReady(kUnit));
}

TEST(LocalAdMediationSdk, InterstitialShowsDisplaysPaysAndHidesAfterTheHeadlessTime) {
  MediationHarness h;
  h.ads.LoadInterstitial(kUnit);
  h.w.Run(1.1);
  // Drops the loaded event, which is not under test here.
  h.Take();
  h.ads.ShowInterstitial(kUnit);
  EXPECT_FALSE(h.ads.IsInterstitialReady(kUnit)) << "a shown ad is used up";
  // The displayed callback is expected by the end of the next frame.
  h.w.Frame();
  EXPECT_EQ(h.Take(), std::vector<std::string>{"inter:displayed:unit1"});
  EXPECT_TRUE(h.surface.IsPresenting());
  ASSERT_EQ(h.revenue.size(), 1u);
  EXPECT_EQ(h.revenue[0].AdUnitIdentifier, kUnit);
  EXPECT_EQ(h.revenue[0].AdFormat, "INTER");
  EXPECT_GT(h.revenue[0].Revenue, 0.0);
  // Together with the next run this brackets the 3 s close: still open after 2.9 s, hidden once
  // 3.1 s have passed.
  h.w.Run(2.9);
  EXPECT_TRUE(h.Take().empty());
  h.w.Run(0.2);
  EXPECT_EQ(h.Take(), std::vector<std::string>{"inter:hidden:unit1"});
  EXPECT_FALSE(h.surface.IsPresenting());
}

// An empty script leaves the show to the settings; ready set to false skips the load, so the show
// finds no ad.
struct RewardCase {
  const char* name;
  std::vector<ShowOutcome> script;
  bool ready;
  std::vector<std::string> expected;
};

class RewardedOutcomes : public ::testing::TestWithParam<RewardCase> {};

TEST_P(RewardedOutcomes, EndInExactlyOneOfDisplayFailedOrHidden) {
  MediationHarness h;
  for (ShowOutcome o : GetParam().script) h.ads.Script().QueueShow(AdKind::Rewarded, o);
  if (GetParam().ready) h.ads.LoadRewardedAd(kUnit);
  h.w.Run(1.1);
  h.Take();
  h.ads.ShowRewardedAd(kUnit);
  // Longer than the 5 s of play and the 3 s headless close added together, so the show has ended
  // whichever way it goes.
  h.w.Run(10.0);
  EXPECT_EQ(h.Take(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RewardedOutcomes,
    ::testing::Values(
        RewardCase{"Completes",
                   {},
                   true,
                   {"rewarded:displayed:unit1", "rewarded:reward", "rewarded:hidden:unit1"}},
        RewardCase{"RewardWithheld",
                   {ShowOutcome::RewardWithheld},
                   true,
                   {"rewarded:displayed:unit1", "rewarded:hidden:unit1"}},
        RewardCase{
            "DisplayFails", {ShowOutcome::DisplayFail}, true, {"rewarded:displayfailed:unit1"}},
        RewardCase{"NotReady", {}, false, {"rewarded:displayfailed:unit1"}}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(LocalAdMediationSdk, InAWindowTheCloseButtonClosesOnlyAfterTheRewardedAdPlayed) {
  auto s = MediationHarness::Settings();
  // Without headless mode no timer closes the ad; only a click on the close button does.
  s.headless = false;
  MediationHarness h(s);
  h.ads.LoadRewardedAd(kUnit);
  h.w.Run(1.1);
  h.ads.ShowRewardedAd(kUnit);
  h.w.Frame();
  h.Take();
  sdk::AdRect close = sdk::TestAdSurface::CloseButtonRect();
  h.Click(close.x + 1, close.y + 1);
  EXPECT_TRUE(h.surface.IsPresenting()) << "closed before the reward";
  // Far beyond the 5 s of play: the reward arrives, but the ad stays up.
  h.w.Run(60.0);
  EXPECT_EQ(h.Take(), std::vector<std::string>{"rewarded:reward"}) << "no close without a click";
  // Away from the close button, so it counts as a click on the ad and leaves it open.
  h.Click(100, 500);
  h.Click(close.x + 1, close.y + 1);
  EXPECT_EQ(h.Take(),
            (std::vector<std::string>{"rewarded:clicked:unit1", "rewarded:hidden:unit1"}));
}

TEST(LocalAdMediationSdk, RandomFailuresStillEndEveryShowOnce) {
  auto s = MediationHarness::Settings();
  s.fillRate = 0.6;
  s.loadErrorRate = 0.2;
  s.displayFailRate = 0.3;
  MediationHarness h(s);
  int shows = 0;
  // A load that didn't fill leaves nothing to show, and that show ends as a display failure. The
  // 3.5 s after each show exceed the 3 s close, so one show is over before the next begins.
  for (int i = 0; i < 40; ++i) {
    h.ads.LoadInterstitial(kUnit);
    h.w.Run(1.1);
    h.ads.ShowInterstitial(kUnit);
    ++shows;
    h.w.Run(3.5);
  }
  int ends = 0, displayed = 0, hidden = 0;
  for (const auto& e : h.Take()) {
    // The colons on both sides keep the kinds apart: ":displayed:" doesn't match inside
    // ":displayfailed:".
    ends +=
        e.find(":hidden:") != std::string::npos || e.find(":displayfailed:") != std::string::npos;
    displayed += e.find(":displayed:") != std::string::npos;
    hidden += e.find(":hidden:") != std::string::npos;
  }
  EXPECT_EQ(ends, shows);
  EXPECT_EQ(hidden, displayed);
  // The two strict bounds make sure the random rates produced both displayed and failed shows, so
  // the equalities above were put to use.
  EXPECT_GT(displayed, 0);
  EXPECT_LT(displayed, shows);
}

TEST(LocalAdMediationSdk, ViewsAppearAsPlaceholdersInTheirZonesOnceLoadedAndShown) {
  MediationHarness h;
  int paid = 0;
  auto pay = [&](const std::string&, const sdk::MediationAdInfo&) { ++paid; };
  h.ads.Banner.OnAdRevenuePaidEvent.Subscribe(&paid, pay);
  h.ads.MRec.OnAdRevenuePaidEvent.Subscribe(&paid, pay);
  h.ads.CreateBanner("banner", sdk::AdViewPosition::BottomCenter);
  h.ads.SetBannerWidth("banner", 540);
  h.ads.ShowBanner("banner");
  h.ads.CreateMRec("mrec", sdk::AdViewPosition::Centered);
  h.ads.ShowMRec("mrec");
  // Collects copies, so a list taken earlier doesn't follow later changes on the surface.
  auto visible = [&] {
    std::vector<sdk::AdPlaceholder> out;
    for (auto& [id, p] : h.surface.Placeholders())
      if (p.visible) out.push_back(p);
    return out;
  };
  EXPECT_TRUE(visible().empty()) << "shown before loaded";
  h.w.Run(1.1);
  auto shown = visible();
  ASSERT_EQ(shown.size(), 2u);
  // Ad sizes and positions are given in density-independent units; multiplying by the density
  // gives canvas units, as for the 300 x 250 MRec below.
  float d = h.ads.GetScreenDensity();
  EXPECT_EQ(shown[0].label, "Test banner banner");
  EXPECT_FLOAT_EQ(shown[0].rect.y + shown[0].rect.h, sdk::TestAdSurface::CanvasHeight());
  EXPECT_FLOAT_EQ(shown[0].rect.w, 540);
  EXPECT_FLOAT_EQ(shown[1].rect.w, 300 * d);
  EXPECT_FLOAT_EQ(shown[1].rect.y, (sdk::TestAdSurface::CanvasHeight() - 250 * d) / 2);
  EXPECT_EQ(paid, 2);
  h.ads.UpdateMRecPosition("mrec", 10, 20);
  // One canvas unit inside the moved view's top left corner, so the click lands only if the new
  // position took effect.
  h.Click(10 * d + 1, 20 * d + 1);
  EXPECT_EQ(h.Take(), std::vector<std::string>{"mrec:clicked"});
  h.ads.HideMRec("mrec");
  EXPECT_EQ(visible().size(), 1u);
}

}  // namespace
