#include "rewards/LuckySpinData.h"

#include <cmath>

int LuckySpinData::GetId(std::mt19937& random) const {
  float total = 0;
  for (const LuckySpinItemData& d : Datas) total += d.Percent;
  // Both ends included, as a draw over [0, total].
  float x = std::uniform_real_distribution<float>(0, std::nextafter(total, total + 1))(random);
  float sum = 0;
  for (size_t i = 0; i < Datas.size(); ++i) {
    sum += Datas[i].Percent;
    // A slot of weight 0 never wins, not even on a draw of exactly 0.
    if (sum >= x && Datas[i].Percent > 0) return static_cast<int>(i);
  }
  return 0;
}
