/*
 * Resamples a looping clip by stepping a fractional frame position by the pitch and blending the
 * two nearest frames.
 */
#include "platform/audio/PitchShift.h"

#include <cmath>

namespace audio {

void PitchShift::Start(const int16_t* samples, uint32_t frames, int channels) {
  samples_ = samples;
  frames_ = frames;
  channels_ = channels;
  position_ = 0.0;
}

void PitchShift::Fill(int16_t* out, int count) {
  float pitch = pitch_.load(std::memory_order_relaxed);
  if (!samples_ || frames_ < 2) return;
  for (int i = 0; i + channels_ <= count; i += channels_) {
    auto frame = static_cast<uint32_t>(position_);
    double part = position_ - frame;
    uint32_t next = (frame + 1) % frames_;
    for (int c = 0; c < channels_; ++c) {
      double a = samples_[frame * channels_ + c], b = samples_[next * channels_ + c];
      out[i + c] = static_cast<int16_t>(std::lround(a + (b - a) * part));
    }
    // Wrapping keeps the fraction, so the loop point stays even: with 4 frames and pitch 1.5,
    // position 3.0 becomes 0.5.
    position_ = std::fmod(position_ + pitch, static_cast<double>(frames_));
  }
}

}  // namespace audio
