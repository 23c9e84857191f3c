/*
 * Updates the progress record in memory only.
 */
#include "core/SaveData.h"

#include <algorithm>

#include "platform/engine/Saturate.h"
#include "uistate/UICoinEvents.h"

void SaveData::SetPassMap(int map) {
  if (MaxMapCompleted < map) MaxMapCompleted = map;
  // The maximum is raised before this return, so a map already listed can still lift it.
  if (std::find(MapDataSave.begin(), MapDataSave.end(), map) != MapDataSave.end()) return;
  MapDataSave.push_back(map);
}

void SaveData::UpdateCoin(int value) {
  CreditCoin(value);
  UICoinEvents::UpdateCoin.Raise();
}

void SaveData::CreditCoin(int value) {
  Coin = engine::SaturatingAdd<int64_t>(Coin, value);
}
