/*
 * Supplies what the shared cell template asks of each cell class: which shop event a tap raises,
 * and when skin cells accept taps.
 */
#include "rewards/ShopControl.h"
#include "rewards/UISelectItem.h"
#include "rewards/UIWheelSelectItem.h"
#include "ui/ShopTutorial.h"

// Keeps a tap from leaving the tutorial's skin while the tutorial is due.
bool UISelectItem::Tappable() {
  return !shoptutorial::Due();
}

engine::Event<int>& UISelectItem::Selected() {
  return ShopControl::AcSelectCharacter;
}

engine::Event<int>& UIWheelSelectItem::Selected() {
  return ShopControl::AcSelectWheel;
}
