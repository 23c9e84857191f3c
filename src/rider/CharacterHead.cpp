/*
 * Passes a kill through the head on to the rider that `CharacterManager` holds at that moment.
 */
#include "rider/CharacterHead.h"

#include "platform/content/TypeBuilder.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/render/ParticleSystem.h"
#include "rider/ChacracterBase.h"
#include "rider/CharacterManager.h"
#include "rider/RockHead.h"

void CharacterHead::Describe(content::TypeBuilder<CharacterHead>& t) {
  t.Field("joints", &CharacterHead::joints)
      .Field("Head", &CharacterHead::Head)
      .Field("_fxBlood", &CharacterHead::_fxBlood);
}

void CharacterHead::Die() {
  if (isDie) return;
  for (physics::HingeJoint2D* j : joints)
    if (j) j->SetEnabled(false);
  // Without a manager or rider the joints are still released and `isDie` is still set, so a later
  // call does not try again.
  if (CharacterManager::Instance && CharacterManager::Instance->CZCharacter())
    CharacterManager::Instance->CZCharacter()->Die();
  isDie = true;
}

void CharacterHead::DieByDrone() {
  // Runs even when `isDie` is set, since only `Die` checks that flag.
  if (Head) Head->BreakJoin();
  Die();
}

void CharacterHead::PlayFxBlood() {
  if (_fxBlood) _fxBlood->Play();
}
