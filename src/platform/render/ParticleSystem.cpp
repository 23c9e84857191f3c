/*
 * Ties a particle burst to the engine's component calls: throws start at the object's world
 * position, Update ages and moves the pieces by the frame's time, and Draw turns each piece's age
 * into a size and colour. Being enabled puts the component in the draw list, and being disabled
 * takes it out.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/content/TypeBuilder.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/render/ColorCodec.h"
#include "platform/render/ColorMath.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"

namespace render {

void ParticleSystem::Describe(content::TypeBuilder<ParticleSystem>& t) {
  t.Field("count", &ParticleSystem::count)
      .Range(0, 10000)
      .Field("lifetime", &ParticleSystem::lifetime)
      .Range(0, 600)
      .Field("minSpeed", &ParticleSystem::minSpeed)
      .Field("maxSpeed", &ParticleSystem::maxSpeed)
      .Field("angle", &ParticleSystem::angle)
      .Field("spread", &ParticleSystem::spread)
      .Field("gravity", &ParticleSystem::gravity)
      .Field("startSize", &ParticleSystem::startSize)
      .Field("endSize", &ParticleSystem::endSize)
      .Field("startColor", &ParticleSystem::startColor)
      .Field("endColor", &ParticleSystem::endColor)
      .Field("sortingOrder", &ParticleSystem::sortingOrder)
      .Field("playOnAwake", &ParticleSystem::playOnAwake);
}

void ParticleSystem::Awake() {
  // Room for a burst up front, so bursts in play allocate nothing.
  burst_.Reserve(count);
  if (playOnAwake) Play();
}

void ParticleSystem::OnEnable() {
  gameObject().engine()->System<DrawList>().Add(this);
}

void ParticleSystem::OnDisable() {
  gameObject().engine()->System<DrawList>().Remove(this);
  // Pieces left alive would otherwise reappear, frozen in mid-flight, at the next enable.
  Stop();
}

void ParticleSystem::Play() {
  // The throw's last two members keep their defaults: no spin, and y up as in the world.
  burst_.Emit(transform().position(), {count, angle, spread, minSpeed, maxSpeed});
}

void ParticleSystem::Stop() {
  burst_.Clear();
}

void ParticleSystem::Update() {
  burst_.Step(engine::Time::DeltaTime(), gravity, lifetime);
}

void ParticleSystem::Draw(Renderer& r) {
  for (const ParticleBurst::Piece& p : burst_.pieces()) {
    // Age as a share of the lifetime: 0.3 s of 0.6 gives 0.5, so a size going from 0.3 to 0.05
    // stands at 0.175. A zero lifetime counts as finished instead of dividing by zero.
    float k = lifetime > 0 ? std::min(p.age / lifetime, 1.0f) : 1.0f;
    float size = engine::Lerp(startSize, endSize, k);
    // Size is a diameter, hence the half.
    r.FillCircle(r.WorldToScreen(p.position), r.WorldToPixels(size * 0.5f),
                 Mix(startColor, endColor, k));
  }
}

}  // namespace render
