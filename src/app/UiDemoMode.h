#pragma once

#include "app/AppContext.h"
#include "platform/engine/Engine.h"

namespace app {

/// `--ui-demo` (toolkit demo) or `--ads-demo` (ad test screen): a demo screen
/// from assets/ui/demo in place of the game's screens.
class UiDemoMode {
 public:
  /// The screen root: the demo's with `--ui-demo`, else the game's screens.
  static void BuildScreens(engine::Engine& engine, const AppContext& context);
};

}  // namespace app
