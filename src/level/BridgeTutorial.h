#pragma once

#include "platform/content/Registered.h"

namespace physics {
class Rigidbody2D;
}

/// The falling segment of the tutorial bridge: where it lands on the ground
/// it stays, as part of the track.
class BridgeTutorial : public content::Registered<BridgeTutorial> {
 public:
  static void Describe(content::TypeBuilder<BridgeTutorial>& t);
  static constexpr float kShakeDistance = 60.0f;

  physics::Rigidbody2D* rb = nullptr;

  void OnCollisionEnter2D(const physics::Collision2D& collision) override;
};
