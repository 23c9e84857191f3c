#pragma once

#include <cstdint>
#include <string>

#include "core/CharacterType.h"

struct SaveData;

/// One rider skin of the catalogue (assets/rewards/catalogue.json).
struct CharacterDataSo {
  CharacterType Type = CharacterType::AgentNoir;
  /// Coins to buy it.
  int32_t Price = 0;
  /// The picture of its cell in the shop's grid (a sprite name).
  std::string Icon;
  /// Owned from the start, never listed in the save.
  bool IsDefault = false;

  /// Owned: a default skin, or one in the save's unlocked skins.
  bool IsUnlocked(const SaveData& save) const;
};
