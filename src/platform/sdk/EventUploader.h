#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/HttpRequests.h"

namespace sdk {

/// Sends event-log lines in batches to an endpoint: a POST of
/// `application/x-ndjson` (one line per event) once `batchSize` lines are
/// waiting and no upload is running. Best effort: a failed batch is logged and
/// dropped (the lines stay in the local event log).
class EventUploader {
 public:
  struct Settings {
    std::string url;
    size_t batchSize = 20;
    long connectTimeoutMs = 3000;
    long timeoutMs = 10000;
  };

  /// Upload results are handled on the main thread, through `queue`.
  EventUploader(Settings settings, engine::MainThreadQueue& queue);
  /// Stops an upload in flight.
  ~EventUploader();
  EventUploader(const EventUploader&) = delete;
  EventUploader& operator=(const EventUploader&) = delete;

  /// Queues one line; starts an upload when a batch is full.
  void Add(std::string line);

 private:
  void StartUpload();

  Settings settings_;
  std::vector<std::string> pending_;
  bool busy_ = false;
  net::HttpRequests requests_;
};

}  // namespace sdk
