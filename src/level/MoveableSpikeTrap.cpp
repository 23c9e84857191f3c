/*
 * Runs a trap's animator from the moment something with the jump marker enters the trigger, and
 * only while the game is being played.
 */
#include "level/MoveableSpikeTrap.h"

#include "core/GamePlay.h"
#include "level/RiderTouch.h"
#include "platform/anim/Animator.h"
#include "platform/content/Register.h"
#include "platform/physics/Collider2D.h"

const content::ComponentType& MoveableSpikeTrap::kType =
    content::Register<MoveableSpikeTrap>("MoveableSpikeTrap")
        .Field("animator", &MoveableSpikeTrap::animator, content::Required);

void MoveableSpikeTrap::OnTriggerEnter2D(physics::Collider2D& other) {
  if (RiderTouch::HasJumpMarker(other.gameObject())) animator->SetEnabled(true);
}

void MoveableSpikeTrap::Update() {
  // Checked on every update, so the animator stops as soon as play does.
  if (GamePlay::Instance && !GamePlay::Instance->IsPlaying) animator->SetEnabled(false);
}
