/*
 * Translates the game's collision rules into one b2Filter per fixture that has a collider.
 * Fixtures are gathered with the index of their body, layers are numbered into bits, and bodies
 * linked by an ignored pair are merged into groups. The last loop combines the three.
 */
#include "DefaultFilters.h"

#include <box2d/b2_body.h>

#include <map>
#include <numeric>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"

namespace bench {
namespace {

const physics::Collider2D* ColliderOf(const b2Fixture& f) {
  // Box2D 2.4 hands out user data through a non-const getter only.
  uintptr_t data = const_cast<b2Fixture&>(f).GetUserData().pointer;
  return reinterpret_cast<const physics::Collider2D*>(data);
}

// A union-find over body indices: bodies with the same root belong together, even when linked
// through a third.
struct Groups {
  std::vector<size_t> parent;
  explicit Groups(size_t n) : parent(n) { std::iota(parent.begin(), parent.end(), size_t{0}); }
  size_t Root(size_t i) {
    while (parent[i] != i) i = parent[i] = parent[parent[i]];
    return i;
  }
  void Join(size_t a, size_t b) { parent[Root(a)] = Root(b); }
};

struct Part {
  const b2Fixture* fixture;
  const physics::Collider2D* collider;
  size_t body;
};

// The index counts bodies without colliders too, so it rises along the list and may skip values.
std::vector<Part> PartsOf(const b2World& world) {
  std::vector<Part> parts;
  size_t body = 0;
  for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext(), ++body)
    for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
      if (const physics::Collider2D* c = ColliderOf(*f)) parts.push_back({f, c, body});
  return parts;
}

// Each layer in use gets one of Box2D's sixteen category bits.
std::map<int, uint16_t> LayerBits(const std::vector<Part>& parts) {
  std::map<int, uint16_t> bits;
  for (const Part& p : parts) bits.emplace(p.collider->gameObject().layer(), 0);
  int next = 0;
  // The map is sorted, so layers 0, 3 and 8 get bits 1, 2 and 4. A seventeenth layer shares bit 1
  // with the first.
  for (auto& [layer, bit] : bits) bit = static_cast<uint16_t>(1u << (next++ % 16));
  return bits;
}

}  // namespace

std::unordered_map<const b2Fixture*, b2Filter> DefaultFilters(const physics::PhysicsWorld& world) {
  std::vector<Part> parts = PartsOf(world.box2d());
  std::map<int, uint16_t> bits = LayerBits(parts);
  // The last part has the highest body index, which makes this large enough for all of them.
  size_t bodies = parts.empty() ? 0 : parts.back().body + 1;
  Groups groups(bodies);
  std::vector<bool> grouped(bodies, false);
  for (size_t i = 0; i < parts.size(); ++i)
    for (size_t j = i + 1; j < parts.size(); ++j)
      if (parts[i].body != parts[j].body &&
          world.GetIgnoreCollision(*parts[i].collider, *parts[j].collider)) {
        groups.Join(parts[i].body, parts[j].body);
        grouped[parts[i].body] = grouped[parts[j].body] = true;
      }
  std::unordered_map<const b2Fixture*, b2Filter> filters;
  for (const Part& p : parts) {
    int layer = p.collider->gameObject().layer();
    b2Filter filter;
    filter.categoryBits = bits.at(layer);
    filter.maskBits = 0;
    for (auto [other, bit] : bits)
      if (!world.GetIgnoreLayerCollision(layer, other)) filter.maskBits |= bit;
    // Box2D never lets two fixtures with the same negative group touch, and 0 means no group,
    // hence the offset: root 4 gives -5. The remainder keeps the value within int16_t.
    if (grouped[p.body]) filter.groupIndex = static_cast<int16_t>(-1 - groups.Root(p.body) % 32000);
    filters[p.fixture] = filter;
  }
  return filters;
}

}  // namespace bench
