#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/InstanceSlot.h"
#include "platform/sdk/AttributionService.h"
#include "platform/sdk/CallbackGuard.h"

namespace services {

/// Keeps the attribution tokens of the ad events and the organic-user flags.
/// The tokens are configuration (assets/config/attribution.json), set on the
/// component when the services object is built.
class AdjustManager : public engine::ComponentOf<AdjustManager> {
 public:
  static inline engine::InstanceSlot<AdjustManager> Instance;
  /// Raised after each attribution answer.
  static inline engine::Event<> OnInitDone;

  std::string adjAdInterDisplayed3, adjAdInterDisplayed5, adjAdInterDisplayed6,
      adjAdInterDisplayed8, adjAdInterDisplayed9;
  std::string adjIntersAvailable, adjIntersCallShow, adjIntersDisplayed, adjIntersLoadFail,
      adjIntersPassedCappingTime;
  std::string adjRewardsAvailable, adjRewardsCallShow, adjRewardsDisplayed, adjRewardsLoadFail,
      adjRewardsCompleted;
  /// How the attribution SDK is started (configuration, not code).
  std::string appToken;
  std::string environment = "production";
  std::string logLevel = "verbose";

  const std::string& AD_INTER_DISPLAYED_3() const { return adjAdInterDisplayed3; }
  const std::string& AD_INTER_DISPLAYED_5() const { return adjAdInterDisplayed5; }
  const std::string& AD_INTER_DISPLAYED_6() const { return adjAdInterDisplayed6; }
  const std::string& AD_INTER_DISPLAYED_8() const { return adjAdInterDisplayed8; }
  const std::string& AD_INTER_DISPLAYED_9() const { return adjAdInterDisplayed9; }
  const std::string& INTER_AVAILABLE() const { return adjIntersAvailable; }
  const std::string& INTER_CALL_SHOW() const { return adjIntersCallShow; }
  const std::string& INTER_DISPLAYED() const { return adjIntersDisplayed; }
  const std::string& INTER_LOAD_FAIL() const { return adjIntersLoadFail; }
  const std::string& INTER_PASSED_CAPPING_TIME() const { return adjIntersPassedCappingTime; }
  const std::string& REWARD_AVAILABLE() const { return adjRewardsAvailable; }
  const std::string& REWARD_CALL_SHOW() const { return adjRewardsCallShow; }
  const std::string& REWARD_DISPLAYED() const { return adjRewardsDisplayed; }
  const std::string& REWARD_LOAD_FAIL() const { return adjRewardsLoadFail; }
  const std::string& REWARD_COMPLETED() const { return adjRewardsCompleted; }

  /// Sets the token fields from `tokens` (field name -> token); false with
  /// `error` set when a name is not a token field or a field is left unset.
  bool SetTokens(const std::map<std::string, std::string>& tokens, std::string* error);

  /// Saved flags: the first attribution answer was evaluated; the user is organic.
  static bool IsCheckedUserOrganic();
  static void SetIsCheckedUserOrganic(bool value);
  static bool IsUserOrganic();
  static void SetIsUserOrganic(bool value);

  /// The attribution SDK's answer: the first one decides whether the user
  /// is organic; every one raises `OnInitDone`.
  void AttributionChangedCallback(const sdk::AttributionRecord& attribution);
  /// A deferred deep link always makes the user non-organic.
  void DeferredDeeplinkCallback(const std::optional<std::string>& url);

  void Awake() override;
  void Start() override;

 private:
  sdk::CallbackGuard guard_;
};

}  // namespace services
