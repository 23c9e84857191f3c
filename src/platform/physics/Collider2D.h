#pragma once

#include <box2d/b2_shape.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/LiveState.h"
#include "platform/engine/Vec2.h"
#include "platform/physics/BodySync.h"
#include "platform/physics/ShapeFrame.h"

class b2Body;
class b2Fixture;

namespace content {
template <class T>
class TypeBuilder;
}

namespace physics {

class PhysicsWorld;
class Rigidbody2D;

/// Base of the collider shapes. A collider is attached to the nearest
/// `Rigidbody2D` on its object or its parents; without one it is level
/// geometry on a static body of its own that follows its transform. Its
/// fixtures exist while it is enabled and its object is active. Shape sizes
/// are in the object's local units and follow its world scale.
class Collider2D : public engine::Component {
 public:
  /// The fields every collider shape shares.
  static void Describe(content::TypeBuilder<Collider2D>& t);

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool on);
  /// Shape centre relative to the object, in its local units.
  engine::Vec2 offset() const { return offset_; }
  void SetOffset(engine::Vec2 offset);
  /// Mass per square unit, used when the rigid body's automatic mass is on.
  float density() const { return density_; }
  void SetDensity(float density);
  float friction() const { return friction_; }
  void SetFriction(float friction);
  float bounciness() const { return bounciness_; }
  void SetBounciness(float bounciness);

  /// The rigid body this collider moves with, or null for level geometry.
  Rigidbody2D* attachedRigidbody() const;
  /// True when a world point lies inside the shape.
  bool OverlapPoint(engine::Vec2 worldPoint) const;
  /// The live fixtures (several for capsules, concave polygons and edges).
  const std::vector<b2Fixture*>& fixtures() const { return *fixtures_; }
  /// Rebuilds the fixtures after the shape was changed by code.
  void Refresh();
  /// Builds the shapes of a collider that is to be enabled later (a trap's
  /// solid part), so enabling it in the same place builds nothing then.
  void Prepare();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  Collider2D() = default;
  Collider2D(const Collider2D&) = default;
  /// Adds this collider's Box2D shapes, with collider-local points mapped
  /// into the body's frame by `frame` (the offset is already part of it).
  virtual void BuildShapes(const ShapeFrame& frame,
                           std::vector<std::unique_ptr<b2Shape>>& out) const = 0;

 private:
  friend class PhysicsWorld;
  friend class Rigidbody2D;
  friend class BodySync;
  friend class CollisionFilter;
  friend class ContactTracker;
  void CreateFixtures();
  void DestroyFixtures();
  /// This collider's frame on `rb`'s body (null: on a body of its own).
  ShapeFrame FrameOn(const Rigidbody2D* rb) const;
  /// The shapes for `frame`, built only when the last ones were for another.
  const std::vector<std::unique_ptr<b2Shape>>& ShapesFor(const ShapeFrame& frame);
  Rigidbody2D* FindBodyOwner() const;
  b2Body* TargetBody(Rigidbody2D* owner);

  bool isTrigger_ = false;
  engine::Vec2 offset_;
  float density_ = 1.0f;
  float friction_ = 0.4f;
  float bounciness_ = 0.0f;

  engine::LiveState<std::vector<b2Fixture*>> fixtures_;
  engine::LiveState<b2Body*> ownBody_;  // the static body of level geometry
  engine::LiveState<Rigidbody2D*> owner_;
  engine::LiveState<PhysicsWorld*> world_;
  mutable engine::LiveState<uint32_t> serial_;
  engine::LiveState<SyncedPose> synced_;
  struct ParentBody {
    uint64_t stamp = 0;  // hierarchy stamps start at 1
    Rigidbody2D* body = nullptr;
  };
  mutable engine::LiveState<ParentBody> parentBody_;
  struct Built {
    std::optional<ShapeFrame> frame;
    std::vector<std::unique_ptr<b2Shape>> shapes;
  };
  engine::LiveState<Built> built_;
};

}  // namespace physics
