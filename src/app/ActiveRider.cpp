/*
 * Numbers the calls made while the current rider is active as 0, 1, 2 and so on; calls in between
 * return -1 and use up no number.
 */
#include "app/ActiveRider.h"

#include "platform/engine/GameObject.h"
#include "rider/ChacracterBase.h"
#include "rider/CharacterManager.h"

bool ActiveRider::IsActive() {
  const CharacterManager* m = CharacterManager::Instance;
  return m && m->CZCharacter() && m->CZCharacter()->gameObject().activeInHierarchy();
}

long ActiveRider::CountStep() {
  return IsActive() ? steps_++ : -1;
}
