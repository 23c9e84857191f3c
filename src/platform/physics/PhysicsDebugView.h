#pragma once

#include "platform/content/Registered.h"
#include "platform/engine/Component.h"
#include "platform/render/Drawable.h"

class b2Fixture;
class b2Joint;

namespace physics {

/// Draws the physics world over the scene: solid shapes by body type
/// (static grey-green, dynamic orange, kinematic blue), triggers as yellow
/// outlines, joints as red lines between their anchors, through the
/// current world view.
class PhysicsDebugView : public content::Registered<PhysicsDebugView>, public render::Drawable {
 public:
  PhysicsDebugView() = default;
  PhysicsDebugView(const PhysicsDebugView& other) : Registered(other), Drawable() {}

  void OnEnable() override;
  void OnDisable() override;
  void Draw(render::Renderer& r) override;
  int DrawOrder() const override;

 private:
  static void DrawFixture(render::Renderer& r, const b2Fixture& f);
  static void DrawJoint(render::Renderer& r, b2Joint& j);
};

}  // namespace physics
