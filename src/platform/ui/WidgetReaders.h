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
void ReadParticles(Fields& f, engine::GameObject& o);
/// Clips: `{"unscaled": true, "clips": {"Intro": {"loop": false, "tracks": [
/// {"target": "Frame", "property": "scale", "from": 0.6, "to": 1, "at": 0,
///  "duration": 0.3, "ease": "OutBack"}]}}}`. Track targets are checked
/// once the whole screen exists (`CheckAnimationTargets`).
void ReadAnimations(Fields& f, engine::GameObject& o);
/// Reports clip tracks whose target path names no element below `o`.
void CheckAnimationTargets(content::LoadReport& problems, const std::string& element,
                           engine::GameObject& o);

}  // namespace ui::widgets
