/*
 * Looks up the current engine's registry, tolerating that no engine exists.
 */
#include "platform/sdk/SdkRegistry.h"

namespace sdk {

SdkRegistry* SdkRegistry::Current() {
  engine::Engine* e = engine::Engine::CurrentOrNull();
  return e ? e->FindSystem<SdkRegistry>() : nullptr;
}

}  // namespace sdk
