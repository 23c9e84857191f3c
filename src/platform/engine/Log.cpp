/*
 * Sends each log message, as one escaped line, to standard error, an optional file and the
 * innermost capture. All of these share one state behind one mutex, so lines from several threads
 * do not interleave. Captures form a stack: each remembers the one it replaced and puts it back
 * when destroyed.
 */
#include "platform/engine/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

#include "platform/engine/LogEscape.h"

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::FILE* file = nullptr;
  bool toStderr = true;
  LogCapture* capture = nullptr;
};

// Built on first use, so logging works even from another file's static initializer.
LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

const char* Log::LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "debug";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}

void Log::Write(LogLevel level, std::string_view raw) {
  // One message, one line: what came from outside cannot forge another. A
  // line with nothing to write out is not copied: frames log their sounds.
  std::string escaped;
  // Views either `raw` or `escaped`, so `escaped` is declared outside the `if` to outlive every
  // write below.
  std::string_view text = raw;
  if (NeedsEscape(raw)) text = escaped = EscapeControl(raw);
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.toStderr) fmt::print(stderr, "[{}] {}\n", LevelName(level), text);
  if (s.file) {
    fmt::print(s.file, "[{}] {}\n", LevelName(level), text);
    // Flushed per line, so lines already written survive a crash of the process.
    std::fflush(s.file);
  }
  if (s.capture) s.capture->lines_.push_back({level, std::string(text)});
}

bool Log::OpenFile(const std::string& path) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.file) std::fclose(s.file);
  // On failure `file` is null and the previous file is already closed, so lines go only to the
  // other outputs.
  s.file = std::fopen(path.c_str(), "a");
  return s.file != nullptr;
}

void Log::CloseFile() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.file) std::fclose(s.file);
  s.file = nullptr;
}

void Log::SetStderr(bool on) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.toStderr = on;
}

LogCapture::LogCapture() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  previous_ = s.capture;
  s.capture = this;
}

LogCapture::~LogCapture() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  // Captures must end in reverse order of creation, as scoped locals do.
  s.capture = previous_;
}

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
  std::vector<std::string> out;
  for (const LogLine& l : lines_)
    if (l.level == level) out.push_back(l.text);
  return out;
}

std::vector<std::string> LogCapture::Texts() const {
  std::vector<std::string> out;
  for (const LogLine& l : lines_) out.push_back(l.text);
  return out;
}

int LogCapture::Count(std::string_view text) const {
  // Compares whole stored lines, which hold the escaped form: a message logged with a control
  // character is not matched by its raw text.
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                        [&](const LogLine& l) { return l.text == text; }));
}

}  // namespace engine
