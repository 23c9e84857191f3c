#pragma once

#include <box2d/b2_world_callbacks.h>

#include <array>
#include <cstdint>

#include "platform/physics/PairSet.h"

namespace physics {

class Collider2D;

/// Decides which fixtures may touch: the layer collision matrix of the
/// colliders' objects and the pairs of colliders told to ignore each other.
class CollisionFilter : public b2ContactFilter {
 public:
  static constexpr int kLayers = 32;
  CollisionFilter();

  void SetIgnoredPair(uint32_t a, uint32_t b, bool ignore);
  bool IsIgnoredPair(uint32_t a, uint32_t b) const;
  /// Drops every pair that names this collider.
  void ForgetCollider(uint32_t serial);
  void SetLayersCollide(int a, int b, bool collide);
  bool LayersCollide(int a, int b) const;

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

 private:
  std::array<uint32_t, kLayers> masks_;
  PairSet ignored_;
};

}  // namespace physics
