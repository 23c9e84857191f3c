/*
 * Passes pointer events on to separate listener lists for hold, release and click, and keeps the
 * pressed look in step. The hold listeners run once per press, not every frame, so a listener has
 * to keep its own state until the release.
 */
#include "ui/HoldButton.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"

void HoldButton::AddListener(ui::Action action, bool resetAll) {
  if (resetAll)
    onClick.RemoveAll();
  else
    onClick.Remove(action);
  onClick.Add(std::move(action));
}

void HoldButton::OnPointerDown(const ui::PointerEventData&) {
  if (!interactable) return;
  pointerDown = true;
  ShowPressed(true);
  InvokeOnHold();
}

void HoldButton::OnPointerUp(const ui::PointerEventData&) {
  // The look comes back even when the button was switched off while held.
  ShowPressed(false);
  if (!interactable || !pointerDown) return;
  pointerDown = false;
  InvokeOnRelease();
}

void HoldButton::ShowPressed(bool pressed) {
  if (pressed == looksPressed) return;
  looksPressed = pressed;
  auto* face = GetComponent<ui::Image>();
  if (pressed) {
    // The rest look is saved only on the change to pressed. Without the early return above, a
    // second press would save the shrunken scale and shrink it again, from 0.9 to 0.81.
    restScale = transform().localScale();
    if (face) restColor = face->color;
  }
  transform().SetLocalScale(pressed ? restScale * kPressedScale : restScale);
  if (face)
    face->color = pressed ? ui::Color{restColor.r * kPressedShade, restColor.g * kPressedShade,
                                      restColor.b * kPressedShade, restColor.a}
                          : restColor;
}

void HoldButton::OnPointerClick(const ui::PointerEventData&) {
  // One click is reported until ResetInvokeState or OnEnable clears `invoked`.
  if (!interactable || invoked) return;
  invoked = true;
  InvokeOnClick();
}
