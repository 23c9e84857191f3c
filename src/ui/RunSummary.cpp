#include "ui/RunSummary.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/MapBase.h"
#include "level/goals/FinishPos.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "rider/ChacracterBase.h"
#include "rider/RockArm.h"
#include "rider/RockHead.h"
#include "rider/RockLeg.h"

namespace RunSummary {
namespace {
constexpr double kTwoStarsOver = 1.5;
constexpr int kLastPercentOfALoss = 99;
}  // namespace

StarLimits LimitsFor(double par) {
  return {static_cast<int>(std::ceil(par)), static_cast<int>(std::ceil(par * kTwoStarsOver))};
}

int Stars(double seconds, double par) {
  StarLimits limits = LimitsFor(par);
  return seconds <= limits.three ? 3 : seconds <= limits.two ? 2 : 1;
}

std::string TimeLabel(double seconds) {
  return fmt::format("用时 {:.2f} 秒", seconds);
}

std::string StarRuleLabel(double par) {
  StarLimits limits = LimitsFor(par);
  return fmt::format("三星 {} 秒内 · 两星 {} 秒内", limits.three, limits.two);
}

std::string BrokenLabel(const ChacracterBase& rider) {
  std::vector<const char*> off;
  auto add = [&](const auto* part, const char* name) {
    if (part && part->IsBreaked) off.push_back(name);
  };
  add(rider.head, "头");
  add(rider.armLeft, "左臂");
  add(rider.armRight, "右臂");
  add(rider.legLeft, "左腿");
  add(rider.legRight, "右腿");
  if (off.empty()) return "被陷阱击中";
  return fmt::format("摔断了: {}", fmt::join(off, "、"));
}

int ReachedPercent(const ChacracterBase& rider, const MapBase& map) {
  const auto* finish = map.gameObject().GetComponentInChildren<FinishPos>(true);
  if (!finish) return 0;
  float start = map.GetPosSpawn().x;
  float course = finish->transform().position().x - start;
  if (course <= 0) return 0;
  double done = std::floor(100.0 * static_cast<double>(rider.DiedAtX() - start) / course);
  return std::clamp(static_cast<int>(done), 0, kLastPercentOfALoss);
}

std::string ReachedLabel(int percent) {
  return fmt::format("完成路程 {}%", percent);
}

}  // namespace RunSummary
