#pragma once

#include "platform/content/Register.h"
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
  static const content::ComponentType& kType;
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

  /// The fields every drop shares, for the classes that extend it.
  template <class T>
  static content::TypeBuilder<T>& Fields(content::TypeBuilder<T>& t);

 private:
  void ShowWarning(bool on);
};

template <class T>
content::TypeBuilder<T>& DropObject::Fields(content::TypeBuilder<T>& t) {
  return t.Field("rb", &DropObject::rb, content::Required)
      .Field("clip", &DropObject::clip)
      .Field("WarningSign", &DropObject::warningSign)
      .Field("DelayTime", &DropObject::DelayTime)
      .Field("TimeShowWarningSign", &DropObject::TimeShowWarningSign)
      .Field("isShaked", &DropObject::isShaked)
      .Operation("Drop", &DropObject::Drop);
}
