#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/InstanceSlot.h"
#include "platform/sdk/AdNetworkSdk.h"
#include "platform/sdk/CallbackGuard.h"

/// The game's one source of app-open ads: keeps one loaded ad of the direct
/// network for at most four hours and shows it when asked.
class AdmobAOAManager : public engine::ComponentOf<AdmobAOAManager> {
 public:
  static inline engine::InstanceSlot<AdmobAOAManager> I;
  static constexpr int64_t TIMEOUT_MILLIS = 4LL * 60 * 60 * 1000;

  explicit AdmobAOAManager(sdk::AdNetworkSdk& network) : _network(&network) {}

  /// Replaces the held ad by a fresh load of the remote app-open unit.
  void LoadAd();
  /// Shows the held ad when it can be shown and has not expired.
  void ShowAd();
  /// An ad is held and the network can show it.
  bool IsCanShowAds() const;
  void DestroyAd();
  void LogResponseInfo() const;
  std::string GetID() const;

  void Awake() override;

 private:
  using Ad = std::shared_ptr<sdk::NetworkFullScreenAd>;
  void Loaded(Ad ad, std::optional<sdk::NetworkAdError> error);
  void RegisterHandlers(sdk::NetworkFullScreenAd& ad);
  int64_t NowUtcMillis() const;

  sdk::AdNetworkSdk* _network;
  Ad _appOpenAd;
  int64_t _expireTime = 0;
  sdk::CallbackGuard _guard;
};
