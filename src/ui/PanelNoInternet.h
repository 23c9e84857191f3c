#pragma once

#include "uistate/PanelNoInternetState.h"

/// The screen itself comes with its own screen work, which keeps this base.
class PanelNoInternet : public PanelNoInternetState {};
