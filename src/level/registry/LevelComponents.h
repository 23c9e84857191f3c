#pragma once

namespace content {
class ComponentRegistry;
}

/// Registers the component classes of the level objects and mechanisms that maps, templates and
/// screens may name.
void RegisterLevelComponents(content::ComponentRegistry& r);
