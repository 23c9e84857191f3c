#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace sdk {

/// An ad request of the direct network, with optional text extras.
struct NetworkAdRequest {
  std::vector<std::pair<std::string, std::string>> Extras;
  void AddExtra(std::string key, std::string value) {
    Extras.emplace_back(std::move(key), std::move(value));
  }
  /// The extra's value, or empty.
  std::string Extra(const std::string& key) const {
    for (const auto& [k, v] : Extras)
      if (k == key) return v;
    return {};
  }
};

/// A failed load or show of the direct network.
struct NetworkAdError {
  int Code = 0;
  std::string Message;
  std::string ToString() const { return "Code: " + std::to_string(Code) + ", Message: " + Message; }
};

/// What an impression paid.
struct NetworkAdValue {
  enum class PrecisionType { Unknown, Estimated, PublisherProvided, Precise };
  /// In micro-units of the currency.
  int64_t Value = 0;
  PrecisionType Precision = PrecisionType::Unknown;
  std::string CurrencyCode;
  /// The precision's member name ("Estimated", ...).
  static const char* PrecisionName(PrecisionType p);
};

/// Which adapter served an ad.
struct NetworkResponseInfo {
  std::string ResponseId;
  std::string AdSourceId;
  std::string AdSourceName;
  std::string ToString() const;
};

/// The reward a rewarded ad grants.
struct NetworkReward {
  double Amount = 0.0;
  std::string Type;
};

/// The answer to start-up: each adapter's state by name.
struct NetworkInitializationStatus {
  enum class AdapterState { NotReady, Ready };
  std::map<std::string, AdapterState> Adapters;
  static const char* StateName(AdapterState s);
};

/// Settings applied to every request.
struct NetworkRequestConfiguration {
  std::vector<std::string> TestDeviceIds;
};

/// A size in screen pixels.
struct NetworkAdSize {
  int Width = 0;
  int Height = 0;
};

/// Where the network places its views.
enum class NetworkAdPosition { Top, Bottom };

/// Options of a native overlay load.
struct NetworkNativeAdOptions {
  enum class MediaAspectRatio { Any, Landscape, Portrait, Square };
  enum class AdChoicesPlacement {
    TopRightCorner,
    TopLeftCorner,
    BottomRightCorner,
    BottomLeftCorner
  };
  MediaAspectRatio MediaAspect = MediaAspectRatio::Any;
  AdChoicesPlacement AdChoices = AdChoicesPlacement::TopRightCorner;
};

/// A template style to render a native overlay with ("medium", ...).
struct NetworkNativeTemplateStyle {
  std::string TemplateId;
};

/// An image asset of a native ad; the local network sends labelled blanks.
struct NetworkAdImage {
  std::string Label;
  int Width = 0;
  int Height = 0;
};

}  // namespace sdk
