/*
 * Turns held keys into raw and smoothed axis values. BeginFrame moves the smoothed axes towards
 * the raw ones, and GetAxis returns what it stored. EndFrame closes the frame by clearing its
 * pointer events.
 */
#include "platform/engine/Input.h"

#include <algorithm>

namespace engine {

void Input::SetKey(Key k, bool down) {
  down_[Index(k)] = down;
}

float Input::GetAxisRaw(std::string_view axis) const {
  auto axisOf = [&](Key neg, Key pos) {
    return (GetKey(pos) ? 1.0f : 0.0f) - (GetKey(neg) ? 1.0f : 0.0f);
  };
  if (axis == "Horizontal") return axisOf(Key::Left, Key::Right);
  if (axis == "Vertical") return axisOf(Key::Down, Key::Up);
  return 0.0f;
}

float Input::GetAxis(std::string_view axis) const {
  if (axis == "Horizontal") return horizontal_;
  if (axis == "Vertical") return vertical_;
  return 0.0f;
}

namespace {
constexpr float kAxisSpeed = 3.0f;  // units per second, towards the raw value and back to 0

// At dt 0.1 the step is 0.3: from 0.9 with raw -1 the value drops to 0, then moves to -0.3; min
// and max stop it at raw.
float MoveAxis(float value, float raw, float dt) {
  if (raw != 0.0f && value * raw < 0.0f) value = 0.0f;
  float step = kAxisSpeed * dt;
  if (value < raw) return std::min(value + step, raw);
  return std::max(value - step, raw);
}
}  // namespace

void Input::BeginFrame(float dt) {
  horizontal_ = MoveAxis(horizontal_, GetAxisRaw("Horizontal"), dt);
  vertical_ = MoveAxis(vertical_, GetAxisRaw("Vertical"), dt);
}

void Input::EndFrame() {
  // From here a key still held no longer counts as newly pressed.
  wasDown_ = down_;
  pointers_.clear();
}

}  // namespace engine
