/*
 * Draws a text label at its object's position. While enabled it is registered with the DrawList;
 * each Draw gets the string from Shown, turns the scaled world height into whole pixels and passes
 * both to the renderer.
 */
#include "platform/render/WorldText.h"

#include <algorithm>
#include <cmath>

#include "platform/content/Strings.h"
#include "platform/content/TypeBuilder.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/ColorCodec.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"

namespace render {

void WorldText::Describe(content::TypeBuilder<WorldText>& t) {
  t.Field("text", &WorldText::text)
      .Field("key", &WorldText::key)
      .Field("size", &WorldText::size)
      .Field("color", &WorldText::color)
      .Field("alpha", &WorldText::alpha)
      .Field("sortingOrder", &WorldText::sortingOrder);
}

void WorldText::OnEnable() {
  gameObject().engine()->System<DrawList>().Add(this);
}

void WorldText::OnDisable() {
  gameObject().engine()->System<DrawList>().Remove(this);
}

// A non-empty `key` takes precedence over `text`. An empty lookup result is not treated as cached,
// so it is looked up again on the next call.
const std::string& WorldText::Shown() {
  if (key.empty()) return text;
  // Looked up again only after a change of language.
  if (generation_ != content::Strings::Generation() || resolved_.empty()) {
    generation_ = content::Strings::Generation();
    resolved_ = content::Strings::Get(key);
  }
  return resolved_;
}

void WorldText::Draw(Renderer& r) {
  Color c = color.Faded(alpha);
  const std::string& shown = Shown();
  if (c.a == 0 || shown.empty()) return;
  float height = r.WorldToPixels(size * std::fabs(transform().lossyScale().y));
  int pixels = std::max(1, static_cast<int>(std::lround(height)));
  engine::Vec2 at = r.WorldToScreen(transform().position());
  // Canvas y grows downwards, so half the height is subtracted to centre the label: 20 pixels at y
  // 100 start at 90.
  r.DrawText(shown, {at.x, at.y - static_cast<float>(pixels) * 0.5f}, pixels, c, Align::Center);
}

}  // namespace render
