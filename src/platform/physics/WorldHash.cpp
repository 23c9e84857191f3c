/*
 * Folds the motion state of the bodies into one running hash, for comparing simulation runs. Body
 * order counts, so the same bodies created in another order hash differently.
 */
#include "platform/physics/WorldHash.h"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include <cstdint>

#include <fmt/format.h>

#include "platform/compat/Bit.h"

namespace physics {
namespace {
// 64-bit FNV-1a over the bit patterns of the floats.
struct Fnv {
  uint64_t h = 14695981039346656037ull;
  void Add(float v) {
    uint32_t bits = compat::bit_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) {
      // Shifts take the low byte first whatever the machine's byte order. Working on bits also
      // tells 0.0 from -0.0.
      h ^= (bits >> (8 * i)) & 0xFFu;
      h *= 1099511628211ull;
    }
  }
};
}  // namespace

std::string WorldHash(const b2World& world) {
  Fnv f;
  for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
    const b2Vec2& p = b->GetPosition();
    const b2Vec2& v = b->GetLinearVelocity();
    for (float x : {p.x, p.y, b->GetAngle(), v.x, v.y, b->GetAngularVelocity()}) f.Add(x);
  }
  return fmt::format("{:016x}", f.h);
}

}  // namespace physics
