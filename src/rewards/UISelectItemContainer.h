#pragma once

#include "rewards/SelectItemContainer.h"
#include "rewards/UISelectItem.h"

/// The skin grid.
class UISelectItemContainer
    : public content::Registered<UISelectItemContainer,
                                 SelectItemContainer<UISelectItem, CharacterDataSo>> {};
