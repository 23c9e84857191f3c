#include "platform/systems/StandardSystems.h"

#include "platform/audio/AudioSystem.h"
#include "platform/audio/Haptics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/DrawList.h"
#include "platform/sdk/DeviceServices.h"
#include "platform/sdk/LocalAdMediationSdk.h"
#include "platform/sdk/LocalAdNetworkSdk.h"
#include "platform/sdk/SdkRegistry.h"
#include "platform/sdk/TestAdSurface.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/UiSystem.h"

namespace systems {

// Made top to bottom (a system may use those above it) and run in this
// order in each frame: the world steps in the physics step; tweens, then the
// test ad surface's timers, run after the frame's routines.
const engine::SystemList& StandardSystems() {
  static const engine::SystemList list{
      engine::SystemOf<physics::PhysicsWorld>(),    engine::SystemOf<tween::TweenManager>(),
      engine::SystemOf<render::DrawList>(),         engine::SystemOf<ui::UiSystem>(),
      engine::SystemOf<audio::AudioSystem>(),       engine::SystemOf<audio::Haptics>(),
      engine::SystemOf<sdk::SdkRegistry>(),         engine::SystemOf<sdk::DeviceServices>(),
      engine::SystemOf<sdk::TestAdSurface>(),       engine::SystemOf<sdk::LocalAdNetworkSdk>(),
      engine::SystemOf<sdk::LocalAdMediationSdk>(),
  };
  return list;
}

}  // namespace systems
