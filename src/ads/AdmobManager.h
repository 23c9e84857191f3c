#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/InstanceSlot.h"
#include "platform/sdk/AdNetworkSdk.h"
#include "platform/sdk/CallbackGuard.h"

/// The direct ad network's full-screen fall-backs for the mediation ads: an
/// interstitial that completes its caller's request exactly once, and a
/// rewarded ad that runs its callback only when it grants the reward.
class AdmobBannerLoader;

class AdmobManager : public engine::ComponentOf<AdmobManager> {
 public:
  using Callback = std::function<void()>;
  static inline engine::InstanceSlot<AdmobManager> Instance;

  AdmobManager(sdk::AdNetworkSdk& network, std::string rewardedAdUnitId)
      : RewardedAdUnitId(std::move(rewardedAdUnitId)), _network(&network) {}

  /// Starts the fall-backs once the network has initialised: loads an interstitial.
  void Init();
  /// Runs `callBackClose` once: at once when no interstitial is ready,
  /// otherwise when the shown one closes or fails to open.
  void ShowInterstitial(Callback callBackClose);
  /// Runs `callBack` when the shown ad grants its reward; with none ready it
  /// only starts a load.
  void ShowRewarded(Callback callBack);
  bool IsCanShowInterstitial() const;
  void LoadInterstitial();
  void LoadRewarded();
  void DestroyInterstitial();
  void DestroyRewarded();
  /// The direct banner slot: a banner refreshed every `time_refresh_banner`
  /// scaled seconds that, once loaded, replaces the mediation banner for the
  /// auto-close time.
  void ShowBanner();
  void HideBanner();
  void ReloadBanner();
  bool IsCollapsibleShow() const { return _isCollapsibleShow; }

  /// The direct network of the running ads, or null without them.
  static sdk::AdNetworkSdk* Network() { return Instance ? Instance->_network : nullptr; }

  void Awake() override;

  std::string RewardedAdUnitId;
  AdmobBannerLoader* _bannerCollapsible = nullptr;

 private:
  using Ad = std::shared_ptr<sdk::NetworkFullScreenAd>;
  void InterstitialLoaded(Ad ad, std::optional<sdk::NetworkAdError> error);
  void RewardedLoaded(Ad ad, std::optional<sdk::NetworkAdError> error);
  void RegisterInterstitialHandlers(sdk::NetworkFullScreenAd& ad);
  void RegisterRewardedHandlers(sdk::NetworkFullScreenAd& ad);
  void CloseInterstitial();
  void OnBannerLoadSuccess();
  void OnBannerLoadFail();
  engine::Routine RefreshBanner();
  engine::Routine CloseBannerAfter(double seconds);

  sdk::AdNetworkSdk* _network;
  Ad _interstitialAd;
  Ad _rewardedAd;
  Callback _callBackCloseInters;
  bool _isInitialized = false;
  bool _isBannerShowing = false;
  bool _isCollapsibleShow = false;
  sdk::CallbackGuard _guard;
};
