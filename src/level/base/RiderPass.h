#pragma once

#include "platform/content/Registered.h"
#include "platform/engine/ObjectRef.h"

/// Lets the current rider's wheel and limbs pass through this object's
/// collider, so that only the body carrying the jump marker meets it: how a
/// spring's plunger or a kicking boot reaches that body, which sits inside
/// the wheel between the legs.
class RiderPass : public content::Registered<RiderPass> {
 public:
  static void Describe(content::TypeBuilder<RiderPass>& t);

  void FixedUpdate() override;

 private:
  /// The rider already let through (riders are replaced on replay).
  engine::ObjectRef passed_;
};
