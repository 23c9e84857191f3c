#pragma once

#include <string_view>

namespace engine {
class GameObject;
}

namespace app {

/// The element a UI script names, if it is shown: "Class/field" is the
/// element named `field` inside the element that carries a component of
/// class `Class` (where a screen's field of that name points, since a field
/// binds to the element of its own name); a plain name is any element so
/// named. The one drawn on top wins; null when none is shown.
engine::GameObject* FindScriptTarget(std::string_view target);

}  // namespace app
