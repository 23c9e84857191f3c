#pragma once

#include <algorithm>

#include <string>
#include <vector>

#include "audio/SoundManager.h"
#include "core/DataManager.h"
#include "core/GamePlay.h"
#include "level/LevelScene.h"
#include "level/scenery/LevelCamera.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Haptics.h"
#include "platform/camera/CameraRig.h"
#include "platform/render/ParticleSystem.h"
#include "platform/store/SaveStore.h"
#include "rider/ChacracterBase.h"
#include "rider/ChacracterJump.h"
#include "rider/CharacterHead.h"
#include "rider/CharacterManager.h"
#include "rider/RockArm.h"
#include "rider/RockHead.h"
#include "rider/RockLeg.h"
#include "rider/RockStomach.h"

namespace hazardtest {

/// A level scene with the services hazards call (sound, run state, the
/// current rider, a camera) and a rider made of the real body-part
/// components on loose, weightless boxes parked out of the way. A test moves
/// a part onto a hazard and steps.
struct HazardScene : leveltest::LevelScene {
  ChacracterBase* rider = nullptr;
  engine::GameObject* head = nullptr;     // CharacterHead and RockHead
  engine::GameObject* arm = nullptr;      // RockArm: a body part, not mortal
  engine::GameObject* leg = nullptr;      // RockLeg
  engine::GameObject* stomach = nullptr;  // RockStomach
  engine::GameObject* bike = nullptr;     // the jump marker only
  SoundManager* sounds = nullptr;
  camera::CameraRig* rig = nullptr;

  HazardScene() {
    store::SaveStore::OpenInMemory();
    w.engine.CreateObject("DataManager")->AddComponent<DataManager>();
    engine::GameObject* host = w.engine.CreateObject("SoundManager");
    sounds = host->AddComponent<SoundManager>();
    for (int i = 0; i < 4; ++i)
      sounds->sfx_Pool.push_back(host->CreateChild("sfx")->AddComponent<audio::AudioSource>());
    w.engine.CreateObject("GamePlay")->AddComponent<GamePlay>()->IsPlaying = true;
    auto* manager = w.engine.CreateObject("CharacterManager")->AddComponent<CharacterManager>();
    rig = w.engine.CreateObject("Camera")->AddComponent<camera::CameraRig>();
    rig->gameObject().AddComponent<LevelCamera>();  // as the level flow sets the camera up
    BuildRider();
    manager->czCharacter = rider;
    Step();
  }
  ~HazardScene() { store::SaveStore::CloseCurrent(); }

  /// How far the shake moves the view from where the camera looks, at most,
  /// over the next `steps` steps.
  float ShakeOffset(int steps) {
    float most = 0;
    for (int i = 0; i < steps; ++i) {
      Step();
      most = std::max(most, engine::Vec2::Distance(rig->viewCenter(), rig->position()));
    }
    return most;
  }
  /// Teleports a part (or anything with a body) to `at`, at rest.
  void MoveTo(engine::GameObject* o, engine::Vec2 at) {
    o->transform().SetPosition(at);
    if (auto* rb = o->GetComponent<physics::Rigidbody2D>()) rb->SetVelocity({});
  }
  /// Particles of blood the part has shown and still shows.
  static size_t Blood(engine::GameObject* part) {
    return part->GetComponentInChildren<render::ParticleSystem>()->particleCount();
  }
  physics::Rigidbody2D* Body(engine::GameObject* o) const {
    return o->GetComponent<physics::Rigidbody2D>();
  }
  /// Vibrations asked for so far.
  int Vibrations() { return w.engine.System<audio::Haptics>().PlayedCount(); }
  /// The clips sounding on the sound manager's voices, in voice order.
  std::vector<const audio::AudioClip*> Sounding() const {
    std::vector<const audio::AudioClip*> out;
    for (audio::AudioSource* v : sounds->sfx_Pool)
      if (v->isPlaying()) out.push_back(v->clip());
    return out;
  }

 private:
  engine::GameObject* Part(const std::string& name, float parkedX) {
    physics::Rigidbody2D* rb = nullptr;
    engine::GameObject* o = Box(name, {parkedX, 500.0f}, {1, 1}, &rb);
    rb->SetGravityScale(0.0f);
    o->transform().SetParent(&rider->transform());
    return o;
  }
  render::ParticleSystem* BloodOf(engine::GameObject* part) {
    auto* fx = part->CreateChild("Blood")->AddComponent<render::ParticleSystem>();
    fx->lifetime = 100.0f;  // stays countable for the test
    return fx;
  }
  void BuildRider() {
    rider = w.engine.CreateObject("Rider")->AddComponent<ChacracterBase>();
    head = Part("Head", -100);
    auto* headDeath = head->AddComponent<CharacterHead>();
    auto* rockHead = head->AddComponent<RockHead>();
    headDeath->Head = rockHead;
    headDeath->_fxBlood = rockHead->_fxBlood = BloodOf(head);
    rockHead->chacracterBase = rider;
    arm = Part("Arm", -50);
    auto* rockArm = arm->AddComponent<RockArm>();
    rockArm->chacracterBase = rider;
    rockArm->_fxBlood = BloodOf(arm);
    leg = Part("Leg", 0);
    auto* rockLeg = leg->AddComponent<RockLeg>();
    rockLeg->chacracterBase = rider;
    rockLeg->_fxBlood = BloodOf(leg);
    stomach = Part("Stomach", 50);
    stomach->AddComponent<RockStomach>()->_fxBlood = BloodOf(stomach);
    bike = Part("Bike", 100);
    bike->AddComponent<ChacracterJump>();
    rider->characterHead = headDeath;
    rider->head = rockHead;
    rider->armLeft = rider->armRight = rockArm;
    rider->legLeft = rider->legRight = rockLeg;
    rider->rbBody = Body(stomach);
  }
};

}  // namespace hazardtest
