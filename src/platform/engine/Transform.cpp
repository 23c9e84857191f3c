/*
 * Keeps each object's local pose and derives its world pose through the parent chain. A change
 * takes a new stamp and hands it to the whole subtree, so a getter needs only its own stamp to
 * tell whether its cached world value still holds. Point mapping goes from one transform to the
 * next one above that isn't an identity, each caching its cosine and sine. World setters convert
 * into the parent's space and store local values. Re-parenting also moves ownership of the object,
 * and reads the old world pose before any link changes.
 */
#include "platform/engine/Transform.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>

#include "platform/compat/Bit.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace engine {

// Compares bits instead of values: 0.0 and -0.0 are equal as floats but their sines differ in
// sign, and a NaN would never equal itself.
void Transform::Turn::Know(float degrees) const {
  uint32_t bits = compat::bit_cast<uint32_t>(degrees);
  if (known && bits == degreesBits) return;
  float r = degrees * kDegToRad;
  cos = std::cos(r);
  sin = std::sin(r);
  degreesBits = bits;
  known = true;
}

Vec2 Transform::Turn::Apply(Vec2 v, float degrees) const {
  Know(degrees);
  return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

Vec2 Transform::Turn::Undo(Vec2 v, float degrees) const {
  Know(degrees);
  return {v.x * cos + v.y * sin, v.y * cos - v.x * sin};
}

bool Transform::IsIdentity() const {
  // The comparison is exact, so a rotation of 360 degrees doesn't count as identity.
  return localPosition_ == Vec2{} && localRotation_ == 0.0f && localScale_ == Vec2{1.0f, 1.0f};
}

const Transform* Transform::Above() const {
  if (!parent_) return nullptr;
  // Any change at or above the parent hands it a fresh stamp.
  if (aboveOf_ != parent_ || aboveStamp_ != parent_->stamp_) {
    const Transform* t = parent_;
    while (t && t->IsIdentity()) t = t->parent_;
    above_ = t;
    aboveOf_ = parent_;
    aboveStamp_ = parent_->stamp_;
  }
  return above_;
}

Vec2 Transform::TransformPoint(Vec2 local) const {
  Vec2 p{local.x * localScale_.x, local.y * localScale_.y};
  p = turn_.Apply(p, localRotation_) + localPosition_;
  const Transform* above = Above();
  return above ? above->TransformPoint(p) : p;
}

Vec2 Transform::TransformDirection(Vec2 local) const {
  Vec2 d = turn_.Apply({local.x * localScale_.x, local.y * localScale_.y}, localRotation_);
  const Transform* above = Above();
  return above ? above->TransformDirection(d) : d;
}

// Undoes `TransformPoint` in reverse: the transforms above first, then this one's position,
// rotation and scale.
Vec2 Transform::InverseTransformPoint(Vec2 world) const {
  const Transform* above = Above();
  Vec2 p = above ? above->InverseTransformPoint(world) : world;
  p = turn_.Undo(p - localPosition_, localRotation_);
  // A zero scale divides by one; dividing by one is skipped, which gives the
  // same bits (bodies write through here every step).
  auto divide = [](float v, float s) { return s == 0.0f || s == 1.0f ? v : v / s; };
  return {divide(p.x, localScale_.x), divide(p.y, localScale_.y)};
}

void Transform::Touch() {
  // One counter for every transform, so a stamp is never reused; a thread
  // takes its stamps from it a block at a time, so a change costs no locked add.
  constexpr uint64_t kBlock = 4096;
  static std::atomic<uint64_t> next{1};
  thread_local uint64_t taken = 0, end = 0;
  if (taken == end) {
    // The first block covers stamps 1 to 4096 and the next starts at 4097. Relaxed order is
    // enough, since the add only has to hand out distinct ranges.
    taken = next.fetch_add(kBlock, std::memory_order_relaxed);
    end = taken + kBlock;
  }
  TakeStamp(taken++);
}

void Transform::TakeStamp(uint64_t stamp) {
  // The newest stamp of all is the latest change above every transform
  // below, so reading a world stamp never walks up the chain.
  stamp_ = stamp;
  for (Transform* child : children_) child->TakeStamp(stamp);
}

// The cached value is good only while its stamp equals the current one. `kNever` forces the first
// computation for a transform with a parent.
Vec2 Transform::position() const {
  if (!parent_) return localPosition_;
  uint64_t now = worldStamp();
  if (positionStamp_ != now) {
    const Transform* above = Above();
    position_ = above ? above->TransformPoint(localPosition_) : localPosition_;
    positionStamp_ = now;
  }
  return position_;
}

void Transform::SetPosition(Vec2 world) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

float Transform::rotation() const {
  if (!parent_) return localRotation_;
  uint64_t now = worldStamp();
  if (rotationStamp_ != now) {
    // Degrees are summed without wrapping: 270 under a parent at 180 reads as 450. The recursion
    // refreshes the parents' caches too.
    rotation_ = parent_->rotation() + localRotation_;
    rotationStamp_ = now;
  }
  return rotation_;
}

void Transform::SetRotation(float worldDegrees) {
  SetLocalRotation(parent_ ? worldDegrees - parent_->rotation() : worldDegrees);
}

// Both local values are worked out before either is stored, so one `Touch` covers them and the
// subtree is walked once, or not at all when nothing changed.
void Transform::SetPositionAndRotation(Vec2 world, float worldDegrees) {
  Vec2 local = parent_ ? parent_->InverseTransformPoint(world) : world;
  float degrees = parent_ ? worldDegrees - parent_->rotation() : worldDegrees;
  if (local == localPosition_ && degrees == localRotation_) return;
  localPosition_ = local;
  localRotation_ = degrees;
  Touch();
}

Vec2 Transform::lossyScale() const {
  const Transform* above = Above();
  if (!above) return localScale_;
  Vec2 p = above->lossyScale();
  return {p.x * localScale_.x, p.y * localScale_.y};
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

// For "Body/Head" this looks for children named "Body" and searches each for "Head". A match
// without the rest of the path doesn't end the search, so a later sibling of the same name is
// tried too.
Transform* Transform::Find(const std::string& path) const {
  size_t slash = path.find('/');
  std::string head = path.substr(0, slash);
  for (Transform* ch : children_) {
    if (ch->owner_.name() != head) continue;
    if (slash == std::string::npos) return ch;
    if (Transform* t = ch->Find(path.substr(slash + 1))) return t;
  }
  return nullptr;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& sib = parent_->children_;
  return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& sib = parent_->children_;
  std::erase(sib, this);
  // Clamped after the removal, so the largest index is the end: with three siblings, 9 becomes 2.
  // Negative values become 0.
  index = std::clamp(index, 0, static_cast<int>(sib.size()));
  sib.insert(sib.begin() + index, this);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  // Refusing a parent inside this subtree, or this transform itself, prevents a cycle, on which
  // the upward walks would never end.
  if (parent == parent_ || (parent && parent->IsChildOf(*this))) return;
  Vec2 pos = position();
  float rot = rotation();
  Vec2 scale = lossyScale();
  GameObject& self = owner_;
  // Move ownership of the object to its new holder.
  std::unique_ptr<GameObject> owned;
  auto take = [&](std::vector<std::unique_ptr<GameObject>>& from) {
    auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == &self; });
    if (it == from.end()) return;
    // The pointer is moved out before the erase, which would otherwise destroy the object. If the
    // list doesn't hold it, `owned` stays null and the next list can be tried.
    owned = std::move(*it);
    from.erase(it);
  };
  Engine* eng = self.engine_;
  if (parent_) {
    take(parent_->owner_.children_);
    std::erase(parent_->children_, this);
  } else if (eng) {
    take(eng->roots_);
    if (!owned) take(eng->staged_);
  }
  parent_ = parent;
  aboveOf_ = nullptr;
  // Needed even if the local values stay the same: world values cached here and below were
  // computed under the old parent.
  Touch();
  GameObject::HierarchyChanged();
  if (parent) {
    parent->children_.push_back(this);
    if (owned) parent->owner_.children_.push_back(std::move(owned));
  } else if (eng && owned) {
    eng->roots_.push_back(std::move(owned));
  }
  if (worldPositionStays) {
    SetPosition(pos);
    SetRotation(rot);
    // The local scale is the old world scale divided by the new parent's: 6 under a parent at 2
    // becomes 3. An axis where the parent is 0 can't be divided and takes the world scale itself.
    Vec2 ps = parent ? parent->lossyScale() : Vec2{1, 1};
    SetLocalScale({ps.x != 0 ? scale.x / ps.x : scale.x, ps.y != 0 ? scale.y / ps.y : scale.y});
  }
  self.RefreshActive(parent ? parent->owner_.activeInHierarchy() : true);
}

}  // namespace engine
