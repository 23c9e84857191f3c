/*
 * Fetches a configuration document from an HTTP address or a file and serves its values by key. A
 * fetch reads and parses in background jobs, then Apply records the result in the shared State on
 * the main thread. Fetched values stay aside until ActivateAsync makes them active; GetValue looks
 * in the active values first and the defaults second. State is touched on the main thread only,
 * which is why it has no lock.
 */
#include "platform/sdk/LocalRemoteConfig.h"

#include "platform/engine/JsonText.h"
#include "platform/engine/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/sdk/RemoteConfigDocument.h"

namespace sdk {

// The result of one attempt: without a document the fetch failed, and the error text says why.
struct LocalRemoteConfig::Fetched {
  std::optional<RemoteConfigDocument> document;
  std::string error;
};

// Lives as long as the service or the last completion still queued, so a
// completion posted during shutdown never reaches a freed service.
struct LocalRemoteConfig::State {
  std::map<std::string, ConfigValue::Raw> defaults;
  // Waits here for activation; empty when nothing new has arrived since the last one.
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
      state_(std::make_shared<State>()),
      requests_(mainQueue),
      jobs_(mainQueue) {}

LocalRemoteConfig::~LocalRemoteConfig() = default;

void LocalRemoteConfig::SetDefaultsAsync(const std::map<std::string, ConfigValue::Raw>& defaults) {
  // Replaces the earlier defaults as a whole; keys missing from the new map are gone.
  state_->defaults = defaults;
}

LocalRemoteConfig::Fetched LocalRemoteConfig::Parse(const std::string& text) {
  Fetched out;
  out.document = RemoteConfigDocument::Parse(text, &out.error);
  return out;
}

LocalRemoteConfig::Fetched LocalRemoteConfig::FromResponse(const net::HttpResponse& r) {
  Fetched out;
  // Transport comes first, since without a response there is no status to judge; a 404 then gives
  // "HTTP status 404".
  if (!r.transportOk)
    out.error = r.error;
  else if (!r.Ok())
    out.error = "HTTP status " + std::to_string(r.status);
  else
    out = Parse(r.body);
  return out;
}

LocalRemoteConfig::Fetched LocalRemoteConfig::ReadSource(const RemoteConfigSettings& settings) {
  Fetched out;
  if (settings.source.empty())
    out.error = "no remote config source is configured";
  else if (auto file =
               engine::ReadRegularFile(settings.source, out.error, settings.maxDocumentBytes))
    out = Parse(*file);
  else
    out.error = settings.source + " " + out.error;
  return out;
}

void LocalRemoteConfig::Apply(State& state, Fetched fetched, const engine::DateTime& now) {
  // Matches the increment in FetchAsync; an answer from the cache touches neither.
  --state.inFlight;
  state.anyCompleted = true;
  if (!fetched.document) {
    engine::Log::Debug("Remote config fetch failed: " + fetched.error);
    // Values fetched earlier and their fetch time survive a failure, so the cache age still counts
    // from the last success.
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
  // With a success 90000 ms ago the age is 90 s: an expiration of 3600 answers from the cache,
  // while 0 fetches again. Before any success the fetch time means nothing, hence the first test.
  if (state_->everSucceeded && age < cacheExpirationSeconds) {
    mainQueue_.Post([done] {
      if (done) done(FetchTaskOutcome::Completed);
    });
    return;
  }
  ++state_->inFlight;
  // Shared, so the workers only pass it on: it is called and let go on the main thread.
  auto finish = std::make_shared<std::function<void(Fetched)>>(
      [state = state_, &dateTime = dateTime_, done = std::move(done)](Fetched fetched) {
        // Read before the move below, which hands the document to Apply.
        bool ok = fetched.document.has_value();
        Apply(*state, std::move(fetched), dateTime.Now());
        if (done) done(ok ? FetchTaskOutcome::Completed : FetchTaskOutcome::Faulted);
      });
  auto answer = [finish](Fetched fetched) -> engine::BackgroundJobs::Answer {
    return [finish, fetched = std::move(fetched)]() mutable { (*finish)(std::move(fetched)); };
  };
  // A document of megabytes takes its time to read: never on the main thread.
  if (net::HttpClient::IsHttpUrl(settings_.source)) {
    requests_.Get(
        settings_.source,
        {settings_.connectTimeoutMs, settings_.timeoutMs, nullptr, {}, settings_.maxDocumentBytes},
        [&jobs = jobs_, answer](net::HttpResponse r) {
          // The body is parsed in a job of its own, so a large document does not hold up the
          // thread that receives the response.
          jobs.Run([answer, r = std::move(r)] { return answer(FromResponse(r)); });
        });
    return;
  }
  // The settings are copied into the job, so the worker never reads the service's own members.
  jobs_.Run([answer, settings = settings_] { return answer(ReadSource(settings)); });
}

void LocalRemoteConfig::ActivateAsync() {
  if (!state_->fetched) return;
  state_->active = std::move(*state_->fetched);
  // A moved-from optional still counts as filled; without the reset, the next activation would
  // replace the active values with the emptied map.
  state_->fetched.reset();
}

ConfigInfo LocalRemoteConfig::Info() const {
  ConfigInfo info = state_->info;
  // Pending shows only until the first fetch completes; later fetches leave the previous result
  // visible while they run.
  if (state_->inFlight > 0 && !state_->anyCompleted)
    info.lastFetchStatus = LastFetchStatus::Pending;
  return info;
}

ConfigValue LocalRemoteConfig::GetValue(const std::string& key) const {
  // Activation replaces the whole map, so a key dropped from the newest document falls back to its
  // default.
  if (auto it = state_->active.find(key); it != state_->active.end())
    return ConfigValue(it->second, ConfigValue::Source::Remote);
  if (auto it = state_->defaults.find(key); it != state_->defaults.end())
    return ConfigValue(it->second, ConfigValue::Source::Default);
  return ConfigValue();
}

}  // namespace sdk
