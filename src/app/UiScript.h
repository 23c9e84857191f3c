#pragma once

#include <string>
#include <vector>

namespace app {

/// One action of a UI script.
struct UiScriptStep {
  enum class Kind {
    Tap,
    Hold,
    Release,
    Wait,
    Screenshot,
    Texts,
    ExpectVisible,
    ExpectText,
    WaitFor,
    Drive
  };
  Kind kind = Kind::Wait;
  /// The target acted on, the screenshot's or texts' file or the replay file.
  std::string argument;
  /// The label an expect_text wants.
  std::string text;
  /// Seconds of a wait, or the time limit of a wait_for or of a tap's wait
  /// for its element to take input.
  double seconds = 0;
  static constexpr double kTapWait = 5;
  /// The action as written, for messages.
  std::string written;
};

/// Reads a UI script: a JSON list of actions, each an object with one key:
/// {"tap": T} (or [T, seconds] to wait longer than 5 s for T to take input), {"hold": T},
/// {"release": T}, {"wait": 1.5}, {"screenshot": "F.png"},
/// {"texts": "F.jsonl"} (every text shown, a JSON line each),
/// {"expect_visible": T}, {"expect_text": [T, "TEXT"]}, {"wait_for": [T, 5]} and
/// {"drive": "replay.json"}. A target T is "Class/field" (the element a
/// screen's field names) or an element name. On a malformed script, `error`
/// says where and nothing is returned.
std::vector<UiScriptStep> ParseUiScript(const std::string& text, std::string& error);

}  // namespace app
