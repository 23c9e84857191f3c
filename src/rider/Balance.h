#pragma once

#include "platform/content/Registered.h"

namespace physics {
class Rigidbody2D;
}

/// Turns a body back towards an upright angle every frame.
class Balance : public content::Registered<Balance> {
 public:
  static void Describe(content::TypeBuilder<Balance>& t);

  /// Degrees the body turns to.
  float targetRotation = 0.0f;
  /// The body turned; its own when not set.
  physics::Rigidbody2D* rb = nullptr;
  /// Fraction of the remaining angle corrected per frame, clamped to [0, 1].
  float force = 20.0f;
  float origin = 0.0f;

  /// Takes the body's current angle as the target.
  void GetAngle();

  void Awake() override;
  void Update() override;
};
