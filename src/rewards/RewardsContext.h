#pragma once

struct SaveData;

/// What the reward screens read from the rest of the game.
namespace rewards {

/// The saved progress record (`DataManager::Instance`); the screens exist
/// only in a game scene, which has one.
SaveData& Save();
/// Today's day number (`Extension::CalculateDaysFromStartOfYear`).
int Today();
/// The shop tutorial of a first launch is pending (saved flag "TutShop").
bool IsTutShop();
void IsTutShop(bool value);
/// The player came through an ad campaign (`AdjustManager::IsUserOrganic` false).
bool IsPaidUser();

}  // namespace rewards

#include <functional>
#include <string>

#include "platform/engine/Ref.h"

namespace rewards {

/// Calls `method` on `self` unless `self` is destroyed by then: for the
/// callbacks of ads, which may come after the scene is gone.
template <class T>
std::function<void()> WhileAlive(T* self, void (T::*method)()) {
  return [ref = engine::Ref<T>(self), method] {
    if (T* s = ref.get()) (s->*method)();
  };
}

/// `AnalyticsManager::LogEvent`, when the scene has analytics.
void LogEvent(const std::string& name);
/// `AdsManager::ShowInterstitial(done, placement, false, false)`; without ads
/// `done` runs at once.
void ShowInterstitial(std::function<void()> done, const std::string& placement);
/// `AdsManager::ShowRewarded`: `reward` runs only when an ad was watched.
void ShowRewarded(std::function<void()> reward, const std::string& placement);

}  // namespace rewards

#include <cstdint>

namespace rewards {

/// The seed of the reward draws: the one set (`--seed`, tests), else a fresh
/// one from the device.
uint32_t RandomSeed();
void SetRandomSeed(uint32_t seed);

}  // namespace rewards
