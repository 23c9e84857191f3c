#include "platform/sdk/LocalRemoteConfig.h"

#include "platform/engine/JsonText.h"
#include "platform/engine/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/sdk/RemoteConfigDocument.h"

namespace sdk {

struct LocalRemoteConfig::Fetched {
  std::optional<RemoteConfigDocument> document;
  std::string error;
};

// Lives as long as the service or the last completion still queued, so a
// completion posted during shutdown never reaches a freed service.
struct LocalRemoteConfig::State {
  std::atomic<bool> abort{false};
  // Held while a worker posts, so none posts once the service is gone.
  std::mutex posting;
  std::map<std::string, ConfigValue::Raw> defaults;
  std::optional<std::map<std::string, ConfigValue::Raw>> fetched;
  std::map<std::string, ConfigValue::Raw> active;
  ConfigInfo info;
  int inFlight = 0;
  bool anyCompleted = false;
  bool everSucceeded = false;
};

LocalRemoteConfig::LocalRemoteConfig(RemoteConfigSettings settings,
                                     engine::MainThreadQueue& mainQueue,
                                     const engine::DateTimeSource& dateTime)
    : settings_(std::move(settings)),
      mainQueue_(mainQueue),
      dateTime_(dateTime),
      state_(std::make_shared<State>()) {}

LocalRemoteConfig::~LocalRemoteConfig() {
  {
    std::lock_guard lock(state_->posting);
    state_->abort = true;
  }
  for (Worker& w : workers_) {
    if (*w.finished)
      w.thread.join();
    else
      w.thread.detach();
  }
}

void LocalRemoteConfig::ReapWorkers() {
  std::erase_if(workers_, [](Worker& w) {
    if (!*w.finished) return false;
    w.thread.join();
    return true;
  });
}

void LocalRemoteConfig::SetDefaultsAsync(const std::map<std::string, ConfigValue::Raw>& defaults) {
  state_->defaults = defaults;
}

LocalRemoteConfig::Fetched LocalRemoteConfig::Load(const RemoteConfigSettings& settings,
                                                   const std::atomic<bool>& abort) {
  Fetched out;
  std::string text;
  if (settings.source.empty()) {
    out.error = "no remote config source is configured";
    return out;
  }
  if (net::HttpClient::IsHttpUrl(settings.source)) {
    net::HttpResponse r = net::HttpClient::Get(
        settings.source,
        {settings.connectTimeoutMs, settings.timeoutMs, &abort, {}, settings.maxDocumentBytes});
    if (!r.transportOk) {
      out.error = r.error;
      return out;
    }
    if (!r.Ok()) {
      out.error = "HTTP status " + std::to_string(r.status);
      return out;
    }
    text = std::move(r.body);
  } else if (auto file =
                 engine::ReadRegularFile(settings.source, out.error, settings.maxDocumentBytes)) {
    text = std::move(*file);
  } else {
    out.error = settings.source + " " + out.error;
    return out;
  }
  out.document = RemoteConfigDocument::Parse(text, &out.error);
  return out;
}

void LocalRemoteConfig::Apply(State& state, Fetched fetched, const engine::DateTime& now) {
  --state.inFlight;
  state.anyCompleted = true;
  if (!fetched.document) {
    engine::Log::Debug("Remote config fetch failed: " + fetched.error);
    state.info.lastFetchStatus = LastFetchStatus::Failure;
    state.info.lastFetchFailureReason = FetchFailureReason::Error;
    return;
  }
  for (const std::string& key : fetched.document->skippedKeys)
    engine::Log::Warning("Remote config key " + key +
                         " ignored: its value is not a bool, number or text");
  state.fetched = std::move(fetched.document->values);
  state.info.lastFetchStatus = LastFetchStatus::Success;
  state.info.lastFetchFailureReason = FetchFailureReason::None;
  state.info.fetchTime = now;
  state.everSucceeded = true;
}

void LocalRemoteConfig::FetchAsync(double cacheExpirationSeconds,
                                   std::function<void(FetchTaskOutcome)> done) {
  engine::DateTime now = dateTime_.Now();
  double age = (now.ToUtcMillis() - state_->info.fetchTime.ToUtcMillis()) / 1000.0;
  if (state_->everSucceeded && age < cacheExpirationSeconds) {
    mainQueue_.Post([done] {
      if (done) done(FetchTaskOutcome::Completed);
    });
    return;
  }
  ++state_->inFlight;
  ReapWorkers();
  auto finished = std::make_shared<std::atomic<bool>>(false);
  std::thread thread([state = state_, settings = settings_, &queue = mainQueue_,
                      &dateTime = dateTime_, done = std::move(done), finished]() mutable {
    Fetched fetched = Load(settings, state->abort);
    std::lock_guard lock(state->posting);
    if (!state->abort)
      queue.Post([state, &dateTime, fetched = std::move(fetched), done]() mutable {
        bool ok = fetched.document.has_value();
        Apply(*state, std::move(fetched), dateTime.Now());
        if (done) done(ok ? FetchTaskOutcome::Completed : FetchTaskOutcome::Faulted);
      });
    *finished = true;
  });
  workers_.push_back({std::move(thread), std::move(finished)});
}

void LocalRemoteConfig::ActivateAsync() {
  if (!state_->fetched) return;
  state_->active = std::move(*state_->fetched);
  state_->fetched.reset();
}

ConfigInfo LocalRemoteConfig::Info() const {
  ConfigInfo info = state_->info;
  if (state_->inFlight > 0 && !state_->anyCompleted)
    info.lastFetchStatus = LastFetchStatus::Pending;
  return info;
}

ConfigValue LocalRemoteConfig::GetValue(const std::string& key) const {
  if (auto it = state_->active.find(key); it != state_->active.end())
    return ConfigValue(it->second, ConfigValue::Source::Remote);
  if (auto it = state_->defaults.find(key); it != state_->defaults.end())
    return ConfigValue(it->second, ConfigValue::Source::Default);
  return ConfigValue();
}

}  // namespace sdk
