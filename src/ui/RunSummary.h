#pragma once

#include <string>

class ChacracterBase;
class MapBase;

/// What the result screen tells of a run: its time against the map's par and
/// the stars that earns, or how a lost run ended.
namespace RunSummary {

/// The whole seconds a won run must stay within: three stars within the par
/// (the shipped solution's time, rounded up), two within half as long again.
/// Any other win earns one.
struct StarLimits {
  int three = 0;
  int two = 0;
};
StarLimits LimitsFor(double par);
/// 1 to 3.
int Stars(double seconds, double par);

/// "用时 12.34 秒".
std::string TimeLabel(double seconds);
/// The rule a player learns the stars by: "三星 13 秒内 · 两星 19 秒内".
std::string StarRuleLabel(double par);
/// What broke off ("摔断了：头、左腿"), or "被陷阱击中" when nothing did (a
/// hazard killed the rider).
std::string BrokenLabel(const ChacracterBase& rider);
/// How much of the course, start to finish, the rider covered before it died:
/// 0 to 99 (a run that reached the finish was won).
int ReachedPercent(const ChacracterBase& rider, const MapBase& map);
/// "完成路程 63%".
std::string ReachedLabel(int percent);

}  // namespace RunSummary
