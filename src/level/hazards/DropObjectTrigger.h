#pragma once

#include "platform/content/Registered.h"

class DropObject;

/// A zone that, the first time anything enters it, releases its drop and
/// hides the rope it hung from.
class DropObjectTrigger : public content::Registered<DropObjectTrigger> {
 public:
  static void Describe(content::TypeBuilder<DropObjectTrigger>& t);

  DropObject* goDrop = nullptr;
  engine::GameObject* goRope = nullptr;
  bool isPassed = false;

  void OnTriggerEnter2D(physics::Collider2D& other) override;
};
