/*
 * Builds maps from their templates and tracks the current one, for a normal and a bonus list.
 * Reloading, advancing and spawning a bonus map first destroy the current map, then build the new
 * one and raise the event of its kind. czIndexMap keeps the normal position while a bonus map is
 * up, so the normal list carries on from there.
 */
#include "core/MapController.h"

#include <algorithm>

#include "core/DataManager.h"
#include "core/GamePlay.h"
#include "core/MapBase.h"
#include "core/SaveKeys.h"
#include "platform/content/TypeBuilder.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/store/SaveStore.h"

void MapController::Describe(content::TypeBuilder<MapController>& t) {
  t.Field("grid", &MapController::grid)
      .Field("maps", &MapController::maps)
      .Field("mapBouns", &MapController::mapBouns);
}

void MapController::Awake() {
  Instance.Set(this);
}

// Returns null, after logging the reason, when the template cannot be read, so czMap may be null
// after a spawn.
MapBase* MapController::Build(const content::DeferredTemplate& map) {
  // Each map is read the first time it is played.
  std::string problem;
  std::shared_ptr<const engine::GameObject> root = map.Get(problem);
  if (!root) {
    engine::Log::Errorf("{}: {}", map.path(), problem);
    return nullptr;
  }
  engine::GameObject* object = engine::Engine::Current().Instantiate(*root);
  object->SetActive(true);
  object->transform().SetParent(grid, true);
  return object->GetComponent<MapBase>();
}

void MapController::SpawnNormal(int position) {
  czIndexMap = position;
  czMap = Build(maps[static_cast<size_t>(position)]);
  isMapBouns = false;
  if (ActionSpawnNormalMap.HasHandlers()) ActionSpawnNormalMap.Raise();
}

// An index past the end gives the last map: with 20 maps, 25 becomes 19. A map already up is not
// removed here.
void MapController::SpawnMap(int index) {
  SpawnNormal(std::min(index, CountMap() - 1));
}

void MapController::ReLoadMap() {
  DestroyCurrentMap();
  SpawnNormal(czIndexMap);
}

void MapController::NextMap() {
  DestroyCurrentMap();
  if (DataManager::Instance) {
    // Going on from an earlier map does not lower the best. This has to precede SpawnNormal, while
    // czIndexMap still names the map being left.
    int32_t& best = DataManager::Instance->SaveData.MaxMapCompleted;
    best = std::max(best, czIndexMap);
  }
  SpawnNormal((czIndexMap + 1) % CountMap());
}

void MapController::SpawnMapBouns() {
  if (GamePlay::Instance) GamePlay::Instance->CoinBouns = 0;
  DestroyCurrentMap();
  store::SaveStore& saves = store::SaveStore::Current();
  // Used as a divisor, so the bonus list must not be empty. The second remainder brings negative
  // positions into range: with 5 maps, 7 gives 2 and -1 gives 4.
  int count = static_cast<int>(mapBouns.size());
  // A stored position from a longer list of bonus maps starts over in this one.
  int b = ((saves.Get(SaveKeys::MapBounsLevel) % count) + count) % count;
  czMap = Build(mapBouns[static_cast<size_t>(b)]);
  isMapBouns = true;
  if (ActionSpawnBounsMap.HasHandlers()) ActionSpawnBounsMap.Raise();
  // Stored on spawn, not on finish, so a bonus map left early is not offered again until the list
  // comes round.
  saves.Set(SaveKeys::MapBounsLevel, (b + 1) % count);
}

void MapController::DestroyCurrentMap() {
  if (!czMap) return;
  engine::Engine::Current().Destroy(&czMap->gameObject());
  czMap = nullptr;
}

void MapController::Forget(const MapBase* map) {
  // The compare protects a new map if the old one's OnDestroy runs after the new one is set.
  if (czMap == map) czMap = nullptr;
}

std::optional<double> MapController::ParOf(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= parSeconds.size()) return std::nullopt;
  double par = parSeconds[static_cast<size_t>(index)];
  // An entry of zero or less means the map has no par, the same answer as for an index outside the
  // list.
  return par > 0 ? std::optional(par) : std::nullopt;
}
