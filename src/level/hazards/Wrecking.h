#pragma once

#include "platform/content/Registered.h"
#include "platform/tween/Tween.h"

namespace audio {
class AudioClip;
}
namespace physics {
class BoxCollider2D;
class PolygonCollider2D;
class Rigidbody2D;
}  // namespace physics

/// A wrecking ball hanging on a rope. A body part under it starts a
/// `timeDelay` real-second fuse; then the ball drops, lands once on the
/// ground and stays there. It harms only by its fall.
class Wrecking : public content::Registered<Wrecking> {
 public:
  static void Describe(content::TypeBuilder<Wrecking>& t);

  /// The ball's solid shape, enabled at the release.
  physics::PolygonCollider2D* polygon = nullptr;
  /// The ball's body, made dynamic at the release.
  physics::Rigidbody2D* rb = nullptr;
  /// The trigger under the ball that notices the rider.
  physics::BoxCollider2D* box = nullptr;
  /// The landing sound.
  const audio::AudioClip* MetaBall = nullptr;
  /// The rope, hidden at the release (may be empty).
  engine::GameObject* goRope = nullptr;
  float timeDelay = 3.0f;
  /// The pending release, empty until armed.
  tween::TweenPtr t;
  bool isDroped = false;

  void Start() override;
  void OnTriggerEnter2D(physics::Collider2D& other) override;
  void OnCollisionEnter2D(const physics::Collision2D& collision) override;
  void OnDestroy() override;

 private:
  void Release();
  void Land();
};
