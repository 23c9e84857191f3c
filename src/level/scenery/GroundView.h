#pragma once

#include <optional>
#include <vector>

#include "level/scenery/GroundShape.h"
#include "level/scenery/GroundStyle.h"
#include "platform/content/Registered.h"
#include "platform/engine/Vec2.h"
#include "platform/render/Color.h"
#include "platform/render/Drawable.h"
#include "platform/render/Mesh.h"

namespace engine {
class GameObject;
}

/// The level's extent as its ground draws it, world units.
struct GroundExtent {
  float left = 0, right = 0, bottom = 0;
};

/// A gap in the earth with nothing under it: from `left` to `right`, its
/// rims no lower than `top`.
struct GroundGap {
  float left = 0, right = 0, top = 0;
};

/// Draws the ground shape of its object (the polygon or line of its
/// collider, which stays the collision shape): a shaded, textured fill in
/// the map's theme under a lip on every surface that faces up. A shape that
/// stands on the level's bottom, or stands out past the ends of the earth
/// (an end wall), is drawn reaching on below it, so the earth looks solid
/// wherever the view can go.
class GroundView : public content::Registered<GroundView>, public render::Drawable {
 public:
  static void Describe(content::TypeBuilder<GroundView>& t);

  /// Colours of the fill and lip; alpha 0 (the default) takes the theme's.
  render::Color fill{0, 0, 0, 0};
  render::Color top{0, 0, 0, 0};
  /// Depth of the lip, in world units.
  float topWidth = 1.4f;

  void OnEnable() override;
  void OnDisable() override;
  void Draw(render::Renderer& r) override;
  int DrawOrder() const override { return static_cast<int>(render::DrawLayer::World) - 10; }

  /// The extent of every ground drawn under `map`, or nothing without ground.
  static std::optional<GroundExtent> ExtentOf(const engine::GameObject& map);
  /// The bottomless gaps between the shapes of the earth under `map`, left to right.
  static std::vector<GroundGap> GapsOf(const engine::GameObject& map);

 private:
  void Collect();
  /// How this shape meets the earth: part of it (reaching the level's
  /// bottom), standing out past its ends (drawn reaching down too), or neither.
  enum class Footing { Floating, Earth, Edge };
  Footing FindFooting() const;
  /// Lays out the drawn shape once, on the first frame it is drawn.
  void Build();
  const engine::GameObject& Map() const;

  std::vector<engine::Vec2> points_;  // world points of the collider
  bool closed_ = false;
  std::optional<GroundShape> shape_;
  GroundStyle style_;
  std::vector<GroundMark> marks_;
  render::Mesh mesh_;
  std::vector<engine::Vec2> screen_;
};
