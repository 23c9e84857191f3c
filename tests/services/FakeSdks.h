/*
 * In-memory replacements for the analytics, attribution, remote-config and services-core
 * interfaces. The two recorders store what they are sent and answer callbacks inside the call
 * itself. The two scripted classes queue each callback until the test ends it with Finish or
 * Answer, oldest first, which lets a test place a late, repeated or failed answer exactly where it
 * wants it.
 */
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/sdk/AnalyticsService.h"
#include "platform/sdk/AttributionService.h"
#include "platform/sdk/RemoteConfigService.h"
#include "platform/sdk/ServicesCore.h"

namespace servicestest {

/// Keeps every event and user property it is sent.
class RecordingAnalytics : public sdk::AnalyticsService {
 public:
  struct Event {
    std::string name;
    std::vector<sdk::AnalyticsParameter> params;
  };
  void LogEvent(const std::string& name,
                const std::vector<sdk::AnalyticsParameter>& params) override {
    events.push_back({name, params});
  }
  void SetUserProperty(const std::string& name, const std::string& value) override {
    properties.emplace_back(name, value);
  }
  // The answer runs before this call returns, so a caller must be ready for its callback at once.
  void GetAppInstanceIdAsync(std::function<void(const std::string&)> answer) override {
    answer(instanceId);
  }
  std::string instanceId = "instance-1";
  std::vector<Event> events;
  std::vector<std::pair<std::string, std::string>> properties;
};

/// Keeps every attribution event and revenue record.
class RecordingAttribution : public sdk::AttributionService {
 public:
  void Start(sdk::AttributionConfig c) override {
    // A repeated start overwrites config, so this count is what reveals it.
    ++starts;
    config = std::move(c);
  }
  void TrackEvent(const std::string& token) override { tokens.push_back(token); }
  void TrackAdRevenue(const sdk::AdRevenueRecord& r) override { revenues.push_back(r); }
  void GetAdid(std::function<void(const std::string&)> answer) override { answer(adid); }
  std::string adid = "adid";
  int starts = 0;
  sdk::AttributionConfig config;
  std::vector<std::string> tokens;
  std::vector<sdk::AdRevenueRecord> revenues;
};

/// A remote-config service whose fetches end when the test says.
class ScriptedRemoteConfig : public sdk::RemoteConfigService {
 public:
  void SetDefaultsAsync(const std::map<std::string, sdk::ConfigValue::Raw>& d) override {
    defaults = d;
    ++defaultsCalls;
  }
  void FetchAsync(double, std::function<void(sdk::FetchTaskOutcome)> done) override {
    // Each call queues its own fetch, even while an earlier one is open.
    pending.push_back(std::move(done));
  }
  // Copies the whole map: a change to served stays unseen until this runs, and a key removed from
  // served disappears from active too.
  void ActivateAsync() override { active = served; }
  sdk::ConfigInfo Info() const override { return info; }
  sdk::ConfigValue GetValue(const std::string& key) const override {
    // An activated value wins over a default, and a key in neither map gives a default-constructed
    // value.
    if (auto it = active.find(key); it != active.end())
      return {it->second, sdk::ConfigValue::Source::Remote};
    if (auto it = defaults.find(key); it != defaults.end())
      return {it->second, sdk::ConfigValue::Source::Default};
    return {};
  }
  /// Ends the oldest fetch with `outcome`, reporting `status` afterwards.
  void Finish(sdk::FetchTaskOutcome outcome, sdk::LastFetchStatus status,
              sdk::FetchFailureReason reason = sdk::FetchFailureReason::None) {
    // Set before the callback runs, so that a callback reading Info() finds the result of its own
    // fetch.
    info.lastFetchStatus = status;
    info.lastFetchFailureReason = reason;
    // Taken off the queue before it is called, so the callback may start another fetch. At least
    // one fetch must be open.
    auto done = std::move(pending.front());
    pending.pop_front();
    done(outcome);
  }
  std::map<std::string, sdk::ConfigValue::Raw> served, active, defaults;
  std::deque<std::function<void(sdk::FetchTaskOutcome)>> pending;
  sdk::ConfigInfo info;
  int defaultsCalls = 0;
};

/// A services core that answers each check with the next scripted status.
class ScriptedServicesCore : public sdk::ServicesCore {
 public:
  void CheckAndFixDependenciesAsync(std::function<void(sdk::DependencyStatus)> a) override {
    // Counted before the throw, so failed requests count as attempts although they leave nothing
    // in asked.
    ++checks;
    if (throwOnCheck) throw std::runtime_error("core unreachable");
    asked.push_back(std::move(a));
  }
  const sdk::ServicesApp& DefaultInstance() const override { return app; }
  /// Answers the oldest open check.
  void Answer(sdk::DependencyStatus status) {
    // Needs an open check, and removes it first so that the callback may ask again.
    auto a = std::move(asked.front());
    asked.pop_front();
    a(status);
  }
  std::deque<std::function<void(sdk::DependencyStatus)>> asked;
  sdk::ServicesApp app{"test"};
  int checks = 0;
  bool throwOnCheck = false;
};

}  // namespace servicestest
