/*
 * Opens, closes and leaves the shop. Closing is delayed so the outro can play, while going home
 * asks for an ad first and then swaps the panels in GoHome. TutorialSkinPrice reads the catalogue
 * and the save to tell whether the tutorial skin is still to be bought.
 */
#include "rewards/PanelShop.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/AnimationPlayer.h"
#include "rewards/RewardsContext.h"
#include "rewards/ShopControl.h"
#include "ui/PanelHome.h"
#include "ui/UIManager.h"

void PanelShop::OnEnable() {
  float scale = rewards::IsPaidUser() ? 0.8f : 1.0f;
  contentCharacter->SetLocalScale({scale, scale});
}

void PanelShop::Play(const std::string& clip) {
  if (!animator) return;
  animator->SetEnabled(true);
  animator->Play(clip);
}

void PanelShop::ActiveMe(Callback callBack) {
  PanelBase::ActiveMe(std::move(callBack));
  Play(Intro);
}

void PanelShop::DeActiveMe(Callback callBack) {
  rewards::LogEvent("Click_back_shop");
  Play(Outro);
  // The base closes the panel after 0.2 seconds of outro; callBack is captured by copy because the
  // parameter is gone by then.
  tween::DelayedCall(
      *this, 0.2f, [this, callBack] { PanelBase::DeActiveMe(callBack); }, true);
}

std::optional<int32_t> PanelShop::TutorialSkinPrice() const {
  const ShopControl* shop = GetComponent<ShopControl>();
  // Checking the size first makes a short catalogue give no price instead of a read past its end.
  if (!shop || shop->catalogue.characters.size() <= ShopControl::kTutorialSkin) return std::nullopt;
  const CharacterDataSo& skin = shop->catalogue.characters[ShopControl::kTutorialSkin];
  if (skin.IsUnlocked(rewards::Save())) return std::nullopt;
  return skin.Price;
}

void PanelShop::HomeOnClick() {
  if (shoptutorial::Due()) return;
  rewards::ShowInterstitial(rewards::WhileAlive(this, &PanelShop::GoHome), "Home");
}

void PanelShop::GoHome() {
  PanelBase::HomeOnClick();
  UIManager::Instance->Hide<PanelShop>();
  UIManager::Instance->Show<PanelHome>();
}

void PanelShop::PlayIdle() {
  Play(Idle);
}

void PanelShop::OnDestroy() {
  // The delayed close captures this, so it must not fire after destruction.
  tween::Kill(this);
  PanelBase::OnDestroy();
}

void PanelShop::Describe(content::TypeBuilder<PanelShop>& t) {
  t.Field("animator", &PanelShop::animator)
      .Field("Intro", &PanelShop::Intro)
      .Field("Outro", &PanelShop::Outro)
      .Field("Idle", &PanelShop::Idle)
      .Field("contentCharacter", &PanelShop::contentCharacter, content::Required);
}
