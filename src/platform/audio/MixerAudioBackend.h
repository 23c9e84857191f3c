#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"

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

 private:
  MixerAudioBackend() = default;
  std::map<const AudioClip*, Mix_Chunk*> chunks_;
  std::vector<int> freeVoices_;
  int voiceCount_ = 0;
};

}  // namespace audio
