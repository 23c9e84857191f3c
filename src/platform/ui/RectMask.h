#pragma once

#include "platform/engine/Component.h"

namespace ui {

/// Clips the drawing of the element's children to its rectangle, and hides
/// the parts outside it from pointers (scroll view viewports carry one).
class RectMask : public engine::ComponentOf<RectMask> {};

}  // namespace ui
