#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/CharacterType.h"
#include "core/WheelType.h"

/// The player's progress and settings, saved whole; its field names are the
/// names inside the stored record. Reached as `DataManager::Instance->SaveData`.
struct SaveData {
  int32_t Level = 0;
  /// Changed only through `UpdateCoin`, which tells the coin counters.
  int64_t Coin = 0;
  std::string NamePlayer;
  bool IsRemoveAds = false;
  bool IsHaptic = true;
  bool IsMusic = true;
  bool IsSound = true;
  /// Map numbers marked as passed, each once, in the order first passed.
  std::vector<int32_t> MapDataSave;
  std::vector<CharacterType> CharacterData;
  std::vector<WheelType> WheelData;
  CharacterType UsedCharacter = CharacterType::AgentNoir;
  WheelType UsedWheel = WheelType::Origin;
  /// Highest map index completed; -1 when none.
  int32_t MaxMapCompleted = -1;
  /// Day number of the last daily-reward claim.
  int32_t Day = 0;
  int32_t CountItemClaimed = 0;
  /// Day number of the last lucky spin.
  int32_t FreeDay = 0;

  /// Marks map number `map` as passed and raises `MaxMapCompleted` to it.
  void SetPassMap(int map);
  /// Adds a signed amount to `Coin` (no lower bound; held at the ends of its
  /// range rather than wrapping) and raises `UICoin::UpdateCoin`.
  void UpdateCoin(int value);
  /// The same without telling the coin counters: for a prize paid before its
  /// screen shows it, which tells them then.
  void CreditCoin(int value);

  bool operator==(const SaveData&) const = default;
};

/// Reads a stored record field by field. A missing field keeps a new record's
/// value; a field of the wrong type, a number outside its field's range or an
/// unknown skin or vehicle is repaired (the nearest value in range, else the
/// new record's value; list entries are dropped) and named in `repairs`
/// ("UsedWheel 99 -> 0"). Throws `nlohmann::json::type_error` only when
/// `stored` is not an object.
SaveData ReadSaveData(const nlohmann::json& stored, std::vector<std::string>& repairs);

void to_json(nlohmann::json& j, const SaveData& d);
/// `ReadSaveData`, the repairs unreported.
void from_json(const nlohmann::json& j, SaveData& d);
