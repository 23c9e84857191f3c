#include "core/SaveData.h"

#include <algorithm>

#include "uistate/UICoinEvents.h"

void SaveData::SetPassMap(int map) {
  if (MaxMapCompleted < map) MaxMapCompleted = map;
  if (std::find(MapDataSave.begin(), MapDataSave.end(), map) != MapDataSave.end()) return;
  MapDataSave.push_back(map);
}

void SaveData::UpdateCoin(int value) {
  Coin += value;
  UICoinEvents::UpdateCoin.Raise();
}
