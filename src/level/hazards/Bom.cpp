/*
 * Blinks a lamp until the bomb is set off by a collision or a trigger contact. Both go through
 * `Detonate`, which filters the toucher, applies the blast and deactivates the bomb after a wait.
 * `isExplosded` is shared by both paths, so only the first accepted contact counts.
 */
#include "level/hazards/Bom.h"

#include "level/base/HazardFx.h"
#include "level/base/RiderTouch.h"
#include "platform/audio/AudioClipCodec.h"
#include "platform/content/TypeBuilder.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ColorCodec.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace {
constexpr float kMaxJitter = 0.2f;
constexpr double kCollisionLinger = 3.0;
constexpr double kTriggerLinger = 1.0;
// The fuse is heard only from a bomb near the camera, not from all over the map.
constexpr float kFuseHeardWithin = 30.0f;
}  // namespace

void Bom::Describe(content::TypeBuilder<Bom>& t) {
  t.Field("Light", &Bom::Light, content::Required)
      .Field("cOn", &Bom::cOn)
      .Field("cOff", &Bom::cOff)
      .Field("blinkInterval", &Bom::blinkInterval)
      .Field("isBlinking", &Bom::isBlinking)
      .Field("explosionForce", &Bom::explosionForce)
      .Field("sprite", &Bom::sprite)
      .Field("box", &Bom::box, content::Required)
      .Field("par", &Bom::par, content::Required)
      .Field("Sfx_Explose", &Bom::Sfx_Explose)
      .Field("Sfx_Fuse", &Bom::Sfx_Fuse)
      .Field("isExplosded", &Bom::isExplosded);
}

void Bom::Start() {
  StartCoroutine(Blink());
}

float Bom::Jitter() {
  return std::uniform_real_distribution<float>(0.0f, kMaxJitter)(random_);
}

engine::Routine Bom::Blink() {
  // The flag is read only before each lamp-on phase.
  while (isBlinking) {
    Light->color = cOn;
    if (HazardFx::CameraDistance(transform().position()) < kFuseHeardWithin)
      HazardFx::Play(Sfx_Fuse);
    // With the default interval of 0.5 s each phase lasts 0.5 to 0.7 s, so a full blink takes 1.0
    // to 1.4 s.
    co_await engine::WaitForSeconds(blinkInterval + Jitter());
    Light->color = cOff;
    co_await engine::WaitForSeconds(blinkInterval + Jitter());
  }
}

void Bom::OnCollisionEnter2D(const physics::Collision2D& collision) {
  StartCoroutine(Detonate(collision.gameObject(), Path::Collision));
}

void Bom::OnTriggerEnter2D(physics::Collider2D& other) {
  StartCoroutine(Detonate(other.gameObject(), Path::Trigger));
}

engine::Routine Bom::Detonate(engine::GameObject& toucher, Path path) {
  // Several rider parts may touch at once, each starting its own coroutine. There is no wait
  // between this check and the flag set in `Blast`, so the later ones end here.
  if (isExplosded || !RiderTouch::IsPushable(toucher)) co_return;
  Blast(toucher);
  if (path == Path::Collision) {
    // The blink under way still finishes with the lamp off; the loop then ends.
    isBlinking = false;
    HazardFx::Vibrate();
  }
  co_await engine::WaitForSecondsRealtime(path == Path::Collision ? kCollisionLinger
                                                                  : kTriggerLinger);
  // Owned by this component, so the wait ends quietly if the bomb is gone.
  gameObject().SetActive(false);
}

void Bom::Blast(engine::GameObject& toucher) {
  // A toucher without a body of its own is not thrown, but the bomb still goes off.
  if (auto* rb = toucher.GetComponent<physics::Rigidbody2D>())
    rb->AddForce({0.0f, explosionForce}, physics::ForceMode2D::Impulse);
  HazardFx::Play(Sfx_Explose);
  HazardFx::Flash(*par);
  HazardFx::ShakeCamera();
  // The bomb is hidden and its box disabled piece by piece, because deactivating the object here
  // would end the coroutine that still has to wait out the blast.
  for (render::SpriteRenderer* s : sprite) s->SetEnabled(false);
  box->SetEnabled(false);
  isExplosded = true;
}
