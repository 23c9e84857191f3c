/*
 * Passes the first trigger entry, from whatever collider, on to a drop object and a rope, either
 * of which may be unset.
 */
#include "level/hazards/DropObjectTrigger.h"

#include "platform/content/TypeBuilder.h"

#include "level/hazards/DropObject.h"
#include "platform/engine/GameObject.h"

void DropObjectTrigger::Describe(content::TypeBuilder<DropObjectTrigger>& t) {
  t.Field("goDrop", &DropObjectTrigger::goDrop)
      .Field("goRope", &DropObjectTrigger::goRope)
      .Field("isPassed", &DropObjectTrigger::isPassed);
}

void DropObjectTrigger::OnTriggerEnter2D(physics::Collider2D&) {
  if (isPassed) return;
  // A second Drop would schedule its delayed calls again.
  isPassed = true;
  if (goDrop) goDrop->Drop();
  if (goRope) goRope->SetActive(false);
}
