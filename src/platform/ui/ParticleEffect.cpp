#include "platform/ui/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Time.h"

namespace ui {
namespace {
using engine::Vec2;
constexpr float kDegToRad = 3.14159265f / 180.0f;
}  // namespace

float ParticleEffect::Uniform(float lo, float hi) {
  return std::uniform_real_distribution<float>(lo, std::max(lo, hi))(random_);
}

void ParticleEffect::Play() {
  RectTransform* rt = rectTransform();
  Vec2 origin = rt ? rt->CanvasCenter() : transform().position();
  for (int i = 0; i < count; ++i) {
    float a = (angle + Uniform(-spread / 2, spread / 2)) * kDegToRad;
    float speed = Uniform(minSpeed, maxSpeed);
    Particle p;
    p.position = origin;
    // Screen y points down, so "up" is a negative y.
    p.velocity = Vec2{std::cos(a), -std::sin(a)} * speed;
    p.spin = Uniform(-540, 540);
    p.turn = Uniform(0, 360);
    p.color = palette.empty() ? color : palette[static_cast<size_t>(i) % palette.size()];
    particles_.push_back(p);
  }
}

void ParticleEffect::Update() {
  if (particles_.empty()) return;
  float dt = useUnscaledTime ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    p.turn += p.spin * dt;
  }
  std::erase_if(particles_, [this](const Particle& p) { return p.age >= lifetime; });
}

void ParticleEffect::DrawPiece(render::Renderer& r, const Particle& p, float size, Color c) const {
  render::Color rc = c.ToRender();
  switch (shape) {
    case ParticleShape::Dot:
      return r.FillCircle(p.position, size / 2, rc);
    case ParticleShape::Confetti:
      return r.FillRotatedRect(p.position, size, size * 0.55f, p.turn, rc);
    case ParticleShape::Sparkle:
      r.FillRotatedRect(p.position, size, size * 0.28f, p.turn, rc);
      return r.FillRotatedRect(p.position, size, size * 0.28f, p.turn + 90, rc);
  }
}

void ParticleEffect::DrawGraphic(render::Renderer& r, float alpha) {
  for (const Particle& p : particles_) {
    float k = lifetime > 0 ? std::clamp(p.age / lifetime, 0.0f, 1.0f) : 1;
    Color c = p.color;
    c.a *= alpha * (1 - k * k);
    DrawPiece(r, p, startSize + (endSize - startSize) * k, c);
  }
}

}  // namespace ui
