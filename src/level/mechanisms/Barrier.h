#pragma once

#include "platform/content/Registered.h"
#include "platform/render/Color.h"

namespace physics {
class Collider2D;
}
namespace render {
class SpriteRenderer;
}

/// A barrier that switches on a timer: passable at the start, it first
/// closes after `DelayTime` and then flips every `TimeResetState` seconds.
/// It blocks the way while `isOpen` is set.
class Barrier : public content::Registered<Barrier> {
 public:
  static void Describe(content::TypeBuilder<Barrier>& t);

  render::Color CollorOpen;
  render::Color CollorClose;
  physics::Collider2D* box = nullptr;
  render::SpriteRenderer* sprite = nullptr;
  float TimeResetState = 1.0f;
  float DelayTime = 0.0f;
  bool isOpen = false;
  /// Seconds to the next switch.
  float time = 0.0f;

  /// Set the state only; the look follows at the next switch or `CheckStatus`.
  void OpenBarrier() { isOpen = true; }
  void CloseBarrier() { isOpen = false; }
  /// Flips the state and shows it.
  void Toggle();
  /// Shows the state: colour and collider.
  void CheckStatus();

  void Start() override;
  void Update() override;
};
