#pragma once

/// The one live implementation of an interface that a higher folder
/// provides to the level objects (the overlay, the driving controls): it
/// attaches itself while it exists and detaches before it goes away. Level
/// objects find it through `Current()`, null when there is none (headless
/// runs, tests), and then skip the call.
template <class Interface>
class Attached {
 public:
  static Interface* Current() { return current_; }
  static void Attach(Interface* live) { current_ = live; }
  /// Forgets `live` if it is the attached one.
  static void Detach(const Interface* live) {
    if (current_ == live) current_ = nullptr;
  }

 private:
  static inline Interface* current_ = nullptr;
};
