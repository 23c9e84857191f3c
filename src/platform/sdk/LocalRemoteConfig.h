#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/engine/BackgroundJobs.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/net/HttpRequests.h"
#include "platform/sdk/RemoteConfigService.h"

namespace sdk {

/// Where the local remote-config service reads its document.
struct RemoteConfigSettings {
  /// An http(s) URL or a file path; empty: no source, every fetch fails.
  std::string source;
  long connectTimeoutMs = 3000;
  long timeoutMs = 10000;
  /// A longer document (an endless stream, say) fails the fetch.
  size_t maxDocumentBytes = 4 << 20;
};

/// The remote-config service on a desktop or in a browser: each fetch reads the
/// configured URL (without blocking) or regular file, parses the document away
/// from the main thread and completes on the main thread. A missing source, a transport error, a
/// status other than 2xx, a document longer than the cap or one that is not a JSON object fails the
/// fetch (task faulted, status Failure with reason Error) and keeps the values
/// as they were.
class LocalRemoteConfig final : public RemoteConfigService {
 public:
  LocalRemoteConfig(RemoteConfigSettings settings, engine::MainThreadQueue& mainQueue,
                    const engine::DateTimeSource& dateTime);
  /// Stops transfers in flight; their completions never run.
  ~LocalRemoteConfig() override;
  LocalRemoteConfig(const LocalRemoteConfig&) = delete;
  LocalRemoteConfig& operator=(const LocalRemoteConfig&) = delete;

  void SetDefaultsAsync(const std::map<std::string, ConfigValue::Raw>& defaults) override;
  void FetchAsync(double cacheExpirationSeconds,
                  std::function<void(FetchTaskOutcome)> done) override;
  void ActivateAsync() override;
  ConfigInfo Info() const override;
  ConfigValue GetValue(const std::string& key) const override;

 private:
  struct Fetched;
  struct State;
  static Fetched Parse(const std::string& text);
  static Fetched FromResponse(const net::HttpResponse& r);
  static Fetched ReadSource(const RemoteConfigSettings& settings);
  static void Apply(State& state, Fetched fetched, const engine::DateTime& now);

  RemoteConfigSettings settings_;
  engine::MainThreadQueue& mainQueue_;
  const engine::DateTimeSource& dateTime_;
  std::shared_ptr<State> state_;
  net::HttpRequests requests_;
  /// Reads the documents; gone first, so no answer comes after the service.
  engine::BackgroundJobs jobs_;
};

}  // namespace sdk
