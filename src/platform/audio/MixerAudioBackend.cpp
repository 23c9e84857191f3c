/*
 * Plays clips through SDL_mixer, using each voice id directly as a mixer channel number. Prepare
 * decodes a clip into a chunk, and Play looks that chunk up by the clip's address, so an
 * unprepared clip stays silent. Voices, pitch shifts and channels grow together, and destroyed ids
 * are reused.
 */
#include "platform/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Log.h"

namespace audio {
namespace {

void ShiftPitch(int, void* stream, int bytes, void* shift) {
  // The count covers samples of all channels together: 4096 bytes give 2048 samples, or 1024
  // stereo frames.
  static_cast<PitchShift*>(shift)->Fill(static_cast<int16_t*>(stream),
                                        bytes / static_cast<int>(sizeof(int16_t)));
}

// Three quarters of full gain.
constexpr int kMasterVolume = MIX_MAX_VOLUME * 3 / 4;

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    engine::Log::Warningf("Audio: no sound device ({}); playing silently", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // Drops the mixer's default channels so that channels are added one by one along with voice ids.
  Mix_AllocateChannels(0);
  // Headroom for effects that land together (a hard hit on a landing): at
  // full gain their sum clips.
  Mix_MasterVolume(kMasterVolume);
  auto backend = std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend());
  int rate = 0, channels = 2;
  Uint16 format = AUDIO_S16SYS;
  Mix_QuerySpec(&rate, &format, &channels);
  // Chunks are converted to the device's format; the pitch shift reads 16-bit samples.
  backend->channels_ = format == AUDIO_S16SYS ? channels : 0;
  return backend;
}

MixerAudioBackend::~MixerAudioBackend() {
  // Playback halts first because channels still read the chunks freed below.
  Mix_HaltChannel(-1);
  for (int voice = 0; voice < static_cast<int>(voices_.size()); ++voice)
    Mix_UnregisterAllEffects(voice);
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
  int voice;
  if (!freeVoices_.empty()) {
    voice = freeVoices_.back();
    freeVoices_.pop_back();
  } else {
    voice = static_cast<int>(voices_.size());
    voices_.emplace_back();
    pitch_.emplace_back();
    Mix_AllocateChannels(voice + 1);
    if (channels_ > 0) Mix_RegisterEffect(voice, ShiftPitch, nullptr, &pitch_[voice]);
  }
  // A reused id still carries its last owner's settings, so mute, volume and pitch are reset here
  // for new and recycled voices alike.
  voices_[voice] = Voice{};
  pitch_[voice].SetPitch(1.0f);
  ApplyVolume(voice);
  return voice;
}

void MixerAudioBackend::DestroyVoice(int voice) {
  Mix_HaltChannel(voice);
  freeVoices_.push_back(voice);
}

void MixerAudioBackend::Play(int voice, const AudioClip* clip, bool loop) {
  // Halting comes before the lookup, so a null or unprepared clip still silences whatever the
  // voice was playing.
  Mix_HaltChannel(voice);
  auto it = clip ? chunks_.find(clip) : chunks_.end();
  if (it == chunks_.end()) return;
  Mix_Chunk* chunk = it->second;
  if (channels_ > 0) {
    // The audio thread reads the shift's clip: changed only while it waits.
    SDL_LockAudio();
    // Length is passed in frames: 176400 bytes of 16-bit stereo divided by 4 make 44100.
    pitch_[voice].Start(reinterpret_cast<const int16_t*>(chunk->abuf),
                        chunk->alen / (sizeof(int16_t) * channels_), channels_);
    SDL_UnlockAudio();
  }
  // SDL_mixer takes the number of extra repeats: -1 loops until halted, 0 plays once.
  Mix_PlayChannel(voice, chunk, loop ? -1 : 0);
}

void MixerAudioBackend::Stop(int voice) {
  Mix_HaltChannel(voice);
}

bool MixerAudioBackend::IsPlaying(int voice) const {
  return Mix_Playing(voice) != 0;
}

void MixerAudioBackend::SetMute(int voice, bool mute) {
  voices_[voice].mute = mute;
  ApplyVolume(voice);
}

void MixerAudioBackend::SetVolume(int voice, float volume) {
  voices_[voice].volume = volume;
  ApplyVolume(voice);
}

void MixerAudioBackend::SetPitch(int voice, float pitch) {
  pitch_[voice].SetPitch(pitch);
}

void MixerAudioBackend::ApplyVolume(int voice) {
  const Voice& v = voices_[voice];
  float level = v.mute ? 0.0f : std::clamp(v.volume, 0.0f, 1.0f);
  // Scales 0..1 to the mixer's 0..128, so 0.5 becomes 64. Mute leaves the stored volume alone, so
  // unmuting restores it.
  Mix_Volume(voice, static_cast<int>(std::lround(level * MIX_MAX_VOLUME)));
}

}  // namespace audio
