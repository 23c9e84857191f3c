#pragma once

/// The pointing hands and hint text that the tutorial zones drive. The
/// in-level overlay implements it and attaches itself while it exists (it
/// shows the hands only while the first-play tutorial is pending); with no
/// overlay attached, as in headless runs, the zones' calls go nowhere.
class TutorialHands {
 public:
  virtual ~TutorialHands() = default;
  virtual void ShowRightHand() = 0;
  virtual void ShowLeftHand() = 0;
  virtual void ShowJumpHand() = 0;
  virtual void HideRightHand() = 0;
  virtual void HideLeftHand() = 0;
  virtual void HideJumpHand() = 0;

  /// The attached overlay, or null.
  static TutorialHands* Current() { return current_; }
  /// `hands` becomes the overlay the zones drive.
  static void Attach(TutorialHands* hands) { current_ = hands; }
  /// Forgets `hands` if it is the attached one (call it before it goes away).
  static void Detach(const TutorialHands* hands) {
    if (current_ == hands) current_ = nullptr;
  }

 private:
  static inline TutorialHands* current_ = nullptr;
};
