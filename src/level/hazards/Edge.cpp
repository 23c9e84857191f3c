/*
 * Turns a panel's body dynamic on a collision with any object, with a sound for the release.
 */
#include "level/hazards/Edge.h"

#include "audio/SoundManager.h"
#include "platform/audio/AudioClipCodec.h"
#include "platform/content/TypeBuilder.h"
#include "platform/physics/Rigidbody2D.h"

void Edge::Describe(content::TypeBuilder<Edge>& t) {
  t.Field("sfx_ClipSwing", &Edge::sfx_ClipSwing).Field("doorRb", &Edge::doorRb, content::Required);
}

void Edge::OnCollisionEnter2D(const physics::Collision2D&) {
  // The body type doubles as the "already released" flag, so it must be read before it is changed
  // below.
  if (doorRb->bodyType() != physics::RigidbodyType2D::Dynamic)
    if (SoundManager::Instance) SoundManager::Instance->PlaySound(sfx_ClipSwing, false);
  doorRb->SetBodyType(physics::RigidbodyType2D::Dynamic);
}
