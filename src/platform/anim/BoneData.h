#pragma once

#include <string>

namespace anim {

/// A bone of the setup pose: its parent and its pose relative to it.
struct BoneData {
  std::string name;
  int parent = -1;  // index in the skeleton's bones; parents come first
  float x = 0.0f;
  float y = 0.0f;
  float rotation = 0.0f;  // degrees, counter-clockwise
  float scaleX = 1.0f;
  float scaleY = 1.0f;
  float length = 0.0f;
};

}  // namespace anim
