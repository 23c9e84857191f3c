#pragma once

#include "platform/engine/Vec2.h"

namespace engine {
class GameObject;
}

namespace ui {

/// What a pointer handler is told about the pointer.
struct PointerEventData {
  int pointerId = 0;
  /// Where the pointer is now, in canvas pixels.
  engine::Vec2 position;
  /// Where it went down.
  engine::Vec2 pressPosition;
  /// Movement since the previous event of this pointer.
  engine::Vec2 delta;
};

/// Implemented by components that take pointer events from the input
/// dispatcher. A hit goes to the nearest object, from the hit graphic's own
/// object upwards, whose handler takes that kind of event.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  /// Takes press, release and click (buttons do).
  virtual bool TakesPress() const { return true; }
  /// Takes drags (scroll views do).
  virtual bool TakesDrag() const { return false; }

  virtual void OnPointerDown(const PointerEventData&) {}
  /// To the object that took the press, wherever the pointer is released.
  virtual void OnPointerUp(const PointerEventData&) {}
  /// After the release, when it happens over the object that took the press
  /// and the pointer was not dragged.
  virtual void OnPointerClick(const PointerEventData&) {}
  virtual void OnBeginDrag(const PointerEventData&) {}
  virtual void OnDrag(const PointerEventData&) {}
  virtual void OnEndDrag(const PointerEventData&) {}
};

}  // namespace ui
