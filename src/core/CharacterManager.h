#pragma once

#include <vector>

#include "platform/content/Registered.h"
#include "platform/content/TemplateRef.h"
#include "platform/engine/Routine.h"

namespace content {
class ComponentType;
}
class ChacracterBase;

/// Places the rider: one template per skin, the equipped skin's on spawn.
class CharacterManager : public content::Registered<CharacterManager> {
 public:
  static const content::ComponentType& kType;
  static CharacterManager* Instance;

  /// Rider templates, one per skin (each with a `ChacracterBase` at its root).
  std::vector<content::TemplateRef> characters;
  ChacracterBase* czCharacter = nullptr;

  /// Removes the current rider now and places a new one a few yields later.
  void SpawnCharacter();
  void DestroyCzCharacter();
  /// The template of the equipped skin, or the first one.
  const content::TemplateRef& GetCharacter() const;
  ChacracterBase* CZCharacter() const { return czCharacter; }

  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine SpawnRoutine();
  void FollowWithCamera(ChacracterBase& rider);
  engine::RoutineHandle spawning_;
};
