#include "platform/physics/JoinedBounds.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_joint.h>

#include <algorithm>

#include "platform/physics/Rigidbody2D.h"

namespace physics {
namespace {
void AddFixtures(const b2Body& body, std::optional<engine::WorldBox>& box) {
  for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
    if (f->IsSensor()) continue;
    for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
      // The shape's own box: the broad phase's is fattened for motion.
      b2AABB a;
      f->GetShape()->ComputeAABB(&a, body.GetTransform(), child);
      engine::WorldBox b{{a.lowerBound.x, a.lowerBound.y}, {a.upperBound.x, a.upperBound.y}};
      box = box ? box->Union(b) : b;
    }
  }
}
}  // namespace

std::optional<engine::WorldBox> JoinedBounds(const Rigidbody2D& root,
                                             std::vector<const b2Body*>& seen) {
  seen.clear();
  std::optional<engine::WorldBox> box;
  if (!root.body()) return box;
  seen.push_back(root.body());
  // `seen` is both the visited set and the queue: a rider has a few dozen bodies.
  for (size_t i = 0; i < seen.size(); ++i) {
    const b2Body* body = seen[i];
    AddFixtures(*body, box);
    for (const b2JointEdge* e = body->GetJointList(); e; e = e->next) {
      const b2Body* other = e->other;
      if (other->GetType() == b2_staticBody) continue;
      if (std::find(seen.begin(), seen.end(), other) == seen.end()) seen.push_back(other);
    }
  }
  return box;
}

}  // namespace physics
