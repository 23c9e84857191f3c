#pragma once

#include "platform/content/Registered.h"

namespace audio {
class AudioClip;
}
namespace physics {
class Rigidbody2D;
}
class WarningSign;

/// An object that hangs until released, then falls after `DelayTime` real
/// seconds (a warning sign may show for the last `TimeShowWarningSign` of
/// them) and lies still, weightless, where it first hits the ground.
class DropObject : public content::Registered<DropObject> {
 public:
  static void Describe(content::TypeBuilder<DropObject>& t);
  /// Only a landing this close to the camera shakes it.
  static constexpr float kShakeDistance = 60.0f;

  physics::Rigidbody2D* rb = nullptr;
  /// The landing sound (may be empty).
  const audio::AudioClip* clip = nullptr;
  WarningSign* warningSign = nullptr;
  float DelayTime = 1.0f;
  float TimeShowWarningSign = 3.0f;
  /// Has landed.
  bool isShaked = false;

  /// Starts the release: the warning, then the fall.
  virtual void Drop();
  /// What landing does.
  virtual void DropAction();

  void OnCollisionEnter2D(const physics::Collision2D& collision) override;

 private:
  void ShowWarning(bool on);
};
