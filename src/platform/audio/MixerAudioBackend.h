#pragma once

#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/PitchShift.h"

struct Mix_Chunk;

namespace audio {

/// Audio on the sound device through SDL_mixer: one mixer channel per voice.
class MixerAudioBackend final : public AudioBackend {
 public:
  /// Opens the default device; null (with a warning) when there is none.
  static std::unique_ptr<MixerAudioBackend> Open();
  ~MixerAudioBackend() override;

  void Prepare(const AudioClip& clip) override;
  int CreateVoice() override;
  void DestroyVoice(int voice) override;
  void Play(int voice, const AudioClip* clip, bool loop) override;
  void Stop(int voice) override;
  bool IsPlaying(int voice) const override;
  void SetMute(int voice, bool mute) override;
  void SetVolume(int voice, float volume) override;
  void SetPitch(int voice, float pitch) override;

 private:
  struct Voice {
    bool mute = false;
    float volume = 1.0f;
  };
  MixerAudioBackend() = default;
  void ApplyVolume(int voice);
  std::map<const AudioClip*, Mix_Chunk*> chunks_;
  std::vector<int> freeVoices_;
  std::vector<Voice> voices_;
  // The mixer's effect callbacks hold their addresses: a deque never moves them.
  std::deque<PitchShift> pitch_;
  int channels_ = 2;
};

}  // namespace audio
