#pragma once

#include "rewards/CharacterDataSo.h"
#include "rewards/SelectCell.h"

class UISelectItem;
using UISelectItemBase = SelectCell<UISelectItem, CharacterDataSo>;

/// A skin cell of the shop's grid; inert during the shop tutorial.
class UISelectItem : public content::Registered<UISelectItem, UISelectItemBase> {
 public:
  static bool Tappable();
  static engine::Event<int>& Selected();
};
