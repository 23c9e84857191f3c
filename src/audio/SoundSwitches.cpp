#include "audio/SoundSwitches.h"

#include "core/DataManager.h"
#include "platform/store/SaveStore.h"

namespace {

// Before the game scene's record exists (the splash) the switches are read
// from the store as the player left them; never written from here.
SaveData Stored() {
  store::SaveStore& saves = store::SaveStore::Current();
  if (!saves.HasKey(DataManager::KEYDATA)) return {};
  std::optional<nlohmann::json> stored = saves.GetRecord(DataManager::KEYDATA);
  if (!stored) return {};
  try {
    std::vector<std::string> repairs;
    return ReadSaveData(*stored, repairs);
  } catch (const nlohmann::json::exception&) {
    return {};
  }
}

}  // namespace

const SaveData& SoundSwitches::Get() {
  if (DataManager::Instance) return DataManager::Instance->SaveData;
  static SaveData stored;
  stored = Stored();
  return stored;
}
