/*
 * Paints sky, clouds, scenery layers and the chasms at the ground's gaps to suit the current
 * camera view. The gaps are cached: a spawn event only clears `surveyed_`, and the next Draw
 * surveys whichever map is current by then. Disabling drops the draw list entry and both
 * subscriptions, whose callbacks capture `this`.
 */
#include "level/scenery/Backdrop.h"

#include "core/MapBase.h"
#include "core/MapController.h"
#include "level/scenery/LevelTheme.h"
#include "level/scenery/SceneryPainter.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"

namespace {
// Scenery scrolls at this scale whatever the camera's zoom, so zooming out
// at speed does not slide the hills.
constexpr float kReferencePixelsPerUnit = 9.0f;
}  // namespace

void Backdrop::OnEnable() {
  render::DrawList::Current().Add(this);
  MapController::ActionSpawnNormalMap.Subscribe(this, [this] { surveyed_ = false; });
  MapController::ActionSpawnBounsMap.Subscribe(this, [this] { surveyed_ = false; });
}

void Backdrop::OnDisable() {
  render::DrawList::Current().Remove(this);
  MapController::ActionSpawnNormalMap.Unsubscribe(this);
  MapController::ActionSpawnBounsMap.Unsubscribe(this);
}

void Backdrop::Survey() {
  const MapBase* map = MapController::Instance ? MapController::Instance->CzMap() : nullptr;
  // Without a map the list is empty yet counts as surveyed, so it stays empty until a spawn event.
  gaps_ = map ? GroundView::GapsOf(map->gameObject()) : std::vector<GroundGap>{};
  surveyed_ = true;
}

void Backdrop::Draw(render::Renderer& r) {
  const MapBase* map = MapController::Instance ? MapController::Instance->CzMap() : nullptr;
  const render::WorldView& v = r.worldView();
  float road = map ? map->GetPosSpawn().y : 0.0f;
  // Height is measured from the spawn point's y: a camera 10 units above it gives 90 at any zoom.
  SceneryView view{v.center.x * kReferencePixelsPerUnit,
                   (v.center.y - road) * kReferencePixelsPerUnit, static_cast<float>(v.width),
                   static_cast<float>(v.height)};
  if (!surveyed_) Survey();
  const LevelTheme& theme = ThemeOfMap(map);
  mesh_.Clear();
  SceneryPainter paint(mesh_, theme, view);
  paint.Sky();
  paint.Clouds();
  paint.Layers();
  for (const GroundGap& g : gaps_) {
    engine::Vec2 a = v.ToScreen({g.left, g.top}), b = v.ToScreen({g.right, g.top});
    // The extra pixel on each side overlaps the gap's edges; at 9 pixels per unit the third
    // argument lies 36 pixels below the gap's top.
    paint.Chasm(a.x - 1, b.x + 1, a.y + v.pixelsPerUnit * 4, v.pixelsPerUnit * 20);
  }
  mesh_.Draw(r);
}
