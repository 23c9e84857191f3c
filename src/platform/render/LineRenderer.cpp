/*
 * Draws the polyline as separate thick segments with a disc at each inner joint. The component is
 * in the engine's draw list only between OnEnable and OnDisable, and reads its public fields
 * afresh on each draw, so changes to them need no notice.
 */
#include "platform/render/LineRenderer.h"

#include "platform/content/TypeBuilder.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/ColorCodec.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"

namespace render {

void LineRenderer::Describe(content::TypeBuilder<LineRenderer>& t) {
  t.Field("positions", &LineRenderer::positions)
      .Field("useWorldSpace", &LineRenderer::useWorldSpace)
      .Field("width", &LineRenderer::width)
      .Field("color", &LineRenderer::color)
      .Field("sortingOrder", &LineRenderer::sortingOrder);
}

engine::Vec2 LineRenderer::GetPosition(int index) const {
  // Tested while still signed: a negative index cast to size_t would become a huge one.
  if (index < 0 || index >= positionCount()) return {};
  return positions[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int index, engine::Vec2 point) {
  if (index < 0 || index >= positionCount()) return;
  positions[static_cast<size_t>(index)] = point;
}

void LineRenderer::OnEnable() {
  gameObject().engine()->System<DrawList>().Add(this);
}

void LineRenderer::OnDisable() {
  gameObject().engine()->System<DrawList>().Remove(this);
}

void LineRenderer::Draw(Renderer& r) {
  float w = r.WorldToPixels(width);
  // Adding 1 to i, rather than taking 1 from the size, keeps an empty list from wrapping around.
  // Fewer than two points draw nothing.
  for (size_t i = 0; i + 1 < positions.size(); ++i) {
    engine::Vec2 a = positions[i];
    engine::Vec2 b = positions[i + 1];
    if (!useWorldSpace) {
      a = transform().TransformPoint(a);
      b = transform().TransformPoint(b);
    }
    engine::Vec2 sa = r.WorldToScreen(a);
    r.DrawLine(sa, r.WorldToScreen(b), color, w);
    // The disc, as wide as the line, fills the notch where two segments meet at an angle. Four
    // points give three segments and two discs, leaving the ends flat.
    if (i > 0) r.FillCircle(sa, w * 0.5f, color);
  }
}

}  // namespace render
