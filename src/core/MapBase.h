#pragma once

#include <cstdint>
#include <string>

#include "platform/content/Registered.h"
#include "platform/engine/Vec2.h"

namespace engine {
class Transform;
}

/// The root of a map: where the rider starts and which number the map has.
class MapBase : public content::Registered<MapBase> {
 public:
  static void Describe(content::TypeBuilder<MapBase>& t);

  engine::Transform* SpawnPos = nullptr;
  int32_t Index = 0;
  /// The look of the map by name ("meadow", "city", ...); empty: picked from `Index`.
  std::string theme;

  /// World position of `SpawnPos` (the map's own position without one).
  engine::Vec2 GetPosSpawn() const;
  /// Records map number `Index` + 1 as passed.
  void SetCompleted();

  void OnDestroy() override;
};
