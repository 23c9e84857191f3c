#pragma once

#include <string>

#include "app/AppContext.h"
#include "platform/engine/Engine.h"

namespace app {

/// `--script F`: runs a UI script (see `ParseUiScript`) against the game,
/// headless or in the window. The run ends when the script does; a failed
/// or unreadable script makes the exit code non-zero, and the result line
/// reports {"script": {"file", "steps", "completed", "ok", "error"}}.
class ScriptMode {
 public:
  /// Reads and parses the `--script` file into `context.script`; what is
  /// wrong with it, or empty.
  static std::string Read(AppContext& context);
  /// Starts the script read before.
  static void BuildIfAsked(engine::Engine& engine, AppContext& context);
};

}  // namespace app
