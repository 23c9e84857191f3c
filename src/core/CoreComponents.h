#pragma once

namespace content {
class ComponentRegistry;
}

/// Registers the component classes of the game flow that maps, templates and screens may name.
void RegisterCoreComponents(content::ComponentRegistry& r);
