/*
 * Keeps one best time per map in the save store, under a key made of a prefix and the map's name.
 * Offers read the old time through the same check as lookups, so a stored value that fails it
 * counts as no time and the next offer replaces it.
 */
#include "core/BestTimes.h"

#include <fmt/format.h>

#include <cmath>

#include "core/SaveKeys.h"
#include "platform/content/Strings.h"
#include "platform/engine/Log.h"
#include "platform/store/SaveStore.h"

namespace BestTimes {
namespace {
std::string Key(int map) {
  return std::string(SaveKeys::BestTimePrefix) + MapName(map);
}
}  // namespace

std::string MapName(int map) {
  return fmt::format("level_{}", map);
}

std::optional<double> Of(int map) {
  const store::SaveStore& save = store::SaveStore::Current();
  std::string key = Key(map);
  if (!save.HasKey(key)) return std::nullopt;
  // NAN as the fallback fails the isfinite check, so it cannot pass for a time.
  double seconds = save.GetDouble(key, NAN);
  if (std::isfinite(seconds) && seconds > 0) return seconds;
  engine::Log::Warningf("{}: a best time is a positive number of seconds; the map has none", key);
  return std::nullopt;
}

bool Offer(int map, double seconds) {
  std::optional<double> best = Of(map);
  // An equal time is refused: with 12.5 stored, 12.5 changes nothing and 12.4 is written.
  if (best && *best <= seconds) return false;
  store::SaveStore::Current().SetDouble(Key(map), seconds);
  return true;
}

std::string Label(double seconds) {
  return content::Strings::Format("best.time", {seconds});
}

}  // namespace BestTimes
