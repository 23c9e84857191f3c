#pragma once

#include "platform/content/Registered.h"

namespace anim {
class Animator;
}
/// A gate that shuts behind the rider: once the vehicle has passed through
/// its trigger and left it, the gate closes ("K") and becomes solid.
class LockK : public content::Registered<LockK> {
 public:
  static void Describe(content::TypeBuilder<LockK>& t);

  anim::Animator* animator = nullptr;
  /// The gate's collider, authored as a trigger.
  physics::Collider2D* collider2D = nullptr;

  void OnTriggerExit2D(physics::Collider2D& other) override;
};
