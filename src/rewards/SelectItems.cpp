/*
 * Routes taps to the shop's static events; defined here so the cell headers need not include
 * `ShopControl.h`.
 */
#include "rewards/ShopControl.h"
#include "rewards/UISelectItem.h"
#include "rewards/UIWheelSelectItem.h"

bool UISelectItem::Tappable() {
  return !rewards::IsTutShop();
}

engine::Event<int>& UISelectItem::Selected() {
  return ShopControl::AcSelectCharacter;
}

engine::Event<int>& UIWheelSelectItem::Selected() {
  return ShopControl::AcSelectWheel;
}
