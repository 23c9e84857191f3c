#include "services/AdjustManager.h"

#include "core/SaveKeys.h"
#include "platform/engine/Engine.h"
#include "platform/store/SaveStore.h"

namespace services {

AdjustManager* AdjustManager::Instance = nullptr;
engine::Event<> AdjustManager::OnInitDone;

namespace {

std::map<std::string, std::string AdjustManager::*> TokenFields() {
  return {
      {"adjAdInterDisplayed3", &AdjustManager::adjAdInterDisplayed3},
      {"adjAdInterDisplayed5", &AdjustManager::adjAdInterDisplayed5},
      {"adjAdInterDisplayed6", &AdjustManager::adjAdInterDisplayed6},
      {"adjAdInterDisplayed8", &AdjustManager::adjAdInterDisplayed8},
      {"adjAdInterDisplayed9", &AdjustManager::adjAdInterDisplayed9},
      {"adjIntersAvailable", &AdjustManager::adjIntersAvailable},
      {"adjIntersCallShow", &AdjustManager::adjIntersCallShow},
      {"adjIntersDisplayed", &AdjustManager::adjIntersDisplayed},
      {"adjIntersLoadFail", &AdjustManager::adjIntersLoadFail},
      {"adjIntersPassedCappingTime", &AdjustManager::adjIntersPassedCappingTime},
      {"adjRewardsAvailable", &AdjustManager::adjRewardsAvailable},
      {"adjRewardsCallShow", &AdjustManager::adjRewardsCallShow},
      {"adjRewardsDisplayed", &AdjustManager::adjRewardsDisplayed},
      {"adjRewardsLoadFail", &AdjustManager::adjRewardsLoadFail},
      {"adjRewardsCompleted", &AdjustManager::adjRewardsCompleted},
  };
}

}  // namespace

bool AdjustManager::SetTokens(const std::map<std::string, std::string>& tokens,
                              std::string* error) {
  auto fields = TokenFields();
  for (const auto& [name, token] : tokens) {
    auto it = fields.find(name);
    if (it == fields.end()) {
      if (error) *error = name + ": not an attribution token";
      return false;
    }
    this->*(it->second) = token;
  }
  for (const auto& [name, field] : fields)
    if (!tokens.count(name)) {
      if (error) *error = name + ": missing";
      return false;
    }
  return true;
}

void AdjustManager::Awake() {
  if (Instance && Instance != this) {
    if (engine::Engine* e = gameObject().engine()) e->Destroy(&gameObject());
    return;
  }
  Instance = this;
}

void AdjustManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

bool AdjustManager::IsCheckedUserOrganic() {
  return store::SaveStore::Current().Get(SaveKeys::IsCheckedUserOrganic);
}

void AdjustManager::SetIsCheckedUserOrganic(bool value) {
  store::SaveStore::Current().Set(SaveKeys::IsCheckedUserOrganic, value);
}

bool AdjustManager::IsUserOrganic() {
  return store::SaveStore::Current().Get(SaveKeys::IsUserOrganic);
}

void AdjustManager::SetIsUserOrganic(bool value) {
  store::SaveStore::Current().Set(SaveKeys::IsUserOrganic, value);
}

}  // namespace services
