/*
 * Turns pointer events into hold, release and click listener calls, remembering the press so that
 * a release without one is ignored.
 */
#include "ui/HoldButton.h"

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
  InvokeOnHold();
}

void HoldButton::OnPointerUp(const ui::PointerEventData&) {
  if (!interactable || !pointerDown) return;
  pointerDown = false;
  InvokeOnRelease();
}

void HoldButton::OnPointerClick(const ui::PointerEventData&) {
  // One click is reported until `ResetInvokeState` or the next enable clears the flag.
  if (!interactable || invoked) return;
  invoked = true;
  InvokeOnClick();
}
