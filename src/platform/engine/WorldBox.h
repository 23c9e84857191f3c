#pragma once

#include <algorithm>

#include "platform/engine/Vec2.h"

namespace engine {

/// An axis-aligned box in world units (y up).
struct WorldBox {
  Vec2 min;
  Vec2 max;

  float width() const { return max.x - min.x; }
  float height() const { return max.y - min.y; }
  Vec2 center() const { return (min + max) * 0.5f; }
  /// The smallest box holding both.
  WorldBox Union(const WorldBox& o) const {
    return {{std::min(min.x, o.min.x), std::min(min.y, o.min.y)},
            {std::max(max.x, o.max.x), std::max(max.y, o.max.y)}};
  }
};

}  // namespace engine
