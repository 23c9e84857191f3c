#pragma once

#include "services/ServicesConfig.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace services {

/// Sets up remote configuration, analytics and attribution in `engine`: reads
/// the settings and the remote defaults from assets/config, installs the local
/// services core, remote-config, analytics and attribution services (unless
/// some are installed already, as a test's fakes), then creates the
/// "Services" object through `Bootstrapper3rd`. Call it before the first scene
/// loads. Null, with error lines in the log, when the configuration is broken.
engine::GameObject* AddServices(engine::Engine& engine, const ServicesConfig& config);

}  // namespace services
