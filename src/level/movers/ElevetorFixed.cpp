/*
 * Steps a rigidbody toward one of two stops in each physics step and flips `isMoveEnd` near
 * arrival. Start copies the stops' positions once, so moving those transforms afterwards does not
 * change the route.
 */
#include "level/movers/ElevetorFixed.h"

#include "platform/content/TypeBuilder.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody2D.h"

void ElevetorFixed::Describe(content::TypeBuilder<ElevetorFixed>& t) {
  t.Field("startPos", &ElevetorFixed::startPos, content::Required)
      .Field("endPos", &ElevetorFixed::endPos, content::Required)
      .Field("rb", &ElevetorFixed::rb, content::Required)
      .Field("speed", &ElevetorFixed::speed)
      .Field("isMoveEnd", &ElevetorFixed::isMoveEnd);
}

void ElevetorFixed::Start() {
  start = startPos->position();
  end = endPos->position();
}

void ElevetorFixed::FixedUpdate() {
  engine::Vec2 target = isMoveEnd ? start : end;
  engine::Vec2 at = rb->position();
  engine::Vec2 toTarget = target - at;
  float distance = toTarget.Length();
  float reach = speed * engine::Time::DeltaTime();
  // Snapping to the target within reach prevents overshoot and a division by a zero distance. At
  // speed 20 and a 0.02 s step, reach is 0.4.
  rb->MovePosition(distance <= reach ? target : at + toTarget * (reach / distance));
  // The turn looks at where the body is now, before this step's move.
  if (engine::Vec2::Distance(rb->position(), target) < 0.1f) isMoveEnd = !isMoveEnd;
}
