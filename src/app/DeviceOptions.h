#pragma once

#include <string>

#include "app/AppContext.h"
#include "platform/engine/Engine.h"

namespace app {

/// Installs the desktop's stand-in for the phone's system in `engine`: store
/// pages open in the desktop's browser in a window and are only logged
/// headless; `--offline` reports no network from the start and
/// `--offline-after S` from S seconds on.
void InstallDevice(engine::Engine& engine, const AppContext& context);
/// `--screen-width W --screen-height H` (either alone takes 540 or 960 for
/// the other): the device's screen, whose shape the canvas takes.
void InstallScreen(const AppContext& context);

}  // namespace app
