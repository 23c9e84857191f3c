#pragma once

#include "uistate/PanelPauseState.h"

/// The screen itself comes with its own screen work, which keeps this base.
class PanelPause : public PanelPauseState {};
