#pragma once

#include "app/AppContext.h"
#include "platform/engine/Engine.h"

namespace app {

/// The template every level is played under (maps, riders, camera).
inline constexpr const char* kFlowTemplate = "templates/LevelFlow.json";

/// `--level N [--bonus] [--replay F [--stamp]] [--record F]`: starts that
/// level the way the level list does, with the run's overlay and without the
/// home screen. Headless runs end when the result screen would open and
/// report the outcome.
class LevelMode {
 public:
  /// Builds the level flow (maps, riders, camera) from
  /// assets/templates/LevelFlow.json; false, with the problems logged, when
  /// it cannot be loaded.
  static bool LoadFlow(engine::Engine& engine, const AppContext& context);
  /// True when the command line starts a level itself.
  static bool IsAsked(const AppOptions& options);
  static void BuildIfAsked(engine::Engine& engine, AppContext& context);
  /// The level list's start path: the overlay, level `k`, its map, a rider.
  static void StartLevel(int k);
  /// The bonus offer's path, starting at bonus map `b`.
  static void StartBonus(int b);

 private:
  /// Leaves the home screen for the in-level overlay.
  static void ShowGamePlay();
};

}  // namespace app
