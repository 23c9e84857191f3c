#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/engine/DateTime.h"
#include "platform/sdk/ConfigValue.h"

namespace sdk {

/// How a fetch request ended.
enum class FetchTaskOutcome { Completed, Faulted, Canceled };
/// The state of the last fetch.
enum class LastFetchStatus { Success, Failure, Pending };
/// Why the last fetch failed.
enum class FetchFailureReason { None, Error, Throttled };

/// Information on the last fetch.
struct ConfigInfo {
  LastFetchStatus lastFetchStatus = LastFetchStatus::Failure;
  FetchFailureReason lastFetchFailureReason = FetchFailureReason::None;
  engine::DateTime fetchTime;         // of the last successful fetch
  engine::DateTime throttledEndTime;  // when a throttled fetch may be retried
};

/// The remote-config service: defaults, a fetch from the server, activation of
/// the fetched values and typed reads. Completions run on the main thread.
class RemoteConfigService {
 public:
  virtual ~RemoteConfigService() = default;
  /// Values given for keys the server does not define.
  virtual void SetDefaultsAsync(const std::map<std::string, ConfigValue::Raw>& defaults) = 0;
  /// Asks the server; values cached for less than `cacheExpirationSeconds`
  /// are reused (0: always ask). `done` runs on the main thread.
  virtual void FetchAsync(double cacheExpirationSeconds,
                          std::function<void(FetchTaskOutcome)> done) = 0;
  /// Makes the last fetched values the ones `GetValue` reads.
  virtual void ActivateAsync() = 0;
  /// The state of the last fetch.
  virtual ConfigInfo Info() const = 0;
  /// The active value of `key`, else its default, else an empty static value.
  virtual ConfigValue GetValue(const std::string& key) const = 0;
};

}  // namespace sdk
