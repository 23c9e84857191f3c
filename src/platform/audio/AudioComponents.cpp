/*
 * Binds the AudioSource class to the name "AudioSource" in the given registry.
 */
#include "platform/audio/AudioComponents.h"

#include "platform/audio/AudioSource.h"
#include "platform/content/ComponentRegistry.h"

namespace audio {

void RegisterAudioComponents(content::ComponentRegistry& r) {
  r.Add<AudioSource>("AudioSource");
}

}  // namespace audio
