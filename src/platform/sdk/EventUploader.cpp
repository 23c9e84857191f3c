#include "platform/sdk/EventUploader.h"

#include "platform/engine/Log.h"
#include "platform/net/HttpClient.h"

namespace sdk {

EventUploader::EventUploader(Settings settings) : settings_(std::move(settings)) {
  if (settings_.batchSize == 0) settings_.batchSize = 1;
}

EventUploader::~EventUploader() {
  abort_ = true;
  if (worker_.joinable()) worker_.join();
}

void EventUploader::Add(std::string line) {
  pending_.push_back(std::move(line));
  if (pending_.size() >= settings_.batchSize && !busy_) StartUpload();
}

void EventUploader::StartUpload() {
  if (worker_.joinable()) worker_.join();
  std::string body;
  for (const std::string& line : pending_) body += line + '\n';
  size_t count = pending_.size();
  pending_.clear();
  busy_ = true;
  worker_ = std::thread([this, body = std::move(body), count] {
    net::HttpResponse r =
        net::HttpClient::Post(settings_.url, body, "application/x-ndjson",
                              {settings_.connectTimeoutMs, settings_.timeoutMs, &abort_, {}});
    if (!r.Ok() && !abort_) {
      std::string why = r.transportOk ? "HTTP status " + std::to_string(r.status) : r.error;
      engine::Log::Warning("Event upload failed (" + why + "): " + std::to_string(count) +
                           " events stay in the local log only");
    }
    busy_ = false;
  });
}

}  // namespace sdk
