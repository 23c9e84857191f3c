/*
 * Moves one remote variable between the save store, a fetched config value and the tagged form
 * handed to readers. `TypeVariable` selects the single value field each of these steps touches.
 * Long numbers are clamped to a range chosen by key, both on load and on set, so saving after
 * either step caches a number that is already in range. Switches, doubles and texts pass without a
 * range check.
 */
#include "services/RemoteVariableInfo.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/SaveKeys.h"
#include "platform/engine/Log.h"
#include "platform/store/SaveStore.h"

namespace services {
namespace {

constexpr int64_t kDay = 86'400;

struct LongRange {
  int64_t lowest;
  int64_t highest;
};

// What the readers of each number can work with: times in seconds up to a
// day (a refresh no more often than every second), the rating's level number.
LongRange SensibleRange(EnumRemoteVarible key) {
  using K = EnumRemoteVarible;
  switch (key) {
    case K::level_show_rate:
      // The upper end keeps the level within a signed 32-bit integer.
      return {0, std::numeric_limits<int32_t>::max()};
    case K::time_refresh_banner:
    case K::native_refresh_time:
    case K::time_refresh_mrec_banner:
    case K::native_overlay_collap_time_refresh:
    case K::banner_native_refresh_time:
      // Refresh times start at 1, not 0, so a fetched 0 becomes one second.
      return {1, kDay};
    default:
      return {0, kDay};
  }
}

int64_t InRange(int64_t value, const RemoteVariableInfo& info) {
  LongRange range = SensibleRange(info.Type);
  // For a banner refresh time, -5 becomes 1 and 100000 becomes 86400, while 30 stays as it is and
  // logs nothing.
  int64_t kept = std::clamp(value, range.lowest, range.highest);
  if (kept != value)
    engine::Log::Warningf("Remote value {} of {} is outside {} to {}; {} is used", value,
                          RemoteVaribleName(info.Type), range.lowest, range.highest, kept);
  return kept;
}

template <class T>
T Checked(std::optional<T> read, const T& fallback, const RemoteVariableInfo& info) {
  // An empty `read` means the conversion failed. A readable false or 0 still counts as a value and
  // does not fall back.
  if (read) return *read;
  engine::Log::Warning("Remote value of " + std::string(RemoteVaribleName(info.Type)) +
                       " does not fit its type; it keeps its default");
  return fallback;
}

}  // namespace

std::string RemoteVariableInfo::CacheKey() const {
  return SaveKeys::RemoteVariable(RemoteVaribleName(Type));
}

void RemoteVariableInfo::LoadData() {
  const store::SaveStore& store = store::SaveStore::Current();
  std::string key = CacheKey();
  switch (TypeVariable) {
    case EnumVariable::BooleanValue:
      ValueBoolean = store.GetBool(key, DefaultValueBoolean);
      break;
    case EnumVariable::DoubleValue:
      ValueDouble = store.GetDouble(key, DefaultValueDouble);
      break;
    case EnumVariable::LongValue:
      // The default goes through the clamp too: an authored 0 for a refresh time loads as 1,
      // though `GetDefaultValue` still reports 0.
      ValueLong = InRange(store.GetLong(key, DefaultValueLong), *this);
      break;
    case EnumVariable::StringValue:
      ValueString = store.GetString(key, DefaultValueString);
      break;
  }
}

void RemoteVariableInfo::SaveData() const {
  store::SaveStore& store = store::SaveStore::Current();
  std::string key = CacheKey();
  switch (TypeVariable) {
    case EnumVariable::BooleanValue:
      store.SetBool(key, ValueBoolean);
      break;
    case EnumVariable::DoubleValue:
      store.SetDouble(key, ValueDouble);
      break;
    case EnumVariable::LongValue:
      store.SetLong(key, ValueLong);
      break;
    case EnumVariable::StringValue:
      store.SetString(key, ValueString);
      break;
  }
}

void RemoteVariableInfo::SetValue(const sdk::ConfigValue& value) {
  switch (TypeVariable) {
    case EnumVariable::BooleanValue:
      ValueBoolean = Checked(value.BooleanValue(), DefaultValueBoolean, *this);
      break;
    case EnumVariable::DoubleValue:
      ValueDouble = Checked(value.DoubleValue(), DefaultValueDouble, *this);
      break;
    case EnumVariable::LongValue:
      // The fallback is chosen before the clamp, so a default standing in for an unreadable number
      // is held to the range as well.
      ValueLong = InRange(Checked(value.LongValue(), DefaultValueLong, *this), *this);
      break;
    case EnumVariable::StringValue:
      // Text has no failing read, so this case needs no fallback.
      ValueString = value.StringValue();
      break;
  }
}

RemoteValue RemoteVariableInfo::GetValue() const {
  switch (TypeVariable) {
    case EnumVariable::BooleanValue:
      return RemoteValue(ValueBoolean);
    case EnumVariable::DoubleValue:
      return RemoteValue(ValueDouble);
    case EnumVariable::LongValue:
      return RemoteValue(ValueLong);
    case EnumVariable::StringValue:
      return RemoteValue(ValueString);
  }
  // Reached only when `TypeVariable` holds none of the four enumerators; the caller then gets an
  // empty value.
  return RemoteValue();
}

RemoteValue RemoteVariableInfo::GetDefaultValue() const {
  switch (TypeVariable) {
    case EnumVariable::BooleanValue:
      return RemoteValue(DefaultValueBoolean);
    case EnumVariable::DoubleValue:
      return RemoteValue(DefaultValueDouble);
    case EnumVariable::LongValue:
      return RemoteValue(DefaultValueLong);
    case EnumVariable::StringValue:
      return RemoteValue(DefaultValueString);
  }
  return RemoteValue();
}

}  // namespace services
