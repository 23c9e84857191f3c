/*
 * Binds the shared grid cell to vehicles and gives it its own tap event.
 */
#pragma once

#include "rewards/SelectCell.h"
#include "rewards/WheelDataSo.h"

class UIWheelSelectItem;
using UIWheelSelectItemBase = SelectCell<UIWheelSelectItem, WheelDataSo>;

/// A vehicle cell of the shop's grid.
class UIWheelSelectItem : public content::Registered<UIWheelSelectItem, UIWheelSelectItemBase> {
 public:
  // Needs no tutorial check, as the shop keeps the vehicle tab closed then.
  static bool Tappable() { return true; }
  static engine::Event<int>& Selected();
};
