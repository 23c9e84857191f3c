#pragma once

#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace sdk {

class EventUploader;

/// The local event log shared by the analytics and attribution services: one
/// JSON object per line in `events.jsonl`, each starting with "t" (seconds
/// since start) and "kind". Lines are flushed as they are written. Main thread.
class EventLog {
 public:
  /// Appends to `path` (its folder is created); `now` gives "t".
  EventLog(const std::string& path, std::function<double()> now);
  ~EventLog();
  EventLog(const EventLog&) = delete;
  EventLog& operator=(const EventLog&) = delete;

  /// Writes one line: {"t":..., "kind": kind, ...fields in their order}.
  void Append(const std::string& kind, const nlohmann::ordered_json& fields);
  /// Also hands every line to `uploader` (batch upload); null turns it off.
  void SetUploader(std::unique_ptr<EventUploader> uploader);
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  std::function<double()> now_;
  std::ofstream out_;
  std::unique_ptr<EventUploader> uploader_;
};

}  // namespace sdk
