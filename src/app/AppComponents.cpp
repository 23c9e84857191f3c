/*
 * Fills the global component registry by passing it to one registration function per module:
 * platform modules first, then the game's, with the demo screens last. Between them it gives the
 * map loader a fallback class name as a plain string, which the compiler cannot check against the
 * registered names.
 */
#include "app/AppComponents.h"

#include "ads/AdsComponents.h"
#include "app/PanelAdsDemo.h"
#include "app/PanelUiDemo.h"
#include "audio/SoundComponents.h"
#include "core/CoreComponents.h"
#include "level/registry/LevelComponents.h"
#include "platform/anim/AnimComponents.h"
#include "platform/audio/AudioComponents.h"
#include "platform/camera/CameraComponents.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/loader/TiledMapLoader.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/render/RenderComponents.h"
#include "platform/ui/UiWidgetComponents.h"
#include "rewards/RewardsComponents.h"
#include "rider/RiderComponents.h"
#include "services/ServicesComponents.h"
#include "ui/UiComponents.h"

// A new component class of this folder needs its own line here, as its name reaches the registry
// no other way in this function.
void RegisterAppComponents(content::ComponentRegistry& r) {
  r.Add<PanelAdsDemo>("PanelAdsDemo");
  r.Add<PanelUiDemo>("PanelUiDemo");
}

// The loaders read this registry, so this has to run before they build anything from content.
void RegisterAllComponents() {
  content::ComponentRegistry& r = content::ComponentRegistry::Global();
  render::RegisterRenderComponents(r);
  physics::RegisterPhysicsComponents(r);
  audio::RegisterAudioComponents(r);
  anim::RegisterAnimComponents(r);
  camera::RegisterCameraComponents(r);
  ui::RegisterUiWidgetComponents(r);
  RegisterCoreComponents(r);
  // Tiled 1.8 saves a level map without its class: such a map is a MapBase.
  content::TiledMapLoader::SetLevelMapClass("MapBase");
  RegisterSoundComponents(r);
  RegisterServicesComponents(r);
  RegisterRiderComponents(r);
  RegisterAdsComponents(r);
  RegisterLevelComponents(r);
  RegisterUiComponents(r);
  RegisterRewardsComponents(r);
  RegisterAppComponents(r);
}
