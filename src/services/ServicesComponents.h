#pragma once

namespace content {
class ComponentRegistry;
}

/// The services' components that are found by name: the attribution adapter,
/// under the full class name install tracking looks for.
void RegisterServicesComponents(content::ComponentRegistry& r);
