/*
 * Measures a WAV file by loading it through SDL; the samples are freed and only name, path and
 * length are kept.
 */
#include "platform/audio/AudioClip.h"

#include <SDL.h>

#include "platform/engine/Log.h"

namespace audio {

std::unique_ptr<AudioClip> AudioClip::LoadWav(const std::filesystem::path& file) {
  SDL_AudioSpec format;
  Uint8* buffer = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV(file.string().c_str(), &format, &buffer, &bytes)) {
    engine::Log::Warningf("Audio: cannot load {}: {}", file.string(), SDL_GetError());
    return nullptr;
  }
  SDL_FreeWAV(buffer);
  // 16-bit stereo takes 4 bytes a frame, so 176400 bytes at 44100 Hz last 1 second.
  double frameBytes = SDL_AUDIO_BITSIZE(format.format) / 8.0 * format.channels;
  double length = bytes / frameBytes / format.freq;
  return std::make_unique<AudioClip>(file.stem().string(), file, length);
}

}  // namespace audio
