/*
 * Ties four component classes to the names under which screen data asks for them, so elements can
 * be built by name.
 */
#include "ui/ScreenComponents.h"

#include "platform/ui/ElementTypes.h"
#include "ui/ButtonBase.h"
#include "ui/CoinManagerFx.h"
#include "ui/TransitionScene.h"
#include "ui/UICoin.h"

void RegisterScreenComponents() {
  ui::ElementTypes::Register<ButtonBase>("ButtonBase");
  ui::ElementTypes::Register<TransitionScene>("TransitionScene");
  ui::ElementTypes::Register<UICoin>("UICoin");
  ui::ElementTypes::Register<CoinManagerFx>("CoinManagerFx");
}
