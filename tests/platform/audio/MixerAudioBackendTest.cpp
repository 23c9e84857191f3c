/*
 * Plays a clip from the audio folder through the mixer backend and checks what a source reports
 * when muted, stopped or left without a clip.
 */
#include "core/SourceDir.h"
#include "platform/audio/MixerAudioBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/EngineFixture.h"

namespace {

TEST(MixerAudioBackend, PlaysMutesAndStopsAnAuthoredClipOnTheDevice) {
  // This must come before UseMixer opens the device. The dummy driver needs no sound hardware, and
  // the final 0 keeps a driver already set in the environment.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  enginetest::VirtualEngine w;
  audio::AudioSystem& sound = audio::AudioSystem::Of(w.engine);
  sound.SetClipFolder(SourceDir() + "/assets/audio");
  ASSERT_TRUE(sound.UseMixer());
  const audio::AudioClip* engineHum = sound.Clip("engine");
  ASSERT_NE(engineHum, nullptr);
  EXPECT_NEAR(engineHum->length(), 1.0, 1e-3);

  auto* source = w.engine.CreateObject("motor")->AddComponent<audio::AudioSource>();
  source->SetClip(engineHum);
  // Looping keeps the one-second clip from ending by itself, so isPlaying changes through the
  // calls below.
  source->SetLoop(true);
  source->Play();
  source->SetMute(true);
  EXPECT_TRUE(source->isPlaying()) << "a muted voice goes on playing";
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  source->SetClip(nullptr);
  source->Play();
  EXPECT_FALSE(source->isPlaying()) << "no clip sounds nothing";
  EXPECT_EQ(sound.Clip("no_such_clip"), nullptr);
}

}  // namespace
