#pragma once

#include <string>

#include "platform/engine/Vec2.h"

namespace engine {
class Component;
class Engine;
class GameObject;
}  // namespace engine

namespace app {

/// The handler a tap on `element` is for: the nearest one enabled from the
/// element upwards; null when nothing there takes taps.
engine::Component* TapHandlerOf(engine::GameObject& element);
/// Empty when a finger's tap at `at` would now reach the handler of
/// `element` and do something there; otherwise why it would not.
std::string WhyNoTap(engine::Engine& engine, engine::GameObject& element, engine::Vec2 at);

}  // namespace app
