#pragma once

#include "platform/content/Registered.h"
#include "platform/engine/ObjectRef.h"

namespace content {
class ComponentType;
}

/// Lets the current rider's wheel pass through this object's collider while
/// the rider's body still meets it: how a spring pad or a kicking block
/// reaches the body that carries the jump marker, which sits inside the
/// wheel.
class WheelPass : public content::Registered<WheelPass> {
 public:
  static const content::ComponentType& kType;

  void FixedUpdate() override;

 private:
  /// The wheel already let through (riders are replaced on replay).
  engine::ObjectRef passed_;
};
