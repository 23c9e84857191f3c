#pragma once

#include <random>
#include <vector>

#include "rewards/LuckySpinItemData.h"

/// The lucky-spin slots in wheel order (assets/rewards/lucky-spin.json).
struct LuckySpinData {
  std::vector<LuckySpinItemData> Datas;

  /// Draws the winning slot by weight with `random`.
  int GetId(std::mt19937& random) const;
};
