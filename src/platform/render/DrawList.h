#pragma once

#include <cstddef>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/render/Drawable.h"

namespace engine {
class Engine;
}

namespace render {

/// Everything to draw this frame. Drawables add themselves when enabled and
/// remove themselves when disabled; headless runs never call `DrawAll`.
class DrawList final : public engine::EngineSystem {
 public:
  explicit DrawList(engine::Engine&) {}
  /// The current engine's list.
  static DrawList& Current();
  void Add(Drawable* d);
  void Remove(Drawable* d);
  /// Draws everything back to front.
  void DrawAll(Renderer& r);
  size_t size() const { return items_.size(); }

 private:
  std::vector<Drawable*> items_;
  std::vector<Drawable*> sorted_;
};

}  // namespace render
