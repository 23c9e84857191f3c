#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/InstanceSlot.h"
#include "platform/sdk/AdMediationTypes.h"
#include "platform/sdk/AdNetworkTypes.h"
#include "platform/sdk/AnalyticsService.h"

namespace services {

/// The one way the game sends analytics events, user properties, attribution
/// events and ad-revenue records. A failing analytics call goes to the log as
/// an error; nothing is thrown to the caller. Level numbers are 1-based.
class AnalyticsManager : public engine::ComponentOf<AnalyticsManager> {
 public:
  static inline engine::InstanceSlot<AnalyticsManager> Instance;

  void LogEvent(const std::string& eventName);
  void LogEvent(const std::string& eventName, const std::string& paramName,
                const std::string& paramValue);
  /// "Level_start_" + level, then "level_start" (level, play_mode).
  void LogLevelStartEvent(int level);
  void LogLevelStartNoParamEvent();
  /// "Level_win_"/"Level_fail_" + level, then "level_end" (level, play_mode, success).
  void LogLevelEndEvent(int level, bool success);
  void LogLevelCompleteEvent(int level);
  void LogLevelCompleteNoParamEvent();
  void LogLevelFailEvent(int level, int failCount);
  void LogLevelFailNoParamEvent();
  void LogEarnVirtualCurrencyEvent(const std::string& virtualCurrencyName, int64_t value,
                                   const std::string& source);
  void LogSpendVirtualCurrencyEvent(const std::string& virtualCurrencyName, int64_t value,
                                    const std::string& item_name);
  /// "check_point" + checkPoint, no parameters.
  void LogEventCheckPoint(const std::string& checkPoint);
  /// An ad step: with "placement" and "error" when a placement is given; with
  /// "placement" = "" when both are empty; bare when only the error is given.
  void LogAdsEvent(const std::string& eventName, const std::string& placement,
                   const std::string& error);
  void SetUserproperties(const std::string& nameP, const std::string& valP);

  /// "ad_revenue_sdk": value, currency, ad_format, level (the current level number while
  /// the level flow exists, else -1), level_mode.
  void LogAdRevenue(const std::string& adFormat, double value);
  /// The direct network's paid event: "ad_impression_admob", then ad revenue
  /// and an attribution revenue record from "admob_sdk".
  void LogAdImpressionAdmob(const std::string& adFormat, const sdk::NetworkAdValue& adValue,
                            const sdk::NetworkResponseInfo& responseInfo);
  /// The mediation SDK's revenue-paid handler body: "ad_impression_mediation",
  /// then ad revenue and an attribution revenue record from "applovin_max_sdk".
  void LogAdImpressionMediation(const sdk::MediationAdInfo& adInfo);

  /// An attribution event with `token` (an empty token is sent as it is).
  void LogAdjustEvent(const std::string& token);
  void LogAdjustRevenueMax(const sdk::MediationAdInfo& impressionData);
  void LogAdjustRevenueAdmob(double value);

  /// Start-up: stores the play dates and sets "level", "retent_type" and
  /// "days_played". Runs on each readiness signal of the services core.
  void OnServicesReady();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Send(const std::string& eventName, const std::vector<sdk::AnalyticsParameter>& params);
};

}  // namespace services
