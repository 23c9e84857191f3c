#pragma once

#include "app/AppContext.h"
#include "platform/engine/Engine.h"

namespace app {

/// Builds the game scene: the long-lived services and whatever the command
/// line asks for (a level, a map, a demo screen).
void BuildGameScene(engine::Engine& engine, AppContext& context);

}  // namespace app
