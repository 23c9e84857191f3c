#pragma once

#include <random>
#include <vector>

#include "platform/engine/Vec2.h"

namespace render {

/// The particle simulation of both particle components (the world's
/// `ParticleSystem` and the screens' `ui::ParticleEffect`): pieces thrown from
/// a point in a fan, falling under a constant gravity and spinning, each gone
/// `lifetime` seconds after its throw. The components differ only in units
/// and in how they draw a piece.
class ParticleBurst {
 public:
  struct Piece {
    engine::Vec2 position;
    engine::Vec2 velocity;
    float age = 0.0f;
    /// Turn in degrees, and its speed in degrees per second.
    float turn = 0.0f;
    float spin = 0.0f;
    /// Which piece of its throw it is (0, 1, 2...), for per-piece colours.
    int index = 0;
  };
  /// One throw: `count` pieces with directions in `angle` ± `spread` / 2
  /// degrees (anticlockwise from +x with y up; `yDown` mirrors it for
  /// screens), speeds in [minSpeed, maxSpeed] and spins in ±`maxSpin`.
  struct Throw {
    int count = 0;
    float angle = 90.0f;
    float spread = 360.0f;
    float minSpeed = 0.0f;
    float maxSpeed = 0.0f;
    float maxSpin = 0.0f;
    bool yDown = false;
  };

  void Emit(engine::Vec2 origin, const Throw& t);
  /// Moves every piece on by `dt` seconds and drops the expired ones.
  void Step(float dt, engine::Vec2 gravity, float lifetime);
  void Clear() { pieces_.clear(); }
  /// Makes room for `count` pieces at once, so throws that fit allocate nothing.
  void Reserve(int count) { pieces_.reserve(static_cast<size_t>(count > 0 ? count : 0)); }
  const std::vector<Piece>& pieces() const { return pieces_; }

 private:
  float Uniform(float lo, float hi);

  std::vector<Piece> pieces_;
  std::minstd_rand random_{7};
};

}  // namespace render
