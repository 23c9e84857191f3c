#pragma once

#include <string>

#include "ui/PanelBase.h"

class ButtonBase;
namespace ui {
class Text;
}

/// A developer screen that asks for each full-screen ad format and says how
/// each request ended, so the test ads can be seen and closed in the window.
class PanelAdsDemo : public engine::ComponentOf<PanelAdsDemo, PanelBase> {
 public:
  ButtonBase* btnInterstitial = nullptr;
  ButtonBase* btnRewarded = nullptr;
  ui::Text* txtStatus = nullptr;
  /// Coins paid by a rewarded ad.
  int reward = 100;

  void AddEvent() override;
  void RemoveEvent() override;
  void Bind(ui::Binder& b) override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void ShowInterstitial();
  void ShowRewarded();
  void SetStatus(std::string text);
};
