#pragma once

#include "platform/content/Registered.h"

namespace content {
class ComponentType;
}
class DropObject;

/// A zone that, the first time anything enters it, releases its drop and
/// hides the rope it hung from.
class DropObjectTrigger : public content::Registered<DropObjectTrigger> {
 public:
  static const content::ComponentType& kType;

  DropObject* goDrop = nullptr;
  engine::GameObject* goRope = nullptr;
  bool isPassed = false;

  void OnTriggerEnter2D(physics::Collider2D& other) override;
};
