#pragma once

#include <functional>
#include <vector>

#include "platform/anim/Skeleton.h"
#include "platform/engine/Transform.h"

namespace render {
class Renderer;
}

namespace anim {

/// Draws a skeleton's slots as flat shapes: in the world through the owning
/// object's transform, or anywhere on the canvas through a mapping of
/// skeleton space (a screen's rider preview, a shop icon).
class AttachmentPainter {
 public:
  /// Maps a point of skeleton space to canvas pixels.
  using ToCanvas = std::function<engine::Vec2(engine::Vec2)>;
  /// Which slots to draw (by index); empty draws them all.
  using SlotFilter = std::function<bool(size_t)>;

  /// In the world layer: skeleton space is `root`'s local space.
  void Paint(render::Renderer& r, const Skeleton& skeleton, const engine::Transform& root);
  /// Through `toCanvas`, at `pixelsPerUnit` canvas pixels per skeleton unit.
  void Paint(render::Renderer& r, const Skeleton& skeleton, const ToCanvas& toCanvas,
             float pixelsPerUnit, const SlotFilter& filter = {});
  /// Every colour's alpha is multiplied by `alpha` (0..1) from now on.
  void SetAlpha(float alpha) { alpha_ = alpha; }

 private:
  void PaintSlot(render::Renderer& r, const Slot& slot);
  engine::Vec2 ToScreen(const Bone& bone, engine::Vec2 local) const;
  float ToPixels(const Bone& bone, float length) const;
  void Outline(render::Renderer& r, render::Color c, float pixels);

  const ToCanvas* toCanvas_ = nullptr;
  float pixelsPerUnit_ = 1;
  float alpha_ = 1;
  std::vector<engine::Vec2> scratch_;
};

}  // namespace anim
