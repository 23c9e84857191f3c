#pragma once

#include "platform/engine/Ref.h"

namespace engine {

/// A reference to a game object owned elsewhere that becomes empty once the
/// object is destroyed.
using ObjectRef = Ref<GameObject>;

}  // namespace engine
