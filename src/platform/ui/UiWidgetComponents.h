#pragma once

namespace content {
class ComponentRegistry;
}

namespace ui {

/// The toolkit's widgets that screens name under "components".
void RegisterUiWidgetComponents(content::ComponentRegistry& r);

}  // namespace ui
