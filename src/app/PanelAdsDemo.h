#pragma once

#include <functional>
#include <string>

#include "platform/engine/Ref.h"
#include "ui/PanelBase.h"

class ButtonBase;
namespace ui {
class Text;
}

/// A developer screen that asks for every ad format and says how each
/// full-screen request ended, so the test ads can be seen and closed in the
/// window: the view formats appear in their zones of the ad layer.
class PanelAdsDemo : public content::Registered<PanelAdsDemo, PanelBase> {
 public:
  static void Describe(content::TypeBuilder<PanelAdsDemo>& t);

  engine::Ref<ButtonBase> btnInterstitial;
  engine::Ref<ButtonBase> btnRewarded;
  engine::Ref<ButtonBase> btnBanner;
  engine::Ref<ButtonBase> btnNativeBanner;
  engine::Ref<ButtonBase> btnMrec;
  engine::Ref<ButtonBase> btnOverlay;
  engine::Ref<ButtonBase> btnCollapsible;
  engine::Ref<ButtonBase> btnAppOpen;
  engine::Ref<ButtonBase> btnAdBreak;
  engine::Ref<ButtonBase> btnFakeInter;
  engine::Ref<ui::Text> txtStatus;
  /// Coins paid by a rewarded ad.
  int reward = 100;

  void AddEvent() override;
  void RemoveEvent() override;

 private:
  void ShowInterstitial();
  void ShowRewarded();
  void ShowBanner();
  void ShowNativeBanner();
  void ToggleMrec();
  void ShowOverlay();
  void ShowCollapsible();
  void ShowAppOpen();
  void StartAdBreak();
  void ShowFakeInter();
  /// Every view format off, so the next one shows alone.
  void HideViews();
  using Handler = void (PanelAdsDemo::*)();
  void ForEachButton(const std::function<void(ButtonBase&, Handler)>& f);
  void SetStatus(std::string text);
};
