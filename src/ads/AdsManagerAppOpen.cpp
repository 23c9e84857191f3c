/*
 * Decides when an app-open ad may appear and leaves loading and showing to `AdmobAOAManager`.
 * Returning from the background leads through OnApplicationPause to IsCanShowAOA and then to the
 * capping test in ShowAOA.
 */
#include <climits>
#include <cmath>

#include "ads/AdmobAOAManager.h"
#include "ads/AdsManager.h"
#include "ads/RemoteValues.h"
#include "core/SaveKeys.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/store/SaveStore.h"

// The app-open rules of AdsManager; the ad itself comes from the direct network.

using services::EnumRemoteVarible;

void AdsManager::OnGameSceneStarted() {
  // Puts the capping clock back to its starting value, so time since an earlier ad no longer
  // counts.
  _timeCloseAds = -999.0f;
  store::SaveStore& store = store::SaveStore::Current();
  int32_t opens = store.Get(SaveKeys::CountOpenGame);
  store.Set(SaveKeys::CountOpenGame, opens == INT32_MAX ? opens : opens + 1);
  // Must precede the check below, which reads this flag.
  _isCanShowAOAWhenBackToGame = true;
  if (IsCanShowAOA() && AdmobAOAManager::I && AdmobAOAManager::I->IsCanShowAds())
    AdmobAOAManager::I->LoadAd();
}

bool AdsManager::IsCanShowAOA() const {
  return RemoteValues::Bool(EnumRemoteVarible::open_ad_on_off) && !IsRemoveAds() &&
         _isCanShowAOAWhenBackToGame;
}

void AdsManager::ShowAOA(bool isFirstTime) {
  int64_t now = gameObject().engine()->dateTime().UtcMillis();
  // Subtracting the INT64_MIN marker would overflow, so it becomes infinity, which no cap exceeds.
  // A close 12,500 ms ago gives 12.5 s: a cap of 10 passes, 15 blocks.
  double sinceClose = TimeCloseAOA == INT64_MIN ? INFINITY : (now - TimeCloseAOA) / 1000.0;
  if (!isFirstTime &&
      sinceClose < static_cast<double>(RemoteValues::Long(EnumRemoteVarible::open_ad_capping_time)))
    return;
  if (AdmobAOAManager::I) AdmobAOAManager::I->ShowAd();
}

void AdsManager::OnApplicationPause(bool paused) {
  int64_t now = gameObject().engine()->dateTime().UtcMillis();
  if (paused) {
    _timeStartPause = now;
    return;
  }
  double away = (now - _timeStartPause) / 1000.0;
  if (IsCanShowAOA() &&
      away >= static_cast<double>(RemoteValues::Long(EnumRemoteVarible::time_pause_to_show_AOA)))
    ShowAOA(false);
}
