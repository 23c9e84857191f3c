#pragma once

#include <optional>
#include <string>

/// The best winning time of each normal map, kept in the save store: a faster win
/// replaces it, a slower one never does.
namespace BestTimes {

/// "level_N" for map position N: the save key's tail and the name of the
/// map's best-run file. Bonus maps are about their coins and keep no times.
std::string MapName(int map);
/// The stored best time in seconds. A stored value that is not a positive
/// number of seconds counts as none, with one warning.
std::optional<double> Of(int map);
/// Keeps `seconds` when the map has no time yet or it beats the stored one;
/// true then (a new best).
bool Offer(int map, double seconds);
/// "最佳 12.34 秒".
std::string Label(double seconds);

}  // namespace BestTimes
