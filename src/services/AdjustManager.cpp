/*
 * Holds the ad event tokens, starts the attribution SDK with two callbacks, and turns its answers
 * into saved flags that tell whether the user is organic. SetTokens fills the token fields by
 * name. Awake claims the single Instance, and Start then hands over the settings, so these must be
 * set before Start runs. The flags live in the save store rather than in the component, which is
 * why their accessors are static.
 */
#include "services/AdjustManager.h"

#include "core/SaveKeys.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/sdk/SdkRegistry.h"
#include "platform/store/SaveStore.h"

namespace services {

namespace {

// Maps each configuration name to a pointer to its member, so SetTokens can assign and check
// fields by name. A new token field must be added here, or SetTokens rejects its name.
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
  // An unknown name stops the loop at once. Tokens are visited in name order, so those sorted
  // before it have already been stored when false is returned.
  for (const auto& [name, token] : tokens) {
    auto it = fields.find(name);
    if (it == fields.end()) {
      if (error) *error = name + ": not an attribution token";
      return false;
    }
    this->*(it->second) = token;
  }
  // Checks that the name is present, not that it has content: an empty token passes.
  for (const auto& [name, field] : fields)
    if (!tokens.count(name)) {
      if (error) *error = name + ": missing";
      return false;
    }
  return true;
}

void AdjustManager::Awake() {
  // The first component keeps the slot; a later one destroys its whole game object, not just
  // itself.
  if (Instance && Instance != this) {
    if (engine::Engine* e = gameObject().engine()) e->Destroy(&gameObject());
    return;
  }
  Instance.Set(this);
}

void AdjustManager::Start() {
  sdk::SdkRegistry* registry = sdk::SdkRegistry::Current();
  sdk::AttributionService* attribution = registry ? registry->attribution() : nullptr;
  // Without an attribution service no callback is ever registered, so OnInitDone is not raised
  // from here.
  if (!attribution) return;
  // Both callbacks capture this component, so they are wrapped by guard_, a member that lives as
  // long as it does.
  sdk::AttributionConfig config{
      appToken, environment, logLevel,
      guard_.Wrap([this](const sdk::AttributionRecord& a) { AttributionChangedCallback(a); }),
      guard_.Wrap(
          [this](const std::optional<std::string>& url) { DeferredDeeplinkCallback(url); })};
  engine::Log::Debug("testAdjust");
  attribution->Start(std::move(config));
  engine::Log::Debug(environment);
}

void AdjustManager::AttributionChangedCallback(const sdk::AttributionRecord& attribution) {
  engine::Log::Debug("Attribution changed!");
  const std::optional<std::string>& tracker = attribution.trackerName;
  // The saved flag makes this a one-time decision that later answers cannot reopen. The block only
  // ever sets the organic flag to true: a tracker named "Organic" or a missing one does so, while
  // another name leaves the stored value as it was.
  if (!IsCheckedUserOrganic()) {
    SetIsCheckedUserOrganic(true);
    if (tracker && (*tracker == "Organic" || *tracker == "No User Consent")) {
      SetIsUserOrganic(true);
      engine::Log::Debug("Tracker name: " + *tracker);
    }
    if (!tracker) {
      SetIsUserOrganic(true);
      engine::Log::Debug("User is organic or TrackerName is null.");
    }
    // This network counts as organic whatever the tracker name is.
    if (attribution.network == "adjust_sdk_test") SetIsUserOrganic(true);
  }
  engine::Log::Debug("TrackerName" + tracker.value_or(""));
  engine::Log::Debug(std::string("IsUserOrganic") + (IsUserOrganic() ? "True" : "False"));
  // Outside the one-time block, so listeners hear of repeat answers too, and after the flags are
  // saved, so they can read the result.
  if (OnInitDone.HasHandlers()) OnInitDone.Raise();
}

void AdjustManager::DeferredDeeplinkCallback(const std::optional<std::string>& url) {
  engine::Log::Debug("Deferred deeplink reported!");
  // Clears the flag even when the URL is missing, since the report itself is what counts.
  SetIsUserOrganic(false);
  engine::Log::Debug(url ? "Deeplink URL: " + *url : std::string("Deeplink URL is null!"));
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
