/*
 * Fills buffers from short looped clips at several pitches and compares every sample. Start takes
 * the clip's length in frames and its channel count, while Fill counts single samples across
 * channels.
 */
#include "platform/audio/PitchShift.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(PitchShift, ReadsTheLoopAtItsPitchAndGoesRoundItsEnd) {
  // A mono ramp 0, 100, ... 700, looped.
  std::vector<int16_t> clip;
  for (int i = 0; i < 8; ++i) clip.push_back(static_cast<int16_t>(100 * i));
  audio::PitchShift shift;
  struct Case {
    float pitch;
    std::vector<int16_t> heard;
  };
  // Pitch 2 takes every second sample and wraps from 600 to 0; pitch 0.5 lands between samples and
  // blends them, giving 50 between 0 and 100.
  for (const Case& c : {Case{1.0f, {0, 100, 200, 300, 400, 500, 600, 700, 0, 100}},
                        Case{2.0f, {0, 200, 400, 600, 0, 200, 400, 600, 0, 200}},
                        Case{0.5f, {0, 50, 100, 150, 200, 250, 300, 350, 400, 450}}}) {
    shift.Start(clip.data(), static_cast<uint32_t>(clip.size()), 1);
    shift.SetPitch(c.pitch);
    std::vector<int16_t> out(10, -1);
    shift.Fill(out.data(), static_cast<int>(out.size()));
    EXPECT_EQ(out, c.heard) << "pitch " << c.pitch;
  }
}

TEST(PitchShift, KeepsStereoFramesTogetherAndLeavesAChannelWithoutAClipAlone) {
  std::vector<int16_t> clip{1, -1, 2, -2, 3, -3};
  audio::PitchShift shift;
  std::vector<int16_t> out(6, 9);
  shift.Fill(out.data(), 6);
  EXPECT_EQ(out, (std::vector<int16_t>(6, 9)));
  shift.Start(clip.data(), 3, 2);
  shift.SetPitch(2.0f);
  shift.Fill(out.data(), 6);
  // Three frames at pitch 2 are read as frames 0, 2 and 4, and 4 wraps to 1.
  EXPECT_EQ(out, (std::vector<int16_t>{1, -1, 3, -3, 2, -2}));
}

}  // namespace
