#pragma once

namespace content {
class ComponentRegistry;
}

namespace camera {

/// Registers the component classes of the camera rig that maps, templates and screens may name.
void RegisterCameraComponents(content::ComponentRegistry& r);

}  // namespace camera
