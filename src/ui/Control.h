#pragma once

#include "level/base/JumpButton.h"
#include "platform/content/Registered.h"
#include "platform/engine/InstanceSlot.h"
#include "platform/engine/Ref.h"

namespace ui {
class CanvasGroup;
}
class ButtonBase;
class HoldButton;
class Movement;

/// The on-screen driving controls: hold left, hold right and jump, forwarded
/// to the current rider's drive; the group fades out at the finish. They take
/// the size and side the player chose (`AccessSettings`), and step aside
/// while a game controller drives, back at the next touch.
class Control : public content::Registered<Control>, public JumpButton {
 public:
  static void Describe(content::TypeBuilder<Control>& t);
  static inline engine::InstanceSlot<Control> Instance;
  /// How long the group takes to fade in or out, in game seconds.
  static constexpr float kFadeSeconds = 1.0f;

  engine::Ref<ButtonBase> btnUp;
  engine::Ref<HoldButton> btnleft;
  engine::Ref<HoldButton> btnright;
  /// The drive the buttons steer; while empty (or its rider is gone), the
  /// current rider's.
  engine::Ref<Movement> movement;
  engine::Ref<ui::CanvasGroup> _canvas;

  void SetMovement(Movement* m);
  void DeActiveJump() override;
  void ActiveJump() override;
  /// Hides the controls: no more touches, alpha 1 → 0.
  void DeActiveAction();
  /// Shows them again: touches, alpha 0 → 1.
  void ActiveAction();

  /// Places the buttons for the current size and side.
  void Layout();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  Movement* Drive();
  void JumpUp();
  void MoveLeft();
  void StopMoveLeft();
  void MoveRight();
  void StopMoveRight();
  void Fade(float from, float to);
  bool hiddenForController_ = false;
};
