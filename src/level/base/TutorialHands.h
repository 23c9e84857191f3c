#pragma once

#include "level/base/Attached.h"

/// The pointing hands and hint text that the tutorial zones drive. The
/// in-level overlay implements it and attaches itself while it exists (it
/// shows the hands only while the first-play tutorial is pending).
class TutorialHands : public Attached<TutorialHands> {
 public:
  virtual ~TutorialHands() = default;
  virtual void ShowRightHand() = 0;
  virtual void ShowLeftHand() = 0;
  virtual void ShowJumpHand() = 0;
  virtual void HideRightHand() = 0;
  virtual void HideLeftHand() = 0;
  virtual void HideJumpHand() = 0;
};
