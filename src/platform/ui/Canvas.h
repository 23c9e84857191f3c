#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vec2.h"
#include "platform/render/Drawable.h"

namespace engine {
class GameObject;
}

namespace ui {

class Graphic;

/// The root of a UI tree: a rectangle covering the screen (the canvas's
/// shape, `render::CanvasShape`), drawn
/// above the world. Draws its active elements in hierarchy order and answers
/// which graphic a pointer hits. Several canvases stack by `sortingOrder`.
class Canvas : public engine::ComponentOf<Canvas>, public render::Drawable {
 public:
  int sortingOrder = 0;

  /// Makes the object a canvas root: a full-screen rectangle with a canvas.
  static Canvas* AddTo(engine::GameObject& object);

  void OnEnable() override;
  void OnDisable() override;
  void Draw(render::Renderer& r) override;
  int DrawOrder() const override;
  /// Sizes the root to the canvas's shape and lays out what is on it again
  /// when that changed.
  void FitShape();
  /// The top-most graphic hit at `canvasPoint`, or null.
  Graphic* Raycast(engine::Vec2 canvasPoint) const;
};

}  // namespace ui
