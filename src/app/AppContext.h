#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/UiScript.h"

namespace app {

/// What the game scene needs to know about this run, and the hooks through
/// which a mode (a level run, a script) reports its outcome and ends the run.
struct AppContext {
  AppOptions options;
  std::string dataDir;
  std::string assetsDir;
  bool headless = false;
  /// Sound goes to the audio device: in the window, and headless with
  /// --play-sound (which then keeps the run to real time, so it is heard as played).
  bool audible = false;
  /// Frames run on the virtual clock (headless runs, screenshots), so a run
  /// ends on the same physics step every time it is played.
  bool virtualClock = false;
  /// The steps of `--script`, read before the run starts.
  std::vector<UiScriptStep> script;
  /// Each adds its fields to the headless result line.
  std::vector<std::function<void(nlohmann::json&)>> reporters;
  /// When set, the one result line of the run in place of the reporters'
  /// (a UI script's), printed headless and in the window alike.
  std::function<std::string()> resultLine;
  /// True ends a headless run before its time limit, and closes the window.
  std::function<bool()> finished;
  /// Seconds a headless run lasts without --seconds; a mode that ends
  /// itself (a UI script) raises it.
  double defaultSeconds = 5.0;
  /// Non-zero makes the process exit with this code (a failed script, say).
  int exitCode = 0;
};

/// The user data folder: --data-dir, else $XDG_DATA_HOME/ragdoll-rider, else
/// ~/.local/share/ragdoll-rider. Created when missing.
std::string ResolveDataDir(const AppOptions& options);
/// The assets folder: --assets, else $GAME_ASSETS, else the source tree's assets/.
std::string ResolveAssetsDir(const AppOptions& options);

}  // namespace app
