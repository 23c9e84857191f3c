#pragma once

#include "app/AppContext.h"
#include "platform/engine/Engine.h"

namespace app {

/// The map tools of the command line: `--validate-assets` checks every asset
/// and `--map FILE` plays one map file with the physics debug view.
class MapMode {
 public:
  /// With `--validate-assets`: prints every problem to standard error and
  /// returns the exit code (1 when anything is wrong); -1 without the flag.
  static int ValidateAssetsIfAsked(const AppOptions& options);
  /// With `--map FILE`: spawns the map under a camera that frames it, with
  /// the physics debug view. A broken file prints the loader's problems and
  /// sets the exit code to 1 instead.
  static void BuildIfAsked(engine::Engine& engine, AppContext& context);

 private:
  static void FrameWorld(engine::Engine& engine, engine::GameObject& cameraObject);
};

}  // namespace app
