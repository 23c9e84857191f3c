#pragma once

#include "platform/ui/AnimationPlayer.h"
#include "ui/PanelBase.h"

class ButtonBase;
class CoinManagerFx;

/// The toolkit's demo screen: a button that pays coins with a coin burst
/// flying to the coin counter, over the tutorial hint label.
class PanelUiDemo : public engine::ComponentOf<PanelUiDemo, PanelBase> {
 public:
  ButtonBase* btnCollect = nullptr;
  CoinManagerFx* coinFx = nullptr;
  ui::AnimationPlayer* animator = nullptr;
  /// Coins paid per click, and coins flying per click.
  int amount = 25;
  int coinsPerBurst = 8;

  void ActiveMe(Callback callBack) override;
  void AddEvent() override;
  void RemoveEvent() override;
  void Bind(ui::Binder& b) override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void Collect();
};
