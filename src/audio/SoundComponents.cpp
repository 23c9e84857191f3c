/*
 * Binds the component to the name under which content can create it.
 */
#include "audio/SoundComponents.h"

#include "audio/AudioSourceEventControl.h"
#include "platform/content/ComponentRegistry.h"

void RegisterSoundComponents(content::ComponentRegistry& r) {
  r.Add<AudioSourceEventControl>("AudioSourceEventControl");
}
