#pragma once

namespace content {
class ComponentRegistry;
}

namespace audio {

/// Registers the component classes of sound sources that maps, templates and screens may name.
void RegisterAudioComponents(content::ComponentRegistry& r);

}  // namespace audio
