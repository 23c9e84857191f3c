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
  /// The chapter of the level list the map belongs to (0: a bonus map).
  int32_t chapter = 0;
  /// What a player remembers the map by: its set piece, by name.
  std::string setPiece;
  /// How the map was made (by the level tools, by hand in the editor).
  std::string madeWith;

  /// World position of `SpawnPos` (the map's own position without one).
  engine::Vec2 GetPosSpawn() const;
  /// Records map number `Index` + 1 as passed.
  void SetCompleted();

  void OnDestroy() override;
};
