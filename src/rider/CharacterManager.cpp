/*
 * Replaces the rider in the scene with a fresh one of the equipped skin, spread over three frame
 * waits. The old rider goes first, then the new one is created inactive, then placed and given its
 * vehicle, and last activated and followed by the camera. `spawning_` holds the routine under way
 * so that a new spawn or a removal can stop it, and czCharacter stays null between the removal and
 * the creation.
 */
#include "rider/CharacterManager.h"

#include "core/DataManager.h"
#include "core/MapBase.h"
#include "core/MapController.h"
#include "platform/camera/CameraRig.h"
#include "platform/content/TypeBuilder.h"
#include "platform/engine/Engine.h"
#include "rider/ChacracterBase.h"

void CharacterManager::Describe(content::TypeBuilder<CharacterManager>& t) {
  t.Field("characters", &CharacterManager::characters);
}

void CharacterManager::Awake() {
  Instance.Set(this);
  Current.Set(this);
}

void CharacterManager::OnDestroy() {}

void CharacterManager::SpawnCharacter() {
  // A newer spawn replaces one still under way, so there is never a second rider.
  if (spawning_) StopCoroutine(spawning_);
  spawning_ = StartCoroutine(SpawnRoutine(), "SpawnCharacter");
}

void CharacterManager::DestroyCzCharacter() {
  // Leaving a run while its rider is still being placed ends the placing too.
  if (spawning_) StopCoroutine(spawning_);
  spawning_ = {};
  RemoveRider();
}

void CharacterManager::RemoveRider() {
  if (!czCharacter) return;
  engine::Engine::Current().Destroy(&czCharacter->gameObject());
  // Cleared at once, so a spawn following DestroyCzCharacter finds nothing left to destroy.
  czCharacter = nullptr;
}

const content::TemplateRef& CharacterManager::GetCharacter() const {
  CharacterType used = DataManager::Instance ? DataManager::Instance->SaveData.UsedCharacter
                                             : CharacterType::AgentNoir;
  for (const content::TemplateRef& t : characters) {
    const auto* rider = t.root ? t.root->GetComponent<ChacracterBase>() : nullptr;
    if (rider && rider->CharacterType == used) return t;
  }
  // Reached when no template carries the equipped skin. `characters` must hold at least one entry,
  // as front() needs a non-empty vector.
  return characters.front();
}

engine::Routine CharacterManager::SpawnRoutine() {
  RemoveRider();
  co_await engine::NextFrame();
  engine::GameObject* object =
      engine::Engine::Current().Instantiate(*GetCharacter().root, &transform());
  czCharacter = object->GetComponent<ChacracterBase>();
  object->transform().SetLocalScale({1.0f, 1.0f});
  // Stays inactive until it has its position and vehicle, so it does not show up at the template's
  // place first.
  object->SetActive(false);
  co_await engine::NextFrame();
  if (MapController::Instance && MapController::Instance->czMap)
    object->transform().SetPosition(MapController::Instance->czMap->GetPosSpawn());
  if (DataManager::Instance) czCharacter->SetWheel(DataManager::Instance->SaveData.UsedWheel);
  co_await engine::NextFrame();
  object->SetActive(true);
  FollowWithCamera(*czCharacter);
  spawning_ = {};
}

void CharacterManager::FollowWithCamera(ChacracterBase& rider) {
  camera::CameraRig* rig = camera::CameraRig::Main();
  if (!rig || !rider.ForcusPoint) return;
  // Only a rig without targets gets a new one; otherwise the first is swapped, so respawns do not
  // pile up targets.
  if (rig->targets().empty())
    rig->AddTarget(rider.ForcusPoint, 1.0f, 1.0f, 0.0f, {});
  else
    rig->SetFirstTarget(rider.ForcusPoint);
}
