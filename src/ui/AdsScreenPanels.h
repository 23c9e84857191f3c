#pragma once

#include "platform/content/Registered.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Ref.h"

class ButtonBase;
namespace ui {
class Text;
}

/// Hands the screen's ad panels to the long-lived ad objects: the timed ad
/// break's count-down panel and its digit, and the fake interstitial's panel
/// with its close button, whose click closes it.
class AdsScreenPanels : public content::Registered<AdsScreenPanels> {
 public:
  static void Describe(content::TypeBuilder<AdsScreenPanels>& t);
  void Awake() override;
  void OnDestroy() override;

  engine::ObjectRef panelAdsBreak;
  engine::Ref<ui::Text> textTime;
  engine::ObjectRef panelIntersFake;
  engine::Ref<ButtonBase> btnCloseMrecFake;

 private:
  void CloseIntersFake();
};
