/*
 * Returns a reference to the live record, so callers should read it afresh rather than keep it
 * beyond the DataManager's life.
 */
#include "audio/SoundSwitches.h"

#include "core/DataManager.h"

const SaveData& SoundSwitches::Get() {
  static const SaveData defaults;
  return DataManager::Instance ? DataManager::Instance->SaveData : defaults;
}
