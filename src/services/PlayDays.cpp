/*
 * Works out the play-day figures for one start from the saved dates and updates those dates on the
 * way. Record reads each old value before overwriting it, so it changes the store and is meant to
 * run once per start.
 */
#include "services/PlayDays.h"

#include <cstdint>

#include "core/SaveKeys.h"
#include "platform/engine/Saturate.h"
#include "platform/store/SaveStore.h"

namespace services {
namespace {

// Uses the local fields without a UTC offset, so differences follow the wall clock across a clock
// change.
int64_t WallMillis(const engine::DateTime& t) {
  return t.LocalDays() * 86'400'000LL + t.hour * 3'600'000LL + t.minute * 60'000LL +
         t.second * 1000LL + t.millisecond;
}

}  // namespace

int PlayDays::WholeDaysBetween(const engine::DateTime& from, const engine::DateTime& to) {
  // From 22:00 to 09:00 the next day is 11 hours, which gives 0; 36 hours give 1.
  return static_cast<int>((WallMillis(to) - WallMillis(from)) / 86'400'000LL);
}

PlayDays PlayDays::Record(const engine::DateTime& now) {
  store::SaveStore& store = store::SaveStore::Current();
  PlayDays out;
  // Read before the next line replaces it. On a first start the fallback is `now`, so no day
  // change is seen.
  engine::DateTime lastPlay = store.GetDateTime(SaveKeys::LastTimePlay, now);
  store.SetDateTime(SaveKeys::LastTimePlay, now);
  engine::DateTime firstPlay = now;
  if (store.HasKey(SaveKeys::FirstTimePlay))
    firstPlay = store.GetDateTime(SaveKeys::FirstTimePlay, now);
  else
    store.SetDateTime(SaveKeys::FirstTimePlay, now);
  if (lastPlay.day != now.day) {
    out.daysPlayed = engine::SaturatingAdd(store.Get(SaveKeys::DaysPlayed), 1);
    store.Set(SaveKeys::DaysPlayed, out.daysPlayed);
  }
  if (firstPlay.day != now.day) out.retention = WholeDaysBetween(firstPlay, now);
  // The saturating add keeps a stored maximum from overflowing.
  out.level = engine::SaturatingAdd(store.Get(SaveKeys::HighLevel), 1);
  return out;
}

}  // namespace services
