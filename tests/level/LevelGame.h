#pragma once

#include "audio/SoundManager.h"
#include "core/DataManager.h"
#include "core/GamePlay.h"
#include "level/LevelScene.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/store/SaveStore.h"
#include "rider/ChacracterBase.h"
#include "rider/CharacterManager.h"
#include "rider/Movement.h"
#include "ui/UIManager.h"

namespace leveltest {

/// The part of a rider that carries the drive, without driving: level
/// objects recognise it by its `Movement`.
class FixtureDriver : public Movement {
 public:
  void Start() override {}
  void FixedUpdate() override {}
  void Update() override {}
  void LateUpdate() override {}
};

/// A level scene with the game's long-lived parts a level object calls: the
/// record, the sound manager (three voices), the run, the rider manager with
/// a rider root, and the screen registry (no screens).
struct LevelGame : LevelScene {
  LevelGame() {
    store::SaveStore::OpenInMemory();
    w.engine.CreateObject("DataManager")->AddComponent<DataManager>();
    engine::GameObject* host = w.engine.CreateObject("SoundManager");
    sounds = host->AddComponent<SoundManager>();
    for (int i = 0; i < 3; ++i)
      sounds->sfx_Pool.push_back(host->CreateChild("sfx")->AddComponent<audio::AudioSource>());
    sounds->musicAudio = host->CreateChild("music")->AddComponent<audio::AudioSource>();
    gamePlay = w.engine.CreateObject("GamePlay")->AddComponent<GamePlay>();
    gamePlay->IsPlaying = true;
    auto* riders = w.engine.CreateObject("CharacterManager")->AddComponent<CharacterManager>();
    rider = w.engine.CreateObject("Rider")->AddComponent<ChacracterBase>();
    riders->czCharacter = rider;
    w.engine.CreateObject("UI")->AddComponent<UIManager>();
  }
  ~LevelGame() { store::SaveStore::CloseCurrent(); }

  /// A falling box that carries the drive.
  engine::GameObject* FallingDriver(engine::Vec2 at) {
    engine::GameObject* o = Falling("Vehicle", at);
    o->AddComponent<FixtureDriver>();
    return o;
  }
  /// How many pool voices sound `clip` now.
  int Sounding(const audio::AudioClip& clip) const {
    int n = 0;
    for (audio::AudioSource* v : sounds->sfx_Pool) n += v->isPlaying() && v->clip() == &clip;
    return n;
  }
  SaveData& record() { return DataManager::Instance->SaveData; }

  SoundManager* sounds = nullptr;
  GamePlay* gamePlay = nullptr;
  ChacracterBase* rider = nullptr;
};

}  // namespace leveltest
