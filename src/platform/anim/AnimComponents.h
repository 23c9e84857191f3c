#pragma once

namespace content {
class ComponentRegistry;
}

namespace anim {

/// Registers the component classes of skeletons and animators that maps, templates and screens may
/// name.
void RegisterAnimComponents(content::ComponentRegistry& r);

}  // namespace anim
