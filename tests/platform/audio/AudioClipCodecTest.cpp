/*
 * Checks how a sound name in content data becomes a clip pointer. With an engine running, the
 * codec takes the clip from that engine's audio system; without one it merely checks that the
 * sound file exists. Read returns the problem as text and writes the clip through its second
 * argument.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/SourceDir.h"
#include "platform/audio/AudioClipCodec.h"
#include "platform/audio/AudioSystem.h"
#include "platform/content/TableContext.h"
#include "platform/engine/EngineFixture.h"

namespace {

TEST(AudioClipCodec, NamesAClipOfTheAudioFolderOrNone) {
  enginetest::VirtualEngine w;
  audio::AudioSystem::Of(w.engine).SetClipFolder(SourceDir() + "/assets/audio");
  contenttest::TableContext ctx;
  using Codec = content::FieldCodec<const audio::AudioClip*>;
  const audio::AudioClip* clip = nullptr;
  ASSERT_EQ(Codec::Read("click", clip, ctx), "");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name(), "click");
  // The clip still points at click here, so an empty name must actively reset it.
  EXPECT_EQ(Codec::Read("", clip, ctx), "");
  EXPECT_EQ(clip, nullptr);
  EXPECT_EQ(Codec::Read("no_such_sound", clip, ctx), "no sound no_such_sound");
  EXPECT_EQ(Codec::Read(3, clip, ctx), "expected sound name, got 3");
}

/// Checking assets runs without a game: the sound must be a file of the folder.
struct AssetsContext : contenttest::TableContext {
  // Maps a path relative to the assets folder to a file on disk, where the codec can look for the
  // sound.
  std::string AssetPath(const std::string& path) override {
    return SourceDir() + "/assets/" + path;
  }
};

TEST(AudioClipCodec, WithoutARunningGameChecksTheFileAndGivesNoClip) {
  // A live engine would send the codec down the other path, so this has to hold first.
  ASSERT_EQ(engine::Engine::CurrentOrNull(), nullptr);
  AssetsContext ctx;
  using Codec = content::FieldCodec<const audio::AudioClip*>;
  const audio::AudioClip* clip = nullptr;
  EXPECT_EQ(Codec::Read("click", clip, ctx), "");
  // Null here does not mean failure; the returned text alone tells a good name from a bad one.
  EXPECT_EQ(clip, nullptr);
  EXPECT_EQ(Codec::Read("no_such_sound", clip, ctx), "no sound no_such_sound");
}

}  // namespace
