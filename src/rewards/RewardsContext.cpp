/*
 * Gives the reward screens one narrow way to the save, ads, analytics and random seed, mostly by
 * forwarding to the game's managers. A missing save record is an error, while missing ads or
 * analytics are tolerated.
 */
#include "rewards/RewardsContext.h"

#include <optional>
#include <random>
#include <stdexcept>

#include "ads/AdsManager.h"
#include "core/DataManager.h"
#include "core/Extension.h"
#include "core/SaveKeys.h"
#include "platform/store/SaveStore.h"
#include "services/AdjustManager.h"
#include "services/AnalyticsManager.h"

namespace rewards {

SaveData& Save() {
  if (!DataManager::Instance) throw std::logic_error("no progress record in this scene");
  return DataManager::Instance->SaveData;
}

int Today() {
  return Extension::CalculateDaysFromStartOfYear();
}

bool IsTutShop() {
  return store::SaveStore::Current().Get(SaveKeys::IsTutShop);
}

void IsTutShop(bool value) {
  store::SaveStore::Current().Set(SaveKeys::IsTutShop, value);
}

bool IsPaidUser() {
  return !services::AdjustManager::IsUserOrganic();
}

void LogEvent(const std::string& name) {
  if (services::AnalyticsManager::Instance) services::AnalyticsManager::Instance->LogEvent(name);
}

void ShowInterstitial(std::function<void()> done, const std::string& placement) {
  // `done` carries the caller's next step, so it must run even without ads or the screen would
  // stay stuck.
  if (!AdsManager::Instance) return done();
  AdsManager::Instance->ShowInterstitial(std::move(done), placement, false, false);
}

void ShowRewarded(std::function<void()> reward, const std::string& placement) {
  // Without an ads manager the reward is dropped, not granted.
  if (AdsManager::Instance) AdsManager::Instance->ShowRewarded(std::move(reward), placement);
}

namespace {
// Optional, so that 0 counts as a chosen seed too.
std::optional<uint32_t> seed;
}  // namespace

uint32_t RandomSeed() {
  return seed ? *seed : std::random_device{}();
}

void SetRandomSeed(uint32_t value) {
  seed = value;
}

}  // namespace rewards
