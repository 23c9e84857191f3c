/*
 * Answers Box2D when it asks whether two fixtures may touch. A matrix of layer bits is consulted
 * first, then the set of ignored collider pairs, keyed by serial. Until told otherwise, all layers
 * collide and no pair is ignored.
 */
#include "platform/physics/CollisionFilter.h"

#include <box2d/b2_fixture.h>

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider2D.h"

namespace physics {
namespace {
uint32_t Bit(int layer) {
  // Only the low five bits count, matching the row index used below: layer 33 acts as layer 1.
  return 1u << (static_cast<unsigned>(layer) & 31u);
}
}  // namespace

CollisionFilter::CollisionFilter() {
  masks_.fill(0xFFFFFFFFu);
}

void CollisionFilter::SetIgnoredPair(uint32_t a, uint32_t b, bool ignore) {
  if (ignore)
    ignored_.Insert(a, b);
  else
    ignored_.Erase(a, b);
}

bool CollisionFilter::IsIgnoredPair(uint32_t a, uint32_t b) const {
  return ignored_.Contains(a, b);
}

void CollisionFilter::ForgetCollider(uint32_t serial) {
  ignored_.EraseAllOf(serial);
}

void CollisionFilter::SetLayersCollide(int a, int b, bool collide) {
  // Both rows are kept in step, so LayersCollide need read only one: parting layers 2 and 5 clears
  // bit 5 in row 2 and bit 2 in row 5.
  auto& ma = masks_[static_cast<size_t>(a & 31)];
  auto& mb = masks_[static_cast<size_t>(b & 31)];
  if (collide) {
    ma |= Bit(b);
    mb |= Bit(a);
  } else {
    ma &= ~Bit(b);
    mb &= ~Bit(a);
  }
}

bool CollisionFilter::LayersCollide(int a, int b) const {
  return (masks_[static_cast<size_t>(a & 31)] & Bit(b)) != 0;
}

bool CollisionFilter::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
  auto* a = reinterpret_cast<const Collider2D*>(fa->GetUserData().pointer);
  auto* b = reinterpret_cast<const Collider2D*>(fb->GetUserData().pointer);
  if (!a || !b) return true;
  if (!LayersCollide(a->gameObject().layer(), b->gameObject().layer())) return false;
  return ignored_.empty() || !IsIgnoredPair(*a->serial_, *b->serial_);
}

}  // namespace physics
