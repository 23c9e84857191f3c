#pragma once

namespace content {
class ComponentRegistry;
}

/// Registers the component classes of the rider, its body parts and its vehicle that maps,
/// templates and screens may name.
void RegisterRiderComponents(content::ComponentRegistry& r);
