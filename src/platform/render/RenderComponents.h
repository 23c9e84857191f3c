#pragma once

namespace content {
class ComponentRegistry;
}

namespace render {

/// Registers the component classes of sprites, lines, texts and particles that maps, templates and
/// screens may name.
void RegisterRenderComponents(content::ComponentRegistry& r);

}  // namespace render
