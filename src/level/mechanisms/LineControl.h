#pragma once

#include "platform/content/Registered.h"
#include "platform/engine/Vec2.h"

namespace render {
class LineRenderer;
}

/// Keeps a drawn rope attached: its two end points (0 and 4) follow the
/// offset between `Parent` and `Wheel`; the middle points stay as drawn.
class LineControl : public content::Registered<LineControl> {
 public:
  static void Describe(content::TypeBuilder<LineControl>& t);

  engine::Transform* Parent = nullptr;
  engine::Transform* Wheel = nullptr;
  /// A line of at least five points.
  render::LineRenderer* lineRenderer = nullptr;
  engine::Vec2 vStart;
  engine::Vec2 vEnd;

  void Start() override;
  void Update() override;
};
