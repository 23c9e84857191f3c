/*
 * Ties the rider's component classes to the text names under which content refers to them. All the
 * work is one run of Add calls on the registry passed in, and nothing is kept here between calls.
 */
#include "rider/RiderComponents.h"

#include "platform/content/ComponentRegistry.h"
#include "rider/Balance.h"
#include "rider/BodyControl.h"
#include "rider/BoneBreakControl.h"
#include "rider/ChacracterBase.h"
#include "rider/ChacracterJump.h"
#include "rider/CharacterHead.h"
#include "rider/CharacterManager.h"
#include "rider/CheckIsGround.h"
#include "rider/CollisionBreakJoint.h"
#include "rider/HitSound.h"
#include "rider/IgnoreCollision.h"
#include "rider/Movement.h"
#include "rider/RagdollOnOff.h"
#include "rider/RockArm.h"
#include "rider/RockFoot.h"
#include "rider/RockHead.h"
#include "rider/RockLeg.h"
#include "rider/RockStomach.h"
#include "rider/UnicycleController.h"
#include "rider/Wheel.h"
#include "rider/WheelRoll.h"

void RegisterRiderComponents(content::ComponentRegistry& r) {
  // Each string is a key of its own, not derived from the class, so renaming a class leaves its
  // key unchanged. Keys must keep matching the content that uses them, including spellings such as
  // "ChacracterBase". A new component needs both its include above and a line here.
  r.Add<Balance>("Balance");
  r.Add<BodyControl>("BodyControl");
  r.Add<BoneBreakControl>("BoneBreakControl");
  r.Add<ChacracterBase>("ChacracterBase");
  r.Add<ChacracterJump>("ChacracterJump");
  r.Add<CharacterHead>("CharacterHead");
  r.Add<CharacterManager>("CharacterManager");
  r.Add<CheckIsGround>("CheckIsGround");
  r.Add<CollisionBreakJoint>("CollisionBreakJoint");
  r.Add<HitSound>("HitSound");
  r.Add<IgnoreCollision>("IgnoreCollision");
  r.Add<Movement>("Movement");
  r.Add<RagdollOnOff>("RagdollOnOff");
  r.Add<RockArm>("RockArm");
  r.Add<RockFoot>("RockFoot");
  r.Add<RockHead>("RockHead");
  r.Add<RockLeg>("RockLeg");
  r.Add<RockStomach>("RockStomach");
  r.Add<UnicycleController>("UnicycleController");
  r.Add<Wheel>("Wheel");
  r.Add<WheelRoll>("WheelRoll");
}
