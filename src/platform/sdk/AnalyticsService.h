#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace sdk {

/// One named parameter of an analytics event: text or a double.
struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, double> value;
};

/// The analytics SDK: named events with ordered parameters, and user properties.
class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  /// Sends `name` with `parameters` in their order (none is fine).
  virtual void LogEvent(const std::string& name,
                        const std::vector<AnalyticsParameter>& parameters) = 0;
  /// Sets the user property `name` to `value`.
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  /// Answers this install's analytics instance identifier later, on the main
  /// thread (empty when there is none).
  virtual void GetAppInstanceIdAsync(std::function<void(const std::string&)> answer) = 0;
};

}  // namespace sdk
