/*
 * Pays coins into the save data on a button click and sends a burst of coins flying from the
 * button; AddEvent attaches the click handler and RemoveEvent detaches it with an action built
 * from the same object and method.
 */
#include "app/PanelUiDemo.h"

#include "core/DataManager.h"
#include "platform/content/TypeBuilder.h"
#include "ui/ButtonBase.h"
#include "ui/CoinManagerFx.h"

void PanelUiDemo::ActiveMe(Callback callBack) {
  PanelBase::ActiveMe(std::move(callBack));
  if (animator) animator->Play("Intro");
}

void PanelUiDemo::AddEvent() {
  PanelBase::AddEvent();
  btnCollect->AddEvent(ui::Action(this, &PanelUiDemo::Collect));
}

void PanelUiDemo::RemoveEvent() {
  PanelBase::RemoveEvent();
  btnCollect->RemoveEvent(ui::Action(this, &PanelUiDemo::Collect));
}

void PanelUiDemo::Collect() {
  // Balance and show are separate numbers: with the defaults, one click adds 25 coins to the save
  // while 8 fly.
  if (DataManager::Instance) DataManager::Instance->SaveData.UpdateCoin(amount);
  coinFx->AddCoins(btnCollect->transform().position(), coinsPerBurst, nullptr, nullptr);
}

void PanelUiDemo::Describe(content::TypeBuilder<PanelUiDemo>& t) {
  t.Field("btnCollect", &PanelUiDemo::btnCollect, content::Required)
      .Field("coinFx", &PanelUiDemo::coinFx, content::Required)
      .Field("animator", &PanelUiDemo::animator)
      .Field("amount", &PanelUiDemo::amount)
      .Field("coinsPerBurst", &PanelUiDemo::coinsPerBurst);
}
