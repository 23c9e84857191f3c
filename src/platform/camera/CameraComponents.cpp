/*
 * Ties the rig's class to the name that content refers to it by.
 */
#include "platform/camera/CameraComponents.h"

#include "platform/camera/CameraRig.h"
#include "platform/content/ComponentRegistry.h"

namespace camera {

void RegisterCameraComponents(content::ComponentRegistry& r) {
  r.Add<CameraRig>("CameraRig");
}

}  // namespace camera
