#include "core/SaveData.h"

#include <algorithm>

#include "ui/UICoin.h"

void SaveData::SetPassMap(int map) {
  if (MaxMapCompleted < map) MaxMapCompleted = map;
  if (std::find(MapDataSave.begin(), MapDataSave.end(), map) != MapDataSave.end()) return;
  MapDataSave.push_back(map);
}

void SaveData::UpdateCoin(int value) {
  Coin += value;
  UICoin::UpdateCoin.Raise();
}
