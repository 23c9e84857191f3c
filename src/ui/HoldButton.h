#pragma once

#include "platform/content/Registered.h"
#include "platform/engine/Vec2.h"
#include "platform/ui/Action.h"
#include "platform/ui/Color.h"
#include "platform/ui/PointerHandler.h"

/// A button that reports press, release and click separately: a direction
/// button is held from its press to its release, and looks pressed (smaller,
/// its face darker) while it is.
class HoldButton : public content::Registered<HoldButton>, public ui::PointerHandler {
 public:
  /// False: the button reports nothing.
  bool interactable = true;
  ui::ListenerList onClick;
  ui::ListenerList onHold;
  ui::ListenerList onRelease;

  void SetState(bool enable) { interactable = enable; }
  /// Adds `action` to the click listeners once: first removes every listener
  /// (`resetAll`) or `action` itself.
  void AddListener(ui::Action action, bool resetAll);
  void AddHoldEvent(ui::Action action) { onHold.Add(std::move(action)); }
  void AddReleaseEvent(ui::Action action) { onRelease.Add(std::move(action)); }
  /// The next click is reported again.
  void ResetInvokeState() { invoked = false; }

  virtual void InvokeOnClick() { onClick.Invoke(); }
  virtual void InvokeOnHold() { onHold.Invoke(); }
  virtual void InvokeOnRelease() { onRelease.Invoke(); }

  /// How the held button looks against its rest look.
  static constexpr float kPressedScale = 0.9f;
  static constexpr float kPressedShade = 0.78f;
  bool LooksPressed() const { return looksPressed; }

  void OnEnable() override { invoked = false; }
  void OnDisable() override { ShowPressed(false); }
  void OnPointerDown(const ui::PointerEventData& e) override;
  void OnPointerUp(const ui::PointerEventData& e) override;
  void OnPointerClick(const ui::PointerEventData& e) override;

 private:
  void ShowPressed(bool pressed);

  bool invoked = false;
  bool pointerDown = false;
  bool looksPressed = false;
  engine::Vec2 restScale{1, 1};
  ui::Color restColor;
};
