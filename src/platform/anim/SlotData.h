#pragma once

#include <string>

namespace anim {

/// A drawing place on a bone; slots draw in list order, back to front.
struct SlotData {
  std::string name;
  int bone = 0;
  /// The attachment shown in the setup pose (looked up in the skins).
  std::string attachment;
};

}  // namespace anim
