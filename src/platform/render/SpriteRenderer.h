#pragma once

#include <vector>

#include "platform/content/Registered.h"
#include "platform/engine/Component.h"
#include "platform/render/Color.h"
#include "platform/render/Drawable.h"
#include "platform/render/SpriteShape.h"

namespace render {

/// Draws a vector picture on its object: `shapes` in the object's local
/// units, placed by its transform (position, rotation, scale) and tinted by
/// `color`. Disabling it hides the picture; `color`'s alpha fades it.
class SpriteRenderer : public content::Registered<SpriteRenderer>, public Drawable {
 public:
  static void Describe(content::TypeBuilder<SpriteRenderer>& t);

  /// Multiplied into every shape's colour.
  Color color;
  /// Orders pictures within the world layer; higher draws on top.
  int sortingOrder = 0;
  std::vector<SpriteShape> shapes;

  void OnEnable() override;
  void OnDisable() override;
  void Draw(Renderer& r) override;
  int DrawOrder() const override { return static_cast<int>(DrawLayer::World) + sortingOrder; }

 private:
  void DrawShape(Renderer& r, const SpriteShape& s, engine::Vec2 shift, Color c) const;
  /// A local point on the canvas.
  engine::Vec2 ToScreen(const Renderer& r, engine::Vec2 local) const;
  /// A local length in canvas pixels.
  float ToPixels(const Renderer& r, float length) const;
  // A polygon's corners on the canvas, kept so drawing allocates nothing.
  mutable std::vector<engine::Vec2> screen_;
};

}  // namespace render
