#pragma once

#include "uistate/PanelRatingState.h"

/// The rating prompt. The screen itself comes with its own screen work, which
/// keeps this base.
class PanelRating : public PanelRatingState {};
