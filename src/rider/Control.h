#pragma once

#include "platform/engine/Component.h"

namespace ui {
class CanvasGroup;
}
class ButtonBase;
class HoldButton;
class Movement;

/// The on-screen driving controls: hold left, hold right and jump, forwarded
/// to the current rider's drive; the group fades out at the finish.
class Control : public engine::ComponentOf<Control> {
 public:
  static Control* Instance;
  /// How long the group takes to fade in or out, in game seconds.
  static constexpr float kFadeSeconds = 1.0f;

  ButtonBase* btnUp = nullptr;
  HoldButton* btnleft = nullptr;
  HoldButton* btnright = nullptr;
  /// The newest rider's drive.
  Movement* movement = nullptr;
  ui::CanvasGroup* _canvas = nullptr;

  void SetMovement(Movement* m) { movement = m; }
  void DeActiveJump();
  void ActiveJump();
  /// Hides the controls: no more touches, alpha 1 → 0.
  void DeActiveAction();
  /// Shows them again: touches, alpha 0 → 1.
  void ActiveAction();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void JumpUp();
  void MoveLeft();
  void StopMoveLeft();
  void MoveRight();
  void StopMoveRight();
  void Fade(float from, float to);
};
