/*
 * Turns a finished run into the figures and texts of its result. For a win, the par gives
 * whole-second limits through LimitsFor, which both the star count and the printed rule use, so
 * the two agree. For a loss, the rider's broken parts and its place of death are read against the
 * map.
 */
#include "ui/RunSummary.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/MapBase.h"
#include "level/goals/FinishPos.h"
#include "platform/content/Strings.h"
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
  // Each limit is rounded up from the exact par: 12.3 gives 13 and, from 18.45, 19. Rounding
  // before multiplying would give 20.
  return {static_cast<int>(std::ceil(par)), static_cast<int>(std::ceil(par * kTwoStarsOver))};
}

int Stars(double seconds, double par) {
  StarLimits limits = LimitsFor(par);
  // The limits are inclusive: with 13 and 19, a run of 13.0 seconds earns three stars and 13.01
  // earns two.
  return seconds <= limits.three ? 3 : seconds <= limits.two ? 2 : 1;
}

std::string TimeLabel(double seconds) {
  return content::Strings::Format("result.time", {seconds});
}

std::string StarRuleLabel(double par) {
  StarLimits limits = LimitsFor(par);
  return content::Strings::Format("result.stars", {int64_t{limits.three}, int64_t{limits.two}});
}

std::string BrokenLabel(const ChacracterBase& rider) {
  std::string off;
  auto add = [&](const auto* part, const char* key) {
    if (!part || !part->IsBreaked) return;
    // The separator goes in only once a part is listed, so the text neither starts nor ends with
    // one.
    if (!off.empty()) off += content::Strings::Get("list.separator");
    off += content::Strings::Get(key);
  };
  add(rider.head, "part.head");
  add(rider.armLeft, "part.armLeft");
  add(rider.armRight, "part.armRight");
  add(rider.legLeft, "part.legLeft");
  add(rider.legRight, "part.legRight");
  if (off.empty()) return content::Strings::Get("result.hit");
  return content::Strings::Format("result.broken", {off});
}

int ReachedPercent(const ChacracterBase& rider, const MapBase& map) {
  const auto* finish = map.gameObject().GetComponentInChildren<FinishPos>(true);
  if (!finish) return 0;
  float start = map.GetPosSpawn().x;
  float course = finish->transform().position().x - start;
  // A finish level with the start or to its left would divide by zero or turn the share negative.
  if (course <= 0) return 0;
  // Start 10, finish 110 and death at 73.6 give 63. The clamp turns a death behind the start into
  // 0.
  double done = std::floor(100.0 * static_cast<double>(rider.DiedAtX() - start) / course);
  return std::clamp(static_cast<int>(done), 0, kLastPercentOfALoss);
}

std::string ReachedLabel(int percent) {
  return content::Strings::Format("result.reach", {int64_t{percent}});
}

}  // namespace RunSummary
