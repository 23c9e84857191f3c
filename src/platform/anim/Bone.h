#pragma once

#include "platform/anim/BoneData.h"
#include "platform/engine/Vec2.h"

namespace anim {

/// A bone of a live skeleton: its local pose and the skeleton-space
/// transform derived from it (or set from outside when it follows a body).
class Bone {
 public:
  Bone(const BoneData& data, Bone* parent) : data_(&data), parent_(parent) { SetToSetupPose(); }

  const BoneData& data() const { return *data_; }
  Bone* parent() const { return parent_; }

  // Local pose, relative to the parent.
  float x = 0.0f;
  float y = 0.0f;
  float rotation = 0.0f;
  float scaleX = 1.0f;
  float scaleY = 1.0f;

  void SetToSetupPose();
  /// Derives the skeleton-space transform from the parent's and the local pose.
  void UpdateWorldTransform();
  /// Places the bone in skeleton space directly, keeping its scale.
  void SetWorld(engine::Vec2 position, float rotationDegrees);

  engine::Vec2 worldPosition() const { return {worldX_, worldY_}; }
  /// Skeleton-space angle of the bone's x axis, in degrees.
  float worldRotation() const;
  /// Maps a point in the bone's local units to skeleton space.
  engine::Vec2 LocalToWorld(engine::Vec2 local) const {
    return {a_ * local.x + b_ * local.y + worldX_, c_ * local.x + d_ * local.y + worldY_};
  }
  /// Skeleton-space length of one local unit along x (for radii and widths).
  float worldScale() const;

 private:
  const BoneData* data_;
  Bone* parent_;
  float a_ = 1, b_ = 0, c_ = 0, d_ = 1;
  float worldX_ = 0, worldY_ = 0;
};

}  // namespace anim
