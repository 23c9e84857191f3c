#pragma once

#include <vector>

#include "platform/audio/AudioBackend.h"

namespace engine {
class Clock;
}

namespace audio {

/// Headless audio: nothing is heard, but a clip "plays" for its real length on
/// the engine clock, so pools, spam blocking and loops behave as on a device.
class SilentAudioBackend final : public AudioBackend {
 public:
  explicit SilentAudioBackend(const engine::Clock& clock) : clock_(clock) {}

  void Prepare(const AudioClip&) override {}
  int CreateVoice() override;
  void DestroyVoice(int voice) override;
  void Play(int voice, const AudioClip* clip, bool loop) override;
  void Stop(int voice) override;
  bool IsPlaying(int voice) const override;
  void SetMute(int voice, bool mute) override;
  void SetVolume(int voice, float volume) override { voices_[voice].volume = volume; }
  void SetPitch(int voice, float pitch) override { voices_[voice].pitch = pitch; }
  /// Whether `voice` is muted (tests check that switches reach the voices).
  bool IsMuted(int voice) const;
  float Volume(int voice) const { return voices_[voice].volume; }
  float Pitch(int voice) const { return voices_[voice].pitch; }

 private:
  struct Voice {
    const AudioClip* clip = nullptr;
    bool loop = false;
    bool mute = false;
    bool playing = false;
    bool free = false;
    float volume = 1.0f;
    float pitch = 1.0f;
    double started = 0.0;
  };
  const engine::Clock& clock_;
  std::vector<Voice> voices_;
};

}  // namespace audio
