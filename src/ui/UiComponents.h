#pragma once

namespace content {
class ComponentRegistry;
}

/// Registers the component classes of the screens and their widgets.
void RegisterUiComponents(content::ComponentRegistry& r);
