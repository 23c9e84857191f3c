/*
 * Enabling the animator on the first collision with a Wheel starts the ride. `isActive` latches,
 * so later contacts neither enable the animator again nor replay the motor; authoring it true
 * makes the lift ignore wheels altogether.
 */
#include "level/movers/Elevetor.h"

#include "audio/SoundManager.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/TypeBuilder.h"
#include "platform/physics/Collision2D.h"
#include "rider/Wheel.h"

void Elevetor::Describe(content::TypeBuilder<Elevetor>& t) {
  t.Field("animator", &Elevetor::animator, content::Required)
      .Field("audioSource", &Elevetor::audioSource, content::Required)
      .Field("isActive", &Elevetor::isActive);
}

void Elevetor::OnCollisionEnter2D(const physics::Collision2D& collision) {
  if (isActive || !collision.gameObject().GetComponent<Wheel>()) return;
  isActive = true;
  animator->SetEnabled(true);
  if (SoundManager::Instance) SoundManager::Instance->PlaySource(*audioSource);
}
