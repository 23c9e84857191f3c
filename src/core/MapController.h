#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/content/DeferredTemplate.h"
#include "platform/content/Registered.h"
#include "platform/engine/Event.h"
#include "platform/engine/InstanceSlot.h"

namespace engine {
class Transform;
}
class MapBase;

/// Builds the current map from its template: normal maps in play order
/// (position 0 is the tutorial) and bonus maps in their own order.
class MapController : public content::Registered<MapController> {
 public:
  static void Describe(content::TypeBuilder<MapController>& t);
  static inline engine::InstanceSlot<MapController> Instance;
  static inline engine::Event<> ActionSpawnNormalMap;
  static inline engine::Event<> ActionSpawnBounsMap;
  /// Normal maps come in chapters of this many, in play order; the tutorial
  /// opens the first.
  static constexpr int kChapterSize = 6;
  /// The chapter, from 1, of normal map `index`.
  static int ChapterOf(int index) { return index / kChapterSize + 1; }

  /// Parent of every spawned map.
  engine::Transform* grid = nullptr;
  std::vector<content::DeferredTemplate> maps;
  std::vector<content::DeferredTemplate> mapBouns;
  bool isMapBouns = false;
  MapBase* czMap = nullptr;
  int32_t czIndexMap = 0;
  /// Each normal map's par in seconds, the time of its shipped solution (0:
  /// none known), in play order; whoever loads the level flow fills it.
  std::vector<double> parSeconds;

  /// Spawns normal map min(index, count − 1).
  void SpawnMap(int index);
  void SpawnMap() { SpawnMap(0); }
  /// The current normal map again.
  void ReLoadMap();
  /// The following normal map (after the last comes the first); the map
  /// left counts as completed.
  void NextMap();
  /// The next bonus map in its list; the position is stored.
  void SpawnMapBouns();
  void DestroyCurrentMap();
  int CountMap() const { return static_cast<int>(maps.size()); }
  /// The par of normal map `index`, when one is known.
  std::optional<double> ParOf(int index) const;
  bool IsMapBouns() const { return isMapBouns; }
  MapBase* CzMap() const { return czMap; }
  int32_t CZIndex() const { return czIndexMap; }
  /// The current map is the tutorial: the first normal map.
  bool OnTutorialMap() const { return !isMapBouns && czIndexMap == 0; }

  /// A map being destroyed stops being the current one.
  void Forget(const MapBase* map);

  void Awake() override;

 private:
  void SpawnNormal(int position);
  MapBase* Build(const content::DeferredTemplate& map);
};
