#include "platform/engine/Input.h"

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

void Input::EndFrame() {
  wasDown_ = down_;
  pointers_.clear();
}

}  // namespace engine
