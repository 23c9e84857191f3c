#pragma once

#include <memory>

#include "platform/content/Registered.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Ref.h"
#include "platform/sdk/CallbackGuard.h"
#include "platform/sdk/NetworkNativeAdLoader.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

/// A native ad laid out inside one of the game's screens, requested from the
/// direct network every `native_refresh_time` scaled seconds while enabled,
/// reporting impressions and clicks for the screens it is marked for.
class NativeAdsUI : public content::Registered<NativeAdsUI> {
 public:
  static void Describe(content::TypeBuilder<NativeAdsUI>& t);

  void RequestNativeAd();
  std::string GetID() const;

  void Start() override;
  void OnEnable() override;
  void Update() override;

  engine::ObjectRef _content;
  engine::Ref<ui::Image> _icon;
  engine::Ref<ui::Image> _adChoices;
  engine::Ref<ui::Text> _adHeadline;
  engine::Ref<ui::Text> _adCallToAction;
  engine::Ref<ui::Text> _adAdvertiser;
  engine::ObjectRef _loading;
  bool _inHome = false;
  bool _inDaily = false;
  bool _inSpin = false;
  bool _inWinLose = false;
  bool _inPause = false;
  bool _inListLevel = false;
  bool _inShop = false;
  bool _inSetting = false;

  bool nativeAdLoaded = false;
  std::shared_ptr<sdk::NetworkNativeAd> nativeAd;

 private:
  void OnImpression();
  void OnClicked();
  void LayOut();

  double _timeRequestNative = -999.0;
  std::shared_ptr<sdk::NetworkNativeAdLoader> _loader;
  sdk::CallbackGuard _guard;
};
