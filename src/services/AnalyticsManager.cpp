/*
 * Translates game, ad and currency happenings into analytics events and attribution reports. Most
 * methods only build a name and parameters and pass them to Send, the one place where events reach
 * the analytics service. Ad impressions fan out further: each gives a detailed event, a common
 * revenue event and an attribution report. The component also listens to two events, logging level
 * starts by itself and setting user properties once services are ready.
 */
#include "services/AnalyticsManager.h"

#include <exception>

#include "core/GamePlay.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/sdk/SdkRegistry.h"
#include "services/AnalyticsEvent.h"
#include "services/FirebaseManager.h"
#include "services/PlayDays.h"

namespace services {

namespace {

using Params = std::vector<sdk::AnalyticsParameter>;
constexpr const char* kPlayMode = "Normal";

// Looked up on each use rather than stored, so a service installed or replaced later is picked up.
// Null when there is no registry, which callers treat as nothing to report to.
sdk::AnalyticsService* Analytics() {
  sdk::SdkRegistry* registry = sdk::SdkRegistry::Current();
  return registry ? registry->analytics() : nullptr;
}

sdk::AttributionService* Attribution() {
  sdk::SdkRegistry* registry = sdk::SdkRegistry::Current();
  return registry ? registry->attribution() : nullptr;
}

}  // namespace

void AnalyticsManager::Awake() {
  Instance.Set(this);
  // Bound from Awake to OnDestroy, so level starts are logged even while the component is
  // disabled. The readiness subscription below follows OnEnable and OnDisable instead. Both use
  // this as the key, which Unsubscribe needs to find them.
  GamePlay::LevelStarted.Subscribe(this, [this](int level) { LogLevelStartEvent(level); });
}

void AnalyticsManager::OnEnable() {
  FirebaseManager::OnInitDone.Subscribe(this, [this] { OnServicesReady(); });
}

void AnalyticsManager::OnDisable() {
  FirebaseManager::OnInitDone.Unsubscribe(this);
}

void AnalyticsManager::OnDestroy() {
  GamePlay::LevelStarted.Unsubscribe(this);
}

// A failing analytics call must not interrupt play, so standard exceptions end in the log. Without
// a service the event is dropped silently.
void AnalyticsManager::Send(const std::string& eventName, const Params& params) {
  try {
    if (sdk::AnalyticsService* analytics = Analytics()) analytics->LogEvent(eventName, params);
  } catch (const std::exception& e) {
    engine::Log::Error("Analytics event " + eventName + " failed: " + e.what());
  }
}

void AnalyticsManager::LogEvent(const std::string& eventName) {
  Send(eventName, {});
}

void AnalyticsManager::LogEvent(const std::string& eventName, const std::string& paramName,
                                const std::string& paramValue) {
  Send(eventName, {{paramName, paramValue}});
}

// Sends two events per start: level 7 gives "Level_start_7", with the number in the name, and the
// shared LEVEL_START event with the number as a parameter. The number is used exactly as passed
// in.
void AnalyticsManager::LogLevelStartEvent(int level) {
  LogEvent("Level_start_" + std::to_string(level));
  Send(AnalyticsEvent::LEVEL_START, {{"level", std::to_string(level)}, {"play_mode", kPlayMode}});
}

void AnalyticsManager::LogLevelStartNoParamEvent() {
  Send(AnalyticsEvent::LEVEL_START, {});
}

// Same pairing as for the start: winning level 7 gives "Level_win_7" plus "level_end" with success
// "True". The result is sent as text, not as a boolean.
void AnalyticsManager::LogLevelEndEvent(int level, bool success) {
  LogEvent((success ? "Level_win_" : "Level_fail_") + std::to_string(level));
  Send("level_end", {{"level", std::to_string(level)},
                     {"play_mode", kPlayMode},
                     {"success", success ? "True" : "False"}});
}

void AnalyticsManager::LogLevelCompleteEvent(int level) {
  Send(AnalyticsEvent::LEVEL_COMPLETE, {{"level", std::to_string(level)}});
}

void AnalyticsManager::LogLevelCompleteNoParamEvent() {
  Send(AnalyticsEvent::LEVEL_COMPLETE, {});
}

void AnalyticsManager::LogLevelFailEvent(int level, int failCount) {
  Send(AnalyticsEvent::LEVEL_FAIL,
       {{"level", std::to_string(level)}, {"failcount", std::to_string(failCount)}});
}

void AnalyticsManager::LogLevelFailNoParamEvent() {
  Send(AnalyticsEvent::LEVEL_FAIL, {});
}

void AnalyticsManager::LogEarnVirtualCurrencyEvent(const std::string& virtualCurrencyName,
                                                   int64_t value, const std::string& source) {
  // The amount is converted to text, unlike the ad revenue events, which pass their value as a
  // number.
  Send(AnalyticsEvent::EARN_VIRTUAL_CURRENCY, {{"virtualCurrencyName", virtualCurrencyName},
                                               {"value", std::to_string(value)},
                                               {"source", source}});
}

void AnalyticsManager::LogSpendVirtualCurrencyEvent(const std::string& virtualCurrencyName,
                                                    int64_t value, const std::string& item_name) {
  Send(AnalyticsEvent::SPEND_VIRTUAL_CURRENCY, {{"virtualCurrencyName", virtualCurrencyName},
                                                {"value", std::to_string(value)},
                                                {"item_name", item_name}});
}

void AnalyticsManager::LogEventCheckPoint(const std::string& checkPoint) {
  // No separator is added: "3" becomes "check_point3", so a caller that wants one must include it.
  LogEvent("check_point" + checkPoint);
}

// The parameters depend on what is filled in. With a placement, both are sent, even if the error
// is empty. With neither, an empty placement is sent. With only an error, the event goes out
// without parameters.
void AnalyticsManager::LogAdsEvent(const std::string& eventName, const std::string& placement,
                                   const std::string& error) {
  if (!placement.empty())
    Send(eventName, {{"placement", placement}, {"error", error}});
  else if (error.empty())
    Send(eventName, {{"placement", ""}});
  else
    Send(eventName, {});
}

void AnalyticsManager::SetUserproperties(const std::string& nameP, const std::string& valP) {
  engine::Log::Debug("SetUserproperties:" + nameP + "-" + valP);
  // User properties do not pass through Send, so the same protection against exceptions is
  // repeated here.
  try {
    if (sdk::AnalyticsService* analytics = Analytics()) analytics->SetUserProperty(nameP, valP);
  } catch (const std::exception& e) {
    engine::Log::Error("Analytics user property " + nameP + " failed: " + e.what());
  }
}

// The revenue event shared by both ad sources, so their income can be summed under one name.
// CzLevel is raised by one for the report: 4 is sent as "5", and "-1" means that no GamePlay
// exists.
void AnalyticsManager::LogAdRevenue(const std::string& adFormat, double value) {
  Send("ad_revenue_sdk",
       {{"value", value},
        {"currency", "USD"},
        {"ad_format", adFormat},
        {"level", std::to_string(GamePlay::Instance ? GamePlay::Instance->CzLevel + 1 : -1)},
        {"level_mode", kPlayMode}});
}

void AnalyticsManager::LogAdImpressionAdmob(const std::string& adFormat,
                                            const sdk::NetworkAdValue& adValue,
                                            const sdk::NetworkResponseInfo& responseInfo) {
  // The ad value arrives in millionths of a currency unit: 1250000 becomes 1.25. Converting before
  // the division keeps small amounts, so 2500 gives 0.0025 instead of 0.
  double value = static_cast<double>(adValue.Value) / 1000000.0;
  Send("ad_impression_admob", {{"ad_platform", "Admob"},
                               {"ad_source_id", responseInfo.AdSourceId},
                               {"ad_source_name", responseInfo.AdSourceName},
                               {"value", value},
                               {"precision", sdk::NetworkAdValue::PrecisionName(adValue.Precision)},
                               {"currency", adValue.CurrencyCode},
                               {"ad_format", adFormat},
                               {"level", ""},
                               {"level_mode", ""}});
  // Both follow-up reports take the converted value, not the raw millionths.
  LogAdRevenue(adFormat, value);
  LogAdjustRevenueAdmob(value);
}

// Mediation revenue is already in whole currency units, so it is passed on without the division
// used for AdMob.
void AnalyticsManager::LogAdImpressionMediation(const sdk::MediationAdInfo& adInfo) {
  Send("ad_impression_mediation", {{"ad_platform", "AppLovin"},
                                   {"ad_source", adInfo.NetworkName},
                                   {"ad_unit_name", adInfo.AdUnitIdentifier},
                                   {"ad_format", adInfo.AdFormat},
                                   {"placement", adInfo.Placement},
                                   {"value", adInfo.Revenue},
                                   {"currency", "USD"},
                                   {"level", ""},
                                   {"level_mode", ""}});
  LogAdRevenue(adInfo.AdFormat, adInfo.Revenue);
  LogAdjustRevenueMax(adInfo);
}

// Attribution calls go straight to the service, outside Send, so an exception thrown there reaches
// the caller. A missing service is skipped.
void AnalyticsManager::LogAdjustEvent(const std::string& token) {
  if (sdk::AttributionService* attribution = Attribution()) attribution->TrackEvent(token);
}

void AnalyticsManager::LogAdjustRevenueMax(const sdk::MediationAdInfo& impressionData) {
  if (sdk::AttributionService* attribution = Attribution())
    attribution->TrackAdRevenue({"applovin_max_sdk", impressionData.Revenue, "USD",
                                 impressionData.NetworkName, impressionData.AdUnitIdentifier,
                                 impressionData.Placement});
}

void AnalyticsManager::LogAdjustRevenueAdmob(double value) {
  // The last three fields, which the mediation report fills with network, ad unit and placement,
  // stay empty because only the value is passed in.
  if (sdk::AttributionService* attribution = Attribution())
    attribution->TrackAdRevenue({"admob_sdk", value, "USD", {}, {}, {}});
}

// Runs whenever FirebaseManager raises OnInitDone while this component is enabled. The properties
// are taken from one PlayDays record made with the engine's clock, so all three describe the same
// moment.
void AnalyticsManager::OnServicesReady() {
  engine::Engine* e = gameObject().engine();
  // The clock belongs to the engine, so without one nothing is recorded or sent.
  if (!e) return;
  PlayDays days = PlayDays::Record(e->dateTime().Now());
  SetUserproperties("level", std::to_string(days.level));
  SetUserproperties("retent_type", std::to_string(days.retention));
  SetUserproperties("days_played", std::to_string(days.daysPlayed));
}

}  // namespace services
