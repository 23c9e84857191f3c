/*
 * Holds the saved ad values and the small helpers that the ad formats share. The saved values go
 * straight to the current `SaveStore` with no copy in the component, so they can be static and
 * need no instance. The helpers cover reporting, the real-time clock, retry delays and optional
 * callbacks.
 */
#include "ads/AdsManager.h"

#include <algorithm>

#include "ads/RemoteValues.h"
#include "core/SaveKeys.h"
#include "platform/engine/Time.h"
#include "platform/store/SaveStore.h"
#include "services/AdjustManager.h"
#include "services/AnalyticsManager.h"

using services::AdjustManager;
using services::AnalyticsManager;
using services::EnumRemoteVarible;

namespace {

// Limits the retry delay to 2 to the power of 6, or 64 seconds.
constexpr int32_t kMaxRetryExponent = 6;

}  // namespace

// The saved values and the helpers every ad format of AdsManager shares.

// --- saved values ----------------------------------------------------------------

bool AdsManager::IsRemoveAds() {
  return store::SaveStore::Current().Get(SaveKeys::IsRemoveAds);
}
void AdsManager::RemoveAds() {
  store::SaveStore::Current().Set(SaveKeys::IsRemoveAds, true);
}
void AdsManager::ResetRemoveAds() {
  store::SaveStore::Current().Set(SaveKeys::IsRemoveAds, false);
}
int32_t AdsManager::CountInterShowed() {
  return store::SaveStore::Current().Get(SaveKeys::CountInterShowed);
}
void AdsManager::SetCountInterShowed(int32_t value) {
  store::SaveStore::Current().Set(SaveKeys::CountInterShowed, value);
}
int32_t AdsManager::CountInterSpecialShowed() {
  return store::SaveStore::Current().Get(SaveKeys::CountInterSpecialShowed);
}
void AdsManager::SetCountInterSpecialShowed(int32_t value) {
  store::SaveStore::Current().Set(SaveKeys::CountInterSpecialShowed, value);
}

// --- helpers -----------------------------------------------------------------------

void AdsManager::SendToken(Token token) {
  // Without analytics nothing is sent. Without an `AdjustManager` the event still goes out, with
  // an empty token. `token` itself must not be null, as it is called unchecked.
  if (!AnalyticsManager::Instance) return;
  AdjustManager* adjust = AdjustManager::Instance;
  AnalyticsManager::Instance->LogAdjustEvent(adjust ? (adjust->*token)() : std::string());
}

void AdsManager::LogAdEvent(const std::string& eventName, const std::string& placement) {
  if (AnalyticsManager::Instance) AnalyticsManager::Instance->LogAdsEvent(eventName, placement, "");
}

float AdsManager::RealTime() {
  return static_cast<float>(engine::Time::RealtimeSinceStartup());
}

double AdsManager::RetryDelay(int32_t attempt) {
  // Attempts 1, 2 and 3 give 2, 4 and 8 seconds, and from 6 on it stays at 64. `attempt` must not
  // be negative, because shifting by a negative count is undefined; callers count up from 0 first.
  return static_cast<double>(1 << std::min(kMaxRetryExponent, attempt));
}

engine::Routine AdsManager::InvokeScaled(double seconds, void (AdsManager::*call)()) {
  // Runs on game time, so a load scheduled this way stands still while the fake interstitial holds
  // the time scale at 0.
  co_await engine::WaitForSeconds(seconds);
  (this->*call)();
}

bool AdsManager::SeparateCapping() {
  return RemoteValues::Bool(EnumRemoteVarible::inter_ads_separate_capping_time_on_off);
}

void AdsManager::Run(const Callback& callback) {
  // Callers may pass no callback; calling an empty `std::function` would throw.
  if (callback) callback();
}
