#include "platform/physics/BodySync.h"

#include <box2d/b2_body.h>

#include <algorithm>

#include "platform/compat/Bit.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace physics {
namespace {
int Depth(const engine::Transform& t) {
  int depth = 0;
  for (const engine::Transform* p = t.parent(); p; p = p->parent()) ++depth;
  return depth;
}

// Teleports `body` when code moved `t` since the pose was last synced.
void FollowTransform(b2Body* body, const engine::Transform& t, SyncedPose& synced) {
  uint64_t stamp = t.worldStamp();
  if (stamp == synced.stamp) return;
  synced.stamp = stamp;
  engine::Vec2 p = t.position();
  float degrees = t.rotation();
  if (p == synced.position && degrees == synced.degrees) return;
  body->SetTransform({p.x, p.y}, degrees * engine::kDegToRad);
  body->SetAwake(true);
  synced.position = p;
  synced.degrees = degrees;
}
// A kinematic body moved to the pose it holds, at rest (an animation holding
// a frame): the step leaves it where it is, so there is no velocity to set
// going before it or to take back after.
bool HeldStill(const b2Body& body, b2Vec2 target, float angle) {
  return body.GetType() == b2_kinematicBody && target == body.GetPosition() &&
         angle == body.GetAngle() && body.GetAngularVelocity() == 0.0f &&
         body.GetLinearVelocity() == b2Vec2_zero;
}
}  // namespace

void BodySync::Add(Rigidbody2D& rb) {
  bodies_.push_back(&rb);
  sorted_ = false;
}

void BodySync::Remove(Rigidbody2D& rb) {
  std::erase(bodies_, &rb);
  std::erase_if(moved_, [&rb](const Moved& m) { return m.rb == &rb; });
}

void BodySync::Add(Collider2D& c) {
  geometry_.push_back({&c, &c.transform(), c.synced_->stamp});
}

void BodySync::Remove(Collider2D& c) {
  std::erase_if(geometry_, [&c](const Geometry& g) { return g.collider == &c; });
}

void BodySync::SortByDepth() {
  // In place and stable, without the buffer std::stable_sort takes: bodies
  // come in play (an arrow shot), and the list is sorted but for those.
  for (size_t i = 1; i < bodies_.size(); ++i) {
    Rigidbody2D* rb = bodies_[i];
    int depth = Depth(rb->transform());
    size_t j = i;
    for (; j > 0 && Depth(bodies_[j - 1]->transform()) > depth; --j) bodies_[j] = bodies_[j - 1];
    bodies_[j] = rb;
  }
  sorted_ = true;
}

void BodySync::BeforeStep(float dt) {
  for (Rigidbody2D* rb : bodies_) {
    FollowTransform(rb->body(), rb->transform(), *rb->synced_);
    auto& pos = *rb->movePosition_;
    auto& rot = *rb->moveRotation_;
    if (!pos && !rot) continue;
    if (rb->body()->GetType() != b2_staticBody) StartMove(*rb, pos, rot, dt);
    pos.reset();
    rot.reset();
  }
  // Most level geometry never moves: its stamp, kept here beside the
  // transform's address, is all a step reads of it.
  for (Geometry& g : geometry_) {
    if (g.transform->worldStamp() == g.stamp) continue;
    Collider2D& c = *g.collider;
    FollowTransform(*c.ownBody_, *g.transform, *c.synced_);
    g.stamp = c.synced_->stamp;
  }
}

void BodySync::StartMove(Rigidbody2D& rb, const std::optional<engine::Vec2>& pos,
                         const std::optional<float>& rot, float dt) {
  b2Body* body = rb.body();
  b2Vec2 target = pos ? b2Vec2(pos->x, pos->y) : body->GetPosition();
  float angle = rot ? *rot * engine::kDegToRad : body->GetAngle();
  body->SetAwake(true);
  bool kinematic = body->GetType() == b2_kinematicBody;
  bool held = HeldStill(*body, target, angle);
  moved_.push_back({&rb, body->GetLinearVelocity(), body->GetAngularVelocity(), kinematic,
                    pos.has_value(), held, target, angle});
  if (held) return;
  if (pos) body->SetLinearVelocity((1.0f / dt) * (target - body->GetPosition()));
  body->SetAngularVelocity((angle - body->GetAngle()) / dt);
}

void BodySync::AfterStep(b2Body& ground) {
  bool landing = false;
  for (const Moved& m : moved_) {
    b2Body* body = m.rb->body();
    landing = landing || m.snap;
    // The step mostly lands a kinematic move on its target bit for bit;
    // setting that pose again would only file its fixtures anew in the broadphase.
    if (m.snap && (body->GetPosition() != m.target || body->GetAngle() != m.targetAngle))
      body->SetTransform(m.target, m.targetAngle);
    if (m.held) continue;
    if (m.moved) body->SetLinearVelocity(m.velocity);
    body->SetAngularVelocity(m.angularVelocity);
  }
  // A landing makes Box2D look for new contacts first thing in the next step,
  // which a body whose kind changed meanwhile relies on; setting the pose of
  // the ground body, which has no fixtures, does that and moves nothing.
  if (landing) ground.SetTransform(ground.GetPosition(), ground.GetAngle());
  moved_.clear();
  if (!sorted_) SortByDepth();
  for (Rigidbody2D* rb : bodies_) {
    b2Body* body = rb->body();
    if (body->GetType() == b2_staticBody) continue;
    engine::Transform& t = rb->transform();
    b2Vec2 p = body->GetPosition();
    SyncedPose& synced = *rb->synced_;
    // A body at rest (asleep, or held still) whose transform nobody touched
    // would be written the very values it holds already.
    uint32_t bits[3] = {compat::bit_cast<uint32_t>(p.x), compat::bit_cast<uint32_t>(p.y),
                        compat::bit_cast<uint32_t>(body->GetAngle())};
    // Compared one by one: std::equal made a memcmp call of twelve bytes.
    const uint32_t* had = synced.bodyBits;
    if (synced.written && bits[0] == had[0] && bits[1] == had[1] && bits[2] == had[2] &&
        t.worldStamp() == synced.stamp)
      continue;
    t.SetPositionAndRotation({p.x, p.y}, body->GetAngle() * engine::kRadToDeg);
    synced.Take(t);
    std::copy(bits, bits + 3, synced.bodyBits);
    synced.written = true;
  }
}

}  // namespace physics
