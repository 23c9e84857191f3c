#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/store/TypedKey.h"

/// Every key the game keeps in the save store, with what a read gives while
/// the key is absent (and, for numbers, the lowest value a read gives: counts
/// start at 0, days played at 1). No other key exists; the owners read and write them
/// through `store::SaveStore::Current().Get(key)` / `.Set(key, value)`.
namespace SaveKeys {

using store::TypedKey;

/// The whole progress record, written by `DataManager` only.
inline constexpr std::string_view KEY_DATA_101 = "KEY_DATA_101";

/// The first-play tutorial is still pending (`GamePlay.IsTutorial`).
inline constexpr TypedKey<bool> IsTutorial{"教程", true};
/// The shop tutorial is pending (`GamePlay.IsTutShop`).
inline constexpr TypedKey<bool> IsTutShop{"TutShop", true};
/// Index of the next bonus map to play.
inline constexpr TypedKey<int32_t> MapBounsLevel{"mapbounslv", 0, 0};
/// Result screens closed (`PanelWinLose.CountShow`).
inline constexpr TypedKey<int32_t> CountPlayGame{"CountPlayGame", 0, 0};
inline constexpr TypedKey<bool> IsRated{"PanelRating_IsRated", false};
inline constexpr TypedKey<bool> IsFirstShowRate{"PanelRating_IsFirstShowRate", true};
/// Ads removed (`AdsManager.IsRemoveAds()`), apart from the record's field.
inline constexpr TypedKey<bool> IsRemoveAds{"IsRemoveAds", false};
inline constexpr TypedKey<int32_t> CountInterShowed{"Count_inter_showed", 0, 0};
inline constexpr TypedKey<int32_t> CountInterSpecialShowed{"Count_inter_special_showed", 0, 0};
inline constexpr TypedKey<int32_t> CountOpenGame{"CountOpenGame", 0, 0};
inline constexpr TypedKey<bool> IsCheckedUserOrganic{"AdjustManager_IsCheckedUserOrganic", false};
inline constexpr TypedKey<bool> IsUserOrganic{"AdjustManager_IsUserOrganic", false};
/// Date-time keys of the analytics start-up; absent, they read as "now".
inline constexpr std::string_view LastTimePlay = "lastTimePlay";
inline constexpr std::string_view FirstTimePlay = "firstTimePlay";
inline constexpr TypedKey<int32_t> DaysPlayed{"days_played", 1, 1};
inline constexpr TypedKey<int32_t> HighLevel{"high_level", 0, 0};

/// The language chosen in the settings screen ("zh" or "en"); absent, the
/// texts follow the device's language (`LanguageChoice`).
inline constexpr std::string_view ChosenLanguage = "language";

/// Accessibility, set in the settings screen (`AccessSettings`).
inline constexpr TypedKey<bool> ScreenShake{"access_screen_shake", true};
/// 0 small, 1 medium, 2 large on-screen controls.
inline constexpr TypedKey<int32_t> ControlSize{"access_control_size", 1, 0, 2};
inline constexpr TypedKey<bool> LeftHanded{"access_left_handed", false};
inline constexpr TypedKey<bool> ReducedEffects{"access_reduced_effects", false};

// Best runs and their ghost.
/// The best winning time of a map in seconds lives under this prefix
/// followed by "level_N" (`BestTimes`); absent, the map has none.
inline constexpr std::string_view BestTimePrefix = "best_time_";
/// The ghost of the best run rides along (the settings switch).
inline constexpr TypedKey<bool> GhostOn{"ghost_on", true};
/// The frame-rate readout is shown (the settings switch); it sits over the
/// top buttons on a phone, so it is off unless asked for.
inline constexpr TypedKey<bool> FpsOn{"fps_on", false};

/// Cached remote configuration values live under this prefix followed
/// directly by the remote key's name; absent, they read as its default.
inline constexpr std::string_view RemoteVariablePrefix = "RemoteVariable_";
inline std::string RemoteVariable(std::string_view remoteKey) {
  return std::string(RemoteVariablePrefix) + std::string(remoteKey);
}

}  // namespace SaveKeys
