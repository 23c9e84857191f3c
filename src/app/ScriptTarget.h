#pragma once

#include <string_view>

namespace engine {
class GameObject;
}

namespace app {

/// The element a UI script names, if it is shown: "Class/field" is the
/// element that the reference field `field` of a component of class `Class`
/// points to (or, for a name that is no reference field of the class, the
/// element so named inside that component's element); a plain name is any
/// element so named. The one drawn on top wins; null when none is shown.
engine::GameObject* FindScriptTarget(std::string_view target);
/// True when the UI element `o` is active and under no faded-out group.
bool IsShown(const engine::GameObject& o);

}  // namespace app
