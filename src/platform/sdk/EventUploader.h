#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <thread>
#include <vector>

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

  explicit EventUploader(Settings settings);
  /// Stops an upload in flight and waits for it.
  ~EventUploader();
  EventUploader(const EventUploader&) = delete;
  EventUploader& operator=(const EventUploader&) = delete;

  /// Queues one line; starts an upload when a batch is full.
  void Add(std::string line);

 private:
  void StartUpload();

  Settings settings_;
  std::vector<std::string> pending_;
  std::thread worker_;
  std::atomic<bool> busy_{false};
  std::atomic<bool> abort_{false};
};

}  // namespace sdk
