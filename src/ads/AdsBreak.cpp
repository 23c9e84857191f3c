/*
 * Runs one timed ad break as a coroutine. `AdsManager::BreakTimerWanted` starts or stops it; the
 * routine waits, opens the panel, counts down, requests a special interstitial and closes the
 * panel. `_autoShowAdTimer` is the only record that a timer was started, and both entry points
 * decide by it.
 */
#include "ads/AdsBreak.h"

#include "ads/AdsManager.h"
#include "ads/RemoteValues.h"
#include "platform/content/TypeBuilder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Saturate.h"
#include "platform/ui/Text.h"
#include "services/AnalyticsManager.h"
#include "uistate/PanelRatingState.h"

using services::EnumRemoteVarible;

void AdsBreak::Awake() {
  Instance.Set(this);
  AdsManager::BreakTimerWanted.Subscribe(
      this, [this](bool start) { start ? StartAutoShowAd() : StopAutoShowAd(); });
}

void AdsBreak::Describe(content::TypeBuilder<AdsBreak>& t) {
  t.Internal("Panel", &AdsBreak::Panel).Internal("textTime", &AdsBreak::textTime);
}

void AdsBreak::StartAutoShowAd() {
  if (AdsManager::IsRemoveAds()) return;
  // The routine does not clear the handle when it ends, so a finished break still blocks a new
  // start until `StopAutoShowAd` resets it.
  if (RemoteValues::Bool(EnumRemoteVarible::inter_ad_special_on_off) &&
      PanelRatingState::IsCallShowRate() && !_autoShowAdTimer)
    _autoShowAdTimer = StartCoroutine(AutoShowAd(), "AutoShowAd");
}

void AdsBreak::StopAutoShowAd() {
  if (!_autoShowAdTimer) return;
  StopCoroutine(_autoShowAdTimer);
  _autoShowAdTimer = {};
}

void AdsBreak::ShowDigit(const char* digit) {
  // Kept apart from the label, so `TimeText` works without a `textTime`.
  _digit = digit;
  if (textTime) textTime->text = _digit;
}

engine::Routine AdsBreak::AutoShowAd() {
  // Read once, when the routine starts; a later remote change affects the next timer. With a value
  // of 60 the panel opens after 60 real seconds and the interstitial is requested after about 63.
  auto wait = RemoteValues::Long(EnumRemoteVarible::inter_ad_special_capping_time);
  co_await engine::WaitForSecondsRealtime(static_cast<double>(wait));
  if (Panel) Panel->SetActive(true);
  for (const char* digit : {"3", "2", "1"}) {
    ShowDigit(digit);
    co_await engine::WaitForSecondsRealtime(1.0);
  }
  // Checked again because ads may have been removed during the wait or the count-down.
  if (!AdsManager::IsRemoveAds()) {
    int32_t count = engine::SaturatingAdd(AdsManager::CountInterSpecialShowed(), 1);
    AdsManager::SetCountInterSpecialShowed(count);
    if (auto* analytics = services::AnalyticsManager::Instance.get())
      analytics->LogEvent("sum_ad_inter_special_displayed_" + std::to_string(count));
    engine::Log::Debug("Capping time met. Showing ad.");
    if (AdsManager::Instance)
      AdsManager::Instance->ShowInterstitial(
          [] {}, "", true,
          RemoteValues::Bool(EnumRemoteVarible::inter_ads_separate_capping_time_on_off));
  }
  if (Panel) Panel->SetActive(false);
}
