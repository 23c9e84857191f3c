/*
 * Looks up the current rider and the attached jump button on each call and keeps no pointer to
 * either, so a replaced rider needs no update here.
 */
#include "level/base/RiderDrive.h"

#include "level/base/JumpButton.h"
#include "rider/ChacracterBase.h"
#include "rider/CharacterManager.h"

Movement* RiderDrive::Current() {
  ChacracterBase* rider =
      CharacterManager::Instance ? CharacterManager::Instance->CZCharacter() : nullptr;
  return rider ? rider->movement : nullptr;
}

void RiderDrive::SetJumpEnabled(bool enabled) {
  JumpButton* button = JumpButton::Current();
  if (!button) return;
  if (enabled)
    button->ActiveJump();
  else
    button->DeActiveJump();
}
