#pragma once

#include "platform/engine/EngineSystem.h"

namespace systems {

/// Every system of the platform, in the order the engine makes and runs
/// them; the app, the tests and the benchmarks build their engines with it.
const engine::SystemList& StandardSystems();

}  // namespace systems
