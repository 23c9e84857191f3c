/*
 * Measures labels with the game's fonts and names elements by their path, without a renderer.
 * `Lay` turns the font size into canvas pixels, shrinks it where the label allows, and compares
 * the widest line with the rectangle.
 */
#include "ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/FontSet.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/BannerSafeArea.h"

namespace textlayout {
namespace {
float WidestLine(std::string_view text, int px) {
  float widest = 0;
  while (true) {
    // On the last line `nl` is `npos`, so `substr` takes all that is left and the loop ends there.
    size_t nl = text.find('\n');
    widest = std::max(widest, static_cast<float>(Fonts().Width(text.substr(0, nl), px)));
    if (nl == std::string_view::npos) return widest;
    text.remove_prefix(nl + 1);
  }
}

// A screen's root sits on the canvas, or on the room above the banner.
bool IsScreenRoot(const engine::GameObject& o) {
  const engine::GameObject* parent = o.parentObject();
  return !parent || parent->GetComponent<ui::Canvas>() || parent->GetComponent<BannerSafeArea>();
}
}  // namespace

render::FontSet& Fonts() {
  static render::FontSet fonts(render::DefaultFontPaths());
  return fonts;
}

std::string ElementPath(const engine::GameObject& o) {
  std::string path = o.name();
  // An object without a parent counts as a screen root, so the loop ends before `parentObject()`
  // could give null.
  for (const engine::GameObject* e = &o; !IsScreenRoot(*e);) {
    e = e->parentObject();
    path = e->name() + "/" + path;
  }
  return path;
}

Laid Lay(const ui::Text& text, std::string_view shown) {
  const ui::RectTransform* rt = text.gameObject().GetComponent<ui::RectTransform>();
  float scale = std::fabs(text.transform().lossyScale().y);
  // A size of 30 at scale 0.5 is measured at 15 px; `fabs` lets a mirrored label measure alike.
  int px = static_cast<int>(std::lround(static_cast<float>(text.fontSize) * scale));
  if (!rt || px < 1 || shown.empty()) return {};
  float room = rt->CanvasBounds().w;
  auto widthAt = [&](int size) { return WidestLine(shown, size); };
  if (text.minFontSize > 0) px = text.FittedSize(px, room, widthAt);
  float width = widthAt(px);
  // Negative when there is room to spare: 180 wide in 200 gives -20.
  return {px, width, width - room};
}

}  // namespace textlayout
