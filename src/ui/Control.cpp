#include "ui/Control.h"

#include "platform/content/TypeBuilder.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "rider/ChacracterBase.h"
#include "rider/CharacterManager.h"
#include "rider/Movement.h"
#include "ui/ButtonBase.h"
#include "ui/HoldButton.h"

Control* Control::Instance = nullptr;

void Control::Awake() {
  Instance = this;
  JumpButton::Attach(this);
}

void Control::OnDestroy() {
  if (Instance == this) Instance = nullptr;
  JumpButton::Detach(this);
}

void Control::Describe(content::TypeBuilder<Control>& t) {
  t.Field("btnUp", &Control::btnUp)
      .Field("btnleft", &Control::btnleft)
      .Field("btnright", &Control::btnright)
      .Field("_canvas", &Control::_canvas);
}

void Control::SetMovement(Movement* m) {
  movement = m;
}

Movement* Control::Drive() {
  const CharacterManager* riders = CharacterManager::Instance;
  if (!movement && riders && riders->CZCharacter()) movement = riders->CZCharacter()->movement;
  return movement.get();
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
  if (Movement* m = Drive()) m->JumpUp();
}

void Control::MoveLeft() {
  if (Movement* m = Drive()) m->isMoveLeft = true;
}

void Control::StopMoveLeft() {
  if (Movement* m = Drive()) m->isMoveLeft = false;
}

void Control::MoveRight() {
  if (Movement* m = Drive()) m->isMoveRight = true;
}

void Control::StopMoveRight() {
  if (Movement* m = Drive()) m->isMoveRight = false;
}

void Control::DeActiveJump() {
  if (btnUp) btnUp->SetState(false);
}

void Control::ActiveJump() {
  if (btnUp) btnUp->SetState(true);
}

void Control::Fade(float from, float to) {
  if (!_canvas) return;
  tween::Kill(_canvas.get());
  _canvas->alpha = from;
  tween::DOFade(_canvas->alpha, to, kFadeSeconds, _canvas.get());
}

void Control::DeActiveAction() {
  if (_canvas) _canvas->blocksRaycasts = false;
  Fade(1.0f, 0.0f);
}

void Control::ActiveAction() {
  if (_canvas) _canvas->blocksRaycasts = true;
  Fade(0.0f, 1.0f);
}
