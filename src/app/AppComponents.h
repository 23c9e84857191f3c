#pragma once

namespace content {
class ComponentRegistry;
}

/// Registers the demo screens' component classes.
void RegisterAppComponents(content::ComponentRegistry& r);

/// Registers every component class of the platform and the game, folder by
/// folder from the bottom up, in the registry the loaders read. Calling it
/// again changes nothing.
void RegisterAllComponents();
