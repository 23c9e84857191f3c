#pragma once

#include <vector>

#include "platform/content/Registered.h"
#include "platform/engine/LiveState.h"
#include "platform/engine/ObjectRef.h"

namespace engine {
class Transform;
}
namespace audio {
class AudioClip;
}
class Arrow;

/// Shoots arrows while a body part is in its zone: the first 0.5 s after the
/// rider enters, then one every `TimeReset` seconds, `MaxShootCount` in all.
/// The countdown pauses while nobody is inside. The counted arrows are made
/// when the level starts, so a shot in play only sets one loose.
class CrossBow : public content::Registered<CrossBow> {
 public:
  static void Describe(content::TypeBuilder<CrossBow>& t);

  /// The arrow every shot copies (usually an inactive child).
  Arrow* arrow = nullptr;
  engine::Transform* launchPoint = nullptr;
  bool isFiring = false;
  /// Seconds to the next shot.
  float TimeDelayShoot = 0.5f;
  /// Shots left.
  int MaxShootCount = 6;
  /// Seconds between shots.
  int TimeReset = 2;
  /// The string's twang with every shot.
  const audio::AudioClip* sfxShoot = nullptr;

  /// Fires one arrow now, outside the count; wired to switches in maps.
  void Shoot();

  void Start() override;
  void OnTriggerEnter2D(physics::Collider2D& other) override;
  void OnTriggerExit2D(physics::Collider2D& other) override;
  void Update() override;

 private:
  engine::GameObject* MakeArrow();
  engine::LiveState<std::vector<engine::ObjectRef>>
      quiver_;  // made, not shot yet; a copy makes its own
};
