#pragma once

#include "platform/engine/Component.h"

namespace ui {

/// Feeds the frame's pointer events (mouse, fingers, UI scripts) to the UI:
/// press, release and click go to the top-most element hit. Switching it off
/// ignores pointers and releases those held down.
class InputDispatcher : public engine::ComponentOf<InputDispatcher> {
 public:
  void LateUpdate() override;
  void OnDisable() override;
};

}  // namespace ui
