#pragma once

#include "platform/content/Registered.h"
#include "platform/engine/Ref.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"

namespace ui {

/// A vertical scroll view: a finger drags `content` up and down inside the
/// element's rectangle (the viewport, which should carry a `RectMask`).
/// `content` is a child of the viewport.
class ScrollRect : public content::Registered<ScrollRect>, public PointerHandler {
 public:
  static void Describe(content::TypeBuilder<ScrollRect>& t);

  engine::Ref<RectTransform> content;

  /// 1 shows the top of the content, 0 its bottom; content no taller than the
  /// viewport always reads 1.
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float v);

  bool TakesPress() const override { return false; }
  bool TakesDrag() const override { return true; }
  void OnDrag(const PointerEventData& e) override;

 private:
  /// How far the content's top is scrolled above the viewport's top, and the most it can be.
  float Scrolled() const;
  float Range() const;
  void SetScrolled(float s);
};

}  // namespace ui
