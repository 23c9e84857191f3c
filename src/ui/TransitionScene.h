#pragma once

#include "ui/PanelBase.h"

/// The full-screen cover shown while the game changes scenes.
class TransitionScene : public content::Registered<TransitionScene, PanelBase> {};
