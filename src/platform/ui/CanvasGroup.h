#pragma once

#include "platform/engine/Component.h"

namespace engine {
class GameObject;
}

namespace ui {

/// Fades and gates a whole subtree of UI elements.
class CanvasGroup : public engine::ComponentOf<CanvasGroup> {
 public:
  /// Multiplies the alpha of everything below.
  float alpha = 1;
  /// False: pointer events reach nothing below (hits are still taken, so
  /// what lies underneath stays untouched too).
  bool interactable = true;
  /// False: the subtree is invisible to pointers, which pass through to
  /// whatever lies under it.
  bool blocksRaycasts = true;

  /// True unless an enabled group on `object` or above it is not interactable.
  static bool AllowsInteraction(const engine::GameObject& object);
};

}  // namespace ui
