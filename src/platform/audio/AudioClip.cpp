#include "platform/audio/AudioClip.h"

#include <SDL.h>

#include "platform/engine/Log.h"

namespace audio {

std::unique_ptr<AudioClip> AudioClip::LoadWav(const std::filesystem::path& file) {
  SDL_AudioSpec spec;
  Uint8* buffer = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV(file.string().c_str(), &spec, &buffer, &bytes)) {
    engine::Log::Warningf("Audio: cannot load {}: {}", file.string(), SDL_GetError());
    return nullptr;
  }
  SDL_FreeWAV(buffer);
  double frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8.0 * spec.channels;
  double length = bytes / frameBytes / spec.freq;
  return std::make_unique<AudioClip>(file.stem().string(), file, length);
}

}  // namespace audio
