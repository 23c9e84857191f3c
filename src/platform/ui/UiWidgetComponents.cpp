/*
 * Makes the skeleton figure available to screen data under the name "SkeletonGraphic".
 */
#include "platform/ui/UiWidgetComponents.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/ui/SkeletonGraphic.h"

namespace ui {

void RegisterUiWidgetComponents(content::ComponentRegistry& r) {
  r.Add<SkeletonGraphic>("SkeletonGraphic");
}

}  // namespace ui
