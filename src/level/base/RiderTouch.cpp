/*
 * Classifies a touched object by the rider components it carries, which the hazards use to decide
 * whether a contact counts. The pointer lookups give null when the component is absent, so
 * `IsPushable` can combine them directly as conditions.
 */
#include "level/base/RiderTouch.h"

#include "platform/engine/GameObject.h"
#include "rider/ChacracterJump.h"
#include "rider/ChacterBody.h"
#include "rider/CharacterHead.h"
#include "rider/CharaterDie.h"

ChacterBody* RiderTouch::BodyPart(const engine::GameObject& o) {
  return o.GetComponent<ChacterBody>();
}

CharaterDie* RiderTouch::MortalPart(const engine::GameObject& o) {
  return o.GetComponent<CharaterDie>();
}

CharacterHead* RiderTouch::Head(const engine::GameObject& o) {
  return o.GetComponent<CharacterHead>();
}

bool RiderTouch::HasJumpMarker(const engine::GameObject& o) {
  return o.GetComponent<ChacracterJump>() != nullptr;
}

bool RiderTouch::IsPushable(const engine::GameObject& o) {
  return HasJumpMarker(o) || Head(o) || BodyPart(o);
}
