#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/engine/Vec2.h"

namespace engine {

/// `Back` is a phone's back key (and what stands in for it on a desktop).
enum class Key { Left, Right, Up, Down, Space, Escape, Back, Count };

/// One pointer (mouse or finger) event in canvas pixels, y down.
struct PointerEvent {
  enum class Phase { Down, Move, Up };
  int pointerId = 0;
  Phase phase = Phase::Down;
  Vec2 position;
  /// Taken by something drawn on top (a full-screen ad); screens skip it.
  bool consumed = false;
};

/// Keyboard and pointer state for the frame, fed by the front end or a replay.
class Input {
 public:
  void SetKey(Key k, bool down);
  bool GetKey(Key k) const { return down_[Index(k)]; }
  /// Pressed since the previous frame.
  bool GetKeyDown(Key k) const { return down_[Index(k)] && !wasDown_[Index(k)]; }
  /// "Horizontal" (left/right arrows) or "Vertical" (down/up): -1, 0 or 1.
  float GetAxisRaw(std::string_view axis) const;
  /// The same axis smoothed: it moves towards the raw value at 3 units per
  /// second, and snaps to 0 first when the raw value turns the other way.
  float GetAxis(std::string_view axis) const;

  /// A game controller drives the game (its last input came from one); the
  /// on-screen controls step aside while it does.
  bool ControllerInUse() const { return controllerInUse_; }
  void SetControllerInUse(bool inUse) { controllerInUse_ = inUse; }

  void PushPointer(const PointerEvent& e) { pointers_.push_back(e); }
  /// The pointer events of this frame, in arrival order.
  const std::vector<PointerEvent>& Pointers() const { return pointers_; }
  /// Marks event `index` of this frame as taken, so later readers skip it.
  void Consume(size_t index) { pointers_.at(index).consumed = true; }

  /// Called by the engine at the start of every frame, before the physics
  /// steps, with the real frame time: moves the smoothed axes.
  void BeginFrame(float dt);
  /// Called by the engine at the end of every frame.
  void EndFrame();

 private:
  static size_t Index(Key k) { return static_cast<size_t>(k); }
  std::array<bool, static_cast<size_t>(Key::Count)> down_{};
  std::array<bool, static_cast<size_t>(Key::Count)> wasDown_{};
  std::vector<PointerEvent> pointers_;
  float horizontal_ = 0.0f;
  float vertical_ = 0.0f;
  bool controllerInUse_ = false;
};

}  // namespace engine
