/*
 * Makes the services object from a resource on the first call and hands back that same object
 * afterwards.
 */
#include "services/Bootstrapper3rd.h"

#include "platform/engine/Engine.h"

namespace services {

engine::GameObject* Bootstrapper3rd::Execute(engine::Engine& engine,
                                             const engine::GameObject& resource) {
  // The lookup goes by the resource's name, so an existing object with that name is returned and
  // nothing is instantiated.
  if (engine::GameObject* existing = engine.Find(resource.name())) return existing;
  engine::GameObject* services = engine.Instantiate(resource);
  engine.DontDestroyOnLoad(services);
  return services;
}

}  // namespace services
