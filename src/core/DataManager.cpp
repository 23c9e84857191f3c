/*
 * Loads the progress record on Awake and writes it back when it differs from the copy of what was
 * last written. Loading ends in one of three ways: the stored record is taken as it is, taken with
 * repairs and saved at once, or set aside for a new one. Other code changes the public record
 * directly, and the compare in LateUpdate picks that up without a call to save.
 */
#include "core/DataManager.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "platform/engine/Log.h"
#include "platform/store/SaveStore.h"

void DataManager::Awake() {
  Instance.Set(this);
  Init();
}

void DataManager::Init() {
  store::SaveStore& saves = store::SaveStore::Current();
  if (!saves.HasKey(KEYDATA)) return StartNewRecord();
  std::optional<nlohmann::json> stored = saves.GetRecord(KEYDATA);
  std::string problem = "not a JSON record";
  if (stored) {
    try {
      std::vector<std::string> repairs;
      SaveData = ReadSaveData(*stored, repairs);
      // Without this copy, a clean load would look like a change and be written back in the next
      // LateUpdate.
      stored_ = SaveData;
      if (repairs.empty()) return;
      // Written back at once, so a start that goes wrong later finds it mended.
      engine::Log::Warningf("DataManager: the saved progress is kept with {} value(s) repaired: {}",
                            repairs.size(), fmt::join(repairs, ", "));
      Save();
      return;
    } catch (const nlohmann::json::exception& e) {
      problem = e.what();
    }
  }
  // Has to come before StartNewRecord, which writes to the same key.
  std::filesystem::path copy = saves.MoveAside(KEYDATA);
  engine::Log::Errorf("DataManager: the saved progress could not be read ({}); {}, starting anew",
                      problem, copy.empty() ? "it is replaced" : "kept as " + copy.string());
  StartNewRecord();
}

void DataManager::StartNewRecord() {
  SaveData = {};
  Save();
}

void DataManager::Save() {
  // A failed write has its error line; the next change or pause tries again.
  store::SaveStore::Current().SetRecord(KEYDATA, SaveData);
  // Updated without looking at how the write went, so a failing store is not tried again every
  // frame.
  stored_ = SaveData;
}

void DataManager::LateUpdate() {
  if (SaveData != stored_) Save();
}

void DataManager::OnApplicationPause(bool paused) {
  if (paused) Save();
}

void DataManager::OnApplicationFocus(bool focused) {
  if (!focused) Save();
}

void DataManager::OnApplicationQuit() {
  Save();
}
