/*
 * Maps each remote variable to its text and back through one constant table. The key list is
 * derived from that table, and both lookups scan it from the top, so a new variable needs an enum
 * member, a row here and a larger array size. The tables are built on first use and not changed
 * afterwards.
 */
#include "services/EnumRemoteVarible.h"

#include <utility>

namespace services {
namespace {

using Entry = std::pair<EnumRemoteVarible, std::string_view>;

// One row per enum member, in ascending enum value. The size is written by hand: a row too many
// doesn't compile, but a row too few does, and leaves a last entry with value 0 and an empty name,
// which would list open_ad_on_off twice.
const std::array<Entry, 39>& Table() {
  static const std::array<Entry, 39> table = {{
      {EnumRemoteVarible::open_ad_on_off, "open_ad_on_off"},
      {EnumRemoteVarible::inter_ad_on_off, "inter_ad_on_off"},
      {EnumRemoteVarible::mrec_ad_on_off, "mrec_ad_on_off"},
      {EnumRemoteVarible::banner_ad_on_off, "banner_ad_on_off"},
      {EnumRemoteVarible::native_ad_on_off, "native_ad_on_off"},
      {EnumRemoteVarible::offline_play_on_off, "offline_play_on_off"},
      {EnumRemoteVarible::inter_ad_capping_time, "inter_ad_capping_time"},
      {EnumRemoteVarible::open_ad_capping_time, "open_ad_capping_time"},
      {EnumRemoteVarible::time_pause_to_show_AOA, "time_pause_to_show_AOA"},
      {EnumRemoteVarible::level_show_rate, "level_show_rate"},
      {EnumRemoteVarible::time_refresh_banner, "time_refresh_banner"},
      {EnumRemoteVarible::OPEN_AD_UNIT_ID, "OPEN_AD_UNIT_ID"},
      {EnumRemoteVarible::OPEN_AD_UNIT_ID_IOS, "OPEN_AD_UNIT_ID_IOS"},
      {EnumRemoteVarible::NATIVE_AD_UNIT_ID, "NATIVE_AD_UNIT_ID"},
      {EnumRemoteVarible::NATIVE_AD_UNIT_ID_IOS, "NATIVE_AD_UNIT_ID_IOS"},
      {EnumRemoteVarible::MREC_AD_UNIT_ID, "MREC_AD_UNIT_ID"},
      {EnumRemoteVarible::MREC_AD_UNIT_ID_IOS, "MREC_AD_UNIT_ID_IOS"},
      {EnumRemoteVarible::INTER_IMAGE_AD_UNIT_ID, "INTER_IMAGE_AD_UNIT_ID"},
      {EnumRemoteVarible::INTER_IMAGE_AD_UNIT_ID_IOS, "INTER_IMAGE_AD_UNIT_ID_IOS"},
      {EnumRemoteVarible::BANNER_AD_UNIT_ID_COLLAPSIBLE, "BANNER_AD_UNIT_ID_COLLAPSIBLE"},
      {EnumRemoteVarible::BANNER_AD_UNIT_ID_COLLAPSIBLE_IOS, "BANNER_AD_UNIT_ID_COLLAPSIBLE_IOS"},
      {EnumRemoteVarible::BANNER_AD_UNIT_ID_NORMAL, "BANNER_AD_UNIT_ID_NORMAL"},
      {EnumRemoteVarible::BANNER_AD_UNIT_ID_NORMAL_IOS, "BANNER_AD_UNIT_ID_NORMAL_IOS"},
      {EnumRemoteVarible::native_refresh_time, "native_refresh_time"},
      {EnumRemoteVarible::time_auto_close_collap_banner, "time_auto_close_collap_banner"},
      {EnumRemoteVarible::time_auto_close_normal_banner, "time_auto_close_normal_banner"},
      {EnumRemoteVarible::BANNER_NATIVE_AD_UNIT_ID, "BANNER_NATIVE_AD_UNIT_ID"},
      {EnumRemoteVarible::mrec_banner_on_off, "mrec_banner_on_off"},
      {EnumRemoteVarible::time_refresh_mrec_banner, "time_refresh_mrec_banner"},
      {EnumRemoteVarible::time_auto_close_mrec_banner, "time_auto_close_mrec_banner"},
      {EnumRemoteVarible::native_overlay_collap_on_off, "native_overlay_collap_on_off"},
      {EnumRemoteVarible::native_overlay_collap_time_refresh, "native_overlay_collap_time_refresh"},
      {EnumRemoteVarible::native_overlay_collap_time_auto_close,
       "native_overlay_collap_time_auto_close"},
      {EnumRemoteVarible::NATIVE_OVERLAY_AD_UNIT_ID, "NATIVE_OVERLAY_AD_UNIT_ID"},
      {EnumRemoteVarible::inter_ad_special_on_off, "inter_ad_special_on_off"},
      {EnumRemoteVarible::inter_ad_special_capping_time, "inter_ad_special_capping_time"},
      {EnumRemoteVarible::banner_native_on_off, "banner_native_on_off"},
      {EnumRemoteVarible::banner_native_refresh_time, "banner_native_refresh_time"},
      {EnumRemoteVarible::inter_ads_separate_capping_time_on_off,
       "inter_ads_separate_capping_time_on_off"},
  }};
  // A reference to a static, so it stays valid for callers that keep it.
  return table;
}

}  // namespace

// Copies the first half of each row once, so the list can't drift from the table's order.
const std::array<EnumRemoteVarible, 39>& AllRemoteVaribles() {
  static const std::array<EnumRemoteVarible, 39> keys = [] {
    std::array<EnumRemoteVarible, 39> out{};
    // A position is not the enum's number: inter_ad_capping_time has value 100 but sits at index
    // 6, and OPEN_AD_UNIT_ID has 1000 but sits at index 11.
    for (size_t i = 0; i < out.size(); ++i) out[i] = Table()[i].first;
    return out;
  }();
  return keys;
}

// Searches by value, since the enum numbers have gaps and can't index the table. The view points
// at a string literal, so it outlives the call.
std::string_view RemoteVaribleName(EnumRemoteVarible key) {
  for (const auto& [k, name] : Table())
    if (k == key) return name;
  // Reached only for a number cast to the enum that has no row; the caller gets an empty view.
  return {};
}

// The match is exact and case-sensitive: "open_ad_unit_id" does not find OPEN_AD_UNIT_ID.
std::optional<EnumRemoteVarible> RemoteVaribleFromName(std::string_view name) {
  for (const auto& [k, n] : Table())
    if (n == name) return k;
  // An empty name also ends here, because no row has one.
  return std::nullopt;
}

}  // namespace services
