#pragma once

#include <vector>

#include "platform/content/Registered.h"

namespace physics {
class FixedJoint2D;
class HingeJoint2D;
}  // namespace physics
class WarningSign;

/// A rope or plank bridge held by joints that give way once the vehicle has
/// spent `cd` seconds on it in total; a warning sign lights up first.
class JoinLine : public content::Registered<JoinLine> {
 public:
  static void Describe(content::TypeBuilder<JoinLine>& t);

  std::vector<physics::HingeJoint2D*> joints;
  std::vector<physics::FixedJoint2D*> fixedJoin2d;
  ::WarningSign* WarningSign = nullptr;
  /// The sign shows once fewer than this many seconds are left.
  float timeWarning = 0.0f;
  bool isStartCoundown = false;
  /// Seconds left; counts only while the vehicle is on it.
  float cd = 3.0f;

  void OnTriggerEnter2D(physics::Collider2D& other) override;
  void OnTriggerExit2D(physics::Collider2D& other) override;
  void Update() override;

 private:
  void Break();
};
