/*
 * Draws the slots of a skeleton as filled and outlined shapes on the canvas. Both Paint overloads
 * end in the second one, which holds the mapping and scale in members while PaintSlot reads them
 * through ToScreen and ToPixels. Slots are painted in list order, so later ones cover earlier
 * ones. The bones' skeleton-space transforms must be current before painting, since only those are
 * read.
 */
#include "platform/anim/AttachmentPainter.h"

#include "platform/render/Renderer.h"

namespace anim {

void AttachmentPainter::Paint(render::Renderer& r, const Skeleton& skeleton,
                              const engine::Transform& root) {
  ToCanvas toWorld = [&r, &root](engine::Vec2 p) {
    return r.WorldToScreen(root.TransformPoint(p));
  };
  // Lengths scale by the root's x scale alone, while points go through its full transform.
  Paint(r, skeleton, toWorld, r.WorldToPixels(root.lossyScale().x));
}

void AttachmentPainter::Paint(render::Renderer& r, const Skeleton& skeleton,
                              const ToCanvas& toCanvas, float pixelsPerUnit,
                              const SlotFilter& filter) {
  // Borrowed for this call only: the mapping may be a caller's temporary, so the pointer is
  // cleared again after the loop.
  toCanvas_ = &toCanvas;
  pixelsPerUnit_ = pixelsPerUnit;
  const std::vector<Slot>& slots = skeleton.slots();
  for (size_t i = 0; i < slots.size(); ++i)
    if (slots[i].attachment && (!filter || filter(i))) PaintSlot(r, slots[i]);
  toCanvas_ = nullptr;
}

engine::Vec2 AttachmentPainter::ToScreen(const Bone& bone, engine::Vec2 local) const {
  return (*toCanvas_)(bone.LocalToWorld(local));
}

float AttachmentPainter::ToPixels(const Bone& bone, float length) const {
  return length * bone.worldScale() * pixelsPerUnit_;
}

void AttachmentPainter::Outline(render::Renderer& r, render::Color c, float pixels) {
  // The modulo joins the last corner back to the first, closing the loop.
  for (size_t i = 0; i < scratch_.size(); ++i)
    r.DrawLine(scratch_[i], scratch_[(i + 1) % scratch_.size()], c, pixels);
}

void AttachmentPainter::PaintSlot(render::Renderer& r, const Slot& slot) {
  const Attachment& a = *slot.attachment;
  const Bone& bone = *slot.bone;
  render::Color fill = slot.fill.Faded(alpha_);
  render::Color outline = slot.outline.Faded(alpha_);
  // A line never gets thinner than one pixel, however small the figure is drawn; a thickness of 0
  // also gives one pixel.
  float line = std::max(1.0f, ToPixels(bone, a.thickness));
  scratch_.clear();
  switch (a.kind) {
    case Attachment::Kind::Box: {
      engine::Vec2 half{a.width * 0.5f, a.height * 0.5f};
      for (engine::Vec2 c : {engine::Vec2{-half.x, -half.y}, engine::Vec2{half.x, -half.y},
                             engine::Vec2{half.x, half.y}, engine::Vec2{-half.x, half.y}})
        scratch_.push_back(ToScreen(bone, a.offset + c.Rotated(a.rotation)));
      // The four turned corners are already in the scratch list, so a box shares the polygon's
      // fill and outline; the kind check there keeps `points` from being added to them.
      [[fallthrough]];
    }
    case Attachment::Kind::Polygon:
      if (a.kind == Attachment::Kind::Polygon)
        for (engine::Vec2 p : a.points) scratch_.push_back(ToScreen(bone, a.offset + p));
      if (a.fill.set) r.FillPolygon(scratch_, fill);
      if (a.outline.set) Outline(r, outline, line);
      break;
    case Attachment::Kind::Circle: {
      engine::Vec2 c = ToScreen(bone, a.offset);
      float radius = ToPixels(bone, a.radius);
      if (a.fill.set) r.FillCircle(c, radius, fill);
      if (a.outline.set) r.DrawCircle(c, radius, outline, line);
      break;
    }
    case Attachment::Kind::Capsule: {
      engine::Vec2 p0 = ToScreen(bone, a.offset + a.points[0]);
      engine::Vec2 p1 = ToScreen(bone, a.offset + a.points[1]);
      float radius = ToPixels(bone, a.radius);
      if (a.outline.set) {
        r.DrawLine(p0, p1, outline, 2.0f * radius + 2.0f * line);
        r.FillCircle(p0, radius + line, outline);
        r.FillCircle(p1, radius + line, outline);
      }
      r.DrawLine(p0, p1, fill, 2.0f * radius);
      r.FillCircle(p0, radius, fill);
      r.FillCircle(p1, radius, fill);
      break;
    }
    case Attachment::Kind::Lines:
      // Points are taken in pairs and an odd last one is ignored: five points give the segments
      // 0-1 and 2-3.
      for (size_t i = 0; i + 1 < a.points.size(); i += 2)
        r.DrawLine(ToScreen(bone, a.offset + a.points[i]),
                   ToScreen(bone, a.offset + a.points[i + 1]), fill, line);
      break;
  }
}

}  // namespace anim
