#pragma once

#include "uistate/PanelWinLoseState.h"

/// The screen itself comes with its own screen work, which keeps this base.
class PanelWinLose : public PanelWinLoseState {};
