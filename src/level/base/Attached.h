#pragma once

#include "platform/engine/InstanceSlot.h"

/// The one live implementation of an interface that a higher folder
/// provides to the level objects (the overlay, the driving controls), a
/// component that attaches itself while it exists. Level objects find it
/// through `Current()`, null when there is none (headless runs, tests) or
/// once it is destroyed, and then skip the call.
template <class Interface>
class Attached {
 public:
  static Interface* Current() { return current_; }
  static void Attach(Interface* live) { current_.Set(live); }
  /// Forgets `live` if it is the attached one.
  static void Detach(const Interface* live) { current_.Release(live); }

 private:
  static inline engine::InstanceSlot<Interface> current_;
};
