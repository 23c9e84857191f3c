/*
 * Draws a lamp on a post from flat shapes, choosing its colours from the watched switch's `isOn`
 * at each draw. Enabling adds it to the current draw list and disabling removes it. A lamp with no
 * target stays unlit.
 */
#include "level/mechanisms/StateLamp.h"

#include "level/mechanisms/Switch.h"
#include "platform/content/TypeBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/render/ColorCodec.h"
#include "platform/render/ColorMath.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"

void StateLamp::Describe(content::TypeBuilder<StateLamp>& t) {
  t.Field("target", &StateLamp::target)
      .Field("height", &StateLamp::height)
      .Field("off", &StateLamp::off)
      .Field("on", &StateLamp::on)
      .Field("sortingOrder", &StateLamp::sortingOrder);
}

void StateLamp::OnEnable() {
  render::DrawList::Current().Add(this);
}

void StateLamp::OnDisable() {
  render::DrawList::Current().Remove(this);
}

int StateLamp::DrawOrder() const {
  return static_cast<int>(render::DrawLayer::World) + sortingOrder;
}

void StateLamp::Draw(render::Renderer& r) {
  bool lit = target && target->isOn;
  engine::Vec2 foot = r.WorldToScreen(transform().position());
  float px = r.WorldToPixels(1.0f);
  // Screen y grows downward, so subtracting lifts the lamp: at 10 pixels per unit the default
  // height of 4.5 puts it 45 pixels above the foot.
  engine::Vec2 lamp = foot - engine::Vec2{0, height * px};
  render::Color steel = render::Color::Hex(0x434a51);
  render::Color c = lit ? on : off;
  mesh_.Clear();
  mesh_.Rect({foot.x - 0.25f * px, lamp.y}, {0.5f * px, foot.y - lamp.y}, steel);
  mesh_.Rect({foot.x - 0.9f * px, foot.y - 0.45f * px}, {1.8f * px, 0.45f * px}, steel);
  // The discs go in back to front: the halo lies under the steel, whose 1.3 radius leaves a rim
  // 0.25 units wide around the 1.05 glass.
  if (lit) mesh_.Disc(lamp, 2.1f * px, c.Faded(0.3f), 20);
  mesh_.Disc(lamp, 1.3f * px, steel, 20);
  mesh_.Disc(lamp, 1.05f * px, lit ? c : render::Darker(c, 0.35f), 20);
  mesh_.Disc(lamp + engine::Vec2{-0.35f, -0.35f} * px, 0.3f * px, render::Lighter(c, 0.6f), 10);
  mesh_.Draw(r);
}
