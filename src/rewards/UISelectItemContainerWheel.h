#pragma once

#include "rewards/SelectItemContainer.h"
#include "rewards/UIWheelSelectItem.h"

/// The vehicle grid.
class UISelectItemContainerWheel
    : public content::Registered<UISelectItemContainerWheel,
                                 SelectItemContainer<UIWheelSelectItem, WheelDataSo>> {};
