#pragma once

#include <cstdint>
#include <string>

namespace sdk {

/// What the mediation SDK tells about a served ad; given with every callback
/// and with the revenue it paid.
struct MediationAdInfo {
  /// Revenue of the impression in US dollars (0 before it is displayed).
  double Revenue = 0.0;
  std::string NetworkName;
  std::string AdUnitIdentifier;
  /// "INTER", "REWARDED", "BANNER", "MREC" or "APPOPEN".
  std::string AdFormat;
  std::string Placement;
};

/// Why a load or a display failed.
struct MediationErrorInfo {
  int Code = 0;
  std::string Message;
};

/// The reward a rewarded ad grants (the game ignores both fields).
struct MediationReward {
  std::string Label;
  int Amount = 0;
};

/// Named positions of banners and medium rectangles.
enum class AdViewPosition { TopCenter, Centered, BottomCenter };

/// A colour with 8-bit channels.
struct Rgba {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 255;
};

}  // namespace sdk
