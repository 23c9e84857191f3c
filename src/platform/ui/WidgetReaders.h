#pragma once

#include "platform/engine/GameObject.h"
#include "platform/ui/Fields.h"

namespace ui::widgets {

/// Reads an element's rectangle: anchor, pivot, size, pos, scale, rotation.
void ReadRect(Fields& f, engine::GameObject& o);
/// Adds the widget each reader is named after, with its settings from `f`.
void ReadImage(Fields& f, engine::GameObject& o);
void ReadText(Fields& f, engine::GameObject& o);
void ReadGroup(Fields& f, engine::GameObject& o);

}  // namespace ui::widgets
