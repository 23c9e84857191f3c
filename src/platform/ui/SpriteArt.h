#pragma once

#include <memory>
#include <vector>

#include "platform/ui/Sprite.h"

namespace ui::art {

/// The pictures every screen can name: "coin", "circle", "play", "star",
/// "pause", "home", "replay", "hand".
std::vector<std::unique_ptr<Sprite>> BuiltinSprites();

}  // namespace ui::art
