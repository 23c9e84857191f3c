/*
 * Gives level objects access to the current rider's movement and to the jump control.
 */
#include "level/RiderDrive.h"

#include "core/CharacterManager.h"
#include "rider/ChacracterBase.h"
#include "rider/Control.h"

Movement* RiderDrive::Current() {
  ChacracterBase* rider =
      CharacterManager::Instance ? CharacterManager::Instance->CZCharacter() : nullptr;
  // Null without a manager or a current rider, so callers must check.
  return rider ? rider->movement : nullptr;
}

void RiderDrive::SetJumpEnabled(bool enabled) {
  if (!Control::Instance) return;
  if (enabled)
    Control::Instance->ActiveJump();
  else
    Control::Instance->DeActiveJump();
}
