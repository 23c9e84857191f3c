#pragma once

#include <vector>

#include "platform/anim/Skeleton.h"
#include "platform/engine/Transform.h"

namespace render {
class Renderer;
}

namespace anim {

/// Draws a skeleton's slots as flat shapes, mapping skeleton space to the
/// world through the owning object's transform.
class AttachmentPainter {
 public:
  void Paint(render::Renderer& r, const Skeleton& skeleton, const engine::Transform& root);

 private:
  void PaintSlot(render::Renderer& r, const Slot& slot);
  engine::Vec2 ToScreen(const Bone& bone, engine::Vec2 local) const;
  float ToPixels(const Bone& bone, float length) const;
  void Outline(render::Renderer& r, render::Color c, float pixels);

  render::Renderer* renderer_ = nullptr;
  const engine::Transform* root_ = nullptr;
  std::vector<engine::Vec2> scratch_;
};

}  // namespace anim
