#include "app/CoreServices.h"

#include "audio/SoundManager.h"
#include "core/DataManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"
#include "platform/store/SaveStore.h"

namespace app {
namespace {

constexpr int kVoices = 8;

void OpenSaveStore(const std::string& dataDir) {
  // Rebuilding the scene keeps the store that is already open, on its file or
  // in memory in its place: the services hold its database.
  if (!store::SaveStore::IsOpenFor(dataDir)) store::SaveStore::Open(dataDir);
}

void SetUpAudio(engine::Engine& engine, const CoreServicesSetup& setup) {
  audio::AudioSystem& sound = audio::AudioSystem::Of(engine);
  sound.SetClipFolder(std::filesystem::path(setup.assetsDir) / "audio");
  if (setup.audible && !sound.UsingMixer()) sound.UseMixer();
}

// The sound manager's editor data: its voices and its cue clips.
SoundManager* AddEffects(engine::Engine& engine) {
  audio::AudioSystem& clips = audio::AudioSystem::Of(engine);
  engine::GameObject* host = engine.CreateObject("SoundManager");
  auto* sounds = host->AddComponent<SoundManager>();
  for (int i = 0; i < kVoices; ++i)
    sounds->sfx_Pool.push_back(
        host->CreateChild("sfx_" + std::to_string(i))->AddComponent<audio::AudioSource>());
  sounds->sfx_Home = clips.Clip("music_home");
  sounds->sfx_GamePlay = clips.Clip("music_gameplay");
  sounds->sfx_btnNormal = clips.Clip("click");
  sounds->sfx_MainSpawn = clips.Clip("spawn_main");
  sounds->sfx_SubSpawn = clips.Clip("spawn_sub");
  sounds->sfx_ChangeBG = clips.Clip("whoosh");
  sounds->sfx_Cheps = {clips.Clip("chop_1"), clips.Clip("chop_2"), clips.Clip("chop_3")};
  sounds->sfx_EatCompleteds = {clips.Clip("eat_1"), clips.Clip("eat_2")};
  sounds->sfx_DishPlaced = clips.Clip("place");
  sounds->sfx_pop = clips.Clip("pop");
  sounds->sfx_pop_2 = clips.Clip("pop_water");
  for (const char* big : {"win", "lose", "explosion", "smash", "prize"})
    sounds->duckMusicUnder.push_back(clips.Clip(big));
  return sounds;
}

// The music voice, playing the home music from the start.
void AddMusic(SoundManager& sounds, const DataManager& data) {
  engine::GameObject* music = sounds.gameObject().CreateChild("music");
  music->SetActive(false);
  auto* source = music->AddComponent<audio::AudioSource>();
  source->SetClip(sounds.sfx_Home);
  source->SetLoop(true);
  source->playOnAwake = true;
  // Silent from its first sample when the player turned music off.
  source->SetMute(!data.SaveData.IsMusic);
  sounds.musicAudio = source;
  music->SetActive(true);
}

}  // namespace

void AddCoreServices(engine::Engine& engine, const CoreServicesSetup& setup) {
  OpenSaveStore(setup.dataDir);
  SetUpAudio(engine, setup);
  // Read now: a scene built in the background wakes its components only
  // when it is switched to, and the music's mute is set before that.
  auto* data = engine.CreateObject("DataManager")->AddComponent<DataManager>();
  data->Init();
  AddMusic(*AddEffects(engine), *data);
}

void AddSplashSound(engine::Engine& engine, const CoreServicesSetup& setup) {
  SetUpAudio(engine, setup);
  AddEffects(engine);
}

}  // namespace app
