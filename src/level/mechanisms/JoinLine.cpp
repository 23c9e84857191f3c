/*
 * Runs a countdown while the vehicle is inside the trigger, then disables the joints. The enter
 * and exit handlers only switch isStartCoundown; Update does the counting, the warning and the
 * break.
 */
#include "level/mechanisms/JoinLine.h"

#include "level/base/WarningSign.h"
#include "platform/content/TypeBuilder.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/FixedJoint2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "rider/Movement.h"

void JoinLine::Describe(content::TypeBuilder<JoinLine>& t) {
  t.Field("joints", &JoinLine::joints)
      .Field("fixedJoin2d", &JoinLine::fixedJoin2d)
      .Field("WarningSign", &JoinLine::WarningSign, content::Required)
      .Field("timeWarning", &JoinLine::timeWarning)
      .Field("isStartCoundown", &JoinLine::isStartCoundown)
      .Field("cd", &JoinLine::cd);
}

void JoinLine::OnTriggerEnter2D(physics::Collider2D& other) {
  if (other.gameObject().GetComponent<Movement>()) isStartCoundown = true;
}

void JoinLine::OnTriggerExit2D(physics::Collider2D& other) {
  // Leaving pauses the countdown without resetting it: after 2 of 3 seconds, a return has 1 second
  // left.
  if (other.gameObject().GetComponent<Movement>()) isStartCoundown = false;
}

void JoinLine::Update() {
  if (!isStartCoundown) return;
  cd -= engine::Time::DeltaTime();
  // With cd 3 and timeWarning 1, the sign comes on after 2 seconds on the bridge and the joints go
  // after 3.
  if (cd < 0.0f) {
    Break();
    // Moves cd well away from zero, so that Break does not run again on the next frame.
    cd = 999.0f;
  } else if (cd < timeWarning) {
    WarningSign->gameObject().SetActive(true);
  }
}

void JoinLine::Break() {
  for (physics::HingeJoint2D* j : joints) j->SetEnabled(false);
  for (physics::FixedJoint2D* j : fixedJoin2d) j->SetEnabled(false);
}
