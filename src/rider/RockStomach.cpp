/*
 * Disables the stomach's joints and then kills the current character when Die is called; the blood
 * effect is a separate call that Die does not make.
 */
#include "rider/RockStomach.h"

#include "platform/content/TypeBuilder.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/render/ParticleSystem.h"
#include "rider/ChacracterBase.h"
#include "rider/CharacterManager.h"

void RockStomach::Describe(content::TypeBuilder<RockStomach>& t) {
  t.Field("joints", &RockStomach::joints).Field("_fxBlood", &RockStomach::_fxBlood);
}

// Joints are already disabled when the character's own Die runs, and null entries are skipped.
void RockStomach::Die() {
  for (physics::HingeJoint2D* j : joints)
    if (j) j->SetEnabled(false);
  // Whatever goes wrong with the kill itself is not the stomach's concern.
  if (CharacterManager::Instance && CharacterManager::Instance->CZCharacter())
    CharacterManager::Instance->CZCharacter()->Die();
}

void RockStomach::PlayFxBlood() {
  if (_fxBlood) _fxBlood->Play();
}
