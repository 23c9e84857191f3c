/*
 * Enables an animator and plays a sound the first time an object carrying a Wheel collides with
 * this one.
 */
#include "level/Elevetor.h"

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Register.h"
#include "platform/physics/Collision2D.h"
#include "rider/Wheel.h"

const content::ComponentType& Elevetor::kType =
    content::Register<Elevetor>("Elevetor")
        .Field("animator", &Elevetor::animator, content::Required)
        .Field("audioSource", &Elevetor::audioSource, content::Required)
        .Field("isActive", &Elevetor::isActive);

void Elevetor::OnCollisionEnter2D(const physics::Collision2D& collision) {
  // Later touches stop here, so the sound is not restarted; an object authored with isActive set
  // never starts through this path.
  if (isActive || !collision.gameObject().GetComponent<Wheel>()) return;
  isActive = true;
  animator->SetEnabled(true);
  audioSource->Play();
}
