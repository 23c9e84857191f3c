/*
 * Turns a chain of one or two bones towards a target by rewriting their skeleton-space transforms,
 * leaving local poses alone. Apply picks the solver, and both blend from the current angle by
 * `mix`.
 */
#include "platform/anim/IkConstraint.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/Bone.h"

namespace anim {
namespace {
float AngleOf(engine::Vec2 v) {
  return std::atan2(v.y, v.x) * engine::kRadToDeg;
}
// Turns `from` towards `to` by the fraction `mix`, the short way round.
float Blend(float from, float to, float mix) {
  // From 170 to -170 the wrapped difference is 20, so a mix of 0.5 gives 180 and not 0.
  return from + engine::WrapAngle(to - from) * mix;
}
}  // namespace

IkConstraint::IkConstraint(const IkConstraintData& data, std::vector<Bone*> bones, Bone* target)
    : mix(data.mix),
      bendPositive(data.bendPositive),
      data_(&data),
      bones_(std::move(bones)),
      target_(target) {}

void IkConstraint::Apply() {
  if (mix <= 0.0f || bones_.empty()) return;
  if (bones_.size() == 1 || bones_[1]->data().length <= 0.0f)
    ApplyOne(*bones_[0]);
  else
    ApplyTwo(*bones_[0], *bones_[1]);
}

void IkConstraint::ApplyOne(Bone& bone) {
  engine::Vec2 p = bone.worldPosition();
  float aim = AngleOf(target_->worldPosition() - p);
  bone.SetWorld(p, Blend(bone.worldRotation(), aim, mix));
}

void IkConstraint::ApplyTwo(Bone& parent, Bone& child) {
  engine::Vec2 p = parent.worldPosition();
  engine::Vec2 c = child.worldPosition();
  engine::Vec2 t = target_->worldPosition();
  float l1 = (c - p).Length();
  float l2 = child.data().length * child.worldScale();
  // Keeps the distance within what the chain can span: lengths 3 and 2 allow 1.0001 to 5. The
  // small margin keeps it above zero when both lengths are equal, as it is divided by below.
  float d = std::clamp((t - p).Length(), std::abs(l1 - l2) + 1e-4f, l1 + l2);
  float cosA =
      l1 > 0.0f ? std::clamp((l1 * l1 + d * d - l2 * l2) / (2.0f * l1 * d), -1.0f, 1.0f) : 1.0f;
  // Law of cosines for the angle at the parent: lengths 1 and 1 at distance 1.414 give 45 degrees,
  // signed by the bend side.
  float bend = std::acos(cosA) * engine::kRadToDeg * (bendPositive ? 1.0f : -1.0f);
  // The parent's own angle differs from the line to its child's joint when
  // the child is offset; keep that offset.
  float jointOffset = AngleOf(c - p) - parent.worldRotation();
  float parentAim = AngleOf(t - p) + bend - jointOffset;
  float parentFrom = parent.worldRotation();
  float parentTo = Blend(parentFrom, parentAim, mix);
  parent.SetWorld(p, parentTo);
  // The joint swings round with the parent, and the child's blend starts from its angle after that
  // same turn.
  engine::Vec2 joint = p + (c - p).Rotated(parentTo - parentFrom);
  float childAim = AngleOf(t - joint);
  child.SetWorld(joint, Blend(child.worldRotation() + (parentTo - parentFrom), childAim, mix));
}

}  // namespace anim
