#pragma once

#include "app/AppContext.h"
#include "platform/engine/Engine.h"

namespace app {

/// `--ui-demo` (toolkit demo) or `--ads-demo` (ad test screen): a demo screen
/// from assets/ui/demo in place of the game's screens.
class UiDemoMode {
 public:
  /// With `--ui-demo` or `--ads-demo`: builds that demo's screen root; false without.
  static bool BuildIfAsked(engine::Engine& engine, const AppContext& context);
};

}  // namespace app
