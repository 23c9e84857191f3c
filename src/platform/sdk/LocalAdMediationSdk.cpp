/*
 * Simulates ad mediation: requests wait on timers_, take their outcome from script_ and answer by
 * raising events. A full-screen ad unit goes from Idle through Loading to Ready, and back to Idle
 * when it is shown on the shared surface_. Banners and medium rectangles keep a view record per ad
 * unit, and Refresh copies that record to a placeholder and reports revenue. Each pair of formats
 * shares one set of functions, which receive the format's record by reference. InitializeSdk must
 * have finished before a load can succeed.
 */
#include "platform/sdk/LocalAdMediationSdk.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/sdk/TestAdSurface.h"

namespace sdk {
namespace {

constexpr int kMediationNoFill = 204;
constexpr int kMediationNetworkError = -1009;
constexpr int kErrorNotInitialized = -5;
constexpr int kErrorNotReady = -24;
constexpr int kErrorAnotherAdShowing = -23;
constexpr int kErrorDisplay = -4205;
constexpr float kBannerHeightDp = 50.0f;
constexpr float kMRecWidthDp = 300.0f;
constexpr float kMRecHeightDp = 250.0f;

// Meant for outcomes other than Fill: whatever is not NoFill is reported as a network error.
MediationErrorInfo LoadError(LoadOutcome outcome) {
  if (outcome == LoadOutcome::NoFill) return {kMediationNoFill, "No Fill"};
  return {kMediationNetworkError, "No network connection"};
}

// Gives the top edge, with y growing downwards. On a canvas 1000 high, a view 75 high gets 0 at
// the top, 462.5 centred and 925 at the bottom.
float AlignedY(AdViewPosition position, float height) {
  switch (position) {
    case AdViewPosition::TopCenter:
      return 0.0f;
    case AdViewPosition::Centered:
      return (TestAdSurface::CanvasHeight() - height) / 2.0f;
    case AdViewPosition::BottomCenter:
      break;
  }
  return TestAdSurface::CanvasHeight() - height;
}

}  // namespace

// Each format record points at this object's own event group, so the shared functions raise the
// events of the right format.
LocalAdMediationSdk::LocalAdMediationSdk(engine::Engine& engine)
    : surface_(engine.System<TestAdSurface>()),
      timers_(engine),
      interstitials_{AdKind::Interstitial, "INTER", "Test interstitial", &Interstitial, {}},
      rewardeds_{AdKind::Rewarded, "REWARDED", "Test rewarded ad", &Rewarded, {}},
      banners_{AdKind::Banner, "BANNER", "Test banner", &Banner, {}},
      mrecs_{AdKind::MRec, "MREC", "Test MREC", &MRec, {}} {}

void LocalAdMediationSdk::Configure(const LocalAdSettings& settings) {
  settings_ = settings;
  script_.Configure(settings.fillRate, settings.loadErrorRate, settings.displayFailRate,
                    settings.seed);
}

// Revenue starts at zero here; the callers that report a paid impression fill it in afterwards.
MediationAdInfo LocalAdMediationSdk::Info(const char* format, const std::string& adUnitId) const {
  return {0.0, settings_.networkName, adUnitId, format, ""};
}

void LocalAdMediationSdk::InitializeSdk() {
  // Calls made while start-up is pending or after it has finished are ignored, so the initialized
  // event is raised once.
  if (initialized_ || initializing_) return;
  initializing_ = true;
  timers_.After(settings_.initLatencySeconds, [this] {
    // The flags change before the event is raised, so a handler can load ads straight away.
    initializing_ = false;
    initialized_ = true;
    OnSdkInitializedEvent.Raise();
  });
}

// --- full-screen ads ---------------------------------------------------------

bool LocalAdMediationSdk::IsReady(const FullScreenFormat& f, const std::string& adUnitId) {
  auto it = f.units.find(adUnitId);
  return it != f.units.end() && it->second == UnitState::Ready;
}

bool LocalAdMediationSdk::IsInterstitialReady(const std::string& adUnitId) const {
  return IsReady(interstitials_, adUnitId);
}
void LocalAdMediationSdk::LoadInterstitial(const std::string& adUnitId) {
  Load(interstitials_, adUnitId);
}
void LocalAdMediationSdk::ShowInterstitial(const std::string& adUnitId) {
  Show(interstitials_, adUnitId);
}
bool LocalAdMediationSdk::IsRewardedAdReady(const std::string& adUnitId) const {
  return IsReady(rewardeds_, adUnitId);
}
void LocalAdMediationSdk::LoadRewardedAd(const std::string& adUnitId) {
  Load(rewardeds_, adUnitId);
}
void LocalAdMediationSdk::ShowRewardedAd(const std::string& adUnitId) {
  Show(rewardeds_, adUnitId);
}

// A unit that is already Loading or Ready ignores the request and raises no event of its own for
// it.
void LocalAdMediationSdk::Load(FullScreenFormat& f, const std::string& adUnitId) {
  UnitState& state = f.units[adUnitId];
  if (state != UnitState::Idle) return;
  // The state is left at Idle, so the same unit can be loaded again once start-up has finished.
  if (!initialized_) {
    timers_.After(0.0, [&f, adUnitId] {
      f.callbacks->OnAdLoadFailedEvent.Raise(adUnitId,
                                             {kErrorNotInitialized, "SDK not initialized"});
    });
    return;
  }
  state = UnitState::Loading;
  // The outcome is drawn at the request and not when the timer fires, so queued outcomes are used
  // up in request order.
  LoadOutcome outcome = script_.NextLoad(f.kind);
  timers_.After(settings_.loadLatencySeconds, [this, &f, adUnitId, outcome] {
    if (outcome == LoadOutcome::Fill) {
      // The state is set before the event in both branches: a handler may show the ad at once
      // after a fill, or retry after a failure. A retry while the unit was still Loading would be
      // dropped by Load.
      f.units[adUnitId] = UnitState::Ready;
      f.callbacks->OnAdLoadedEvent.Raise(adUnitId, Info(f.format, adUnitId));
    } else {
      f.units[adUnitId] = UnitState::Idle;
      f.callbacks->OnAdLoadFailedEvent.Raise(adUnitId, LoadError(outcome));
    }
  });
}

void LocalAdMediationSdk::Show(FullScreenFormat& f, const std::string& adUnitId) {
  if (!IsReady(f, adUnitId)) {
    timers_.After(
        0.0, [this, &f, adUnitId] { FailDisplay(f, adUnitId, kErrorNotReady, "Ad not ready"); });
    return;
  }
  // Showing uses the ad up, even if the display then fails, so the unit needs a new load. A second
  // Show before that load is ready ends in kErrorNotReady.
  f.units[adUnitId] = UnitState::Idle;
  ShowOutcome outcome = script_.NextShow(f.kind);
  timers_.After(0.0, [this, &f, adUnitId, outcome] {
    if (outcome == ShowOutcome::DisplayFail)
      FailDisplay(f, adUnitId, kErrorDisplay, "Failed to display ad");
    else
      Present(f, adUnitId, outcome);
  });
}

// Builds the test ad with callbacks that turn its completion, click and close into mediation
// events. The displayed and revenue events follow only once the surface has accepted the ad.
void LocalAdMediationSdk::Present(FullScreenFormat& f, const std::string& adUnitId,
                                  ShowOutcome outcome) {
  bool rewarded = f.kind == AdKind::Rewarded;
  FullScreenTestAd ad;
  ad.label = std::string(f.label) + " " + adUnitId;
  // Only rewarded ads have to play for a while; an interstitial counts as complete from the start.
  ad.completeAfterSeconds = rewarded ? settings_.rewardedPlaySeconds : 0.0;
  if (settings_.headless) ad.autoCloseSeconds = settings_.headlessCloseSeconds;
  // With RewardWithheld the ad still plays and closes as usual, but no reward event is raised.
  if (rewarded && outcome != ShowOutcome::RewardWithheld)
    ad.onCompleted = [this, adUnitId] { GrantReward(adUnitId); };
  ad.onClicked = [this, &f, adUnitId] {
    f.callbacks->OnAdClickedEvent.Raise(adUnitId, Info(f.format, adUnitId));
  };
  ad.onClosed = [this, &f, adUnitId] {
    f.callbacks->OnAdHiddenEvent.Raise(adUnitId, Info(f.format, adUnitId));
  };
  // The surface refuses the ad while another one is up. The unit is already Idle by then, so the
  // caller must load again before a retry.
  if (!surface_.Present(std::move(ad))) {
    FailDisplay(f, adUnitId, kErrorAnotherAdShowing, "Another full-screen ad is showing");
    return;
  }
  MediationAdInfo info = Info(f.format, adUnitId);
  f.callbacks->OnAdDisplayedEvent.Raise(adUnitId, info);
  // The displayed event above carries zero revenue; only the paid event carries the configured
  // amount.
  info.Revenue = settings_.revenuePerImpression;
  f.callbacks->OnAdRevenuePaidEvent.Raise(adUnitId, info);
}

void LocalAdMediationSdk::FailDisplay(FullScreenFormat& f, const std::string& adUnitId, int code,
                                      const std::string& message) {
  f.callbacks->OnAdDisplayFailedEvent.Raise(adUnitId, {code, message}, Info(f.format, adUnitId));
}

// Uses the Rewarded events directly, because Present sets this callback for rewarded ads only.
void LocalAdMediationSdk::GrantReward(const std::string& adUnitId) {
  Rewarded.OnAdReceivedRewardEvent.Raise(adUnitId, {"coins", 1}, Info(rewardeds_.format, adUnitId));
}

// --- banners and medium rectangles -------------------------------------------

LocalAdMediationSdk::ViewUnit* LocalAdMediationSdk::FindView(ViewFormat& f,
                                                             const std::string& adUnitId) {
  auto it = f.units.find(adUnitId);
  return it == f.units.end() ? nullptr : &it->second;
}

void LocalAdMediationSdk::CreateView(ViewFormat& f, const std::string& adUnitId,
                                     AdViewPosition position) {
  ViewUnit unit;
  // Creating an existing unit again replaces its placeholder but keeps its width and background.
  // The higher generation makes LoadView drop an answer still pending for the old view.
  if (ViewUnit* old = FindView(f, adUnitId)) {
    surface_.RemovePlaceholder(old->placeholder);
    unit.generation = old->generation + 1;
    unit.widthPixels = old->widthPixels;
    unit.background = old->background;
  }
  unit.position = position;
  AdPlaceholder placeholder;
  placeholder.label = std::string(f.label) + " " + adUnitId;
  placeholder.onClick = [this, &f, adUnitId] {
    f.callbacks->OnAdClickedEvent.Raise(adUnitId, Info(f.format, adUnitId));
  };
  unit.placeholder = surface_.AddPlaceholder(std::move(placeholder));
  // The record must be stored before the next two calls, since both look it up by id.
  f.units[adUnitId] = unit;
  Refresh(f, adUnitId);
  LoadView(f, adUnitId);
}

void LocalAdMediationSdk::LoadView(ViewFormat& f, const std::string& adUnitId) {
  // Before start-up has finished, the load fails as a network error after the usual latency and
  // takes no outcome from the script.
  LoadOutcome outcome = initialized_ ? script_.NextLoad(f.kind) : LoadOutcome::Error;
  int generation = f.units[adUnitId].generation;
  timers_.After(settings_.loadLatencySeconds, [this, &f, adUnitId, outcome, generation] {
    ViewUnit* unit = FindView(f, adUnitId);
    if (!unit || unit->generation != generation) return;  // re-created meanwhile
    if (outcome != LoadOutcome::Fill) {
      f.callbacks->OnAdLoadFailedEvent.Raise(adUnitId, LoadError(outcome));
      return;
    }
    unit->loaded = true;
    // Raised before Refresh, so a view that was already asked to show reports its load before its
    // revenue.
    f.callbacks->OnAdLoadedEvent.Raise(adUnitId, Info(f.format, adUnitId));
    Refresh(f, adUnitId);
  });
}

// Showing a view before its load has finished is remembered, and it appears when the ad arrives.
void LocalAdMediationSdk::SetViewShown(ViewFormat& f, const std::string& adUnitId, bool shown) {
  if (ViewUnit* unit = FindView(f, adUnitId)) {
    unit->shown = shown;
    Refresh(f, adUnitId);
  }
}

AdRect LocalAdMediationSdk::ViewRect(const ViewFormat& f, const ViewUnit& unit) const {
  float d = settings_.screenDensity;
  bool banner = f.kind == AdKind::Banner;
  float w = banner ? unit.widthPixels.value_or(TestAdSurface::CanvasWidth()) : kMRecWidthDp * d;
  float h = banner ? kBannerHeightDp * d : kMRecHeightDp * d;
  if (unit.pointDp) return {unit.pointDp->first * d, unit.pointDp->second * d, w, h};
  return {(TestAdSurface::CanvasWidth() - w) / 2.0f, AlignedY(unit.position, h), w, h};
}

// Must run after each change to a view's record, since the placeholder holds its own copy of the
// rectangle, colour and visibility.
void LocalAdMediationSdk::Refresh(ViewFormat& f, const std::string& adUnitId) {
  ViewUnit* unit = FindView(f, adUnitId);
  AdPlaceholder* placeholder = unit ? surface_.Placeholder(unit->placeholder) : nullptr;
  if (!placeholder) return;
  placeholder->rect = ViewRect(f, *unit);
  if (unit->background) placeholder->background = *unit->background;
  placeholder->visible = unit->shown && unit->loaded;
  // Revenue is paid the first time the view is both shown and loaded; hiding and showing it again
  // pays nothing more.
  if (!placeholder->visible || unit->paid) return;
  // Set before the event, so a handler that changes the view and comes back here does not cause a
  // second payment.
  unit->paid = true;
  MediationAdInfo info = Info(f.format, adUnitId);
  info.Revenue = settings_.revenuePerImpression;
  f.callbacks->OnAdRevenuePaidEvent.Raise(adUnitId, info);
}

void LocalAdMediationSdk::CreateBanner(const std::string& adUnitId, AdViewPosition position) {
  CreateView(banners_, adUnitId, position);
}
// The local banner has a fixed height, so no extra parameter changes it.
void LocalAdMediationSdk::SetBannerExtraParameter(const std::string&, const std::string&,
                                                  const std::string&) {}
void LocalAdMediationSdk::SetBannerBackgroundColor(const std::string& adUnitId, Rgba color) {
  if (ViewUnit* unit = FindView(banners_, adUnitId)) {
    unit->background = color;
    Refresh(banners_, adUnitId);
  }
}
void LocalAdMediationSdk::SetBannerWidth(const std::string& adUnitId, float widthPixels) {
  if (ViewUnit* unit = FindView(banners_, adUnitId)) {
    unit->widthPixels = widthPixels;
    Refresh(banners_, adUnitId);
  }
}
void LocalAdMediationSdk::UpdateBannerPosition(const std::string& adUnitId,
                                               AdViewPosition position) {
  if (ViewUnit* unit = FindView(banners_, adUnitId)) {
    unit->position = position;
    Refresh(banners_, adUnitId);
  }
}
void LocalAdMediationSdk::ShowBanner(const std::string& adUnitId) {
  SetViewShown(banners_, adUnitId, true);
}
void LocalAdMediationSdk::HideBanner(const std::string& adUnitId) {
  SetViewShown(banners_, adUnitId, false);
}

void LocalAdMediationSdk::CreateMRec(const std::string& adUnitId, AdViewPosition position) {
  CreateView(mrecs_, adUnitId, position);
}
void LocalAdMediationSdk::UpdateMRecPosition(const std::string& adUnitId, AdViewPosition position) {
  if (ViewUnit* unit = FindView(mrecs_, adUnitId)) {
    unit->position = position;
    // The explicit point has to go, because ViewRect would prefer it to the new position.
    unit->pointDp.reset();
    Refresh(mrecs_, adUnitId);
  }
}
void LocalAdMediationSdk::UpdateMRecPosition(const std::string& adUnitId, float x, float y) {
  if (ViewUnit* unit = FindView(mrecs_, adUnitId)) {
    // The named position stays stored but has no effect while a point is set.
    unit->pointDp = std::make_pair(x, y);
    Refresh(mrecs_, adUnitId);
  }
}
void LocalAdMediationSdk::ShowMRec(const std::string& adUnitId) {
  SetViewShown(mrecs_, adUnitId, true);
}
void LocalAdMediationSdk::HideMRec(const std::string& adUnitId) {
  SetViewShown(mrecs_, adUnitId, false);
}

}  // namespace sdk
