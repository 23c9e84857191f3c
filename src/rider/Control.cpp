/*
 * Connects the on-screen buttons to the current rider's `Movement` and fades the group. `Start`
 * registers the handlers once; they read `movement` at each press, so `SetMovement` can switch
 * riders without new wiring.
 */
#include "rider/Control.h"

#include "platform/engine/CloneMap.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "rider/HoldButton.h"
#include "rider/Movement.h"
#include "ui/ButtonBase.h"

Control* Control::Instance = nullptr;

void Control::Awake() {
  Instance = this;
}

void Control::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

// Only the widget pointers go through the map; `movement` is left out and is supplied by
// `SetMovement`.
void Control::RemapReferences(const engine::CloneMap& map) {
  map.Fix(btnUp);
  map.Fix(btnleft);
  map.Fix(btnright);
  map.Fix(_canvas);
}

void Control::Start() {
  if (btnUp) btnUp->AddEvent(ui::Action(this, &Control::JumpUp));
  if (btnleft) {
    btnleft->AddHoldEvent(ui::Action(this, &Control::MoveLeft));
    btnleft->AddReleaseEvent(ui::Action(this, &Control::StopMoveLeft));
  }
  if (btnright) {
    btnright->AddHoldEvent(ui::Action(this, &Control::MoveRight));
    btnright->AddReleaseEvent(ui::Action(this, &Control::StopMoveRight));
  }
}

void Control::JumpUp() {
  if (movement) movement->JumpUp();
}

void Control::MoveLeft() {
  // Sets a flag only; `Movement::FixedUpdate` does the pushing until the release handler clears
  // it.
  if (movement) movement->isMoveLeft = true;
}

void Control::StopMoveLeft() {
  if (movement) movement->isMoveLeft = false;
}

void Control::MoveRight() {
  if (movement) movement->isMoveRight = true;
}

void Control::StopMoveRight() {
  if (movement) movement->isMoveRight = false;
}

void Control::DeActiveJump() {
  if (btnUp) btnUp->SetState(false);
}

void Control::ActiveJump() {
  if (btnUp) btnUp->SetState(true);
}

void Control::Fade(float from, float to) {
  if (!_canvas) return;
  // Ends a fade still running on this group, which would otherwise write the same alpha as the new
  // one.
  tween::Kill(_canvas);
  _canvas->alpha = from;
  tween::DOFade(_canvas->alpha, to, kFadeSeconds, _canvas);
}

void Control::DeActiveAction() {
  // Touches stop at once, while the group is still fading.
  if (_canvas) _canvas->blocksRaycasts = false;
  Fade(1.0f, 0.0f);
}

void Control::ActiveAction() {
  if (_canvas) _canvas->blocksRaycasts = true;
  Fade(0.0f, 1.0f);
}
