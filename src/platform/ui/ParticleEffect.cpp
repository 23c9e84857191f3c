/*
 * Shows a burst of particles as a graphic: Play emits pieces into burst_, Update steps them by the
 * frame time, and DrawGraphic paints each from its age.
 */
#include "platform/ui/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Time.h"

namespace ui {
namespace {
using engine::Vec2;
using Piece = render::ParticleBurst::Piece;
// Degrees per second a piece may turn either way.
constexpr float kMaxSpin = 540;
}  // namespace

void ParticleEffect::Play() {
  RectTransform* rt = rectTransform();
  Vec2 origin = rt ? rt->CanvasCenter() : transform().position();
  // Canvas y points down, so "up" the screen is a negative y.
  burst_.Emit(origin, {count, angle, spread, minSpeed, maxSpeed, kMaxSpin, true});
}

void ParticleEffect::Update() {
  float dt = useUnscaledTime ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
  burst_.Step(dt, gravity, lifetime);
}

void ParticleEffect::DrawPiece(render::Renderer& r, const Piece& p, float size, Color c) const {
  render::Color rc = c.ToRender();
  switch (shape) {
    case ParticleShape::Dot:
      return r.FillCircle(p.position, size / 2, rc);
    case ParticleShape::Confetti:
      return r.FillRotatedRect(p.position, size, size * 0.55f, p.turn, rc);
    case ParticleShape::Sparkle:
      r.FillRotatedRect(p.position, size, size * 0.28f, p.turn, rc);
      // The second bar, turned 90 degrees, makes a cross.
      return r.FillRotatedRect(p.position, size, size * 0.28f, p.turn + 90, rc);
  }
}

void ParticleEffect::DrawGraphic(render::Renderer& r, float alpha) {
  for (const Piece& p : burst_.pieces()) {
    // Share of life used, from 0 to 1; a lifetime of zero or less counts as over, which avoids the
    // division and makes the piece fully transparent.
    float k = lifetime > 0 ? std::clamp(p.age / lifetime, 0.0f, 1.0f) : 1;
    // Piece 5 with three palette colours takes entry 2.
    Color c = palette.empty() ? color : palette[static_cast<size_t>(p.index) % palette.size()];
    // The square keeps pieces bright early on: halfway through, 0.75 of the alpha remains.
    c.a *= alpha * (1 - k * k);
    DrawPiece(r, p, startSize + (endSize - startSize) * k, c);
  }
}

}  // namespace ui
