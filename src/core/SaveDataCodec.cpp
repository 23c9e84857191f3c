/*
 * Converts the progress record to and from JSON, repairing bad values instead of failing on them.
 * ForEachField is the one list of stored fields; ReadSaveData and to_json both walk it, so a field
 * added there is read and written alike. For each field, the Read overload picked by its type and
 * limits gives a usable value or nothing, and nothing leaves the new record's default standing.
 * Numbers pass through Number, which clamps them to the field's range.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/EnumNames.h"
#include "core/SaveData.h"

namespace {
using nlohmann::json;

template <class T>
struct Range {
  T lowest = std::numeric_limits<T>::lowest();
  T highest = std::numeric_limits<T>::max();
};
// Positions and counts; a map position may be -1 (none completed). Home and
// the level list go on to the map after the highest completed, so that one
// must still be a number.
constexpr Range<int32_t> kCount{0, std::numeric_limits<int32_t>::max()};
constexpr Range<int32_t> kPosition{-1, std::numeric_limits<int32_t>::max() - 1};
struct Known {};  // a skin or vehicle the game has

// Every stored field once, with the range its readers can rely on.
template <class Data, class Visit>
void ForEachField(Data& d, Visit&& visit) {
  visit("Level", d.Level, kCount);
  visit("Coin", d.Coin, Range<int64_t>{});
  visit("NamePlayer", d.NamePlayer, Known{});
  visit("IsRemoveAds", d.IsRemoveAds, Known{});
  visit("IsHaptic", d.IsHaptic, Known{});
  visit("IsMusic", d.IsMusic, Known{});
  visit("IsSound", d.IsSound, Known{});
  visit("MapDataSave", d.MapDataSave, kCount);
  visit("CharacterData", d.CharacterData, Known{});
  visit("WheelData", d.WheelData, Known{});
  visit("UsedCharacter", d.UsedCharacter, Known{});
  visit("UsedWheel", d.UsedWheel, Known{});
  visit("MaxMapCompleted", d.MaxMapCompleted, kPosition);
  visit("Day", d.Day, kCount);
  visit("CountItemClaimed", d.CountItemClaimed, kCount);
  visit("FreeDay", d.FreeDay, kCount);
}

// The value in range (a fraction dropped), or nothing when `v` is no number.
template <class T>
std::optional<T> Number(const json& v, Range<T> range) {
  if (v.is_number_integer() && !v.is_number_unsigned()) {
    int64_t n = v.get<int64_t>();
    return static_cast<T>(std::clamp<int64_t>(n, range.lowest, range.highest));
  }
  // Compared as 64-bit before narrowing: a Level of 4294967301 becomes 2147483647, where a plain
  // cast to int32 would wrap it to 5.
  if (v.is_number_unsigned())
    return v.get<uint64_t>() > static_cast<uint64_t>(range.highest)
               ? range.highest
               : std::max(range.lowest, static_cast<T>(v.get<uint64_t>()));
  if (!v.is_number_float() || std::isnan(v.get<double>())) return std::nullopt;
  double d = std::trunc(v.get<double>());
  if (d <= static_cast<double>(range.lowest)) return range.lowest;
  // The int64 maximum rounds up to 2^63 as a double, so >= is needed: it catches 2^63 itself,
  // which the cast below could not represent.
  if (d >= static_cast<double>(range.highest)) return range.highest;
  return static_cast<T>(d);
}

std::optional<bool> Read(const json& v, bool&, Known) {
  return v.is_boolean() ? std::optional(v.get<bool>()) : std::nullopt;
}
std::optional<std::string> Read(const json& v, std::string&, Known) {
  return v.is_string() ? std::optional(v.get<std::string>()) : std::nullopt;
}
template <class T>
std::optional<T> Read(const json& v, T&, Range<T> range) {
  return Number(v, range);
}
bool IsKnown(CharacterType t) {
  return !CharacterTypeName(t).empty();
}
bool IsKnown(WheelType t) {
  return !WheelTypeName(t).empty();
}
template <class E>
requires std::is_enum_v<E> std::optional<E> Read(const json& v, E&, Known) {
  std::optional<int32_t> n = Number(v, Range<int32_t>{});
  // Number accepts fractions, so 2.0 has to be turned away here; an enum is never rounded or
  // clamped into a neighbouring skin or vehicle.
  if (!n || !v.is_number_integer() || !IsKnown(static_cast<E>(*n))) return std::nullopt;
  return static_cast<E>(*n);
}
// Entries that cannot be read are dropped; the list itself is kept.
template <class T, class Limits>
std::optional<std::vector<T>> Read(const json& v, std::vector<T>&, Limits limits) {
  if (!v.is_array()) return std::nullopt;
  std::vector<T> out;
  T scratch{};
  // An entry must also equal what was read from it: in MapDataSave, -3 reads as 0 and 5.7 as 5, so
  // both are dropped rather than marking another map as passed.
  for (const json& e : v)
    if (std::optional<T> item = Read(e, scratch, limits); item && *item == e) out.push_back(*item);
  return out;
}

std::string Shown(const json& v) {
  constexpr size_t kMax = 30;
  // Replacing invalid UTF-8 keeps dump from throwing while a repair is being described.
  std::string text = v.dump(-1, ' ', false, json::error_handler_t::replace);
  return text.size() > kMax ? text.substr(0, kMax) + "..." : text;
}
}  // namespace

SaveData ReadSaveData(const json& stored, std::vector<std::string>& repairs) {
  if (!stored.is_object())
    throw json::type_error::create(302, "the record is not an object", &stored);
  SaveData d;
  ForEachField(d, [&](const char* name, auto& field, auto limits) {
    auto it = stored.find(name);
    if (it == stored.end()) return;
    auto read = Read(*it, field, limits);
    if (read) field = std::move(*read);
    // Comparing the field written back with the stored value also catches clamped numbers and
    // shortened lists: a Level of -5 reads as 0 and is reported as "Level -5 -> 0".
    if (!read || json(field) != *it)
      repairs.push_back(fmt::format("{} {} -> {}", name, Shown(*it), Shown(json(field))));
  });
  return d;
}

void to_json(json& j, const SaveData& d) {
  j = json::object();
  ForEachField(d, [&](const char* name, const auto& field, auto) { j[name] = field; });
}

void from_json(const json& j, SaveData& d) {
  std::vector<std::string> unreported;
  d = ReadSaveData(j, unreported);
}
