/*
 * Writes events as JSON lines to an append-only file and passes the same text to an uploader when
 * one is set.
 */
#include "platform/sdk/EventLog.h"

#include <cmath>
#include <filesystem>

#include "platform/engine/Log.h"
#include "platform/sdk/EventUploader.h"

namespace sdk {

EventLog::EventLog(const std::string& path, std::function<double()> now)
    : path_(path), now_(std::move(now)) {
  // With the error code, a folder that cannot be created does not throw; the failed open below
  // logs it.
  std::error_code ec;
  std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  out_.open(path, std::ios::app | std::ios::binary);
  if (!out_) engine::Log::Error("Cannot open the event log " + path);
}

EventLog::~EventLog() = default;

void EventLog::SetUploader(std::unique_ptr<EventUploader> uploader) {
  uploader_ = std::move(uploader);
}

void EventLog::Append(const std::string& kind, const nlohmann::ordered_json& fields) {
  nlohmann::ordered_json line;
  // Rounds to milliseconds: 1.23456 becomes 1.235.
  line["t"] = std::round(now_() * 1000.0) / 1000.0;
  line["kind"] = kind;
  // A field named "t" or "kind" replaces the value set above.
  for (const auto& [key, value] : fields.items()) line[key] = value;
  // Invalid UTF-8 is replaced, where the default handler would throw.
  std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  out_ << text << '\n';
  out_.flush();
  if (uploader_) uploader_->Add(text);
}

}  // namespace sdk
