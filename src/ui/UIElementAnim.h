#pragma once

#include "platform/engine/Component.h"
#include "platform/tween/Tween.h"

/// The open and close animation of one element of a screen. The longest
/// `Duration` among a screen's element animations is how long its opening
/// and closing take.
class UIElementAnim : public engine::Component {
 public:
  float Duration() const { return m_duration; }
  const tween::TweenPtr& Tweener() const { return m_tweener; }

  virtual void Show() = 0;
  virtual void Hide() = 0;
  /// Kills, without completing, every tween that moves this element.
  void OnDestroy() override;

 protected:
  UIElementAnim() = default;
  UIElementAnim(const UIElementAnim&) = default;

  float m_duration = 0.2f;
  tween::TweenPtr m_tweener;
};
