/*
 * Turns a rider entering or leaving a trigger zone into show and hide calls on the current
 * TutorialHands. The trigger handlers pick hands by the zone's flags and go through the same
 * public methods that Describe offers as named operations, so both routes behave alike. The zone
 * does not record what it has shown.
 */
#include "level/tutorials/ShowHandTutorial.h"

#include "level/base/RiderTouch.h"
#include "level/base/TutorialHands.h"
#include "platform/content/TypeBuilder.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider2D.h"

namespace {
// Calls the given TutorialHands member function on the current overlay. It is looked up on every
// call, so no stale pointer is kept; with no overlay the call does nothing.
template <class Op>
void Forward(Op op) {
  if (TutorialHands* hands = TutorialHands::Current()) (hands->*op)();
}
}  // namespace

void ShowHandTutorial::Describe(content::TypeBuilder<ShowHandTutorial>& t) {
  // Content refers to these strings, so renaming one breaks the data that uses it.
  t.Field("IsRight", &ShowHandTutorial::IsRight)
      .Field("IsLeft", &ShowHandTutorial::IsLeft)
      .Field("IsJump", &ShowHandTutorial::IsJump)
      .Field("IsHideWhenExit", &ShowHandTutorial::IsHideWhenExit)
      .Operation("ShowRightHand", &ShowHandTutorial::ShowRightHand)
      .Operation("ShowLeftHand", &ShowHandTutorial::ShowLeftHand)
      .Operation("ShowJumpHand", &ShowHandTutorial::ShowJumpHand)
      .Operation("HideRightHand", &ShowHandTutorial::HideRightHand)
      .Operation("HideLeftHand", &ShowHandTutorial::HideLeftHand)
      .Operation("HideJumpHand", &ShowHandTutorial::HideJumpHand);
}

void ShowHandTutorial::ShowRightHand() {
  Forward(&TutorialHands::ShowRightHand);
}
void ShowHandTutorial::ShowLeftHand() {
  Forward(&TutorialHands::ShowLeftHand);
}
void ShowHandTutorial::ShowJumpHand() {
  Forward(&TutorialHands::ShowJumpHand);
}
void ShowHandTutorial::HideRightHand() {
  Forward(&TutorialHands::HideRightHand);
}
void ShowHandTutorial::HideLeftHand() {
  Forward(&TutorialHands::HideLeftHand);
}
void ShowHandTutorial::HideJumpHand() {
  Forward(&TutorialHands::HideJumpHand);
}

void ShowHandTutorial::OnTriggerEnter2D(physics::Collider2D& other) {
  if (!RiderTouch::HasJumpMarker(other.gameObject())) return;
  // The flags are independent: a zone with IsRight and IsJump set shows both hands.
  if (IsRight) ShowRightHand();
  if (IsLeft) ShowLeftHand();
  if (IsJump) ShowJumpHand();
}

void ShowHandTutorial::OnTriggerExit2D(physics::Collider2D& other) {
  if (!RiderTouch::HasJumpMarker(other.gameObject())) return;
  if (IsRight) HideRightHand();
  if (IsLeft) HideLeftHand();
  if (IsJump) HideJumpHand();
  // Comes after the hiding, so the zone's hands are cleared before it goes inactive.
  if (IsHideWhenExit) gameObject().SetActive(false);
}
