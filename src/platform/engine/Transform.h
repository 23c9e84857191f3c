#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Vec2.h"

namespace engine {

class GameObject;

/// Position, rotation (degrees, counter-clockwise) and scale of an object
/// relative to its parent, and the parent/child links. Every GameObject has
/// exactly one; it lives inside the object. The world position and rotation
/// are worked out when asked and kept until this transform or one above it
/// changes (each change takes a fresh stamp from one rising counter, and hands
/// it down to every transform below).
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }

  // Setting the value a transform already has is no change: animations and
  // bodies write every frame, and a change is handed down to every child.
  Vec2 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec2 p) { Change(localPosition_, p); }
  float localRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees) { Change(localRotation_, degrees); }
  Vec2 localScale() const { return localScale_; }
  void SetLocalScale(Vec2 s) { Change(localScale_, s); }

  /// World position.
  Vec2 position() const;
  void SetPosition(Vec2 world);
  /// World rotation in degrees.
  float rotation() const;
  void SetRotation(float worldDegrees);
  /// Both at once, as one change.
  void SetPositionAndRotation(Vec2 world, float worldDegrees);
  /// World scale (product of the chain; no shear in a 2D side-view game).
  Vec2 lossyScale() const;

  /// Maps a point from this transform's local space to world space and back.
  Vec2 TransformPoint(Vec2 local) const;
  Vec2 InverseTransformPoint(Vec2 world) const;
  /// Maps a direction (rotation and scale only).
  Vec2 TransformDirection(Vec2 local) const;

  Transform* parent() const { return parent_; }
  /// Re-parents; with `worldPositionStays` the world pose is kept. A null
  /// parent makes the object a root of its scene.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int i) const { return children_[static_cast<size_t>(i)]; }
  /// Finds a descendant by a '/'-separated path of names ("Body/Head").
  Transform* Find(const std::string& path) const;
  bool IsChildOf(const Transform& ancestor) const;
  Transform& root();
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);

  /// The stamp of the latest change to this transform or any above it: equal
  /// stamps mean the world pose has not moved in between.
  uint64_t worldStamp() const { return stamp_; }

 private:
  friend class GameObject;
  friend class Engine;
  static constexpr uint64_t kNever = UINT64_MAX;
  void Touch();
  void TakeStamp(uint64_t stamp);
  template <class T>
  void Change(T& field, T value) {
    if (field == value) return;
    field = value;
    Touch();
  }
  /// Turns vectors by the local rotation, and back, exactly as `Vec2::Rotated`
  /// does by it and by its negative (the sine is odd and the cosine even, bit
  /// for bit), keeping its cosine and sine while it stays the same.
  struct Turn {
    Vec2 Apply(Vec2 v, float degrees) const;
    Vec2 Undo(Vec2 v, float degrees) const;
    void Know(float degrees) const;
    mutable uint32_t degreesBits = 0;
    mutable bool known = false;
    mutable float cos = 1.0f;
    mutable float sin = 0.0f;
  };
  /// Leaves points as they are: at the origin, unturned, at scale one.
  bool IsIdentity() const;
  /// The nearest transform above that moves points, or null: those between
  /// (the grouping objects of a scene) pass every point through unchanged.
  const Transform* Above() const;

  GameObject& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec2 localPosition_{};
  float localRotation_ = 0.0f;
  Vec2 localScale_{1.0f, 1.0f};
  uint64_t stamp_ = 0;  // the latest change here or above
  mutable uint64_t positionStamp_ = kNever;
  mutable uint64_t rotationStamp_ = kNever;
  mutable Vec2 position_;
  mutable float rotation_ = 0.0f;
  Turn turn_;
  mutable const Transform* above_ = nullptr;
  mutable const Transform* aboveOf_ = nullptr;  // the parent `above_` was found from
  mutable uint64_t aboveStamp_ = kNever;        // and that parent's stamp then
};

}  // namespace engine
