/*
 * Collects log lines in pending_ and posts them as one newline-delimited body, with busy_ allowing
 * a single upload at a time; the response callback clears busy_ and logs a failure.
 */
#include "platform/sdk/EventUploader.h"

#include "platform/engine/Log.h"
#include "platform/net/HttpClient.h"

namespace sdk {

EventUploader::EventUploader(Settings settings, engine::MainThreadQueue& queue)
    : settings_(std::move(settings)), requests_(queue) {
  if (settings_.batchSize == 0) settings_.batchSize = 1;
}

EventUploader::~EventUploader() = default;

void EventUploader::Add(std::string line) {
  pending_.push_back(std::move(line));
  // Lines added during an upload wait, so a batch can exceed batchSize: with 30 waiting when the
  // upload ends, the next Add sends all 31.
  if (pending_.size() >= settings_.batchSize && !busy_) StartUpload();
}

void EventUploader::StartUpload() {
  std::string body;
  for (const std::string& line : pending_) body += line + '\n';
  // Counted before the clear, for the warning in the callback.
  size_t count = pending_.size();
  pending_.clear();
  busy_ = true;
  requests_.Post(
      settings_.url, body, "application/x-ndjson",
      {settings_.connectTimeoutMs, settings_.timeoutMs, nullptr, {}},
      [this, count](net::HttpResponse r) {
        busy_ = false;
        if (r.Ok()) return;
        std::string why = r.transportOk ? "HTTP status " + std::to_string(r.status) : r.error;
        engine::Log::Warning("Event upload failed (" + why + "): " + std::to_string(count) +
                             " events stay in the local log only");
      });
}

}  // namespace sdk
