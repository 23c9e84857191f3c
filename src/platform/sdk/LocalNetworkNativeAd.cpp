/*
 * Treats the registration of any of the ad's parts as the moment the ad is seen. All five methods
 * ignore the object they are given and lead to Register, which reports one impression and one
 * payment on a later timer.
 */
#include "platform/sdk/LocalNetworkNativeAd.h"

namespace sdk {

LocalNetworkNativeAd::LocalNetworkNativeAd(LocalNetworkContext& context, std::string adUnitId,
                                           std::weak_ptr<NetworkNativeAdLoader> loader)
    : context_(context),
      adUnitId_(std::move(adUnitId)),
      loader_(std::move(loader)),
      response_(context.NextResponse()) {}

bool LocalNetworkNativeAd::RegisterIconImageGameObject(engine::GameObject&) {
  return Register();
}
bool LocalNetworkNativeAd::RegisterAdChoicesLogoGameObject(engine::GameObject&) {
  return Register();
}
bool LocalNetworkNativeAd::RegisterHeadlineTextGameObject(engine::GameObject&) {
  return Register();
}
bool LocalNetworkNativeAd::RegisterCallToActionGameObject(engine::GameObject&) {
  return Register();
}
bool LocalNetworkNativeAd::RegisterAdvertiserTextGameObject(engine::GameObject&) {
  return Register();
}

bool LocalNetworkNativeAd::Register() {
  if (impressionRecorded_) return true;
  // Set before the timer runs, so registering five parts in a row still yields a single
  // impression.
  impressionRecorded_ = true;
  std::weak_ptr<LocalNetworkNativeAd> self = weak_from_this();
  NetworkAdValue value = context_.PaidValue();
  context_.timers.After(0.0, [self, value] {
    auto ad = self.lock();
    if (!ad) return;
    // The impression goes out on the loader and is skipped if that is gone; the payment is raised
    // on the ad itself either way.
    if (auto loader = ad->loader_.lock()) loader->OnNativeAdImpression.Raise();
    ad->OnPaidEvent.Raise(value);
  });
  return true;
}

}  // namespace sdk
