#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/engine/Vec2.h"
#include "platform/ui/PointerRouter.h"

namespace engine {
class Engine;
}

namespace ui {

class Canvas;
class Graphic;

/// The engine's UI: the enabled canvases, top-most first for pointer hits,
/// and the pointer router the input dispatcher feeds.
class UiSystem final : public engine::EngineSystem {
 public:
  explicit UiSystem(engine::Engine&) {}
  /// The current engine's UI system.
  static UiSystem& Current();

  void Add(Canvas* c);
  void Remove(Canvas* c);
  /// The top-most graphic hit at `canvasPoint` over every canvas, or null.
  Graphic* Raycast(engine::Vec2 canvasPoint) const;
  PointerRouter& router() { return router_; }
  /// The enabled canvases, in the order they were enabled.
  const std::vector<Canvas*>& canvases() const { return canvases_; }
  /// The top-most shown element called `name` on any canvas: active, with a
  /// rectangle, and not inside a canvas group faded to nothing. Null if none.
  engine::GameObject* FindShown(std::string_view name) const;

 private:
  std::vector<Canvas*> canvases_;
  PointerRouter router_{*this};
};

}  // namespace ui
