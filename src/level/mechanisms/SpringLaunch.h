#pragma once

namespace engine {
class GameObject;
}

/// The launch both springs share: while the window is open, the rider object
/// with the jump marker gets one upward impulse and the window closes.
struct SpringLaunch {
  static void Throw(engine::GameObject& touched, float force, bool& windowOpen);
};
