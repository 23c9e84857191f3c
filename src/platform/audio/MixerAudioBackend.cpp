/*
 * Plays clips through SDL_mixer, using one mixer channel per voice, with the channel number as the
 * voice id. Prepare decodes a clip into a chunk stored under the clip's address, and Play looks it
 * up there, so a clip must be prepared before it can sound.
 */
#include "platform/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Log.h"

namespace audio {

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    engine::Log::Warningf("Audio: no sound device ({}); playing silently", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // Drops the mixer's default channels so that numbering starts with our first voice.
  Mix_AllocateChannels(0);
  return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend());
}

MixerAudioBackend::~MixerAudioBackend() {
  Mix_HaltChannel(-1);
  for (auto& [clip, chunk] : chunks_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudioBackend::Prepare(const AudioClip& clip) {
  if (chunks_.count(&clip)) return;
  Mix_Chunk* chunk = Mix_LoadWAV(clip.file().string().c_str());
  if (!chunk) {
    engine::Log::Warningf("Audio: cannot decode {}: {}", clip.file().string(), Mix_GetError());
    return;
  }
  chunks_[&clip] = chunk;
}

int MixerAudioBackend::CreateVoice() {
  // Reuses a returned channel before adding one. With none free, the first call raises the count
  // to 1 and returns channel 0.
  if (!freeVoices_.empty()) {
    int voice = freeVoices_.back();
    freeVoices_.pop_back();
    return voice;
  }
  Mix_AllocateChannels(++voiceCount_);
  Mix_Volume(voiceCount_ - 1, MIX_MAX_VOLUME);
  return voiceCount_ - 1;
}

void MixerAudioBackend::DestroyVoice(int voice) {
  Mix_HaltChannel(voice);
  // Restores the volume so the channel's next owner does not inherit a mute.
  Mix_Volume(voice, MIX_MAX_VOLUME);
  freeVoices_.push_back(voice);
}

void MixerAudioBackend::Play(int voice, const AudioClip* clip, bool loop) {
  // Halts first, so a null or undecoded clip silences the voice. For SDL_mixer, -1 repeats forever
  // and 0 plays once.
  Mix_HaltChannel(voice);
  auto it = clip ? chunks_.find(clip) : chunks_.end();
  if (it != chunks_.end()) Mix_PlayChannel(voice, it->second, loop ? -1 : 0);
}

void MixerAudioBackend::Stop(int voice) {
  Mix_HaltChannel(voice);
}

bool MixerAudioBackend::IsPlaying(int voice) const {
  return Mix_Playing(voice) != 0;
}

void MixerAudioBackend::SetMute(int voice, bool mute) {
  Mix_Volume(voice, mute ? 0 : MIX_MAX_VOLUME);
}

}  // namespace audio
