#pragma once

#include <string>
#include <vector>

namespace app {

/// One action of a UI script.
struct UiScriptStep {
  enum class Kind { Tap, Hold, Release, Wait, Screenshot, ExpectVisible };
  Kind kind = Kind::Wait;
  /// The element acted on, or the screenshot's file.
  std::string argument;
  /// Seconds of a wait.
  double seconds = 0;
  /// The action as written, for messages.
  std::string text;
};

/// Reads a UI script: a JSON list of actions, each an object with one key:
/// {"tap": "btnPlay"}, {"hold": "btnright"}, {"release": "btnright"},
/// {"wait": 1.5}, {"screenshot": "F.png"}, {"expect_visible": "goWin"}.
/// On a malformed script, `error` says where and nothing is returned.
std::vector<UiScriptStep> ParseUiScript(const std::string& text, std::string& error);

}  // namespace app
