#pragma once

#include <vector>

#include "platform/content/Registered.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vec2.h"
#include "platform/render/Color.h"
#include "platform/render/Drawable.h"

namespace render {

/// Draws a thick polyline (a rope, a chain) through its points, in world
/// units when `useWorldSpace`, otherwise in its object's local units.
class LineRenderer : public content::Registered<LineRenderer>, public Drawable {
 public:
  static void Describe(content::TypeBuilder<LineRenderer>& t);

  std::vector<engine::Vec2> positions;
  bool useWorldSpace = true;
  /// Thickness in world units.
  float width = 0.3f;
  Color color;
  /// Orders lines within the world layer; higher draws on top.
  int sortingOrder = 0;

  int positionCount() const { return static_cast<int>(positions.size()); }
  /// Point `index` (0 when out of range).
  engine::Vec2 GetPosition(int index) const;
  /// Moves point `index`; out of range does nothing.
  void SetPosition(int index, engine::Vec2 point);

  void OnEnable() override;
  void OnDisable() override;
  void Draw(Renderer& r) override;
  int DrawOrder() const override { return static_cast<int>(DrawLayer::World) + sortingOrder; }
};

}  // namespace render
