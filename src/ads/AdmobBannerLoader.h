#pragma once

#include <functional>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/sdk/AdNetworkSdk.h"

/// The direct network's banner at the top of the screen, normal or
/// collapsible. It stays hidden after a load until `AdmobManager` shows it.
class AdmobBannerLoader : public engine::ComponentOf<AdmobBannerLoader> {
 public:
  AdmobBannerLoader(sdk::AdNetworkSdk& network, bool isCollapsible)
      : _isCollapsible(isCollapsible), _network(&network) {}

  void LoadBanner();
  void ShowBanner();
  void HideBanner();
  void DestroyBanner();
  void CreateBannerView();
  bool IsCollapsible() const { return _isCollapsible; }
  bool HasView() const { return static_cast<bool>(_bannerView); }

  void OnDestroy() override;

  std::function<void()> OnLoadFail;
  std::function<void()> OnLoadSuccess;
  bool IsLoaded = false;

 private:
  void RegisterHandlers(sdk::NetworkBannerView& view);

  bool _isCollapsible;
  sdk::AdNetworkSdk* _network;
  std::shared_ptr<sdk::NetworkBannerView> _bannerView;
};
