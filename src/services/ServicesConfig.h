#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/SourceDir.h"
#include "platform/sdk/EventUploader.h"
#include "platform/sdk/LocalAttribution.h"
#include "platform/sdk/LocalDevice.h"
#include "platform/sdk/LocalNotifications.h"
#include "platform/sdk/LocalRemoteConfig.h"
#include "tracking/BFTracking.h"

namespace services {

/// What the app tells the services at start-up.
struct ServicesConfig {
  /// The assets folder; the settings are read from its config/ folder.
  std::string assetsDir = SourceDir() + "/assets";
  /// The user data folder; events.jsonl is written there.
  std::string dataDir = ".";
  /// `--remote-config URL|FILE`: replaces the configured remote-config source.
  std::optional<std::string> remoteConfigSource;
  /// `--deep-link URL`: the deferred deep link the install came through.
  std::optional<std::string> deepLink;
  /// `--tracking-endpoint URL` and `--ca-file FILE` for the install tracking.
  std::optional<std::string> trackingEndpoint;
  std::optional<std::string> caFile;
  /// `--open-from-notification DATA`: the run starts as if from that reminder.
  std::optional<std::string> openedFromNotification;
};

/// The services' settings from assets/config/services.json and attribution.json.
struct ServicesSettings {
  sdk::RemoteConfigSettings remoteConfig;
  /// Batch upload of the event log; an empty url turns it off.
  sdk::EventUploader::Settings eventUpload;
  /// The attribution tokens of the ad events, by `AdjustManager` field name.
  std::map<std::string, std::string> attributionTokens;
  /// How the attribution SDK starts, and what the local one answers.
  std::string appToken;
  std::string environment = "production";
  std::string logLevel = "verbose";
  sdk::LocalAttributionSettings localAttribution;
  sdk::LocalDeviceSettings device;
  sdk::LocalNotificationSettings notifications;
  Brightfold::BFTracking::Settings tracking;

  /// Reads both files; nothing, with one line per problem in `errors`, when a
  /// file is missing or malformed. A file source named in services.json is
  /// relative to the config folder.
  static std::optional<ServicesSettings> Load(const ServicesConfig& config,
                                              std::vector<std::string>& errors);
};

}  // namespace services
