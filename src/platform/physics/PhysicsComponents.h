#pragma once

namespace content {
class ComponentRegistry;
}

namespace physics {

/// Registers the component classes of bodies, colliders and joints that maps, templates and screens
/// may name.
void RegisterPhysicsComponents(content::ComponentRegistry& r);

}  // namespace physics
