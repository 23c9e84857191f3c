#pragma once

#include "platform/content/Registered.h"

/// A hint zone of the tutorial: while the rider is inside it, the overlay
/// points at the controls it names (right, left, jump); a zone marked
/// `IsHideWhenExit` goes away after the rider has left it once.
class ShowHandTutorial : public content::Registered<ShowHandTutorial> {
 public:
  static void Describe(content::TypeBuilder<ShowHandTutorial>& t);

  bool IsRight = false;
  bool IsLeft = false;
  bool IsJump = false;
  bool IsHideWhenExit = false;

  void ShowRightHand();
  void ShowLeftHand();
  void ShowJumpHand();
  void HideRightHand();
  void HideLeftHand();
  void HideJumpHand();

  void OnTriggerEnter2D(physics::Collider2D& other) override;
  void OnTriggerExit2D(physics::Collider2D& other) override;
};
