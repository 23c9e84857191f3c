/*
 * Runs the single show of a full-screen ad. Show marks the ad used, draws the scripted outcome and
 * defers to Present, which either raises a failure or puts a test ad on the surface and reports
 * opened, impression and paid in that order. Click, completion and close come later through
 * callbacks held by the surface's ad.
 */
#include "platform/sdk/LocalNetworkFullScreenAd.h"

namespace sdk {
namespace {
constexpr int kErrorCannotShow = 1;
constexpr int kErrorInternal = 0;
}  // namespace

LocalNetworkFullScreenAd::LocalNetworkFullScreenAd(LocalNetworkContext& context, AdKind kind,
                                                   std::string adUnitId)
    : context_(context),
      kind_(kind),
      adUnitId_(std::move(adUnitId)),
      response_(context.NextResponse()) {}

std::string LocalNetworkFullScreenAd::Label() const {
  const char* name = kind_ == AdKind::AppOpen    ? "Test app-open ad"
                     : kind_ == AdKind::Rewarded ? "Test rewarded ad"
                                                 : "Test interstitial";
  return std::string(name) + " " + adUnitId_;
}

void LocalNetworkFullScreenAd::Show(std::function<void(const NetworkReward&)> onReward) {
  std::weak_ptr<LocalNetworkFullScreenAd> self = weak_from_this();
  if (!CanShowAd()) {
    // This refusal holds a weak pointer: if the ad is released before the timer fires, no failure
    // is reported.
    context_.timers.After(0.0, [self] {
      if (auto ad = self.lock())
        ad->OnAdFullScreenContentFailed.Raise({kErrorCannotShow, "The ad can no longer be shown."});
    });
    return;
  }
  // Set before the deferred Present, so a second Show straight after the first is refused. It
  // isn't cleared when presenting fails, so such an ad can't be retried.
  used_ = true;
  ShowOutcome outcome = context_.script.NextShow(kind_);
  // A requested show always ends, so it keeps the ad alive until it does.
  context_.timers.After(0.0, [ad = shared_from_this(), outcome, onReward = std::move(onReward)] {
    ad->Present(outcome, onReward);
  });
}

void LocalNetworkFullScreenAd::Present(ShowOutcome outcome,
                                       std::function<void(const NetworkReward&)> onReward) {
  // Destroy may have been called between Show and this deferred step.
  if (destroyed_) {
    OnAdFullScreenContentFailed.Raise({kErrorCannotShow, "The ad was destroyed."});
    return;
  }
  if (outcome == ShowOutcome::DisplayFail) {
    OnAdFullScreenContentFailed.Raise({kErrorInternal, "Failed to show the ad."});
    return;
  }
  // On screen the ad keeps itself alive until it closes, even if the game
  // drops or destroys it meanwhile, so its show still ends with an event.
  std::shared_ptr<LocalNetworkFullScreenAd> self = shared_from_this();
  FullScreenTestAd ad;
  ad.label = Label();
  ad.completeAfterSeconds = context_.PlaySeconds(kind_);
  if (context_.settings.headless) ad.autoCloseSeconds = context_.settings.headlessCloseSeconds;
  // A withheld reward leaves the completion callback unset, so the ad plays and closes as usual
  // but pays the player nothing.
  if (kind_ == AdKind::Rewarded && outcome != ShowOutcome::RewardWithheld && onReward)
    ad.onCompleted = [onReward] { onReward({1.0, "coins"}); };
  ad.onClicked = [self] { self->OnAdClicked.Raise(); };
  ad.onClosed = [self] { self->OnAdFullScreenContentClosed.Raise(); };
  // The surface can refuse the ad; returning here keeps a refused ad from counting as an
  // impression.
  if (!context_.surface.Present(std::move(ad))) {
    OnAdFullScreenContentFailed.Raise({kErrorCannotShow, "Another full-screen ad is showing."});
    return;
  }
  OnAdFullScreenContentOpened.Raise();
  OnAdImpressionRecorded.Raise();
  OnAdPaid.Raise(context_.PaidValue());
}

}  // namespace sdk
