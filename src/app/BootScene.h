#pragma once

#include "app/AppContext.h"
#include "platform/engine/Engine.h"

namespace app {

/// The scene the game starts in: the splash (`Loading`) and the boot
/// scene's no-connection notice. The splash switches to the game scene.
void BuildBootScene(engine::Engine& engine, const AppContext& context);

/// Whether this run starts in the boot scene: every run but a level or
/// replay run, a map view and the demo screens, which open their scene at once.
bool StartsInBootScene(const AppOptions& options);

}  // namespace app
