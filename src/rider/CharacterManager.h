#pragma once

#include <vector>

#include "core/CharacterSpawner.h"
#include "platform/content/Registered.h"
#include "platform/content/TemplateRef.h"
#include "platform/engine/InstanceSlot.h"
#include "platform/engine/Routine.h"

class ChacracterBase;

/// Places the rider: one template per skin, the equipped skin's on spawn.
class CharacterManager : public content::Registered<CharacterManager>, public CharacterSpawner {
 public:
  static void Describe(content::TypeBuilder<CharacterManager>& t);
  static inline engine::InstanceSlot<CharacterManager> Instance;

  /// Rider templates, one per skin (each with a `ChacracterBase` at its root).
  std::vector<content::TemplateRef> characters;
  ChacracterBase* czCharacter = nullptr;

  /// Removes the current rider now and places a new one a few yields later.
  void SpawnCharacter() override;
  void DestroyCzCharacter() override;
  /// The template of the equipped skin, or the first one.
  const content::TemplateRef& GetCharacter() const;
  ChacracterBase* CZCharacter() const { return czCharacter; }

  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine SpawnRoutine();
  void RemoveRider();
  void FollowWithCamera(ChacracterBase& rider);
  engine::RoutineHandle spawning_;
};
