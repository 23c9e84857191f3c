#pragma once

#include <string>

#include "platform/engine/Ref.h"
#include "ui/PanelBase.h"

class ButtonBase;
namespace ui {
class Text;
}

/// A developer screen that asks for each full-screen ad format and says how
/// each request ended, so the test ads can be seen and closed in the window.
class PanelAdsDemo : public content::Registered<PanelAdsDemo, PanelBase> {
 public:
  static void Describe(content::TypeBuilder<PanelAdsDemo>& t);

  engine::Ref<ButtonBase> btnInterstitial;
  engine::Ref<ButtonBase> btnRewarded;
  engine::Ref<ui::Text> txtStatus;
  /// Coins paid by a rewarded ad.
  int reward = 100;

  void AddEvent() override;
  void RemoveEvent() override;

 private:
  void ShowInterstitial();
  void ShowRewarded();
  void SetStatus(std::string text);
};
