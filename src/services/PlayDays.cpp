#include "services/PlayDays.h"

#include <cstdint>

#include "services/ServicesStore.h"

namespace services {
namespace {

constexpr const char* kLastTimePlay = "lastTimePlay";
constexpr const char* kFirstTimePlay = "firstTimePlay";
constexpr const char* kDaysPlayed = "days_played";
constexpr const char* kHighLevel = "high_level";

int64_t WallMillis(const engine::DateTime& t) {
  return t.LocalDays() * 86'400'000LL + t.hour * 3'600'000LL + t.minute * 60'000LL +
         t.second * 1000LL + t.millisecond;
}

}  // namespace

int PlayDays::WholeDaysBetween(const engine::DateTime& from, const engine::DateTime& to) {
  return static_cast<int>((WallMillis(to) - WallMillis(from)) / 86'400'000LL);
}

PlayDays PlayDays::Record(const engine::DateTime& now) {
  ServicesStore& store = ServicesStore::Current();
  PlayDays out;
  engine::DateTime lastPlay = store.GetDateTime(kLastTimePlay, now);
  store.SetDateTime(kLastTimePlay, now);
  engine::DateTime firstPlay = now;
  if (store.HasKey(kFirstTimePlay))
    firstPlay = store.GetDateTime(kFirstTimePlay, now);
  else
    store.SetDateTime(kFirstTimePlay, now);
  if (lastPlay.day != now.day) {
    out.daysPlayed = store.GetInt(kDaysPlayed, 1) + 1;
    store.SetInt(kDaysPlayed, out.daysPlayed);
  }
  if (firstPlay.day != now.day) out.retention = WholeDaysBetween(firstPlay, now);
  out.level = store.GetInt(kHighLevel, 0) + 1;
  return out;
}

}  // namespace services
