#pragma once

#include <string>

#include "platform/engine/Ref.h"
#include "ui/PanelBase.h"
#include "ui/ShopTutorial.h"

namespace ui {
class AnimationPlayer;
}

/// The shop screen (its logic is `ShopControl`): opens over nothing, with the
/// home screen hidden; its back button leads home through an interstitial.
class PanelShop : public content::Registered<PanelShop, PanelBase>, public ShopTutorialSkin {
 public:
  static void Describe(content::TypeBuilder<PanelShop>& t);

  /// Optional.
  engine::Ref<ui::AnimationPlayer> animator;
  std::string Intro = "Intro";
  std::string Outro = "Outro";
  std::string Idle = "Idle";
  /// Holds the rider previews; smaller for users who came through an ad, to
  /// leave room for the native ad.
  engine::Ref<engine::Transform> contentCharacter;

  void ActiveMe(Callback callBack) override;
  /// Closes 0.2 real seconds after the close animation starts.
  void DeActiveMe(Callback callBack) override;
  /// Inert during the shop tutorial.
  void HomeOnClick() override;
  void PlayIdle();
  /// Read from the shop's catalogue, so it is known before the first visit.
  std::optional<int32_t> TutorialSkinPrice() const override;

  void OnEnable() override;
  void OnDestroy() override;

 private:
  void GoHome();
  void Play(const std::string& clip);
};
