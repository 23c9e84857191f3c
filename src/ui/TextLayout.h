#pragma once

#include <string>
#include <string_view>

namespace engine {
class GameObject;
}
namespace render {
class FontSet;
}
namespace ui {
class Text;
}

/// How a label's text lays out with the game's real font, measured without
/// a renderer: for the asset check and the scripts' text dump.
namespace textlayout {

/// The game's fonts, opened once.
render::FontSet& Fonts();
/// "PanelHome/btnPlay/Label": the element's path from its screen's root.
std::string ElementPath(const engine::GameObject& o);

struct Laid {
  int px = 0;          // the pixel size drawn, after any shrinking
  float width = 0;     // the widest line's width at that size
  float overflow = 0;  // how far it reaches past the rectangle's width
};
/// `shown` laid out in `text`'s rectangle as `ui::Text` draws it.
Laid Lay(const ui::Text& text, std::string_view shown);

}  // namespace textlayout
