/*
 * Passes the screens' requests on to the ads, analytics, sound and game singletons. The service
 * calls check that their singleton exists first; StartLevel does not.
 */
#include "ui/ScreenServices.h"

#include "ads/AdsManager.h"
#include "audio/SoundManager.h"
#include "core/GamePlay.h"
#include "core/MapController.h"
#include "platform/ui/AnimationPlayer.h"
#include "rider/CharacterManager.h"
#include "services/AnalyticsManager.h"

namespace screens {

void Interstitial(const std::string& placement, std::function<void()> done) {
  // Without ads the action still has to run, or the caller would never move on.
  if (!AdsManager::Instance) return done();
  AdsManager::Instance->ShowInterstitial(std::move(done), placement, false, false);
}

void Rewarded(const std::string& placement, std::function<void()> granted) {
  // Without ads nothing runs, as no reward was earned.
  if (AdsManager::Instance) AdsManager::Instance->ShowRewarded(std::move(granted), placement);
}

void LogEvent(const std::string& name) {
  if (services::AnalyticsManager::Instance) services::AnalyticsManager::Instance->LogEvent(name);
}

void LogLevelEnd(int level, bool won) {
  if (services::AnalyticsManager::Instance)
    services::AnalyticsManager::Instance->LogLevelEndEvent(level, won);
}

void PlayOnce(const audio::AudioClip* clip) {
  if (clip && SoundManager::Instance) SoundManager::Instance->PlaySound(clip, false);
}

void PlayClip(ui::AnimationPlayer* animator, const std::string& name) {
  if (!animator) return;
  animator->SetEnabled(true);
  animator->Play(name);
}

// Needs the game play, map and character singletons to exist. The level is set and its map spawned
// before the rider, and play starts last.
void StartLevel(int k) {
  GamePlay::Instance->CzLevel = k;
  MapController::Instance->SpawnMap(k);
  CharacterManager::Instance->SpawnCharacter();
  GamePlay::Instance->ResetLevelStreak();
  GamePlay::Instance->PlayNow();
}

}  // namespace screens
