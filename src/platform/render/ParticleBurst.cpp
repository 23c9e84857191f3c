/*
 * Emit appends pieces and Step moves, ages and drops them. The generator has a fixed seed, so the
 * number and order of Uniform calls decide every later throw.
 */
#include "platform/render/ParticleBurst.h"

#include <algorithm>
#include <cmath>

namespace render {

float ParticleBurst::Uniform(float lo, float hi) {
  // A reversed range would be invalid for the distribution; raising hi to lo makes it yield lo.
  return std::uniform_real_distribution<float>(lo, std::max(lo, hi))(random_);
}

void ParticleBurst::Emit(engine::Vec2 origin, const Throw& t) {
  for (int i = 0; i < t.count; ++i) {
    float a = (t.angle + Uniform(-t.spread / 2, t.spread / 2)) * engine::kDegToRad;
    float speed = Uniform(t.minSpeed, t.maxSpeed);
    Piece p;
    p.position = origin;
    p.velocity = engine::Vec2{std::cos(a), t.yDown ? -std::sin(a) : std::sin(a)} * speed;
    p.spin = Uniform(-t.maxSpin, t.maxSpin);
    p.turn = Uniform(0, 360);
    p.index = i;
    pieces_.push_back(p);
  }
}

void ParticleBurst::Step(float dt, engine::Vec2 gravity, float lifetime) {
  for (Piece& p : pieces_) {
    p.age += dt;
    // Velocity changes before position: from rest under gravity -10, a 0.1 s step moves a piece by
    // -0.1.
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    p.turn += p.spin * dt;
  }
  std::erase_if(pieces_, [lifetime](const Piece& p) { return p.age >= lifetime; });
}

}  // namespace render
