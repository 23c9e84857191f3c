#include "rider/CheckIsGround.h"

#include "core/Ground.h"
#include "platform/audio/AudioClipCodec.h"
#include "platform/content/TypeBuilder.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

void CheckIsGround::Describe(content::TypeBuilder<CheckIsGround>& t) {
  t.Field("rbRotate", &CheckIsGround::rbRotate)
      .Field("rbWheel", &CheckIsGround::rbWheel)
      .Field("particle", &CheckIsGround::particle)
      .Field("sfx_jump", &CheckIsGround::sfx_jump);
}

namespace {
bool IsGround(const physics::Collider2D& c) {
  return c.gameObject().GetComponent<Ground>() != nullptr;
}
}  // namespace

void CheckIsGround::OnTriggerEnter2D(physics::Collider2D& other) {
  // A landing: rolling on from one piece of ground to the next is no landing.
  if (!Isgrounded && IsGround(other) && SoundManager::Instance)
    SoundManager::Instance->PlaySound(sfx_jump, false);
}

void CheckIsGround::OnTriggerStay2D(physics::Collider2D& other) {
  // Told for every step the wheel stays on the ground: once grounded, there is nothing to look up.
  if (Isgrounded || !IsGround(other)) return;
  Isgrounded = true;
  if (particle) particle->SetActive(true);
}

// Leaving one of two touched ground pieces clears the flag, but the next stay report from the
// other sets it again.
void CheckIsGround::OnTriggerExit2D(physics::Collider2D& other) {
  if (!IsGround(other) || !Isgrounded) return;
  Isgrounded = false;
  if (particle) particle->SetActive(false);
}
