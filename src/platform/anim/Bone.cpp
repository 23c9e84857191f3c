/*
 * Composes a bone's local pose with its parent's transform into a 2x2 matrix and an origin in
 * skeleton space. The parent must be updated first, since its matrix is read as it stands.
 */
#include "platform/anim/Bone.h"

#include <cmath>

namespace anim {

void Bone::SetToSetupPose() {
  x = data_->x;
  y = data_->y;
  rotation = data_->rotation;
  scaleX = data_->scaleX;
  scaleY = data_->scaleY;
}

void Bone::UpdateWorldTransform() {
  float r = rotation * engine::kDegToRad;
  // Columns (la, lc) and (lb, ld) are the bone's scaled x and y axes, seen from the parent.
  float la = std::cos(r) * scaleX, lb = -std::sin(r) * scaleY;
  float lc = std::sin(r) * scaleX, ld = std::cos(r) * scaleY;
  if (!parent_) {
    a_ = la, b_ = lb, c_ = lc, d_ = ld;
    worldX_ = x;
    worldY_ = y;
    return;
  }
  const Bone& p = *parent_;
  worldX_ = p.a_ * x + p.b_ * y + p.worldX_;
  worldY_ = p.c_ * x + p.d_ * y + p.worldY_;
  a_ = p.a_ * la + p.b_ * lc;
  b_ = p.a_ * lb + p.b_ * ld;
  c_ = p.c_ * la + p.d_ * lc;
  d_ = p.c_ * lb + p.d_ * ld;
}

void Bone::SetWorld(engine::Vec2 position, float rotationDegrees) {
  // The scale is read back from the axis lengths before they are overwritten; the local pose stays
  // untouched.
  float sx = std::hypot(a_, c_), sy = std::hypot(b_, d_);
  float r = rotationDegrees * engine::kDegToRad;
  a_ = std::cos(r) * sx;
  c_ = std::sin(r) * sx;
  b_ = -std::sin(r) * sy;
  d_ = std::cos(r) * sy;
  worldX_ = position.x;
  worldY_ = position.y;
}

float Bone::worldRotation() const {
  return std::atan2(c_, a_) * engine::kRadToDeg;
}

float Bone::worldScale() const {
  return std::hypot(a_, c_);
}

}  // namespace anim
