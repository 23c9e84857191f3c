#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Warning, Error };

/// One line as the game wrote it.
struct LogLine {
  LogLevel level;
  std::string text;
};

/// The game's log: every line goes to standard error, to `game.log` in the data
/// folder once `OpenFile` is called, and to any capture installed by a test.
/// Standard output is left to the command's result line. Control characters
/// in a line are written out (`EscapeControl`), so each message is one line.
class Log {
 public:
  static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }

  template <class... A>
  static void Debugf(fmt::format_string<A...> f, A&&... a) {
    Debug(fmt::format(f, std::forward<A>(a)...));
  }
  template <class... A>
  static void Warningf(fmt::format_string<A...> f, A&&... a) {
    Warning(fmt::format(f, std::forward<A>(a)...));
  }
  template <class... A>
  static void Errorf(fmt::format_string<A...> f, A&&... a) {
    Error(fmt::format(f, std::forward<A>(a)...));
  }

  static void Write(LogLevel level, std::string_view text);
  /// Appends every later line to `path` (the data folder's game.log).
  static bool OpenFile(const std::string& path);
  static void CloseFile();
  /// Turns the standard-error copy on or off (tests keep their output quiet).
  static void SetStderr(bool on);
  static const char* LevelName(LogLevel level);
};

/// Captures every log line while alive; for tests that check exact texts.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& Lines() const { return lines_; }
  /// The texts of the lines of one level, in order.
  std::vector<std::string> Texts(LogLevel level) const;
  /// All texts, any level.
  std::vector<std::string> Texts() const;
  /// Number of lines equal to `text` (any level).
  int Count(std::string_view text) const;
  bool Contains(std::string_view text) const { return Count(text) > 0; }
  void Clear() { lines_.clear(); }

 private:
  friend class Log;
  std::vector<LogLine> lines_;
  LogCapture* previous_ = nullptr;
};

}  // namespace engine
