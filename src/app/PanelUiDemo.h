#pragma once

#include "platform/engine/Ref.h"
#include "platform/ui/AnimationPlayer.h"
#include "ui/PanelBase.h"

class ButtonBase;
class CoinManagerFx;

/// The toolkit's demo screen: a button that pays coins with a coin burst
/// flying to the coin counter, over the tutorial hint label.
class PanelUiDemo : public content::Registered<PanelUiDemo, PanelBase> {
 public:
  static void Describe(content::TypeBuilder<PanelUiDemo>& t);

  engine::Ref<ButtonBase> btnCollect;
  engine::Ref<CoinManagerFx> coinFx;
  engine::Ref<ui::AnimationPlayer> animator;
  /// Coins paid per click, and coins flying per click.
  int amount = 25;
  int coinsPerBurst = 8;

  void ActiveMe(Callback callBack) override;
  void AddEvent() override;
  void RemoveEvent() override;

 private:
  void Collect();
};
