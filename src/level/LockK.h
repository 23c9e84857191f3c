#pragma once

#include "platform/content/Registered.h"

namespace anim {
class Animator;
}
namespace content {
class ComponentType;
}

/// A gate that shuts behind the rider: once the vehicle has passed through
/// its trigger and left it, the gate closes ("K") and becomes solid.
class LockK : public content::Registered<LockK> {
 public:
  static const content::ComponentType& kType;

  anim::Animator* animator = nullptr;
  /// The gate's collider, authored as a trigger.
  physics::Collider2D* collider2D = nullptr;

  void OnTriggerExit2D(physics::Collider2D& other) override;
};
