#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace services {

/// The remote variables. The member name is the key's text everywhere: in the
/// remote-config service, in the defaults handed to it and in the cache key.
enum class EnumRemoteVarible : int32_t {
  open_ad_on_off = 0,
  inter_ad_on_off = 1,
  mrec_ad_on_off = 2,
  banner_ad_on_off = 3,
  native_ad_on_off = 4,
  offline_play_on_off = 5,

  inter_ad_capping_time = 100,
  open_ad_capping_time = 101,
  time_pause_to_show_AOA = 102,
  level_show_rate = 103,
  time_refresh_banner = 104,

  OPEN_AD_UNIT_ID = 1000,
  OPEN_AD_UNIT_ID_IOS = 1001,
  NATIVE_AD_UNIT_ID = 1002,
  NATIVE_AD_UNIT_ID_IOS = 1003,
  MREC_AD_UNIT_ID = 1004,
  MREC_AD_UNIT_ID_IOS = 1005,
  INTER_IMAGE_AD_UNIT_ID = 1006,
  INTER_IMAGE_AD_UNIT_ID_IOS = 1007,
  BANNER_AD_UNIT_ID_COLLAPSIBLE = 1008,
  BANNER_AD_UNIT_ID_COLLAPSIBLE_IOS = 1009,
  BANNER_AD_UNIT_ID_NORMAL = 1010,
  BANNER_AD_UNIT_ID_NORMAL_IOS = 1011,
  native_refresh_time = 1012,
  time_auto_close_collap_banner = 1013,
  time_auto_close_normal_banner = 1014,
  BANNER_NATIVE_AD_UNIT_ID = 1015,
  mrec_banner_on_off = 1016,
  time_refresh_mrec_banner = 1017,
  time_auto_close_mrec_banner = 1018,
  native_overlay_collap_on_off = 1019,
  native_overlay_collap_time_refresh = 1020,
  native_overlay_collap_time_auto_close = 1021,
  NATIVE_OVERLAY_AD_UNIT_ID = 1022,
  inter_ad_special_on_off = 1023,
  inter_ad_special_capping_time = 1024,
  banner_native_on_off = 1025,
  banner_native_refresh_time = 1026,
  inter_ads_separate_capping_time_on_off = 1027,
};

/// Every key, in the order of the table above.
const std::array<EnumRemoteVarible, 39>& AllRemoteVaribles();
/// The key's text (its member name).
std::string_view RemoteVaribleName(EnumRemoteVarible key);
/// The key named `name`, if there is one.
std::optional<EnumRemoteVarible> RemoteVaribleFromName(std::string_view name);

}  // namespace services
