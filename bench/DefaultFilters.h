#pragma once

#include <box2d/b2_fixture.h>

#include <unordered_map>

namespace physics {
class PhysicsWorld;
}

namespace bench {

/// The game's collision rules (a layer matrix and ignored collider pairs,
/// which its own contact filter applies) said in Box2D's own filter data, so
/// a plain copy of the world finds its contacts with Box2D's default filter.
/// Layers become category and mask bits; bodies joined by ignored pairs share
/// a negative group, which may rule out a pair the game lets touch: the copy
/// errs towards fewer contacts, a cheaper step to compare with.
std::unordered_map<const b2Fixture*, b2Filter> DefaultFilters(const physics::PhysicsWorld& world);

}  // namespace bench
