#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace app {

/// Writes every text shown on the screens now to `path`, one JSON line each:
/// {"element":"PanelHome/btnPlay/Label","text":"...","rect":[x,y,w,h],"width":W}
/// (canvas pixels; `width` the drawn width). False when it cannot be written.
bool WriteShownTexts(engine::Engine& engine, const std::string& path);

}  // namespace app
