#include "app/ActiveRider.h"

#include "core/CharacterManager.h"
#include "platform/engine/GameObject.h"
#include "rider/ChacracterBase.h"

bool ActiveRider::IsActive() {
  const CharacterManager* m = CharacterManager::Instance;
  return m && m->CZCharacter() && m->CZCharacter()->gameObject().activeInHierarchy();
}

long ActiveRider::CountStep() {
  return IsActive() ? steps_++ : -1;
}
