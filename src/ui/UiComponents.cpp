#include "ui/UiComponents.h"

#include "platform/content/ComponentRegistry.h"
#include "ui/ButtonBase.h"
#include "ui/CoinManagerFx.h"
#include "ui/Control.h"
#include "ui/HoldButton.h"
#include "ui/TransitionScene.h"
#include "ui/UICoin.h"

void RegisterUiComponents(content::ComponentRegistry& r) {
  r.Add<ButtonBase>("ButtonBase");
  r.Add<CoinManagerFx>("CoinManagerFx");
  r.Add<Control>("Control");
  r.Add<HoldButton>("HoldButton");
  r.Add<TransitionScene>("TransitionScene");
  r.Add<UICoin>("UICoin");
}
