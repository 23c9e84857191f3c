#pragma once

#include <vector>

#include "platform/engine/Input.h"
#include "platform/engine/Ref.h"
#include "platform/ui/PointerHandler.h"

namespace ui {

class UiSystem;

/// Routes pointer events to UI handlers, one state per pointer id, so a held
/// finger on one button and a tap with another finger on a second button
/// work together.
class PointerRouter {
 public:
  /// Pixels a pointer may move before a press becomes a drag.
  static constexpr float kDragThreshold = 10.0f;

  explicit PointerRouter(const UiSystem& ui) : ui_(ui) {}
  void Handle(const engine::PointerEvent& e);
  /// Releases every pointer held down, without clicks (the dispatcher was switched off).
  void ReleaseAll();
  /// A tap on `at` that only `handler` may take (a key standing in for a
  /// finger): it gets the press, release and click a finger's tap there would
  /// give it, when the tap reaches it (it is the top-most handler there, in
  /// groups that allow interaction). False, and nothing done, otherwise.
  bool TapOnly(engine::Component& handler, engine::Vec2 at);
  /// A tap on `at` would reach `handler`.
  bool Reaches(const engine::Component& handler, engine::Vec2 at) const;
  /// The pointer id such taps carry, clear of the mouse, fingers and scripts.
  static constexpr int kKeyPointer = -1;
  /// Pointers currently down.
  int PressedCount() const { return static_cast<int>(states_.size()); }

 private:
  struct State {
    int id = 0;
    engine::Ref<engine::Component> press;  // the handler that took the press
    engine::Ref<engine::Component> drag;   // the handler that takes drags
    engine::Vec2 pressPosition;
    engine::Vec2 last;
    bool dragging = false;
    bool eligibleForClick = true;
  };
  State* Find(int id);
  void Down(const engine::PointerEvent& e);
  void Move(State& s, engine::Vec2 p);
  /// Ends a press; `cancelled` (the dispatcher went off) never clicks.
  void Up(State& s, engine::Vec2 p, bool cancelled = false);
  engine::Component* HandlerAt(engine::Vec2 p, bool drag) const;
  PointerEventData Data(const State& s, engine::Vec2 p) const;

  const UiSystem& ui_;
  std::vector<State> states_;
};

}  // namespace ui
