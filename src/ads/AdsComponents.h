#pragma once

namespace content {
class ComponentRegistry;
}

/// The ad components that screens and templates can name.
void RegisterAdsComponents(content::ComponentRegistry& r);
