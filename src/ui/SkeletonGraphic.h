#pragma once

#include "platform/anim/SkeletonAnimation.h"
#include "platform/content/Registered.h"

/// A skeleton figure on a screen element: drawn over the screens, its
/// skeleton's origin at the element's pivot, `pixelsPerUnit` canvas pixels to
/// a skeleton unit, y up as in the skeleton.
class SkeletonGraphic : public content::Registered<SkeletonGraphic, anim::SkeletonAnimation> {
 public:
  static void Describe(content::TypeBuilder<SkeletonGraphic>& t);

  SkeletonGraphic() { drawOrder = static_cast<int>(render::DrawLayer::Ui) + 1; }

  float pixelsPerUnit = 20.0f;

  void Draw(render::Renderer& r) override;
};
