#pragma once

#include <atomic>
#include <cstdint>

namespace audio {

/// Plays a looping clip faster or slower on one mixer channel: an effect that
/// replaces the channel's samples with the clip read at its own rate. Runs on
/// the audio thread; only the pitch is set from the game's.
class PitchShift {
 public:
  /// The clip the channel now plays from its start: interleaved 16-bit
  /// samples of `channels` channels.
  void Start(const int16_t* samples, uint32_t frames, int channels);
  void SetPitch(float pitch) { pitch_.store(pitch, std::memory_order_relaxed); }
  /// Fills `out` (`count` samples) from the clip, looping it.
  void Fill(int16_t* out, int count);

 private:
  std::atomic<float> pitch_{1.0f};
  const int16_t* samples_ = nullptr;
  uint32_t frames_ = 0;
  int channels_ = 2;
  double position_ = 0.0;
};

}  // namespace audio
