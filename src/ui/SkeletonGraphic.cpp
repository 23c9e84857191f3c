#include "ui/SkeletonGraphic.h"

#include "platform/content/TypeBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/render/Renderer.h"

void SkeletonGraphic::Describe(content::TypeBuilder<SkeletonGraphic>& t) {
  t.Field("pixelsPerUnit", &SkeletonGraphic::pixelsPerUnit);
}

void SkeletonGraphic::Draw(render::Renderer& r) {
  // The painter maps through the world view: pick the one that puts skeleton
  // point l of a figure at canvas point p onto p + (l.x, -l.y) * scale.
  render::WorldView saved = r.worldView();
  render::WorldView v = saved;
  engine::Vec2 p = transform().position();
  float s = pixelsPerUnit;
  v.pixelsPerUnit = s;
  v.center = {p.x - (p.x - static_cast<float>(v.width) * 0.5f) / s,
              p.y + (p.y - static_cast<float>(v.height) * 0.5f) / s};
  r.SetWorldView(v);
  SkeletonAnimation::Draw(r);
  r.SetWorldView(saved);
}
