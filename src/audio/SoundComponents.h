#pragma once

namespace content {
class ComponentRegistry;
}

/// Registers the sound components that maps and templates may name.
void RegisterSoundComponents(content::ComponentRegistry& r);
