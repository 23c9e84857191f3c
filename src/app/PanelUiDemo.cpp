#include "app/PanelUiDemo.h"

#include "core/DataManager.h"
#include "platform/engine/CloneMap.h"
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
  if (DataManager::Instance) DataManager::Instance->SaveData.UpdateCoin(amount);
  coinFx->AddCoins(btnCollect->transform().position(), coinsPerBurst, nullptr, nullptr);
}

void PanelUiDemo::Bind(ui::Binder& b) {
  PanelBase::Bind(b);
  b.Ref("btnCollect", btnCollect);
  b.Ref("coinFx", coinFx);
  b.Ref("animator", animator, false);
  b.Value("amount", amount);
  b.Value("coinsPerBurst", coinsPerBurst);
}

void PanelUiDemo::RemapReferences(const engine::CloneMap& map) {
  PanelBase::RemapReferences(map);
  map.Fix(btnCollect);
  map.Fix(coinFx);
  map.Fix(animator);
}
