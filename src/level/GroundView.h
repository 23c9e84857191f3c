#pragma once

#include <vector>

#include "platform/content/Registered.h"
#include "platform/engine/Vec2.h"
#include "platform/render/Color.h"
#include "platform/render/Drawable.h"

/// Draws the ground shape of its object: the polygon (or line) of its
/// collider filled as earth, with a grass edge where the surface faces up.
class GroundView : public content::Registered<GroundView>, public render::Drawable {
 public:
  static void Describe(content::TypeBuilder<GroundView>& t);

  render::Color fill = render::Color::Hex(0x7a5230);
  render::Color top = render::Color::Hex(0x4caf50);
  /// Width of the top edge, in world units.
  float topWidth = 0.8f;

  void OnEnable() override;
  void OnDisable() override;
  void Draw(render::Renderer& r) override;
  int DrawOrder() const override { return static_cast<int>(render::DrawLayer::World) - 10; }

 private:
  void Collect();
  std::vector<engine::Vec2> points_;  // world points of the shape
  std::vector<engine::Vec2> screen_;
  bool closed_ = false;
};
