#pragma once

#include "app/AppContext.h"
#include "platform/engine/Engine.h"

namespace app {

/// `--level N [--bonus] [--replay F] [--record F]`: builds the level flow
/// from assets/templates/LevelFlow.json and starts that level the way the
/// level list does, skipping the first screen. Headless runs end when the
/// result screen would open and report the outcome. Plain play (no mode on
/// the command line) starts the player's next level the same way.
class LevelMode {
 public:
  static void BuildIfAsked(engine::Engine& engine, AppContext& context);
  /// The level list's start path: level `k`, its map, a rider, the start logged.
  static void StartLevel(int k);
  /// The bonus offer's path, starting at bonus map `b`.
  static void StartBonus(int b);
};

}  // namespace app
