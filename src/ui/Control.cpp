/*
 * Turns touches on the three on-screen buttons into flags and calls on a rider's Movement. Start
 * places the buttons and hooks them up; from then on each press or release runs a small handler
 * that asks Drive for the Movement at that moment and does nothing when there is none. Layout runs
 * again when AccessSettings reports a change, and Update switches the buttons off while a
 * controller is in use. Fading works on the canvas group instead and leaves the buttons' active
 * state alone.
 */
#include "ui/Control.h"

#include <algorithm>

#include "core/AccessSettings.h"
#include "platform/content/TypeBuilder.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "rider/ChacracterBase.h"
#include "rider/CharacterManager.h"
#include "rider/Movement.h"
#include "ui/ButtonBase.h"
#include "ui/ControlLayout.h"
#include "ui/HoldButton.h"

void Control::Awake() {
  Instance.Set(this);
  JumpButton::Attach(this);
}

void Control::OnDestroy() {
  JumpButton::Detach(this);
  AccessSettings::Changed.Unsubscribe(this);
}

namespace {
// Resizes a button about its centre, its icon and marks keeping their
// share of it.
void Place(engine::Component* button, const ControlPlace& p) {
  if (!button) return;
  auto* rect = button->GetComponent<ui::RectTransform>();
  if (!rect) return;
  // The old width has to be read before sizeDelta is overwritten below. Scaling from the current
  // size lets Layout run again and again: going from 150 to 185 gives about 1.23, so an icon 60
  // wide becomes 74. The floor of 1 avoids a division by zero.
  float scale = p.size / std::max(rect->size().x, 1.0f);
  for (int i = 0; i < button->transform().childCount(); ++i) {
    auto* child = button->transform().GetChild(i)->gameObject().GetComponent<ui::RectTransform>();
    if (!child) continue;
    engine::Vec2 at = child->anchoredPosition();
    child->sizeDelta = child->sizeDelta * scale;
    child->SetAnchoredPosition(at * scale);
  }
  float side = p.fromRight ? 1.0f : 0.0f;
  rect->anchorMin = rect->anchorMax = {side, 1.0f};
  rect->pivot = {0.5f, 0.5f};
  rect->sizeDelta = {p.size, p.size};
  // y points down on the canvas.
  rect->SetAnchoredPosition({p.fromRight ? -p.edgeToCenter : p.edgeToCenter, -p.bottomToCenter});
}
}  // namespace

void Control::Layout() {
  auto* area = GetComponent<ui::RectTransform>();
  float width = area ? area->size().x : static_cast<float>(render::Renderer::kWidth);
  // At medium size jump fits in the bottom row from a width of 540 on: 20 + 2 * 150 + 20 for the
  // drive pair, then 10 + 170 + 20.
  ControlPlaces places = PlaceControls(AccessSettings::Size(), AccessSettings::LeftHanded(), width);
  Place(btnleft.get(), places.left);
  Place(btnright.get(), places.right);
  Place(btnUp.get(), places.jump);
}

void Control::Update() {
  bool hide = gameObject().engine()->input().ControllerInUse();
  // Acts only when the state flips, so the buttons are not switched on or off every frame.
  if (hide == hiddenForController_) return;
  hiddenForController_ = hide;
  // A hidden button hears no more touches, so one held now lets go first.
  if (hide) {
    // The release runs StopMoveLeft or StopMoveRight, so the rider does not keep the direction; a
    // button that is not held ignores the call.
    for (HoldButton* b : {btnleft.get(), btnright.get()})
      if (b) b->OnPointerUp({});
  }
  for (engine::Component* b : {static_cast<engine::Component*>(btnUp.get()),
                               static_cast<engine::Component*>(btnleft.get()),
                               static_cast<engine::Component*>(btnright.get())})
    if (b) b->gameObject().SetActive(!hide);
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
  // The rider's drive is kept in `movement` once found; the lookup runs again only when that
  // reference is empty.
  if (!movement && riders && riders->CZCharacter()) movement = riders->CZCharacter()->movement;
  return movement.get();
}

void Control::Start() {
  Layout();
  AccessSettings::Changed.Subscribe(this, [this] { Layout(); });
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
  // Ends a fade still running on this group, so that two tweens do not write alpha together. The
  // new one starts at `from`, wherever the old one had got to.
  tween::Kill(_canvas.get());
  _canvas->alpha = from;
  tween::DOFade(_canvas->alpha, to, kFadeSeconds, _canvas.get());
}

void Control::DeActiveAction() {
  // Touches stop at once, while the fade still has its full second to run.
  if (_canvas) _canvas->blocksRaycasts = false;
  Fade(1.0f, 0.0f);
}

void Control::ActiveAction() {
  if (_canvas) _canvas->blocksRaycasts = true;
  Fade(0.0f, 1.0f);
}
