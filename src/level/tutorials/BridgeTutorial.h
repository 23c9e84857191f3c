#pragma once

#include "platform/content/Registered.h"

namespace physics {
class Rigidbody2D;
}

/// The falling segment of the tutorial bridge: it drops straight down into
/// its gap and stays where it lands on the ground, as part of the track.
/// Nothing it meets on the way down (a rider rushing into it) carries it off
/// its line: a segment lost beside its gap would leave the tutorial unwinnable.
class BridgeTutorial : public content::Registered<BridgeTutorial> {
 public:
  static void Describe(content::TypeBuilder<BridgeTutorial>& t);
  static constexpr float kShakeDistance = 60.0f;

  physics::Rigidbody2D* rb = nullptr;

  void FixedUpdate() override;
  void OnCollisionEnter2D(const physics::Collision2D& collision) override;

 private:
  /// Where it hangs across the gap: the line it falls along.
  float fallX_ = 0.0f;
};
