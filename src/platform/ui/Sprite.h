#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/Renderer.h"
#include "platform/ui/Color.h"
#include "platform/ui/Shapes.h"

namespace ui {

/// A picture an image can show, found by name. The game's pictures are drawn
/// as vector art, so they stay sharp at any scale and need no files.
class Sprite {
 public:
  using Painter =
      std::function<void(render::Renderer&, const ToCanvas&, const render::Rect&, Color tint)>;
  Sprite(std::string name, Painter painter) : name_(std::move(name)), paint_(std::move(painter)) {}

  const std::string& name() const { return name_; }
  /// Draws into `local` (the element's own space), tinted by `tint`.
  void Draw(render::Renderer& r, const ToCanvas& map, const render::Rect& local, Color tint) const {
    paint_(r, map, local, tint);
  }

  /// The sprite called `name`, or null.
  static const Sprite* Find(std::string_view name);
  /// Adds (or replaces) a sprite; the game adds its own pictures this way.
  static void Add(std::unique_ptr<Sprite> sprite);

 private:
  std::string name_;
  Painter paint_;
};

}  // namespace ui
