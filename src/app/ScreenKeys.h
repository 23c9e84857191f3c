#pragma once

#include "app/PlayerAction.h"

namespace engine {
class Engine;
}

namespace app {

/// What the pause and back actions do on the screens: each presses one
/// button of the top-most screen that has one for it, as a tap on that
/// button would (same handler, same sounds, same refusal when it is
/// disabled or covered). Pause opens the pause screen from a level and
/// resumes from it; back presses the close, back or resume button. Nothing
/// is pressed while a screen opens or closes, a full-screen ad is up, the
/// UI ignores touches, or (for pause) a run is being watched.
class ScreenKeys {
 public:
  /// Acts on one press of `action`; true when a button was pressed.
  static bool Press(engine::Engine& engine, PlayerAction action);
};

}  // namespace app
