#include "level/scenery/RoadAhead.h"

#include <algorithm>

#include "platform/physics/PhysicsWorld.h"

namespace {
constexpr float kFinest = 0.5f;
// The road's surface is drawn with a lip this deep, which shows with it.
constexpr float kLip = 0.5f;
}  // namespace

std::optional<engine::WorldBox> RoadAhead(const physics::PhysicsWorld& world,
                                          const engine::WorldBox& rider, float speedX,
                                          float seconds, int probes, float depth) {
  float ahead = speedX * seconds;
  float from = std::min(rider.min.x, rider.min.x + ahead);
  float to = std::max(rider.max.x, rider.max.x + ahead);
  // From the rider's top: a rise ahead above it would start inside the ground.
  float top = rider.max.y + 1.0f;
  std::optional<engine::WorldBox> road;
  int count = std::clamp(static_cast<int>((to - from) / kFinest) + 1, 2, std::max(probes, 2));
  for (int i = 0; i < count; ++i) {
    float at = from + (to - from) * static_cast<float>(i) / static_cast<float>(count - 1);
    auto hit = world.RaycastStatic({at, top}, {at, rider.min.y - depth});
    if (!hit) continue;
    engine::WorldBox b{{at, hit->y - kLip}, {at, hit->y}};
    road = road ? road->Union(b) : b;
  }
  return road;
}
