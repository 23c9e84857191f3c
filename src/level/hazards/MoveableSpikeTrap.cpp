/*
 * Switches an animator on at the rider's touch and off when play stops.
 */
#include "level/hazards/MoveableSpikeTrap.h"

#include "core/GamePlay.h"
#include "level/base/RiderTouch.h"
#include "platform/anim/Animator.h"
#include "platform/content/TypeBuilder.h"
#include "platform/physics/Collider2D.h"

void MoveableSpikeTrap::Describe(content::TypeBuilder<MoveableSpikeTrap>& t) {
  t.Field("animator", &MoveableSpikeTrap::animator, content::Required);
}

void MoveableSpikeTrap::OnTriggerEnter2D(physics::Collider2D& other) {
  if (RiderTouch::HasJumpMarker(other.gameObject())) animator->SetEnabled(true);
}

void MoveableSpikeTrap::Update() {
  // This is tested every frame, so a touch after the run has ended starts the spikes only until
  // the next Update.
  if (GamePlay::Instance && !GamePlay::Instance->IsPlaying) animator->SetEnabled(false);
}
